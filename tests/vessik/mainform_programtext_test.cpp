// Files that are no program text are never taken for one, whichever way they are opened, and a
// file opened and saved unedited stays as it was, byte for byte.

#include "filesfixture.h"
#include <vessik/programfiles.h>

#include <core/appinfo.h>

#include <samplefiles.h>

#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace {

QString notText(const QString& path) {
    return path + u" はプログラムのテキストではありません (画像などのバイナリファイル)"_s;
}

TEST_F(FilesTest, OpenedAndSavedUneditedEveryFileStaysAsItWas) {
    const QString japanese = u"10 PRINT \"日本語\" ' コメント\r\n20 END\r\n"_s;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool isText;
    };
    const Case cases[] = {
        {"a PNG picture", pngPicture(), false},
        {"random bytes", randomBytes(200'000, 7), false},
        {"UTF-16 LE with its mark", utf16Text(QStringConverter::Utf16LE, japanese), true},
        {"UTF-16 BE without a mark", utf16Text(QStringConverter::Utf16BE, japanese, false), true},
        {"UTF-16 LE without a mark", utf16Text(QStringConverter::Utf16LE, japanese, false), true},
        {"CP932 with each single-byte character", everyCp932SingleByte(), true},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + japanese.toUtf8(), true},
        {"an empty file", QByteArray(), true},
        {"a line of a megabyte", megabyteLine(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = fileWith(u"prog.bas"_s, c.bytes);
        TVessik_MainForm& f = start();
        open(path);
        if (c.isText) {
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(u'|').toStdString();
            EXPECT_EQ(f.windowTitle(), path);
        } else {
            EXPECT_EQ(boxes.messages, QStringList({notText(path)}));
            EXPECT_TRUE(editor()->text().isEmpty());
            EXPECT_EQ(f.windowTitle(), applicationTitle());
            EXPECT_TRUE(recentItems().isEmpty());
        }
        // Ctrl+S: "上書き保存" where a file is open, else "名前を付けて保存...", which an empty
        // editor does not even show.
        const bool written = !c.bytes.isEmpty() && c.isText;
        if (written) {
            QFile::remove(path);
            fileWith(u"prog.bas"_s, "placeholder");
        }
        QAction* save = child<QAction>(u"N4"_s);
        save->isEnabled() ? save->trigger() : child<QAction>(u"N3"_s)->trigger();
        EXPECT_EQ(contentsOf(path), c.bytes) << contentsOf(path).size() << " bytes";
        EXPECT_TRUE(files.saveRequests.isEmpty());
        EXPECT_TRUE(boxes.questions.isEmpty());
        boxes.messages.clear();
        closeForm();
    }
}

// The menu, the recent list, a drop (the command line's file is opened as one): a picture leaves
// the editor, its file and the recent list as they were.
TEST_F(FilesTest, EveryWayOfOpeningRefusesAPicture) {
    const QString kept = fileWith(u"kept.bas"_s, "10 PRINT \"KEEP\"");
    const QString picture = fileWith(u"logo.bas"_s, pngPicture());
    struct Case {
        const char* name;
        std::function<void(TVessik_MainForm&)> open;
    };
    const Case cases[] = {
        {"開く...",
         [&](TVessik_MainForm&) {
             open(picture);
         }},
        {"a recent file",
         [&](TVessik_MainForm&) {
             // Listed as a program; the file has become a picture since.
             child<QAction>(u"File21"_s)->trigger();
         }},
        {"a drop",
         [&](TVessik_MainForm& f) {
             f.files().dropFiles({picture});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fileWith(u"logo.bas"_s, "10 END");
        TVessik_MainForm& f = start();
        open(picture);
        open(kept);
        fileWith(u"logo.bas"_s, pngPicture());
        const QStringList recent = recentItems();
        boxes.messages.clear();
        c.open(f);
        EXPECT_EQ(boxes.messages, QStringList({notText(picture)}));
        EXPECT_EQ(editor()->text(), u"10 PRINT \"KEEP\""_s);
        EXPECT_EQ(f.windowTitle(), kept);
        EXPECT_EQ(recentItems(), recent);
        EXPECT_TRUE(boxes.questions.isEmpty());
        closeForm();
    }
}

// A few bytes the encoding cannot carry: the file opens with stand-ins, the workbench says so
// once, and "上書き保存" asks before it writes them over the file.
TEST_F(FilesTest, AFileReadWithStandInsIsOverwrittenOnlyWhenTheUserSaysSo) {
    const QByteArray bytes = "10 ' \x82\xA0 " + QByteArray(200, 'x') + "\r\n20 ' \x82";
    const QString path = fileWith(u"prog.bas"_s, bytes);
    const QString other = folder.filePath(u"copy.bas"_s);
    TVessik_MainForm& f = start();
    open(path);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0], path + u"\rShift_JIS (CP932) で表せないバイトがあり、その部分を"
                                        u"置き換えて表示しています．\r上書き保存すると、ファイ"
                                        u"ルは表示どおりの内容に変わります．"_s);
    EXPECT_EQ(editor()->lineText(1), u"20 ' \uFFFD"_s);
    EXPECT_EQ(f.windowTitle(), path);

    // いいえ: saved under another name instead; the file stays as it was.
    boxes.answers << MessageBoxes::Answer::No;
    files.saveAnswers << SaveChoice{other, 1};
    child<QAction>(u"N4"_s)->trigger();
    ASSERT_EQ(boxes.questions.size(), 1);
    EXPECT_EQ(boxes.questions[0],
              path + u"\rこのファイルは開いたときと同じ内容では保存できません．\r表示どおりの内容"
                     u"で上書きしますか？\r（いいえ：名前を付けて保存）"_s);
    EXPECT_EQ(contentsOf(path), bytes);
    EXPECT_EQ(contentsOf(other), "10 ' \x82\xA0 " + QByteArray(200, 'x') + "\r\n20 ' ?");
    EXPECT_EQ(f.windowTitle(), other);
    // The copy holds what is shown: it asks no more.
    child<QAction>(u"N4"_s)->trigger();
    EXPECT_EQ(boxes.questions.size(), 1);

    // はい: written as shown, once; the note came only as the file opened.
    open(path);
    EXPECT_EQ(boxes.messages.size(), 2);
    boxes.answers << MessageBoxes::Answer::Yes;
    child<QAction>(u"N4"_s)->trigger();
    EXPECT_EQ(contentsOf(path), contentsOf(other));
    child<QAction>(u"N4"_s)->trigger();
    EXPECT_EQ(boxes.questions.size(), 2);
    EXPECT_EQ(boxes.messages.size(), 2);
}

TEST_F(FilesTest, MixedLineEndsAreSaidAndAskedAboutLikeStandIns) {
    const QString path = fileWith(u"prog.bas"_s, "10 A=1\r\n20 B=2\n30 C=3\n");
    start();
    open(path);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].contains(
        u"改行コードが混在しています．保存すると CR+LF にそろいます．"_s));
    child<QAction>(u"N4"_s)->trigger();
    EXPECT_EQ(boxes.questions.size(), 1) << "anything but はい goes to 名前を付けて保存...";
    EXPECT_EQ(contentsOf(path), QByteArray("10 A=1\r\n20 B=2\n30 C=3\n"));
}

