#include <core/device/commanditems.h>

#include <core/text/textfile.h>

using namespace Qt::Literals::StringLiterals;

QStringList builtInCommandItems() {
    return {
        u"-----"_s,
        u"EDIT   (コマンドモード)"_s,
        u"EDIT 1 (エディットモード)"_s,
        u"DELETE (プログラムリスト削除 行番号1 行番号2)"_s,
        u"LIST   (プログラムリスト表示)"_s,
        u"NEW    (プログラムリスト初期化)"_s,
        u"PLOAD  (プログラムロード)"_s,
        u"PSAVE  (パラメータ保存)"_s,
        u"RUN    (プログラム実行)"_s,
        u"STOP   (プログラム中断)"_s,
        u"RESUME (プログラム再開)"_s,
        u"END    (プログラム終了)"_s,
        u"SSAVE  (パラメータ保存)"_s,
    };
}

QStringList commandListItems(const QByteArray& bytes) {
    return splitTextLines(decodeTextFile(bytes).text);
}
