#include <core/files/fileproblem.h>

#include <utf8text.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The boxes' texts are compared whole by the window tests and read by users who know them: the
// line breaks are CR alone, and nothing is added around an empty path or reason.
TEST(FileProblem, WhatPathAndReasonOnLinesOfTheirOwn) {
    struct Case {
        QString what;
        QString path;
        QString reason;
        QString text;
    };
    const Case cases[] = {
        {FileProblemTexts::kNotOpened, u"/home/山田/プログラム.bas"_s, u"No such file"_s,
         u"ファイルを開けませんでした．\r/home/山田/プログラム.bas\rNo such file"_s},
        {FileProblemTexts::kLogNotWritten, u"C:\\log\\console.log"_s, u"Full"_s,
         u"ログファイルに書き込めませんでした．記録を停止しました．\rC:\\log\\console.log\rFull"_s},
        {FileProblemTexts::kSettingsNotSaved, u"/tmp/v.ini"_s, QString(),
         u"設定ファイルを保存できませんでした．\r/tmp/v.ini\r"_s},
        {FileProblemTexts::kCommandListNotRead, QString(), u"Permission denied"_s,
         u"コマンドリストファイルを読み込めませんでした．\r\rPermission denied"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileProblemMessage(c.what, c.path, c.reason), c.text) << utf8(c.path);
}
