/*
 * Re-indents program lines. Line numbers are stripped first, then each trimmed line is classed by
 * blockStep and written with tabs for the current level, which each class moves either before or
 * after writing.
 */
#include <core/basic/indentformatter.h>

#include <core/basic/linenumbers.h>
#include <core/text/textrules.h>

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class BlockStep { Open, Middle, MiddleClose, Close, Plain };

BlockStep blockStep(const QString& upper) {
    const auto opens = [&upper](QStringView word, QStringView closer) {
        // A line that opens and closes its block, such as a one-line IF ... ENDIF, counts as plain
        // and leaves the level alone.
        return upper.startsWith(word) && !upper.contains(closer);
    };
    if (opens(u"IF", u"ENDIF") || opens(u"FOR", u"NEXT") || opens(u"DO", u"LOOP") ||
        opens(u"WHILE", u"LOOP") || upper.startsWith(u'_'))
        return BlockStep::Open;
    if (upper.startsWith(u"ELSE"))
        return upper.contains(u"ENDIF") ? BlockStep::MiddleClose : BlockStep::Middle;
    if (upper.startsWith(u"ENDIF") || upper.startsWith(u"NEXT") || upper.startsWith(u"LOOP") ||
        upper.startsWith(u"RETURN"))
        return BlockStep::Close;
    return BlockStep::Plain;
}

QString indented(int level, const QString& text) {
    return level > 0 ? QString(level, u'\t') + text : text;
}

} // namespace

QString indentQuestionText() {
    // Undo takes the formatting back in one step, as it does every tool's change.
    return QCoreApplication::translate("IndentFormatter",
                                       "行番号を削除してインデントを調整します．\r実行しますか？");
}

QStringList formatIndentation(const QStringList& lines) {
    QStringList result = removeLineNumbers(lines);
    int level = 0;
    for (QString& line : result) {
        const QString text = trimText(line);
        switch (blockStep(upperAscii(text))) {
        case BlockStep::Open:
            line = indented(level, text);
            ++level;
            break;
        case BlockStep::Middle:
            // Written one level out from its block, while the level stays the same for the lines
            // that follow.
            line = indented(level - 1, text);
            break;
        case BlockStep::MiddleClose:
        case BlockStep::Close:
            // Decrements before writing so that a closer lines up with its opener: IF at level 0
            // raises the level to 1, and ENDIF brings it back to 0 and is written at 0.
            --level;
            line = indented(level, text);
            break;
        case BlockStep::Plain:
            line = indented(level, text);
            break;
        }
    }
    return result;
}