// An edited program goes back in its own encoding, byte-order mark and line ends: each file has
// its second line edited and is saved.
TEST_F(FilesTest, AnEditedFileIsSavedInItsOwnEncodingAndLineEnds) {
    const QString before = u"10 PRINT \"あ\" ' 開始\n20 A=1\n30 END\n"_s;
    const QString after = u"10 PRINT \"あ\" ' 開始\n20 A=2 ' 値\n30 END\n"_s;
    const auto crLf = [](QString text) {
        return text.replace(u"\n"_s, u"\r\n"_s);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray expected;
    };
    const Case cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + crLf(before).toUtf8(),
         "\xEF\xBB\xBF" + crLf(after).toUtf8()},
        {"UTF-8 without a mark", crLf(before).toUtf8(), crLf(after).toUtf8()},
        {"UTF-16 LE", utf16Text(QStringConverter::Utf16LE, crLf(before)),
         utf16Text(QStringConverter::Utf16LE, crLf(after))},
        {"UTF-16 BE", utf16Text(QStringConverter::Utf16BE, crLf(before)),
         utf16Text(QStringConverter::Utf16BE, crLf(after))},
        {"CP932, CR LF", "10 PRINT \"\x82\xA0\" ' \x8A\x4A\x8E\x6E\r\n20 A=1\r\n30 END\r\n",
         "10 PRINT \"\x82\xA0\" ' \x8A\x4A\x8E\x6E\r\n20 A=2 ' \x92\x6C\r\n30 END\r\n"},
        {"CP932, LF", "10 PRINT \"\x82\xA0\" ' \x8A\x4A\x8E\x6E\n20 A=1\n30 END\n",
         "10 PRINT \"\x82\xA0\" ' \x8A\x4A\x8E\x6E\n20 A=2 ' \x92\x6C\n30 END\n"},
        {"UTF-8, LF", before.toUtf8(), after.toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = fileWith(u"prog.bas"_s, c.bytes);
        start();
        open(path);
        ASSERT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(u'|').toStdString();
        // As a user edits: the line's text selected and typed over.
        editor()->setSelection(1, 3, 1, int(editor()->lineText(1).size()));
        editor()->replaceSelectedText(u"A=2 ' 値"_s);
        child<QAction>(u"N4"_s)->trigger();
        EXPECT_EQ(contentsOf(path), c.expected);
        closeForm();
    }
}

} // namespace
