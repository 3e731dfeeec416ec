/*
 * Supplies the command box's items: a fixed built-in list with translated descriptions, or the
 * lines of a command list file.
 */
#include <core/device/commanditems.h>

#include <core/text/textfile.h>

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

QStringList builtInCommandItems() {
    // Each command name is padded to seven characters before its parenthesis, so the descriptions
    // start in one column; the list begins with a line of dashes.
    return {
        u"-----"_s,
        u"EDIT   ("_s + QCoreApplication::translate("CommandItems", "コマンドモード") + u')',
        u"EDIT 1 ("_s + QCoreApplication::translate("CommandItems", "エディットモード") + u')',
        u"DELETE ("_s +
            QCoreApplication::translate("CommandItems", "プログラムリスト削除 行番号1 行番号2") +
            u')',
        u"LIST   ("_s + QCoreApplication::translate("CommandItems", "プログラムリスト表示") + u')',
        u"NEW    ("_s + QCoreApplication::translate("CommandItems", "プログラムリスト初期化") +
            u')',
        u"PLOAD  ("_s + QCoreApplication::translate("CommandItems", "プログラムロード") + u')',
        u"PSAVE  ("_s + QCoreApplication::translate("CommandItems", "パラメータ保存") + u')',
        u"RUN    ("_s + QCoreApplication::translate("CommandItems", "プログラム実行") + u')',
        u"STOP   ("_s + QCoreApplication::translate("CommandItems", "プログラム中断") + u')',
        u"RESUME ("_s + QCoreApplication::translate("CommandItems", "プログラム再開") + u')',
        u"END    ("_s + QCoreApplication::translate("CommandItems", "プログラム終了") + u')',
        u"SSAVE  ("_s + QCoreApplication::translate("CommandItems", "パラメータ保存") + u')',
    };
}

QStringList commandListItems(const QByteArray& bytes) {
    // The header's rules on byte-order marks, code page and line ends rest on decodeTextFile and
    // splitTextLines.
    return splitTextLines(decodeTextFile(bytes).text);
}
