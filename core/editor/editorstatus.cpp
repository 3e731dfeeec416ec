/*
 * Formats the editor's status-bar panels from the caret position and the lines.
 */
#include <core/editor/editorstatus.h>

using namespace Qt::Literals::StringLiterals;

QString editorCaretText(TextPosition caret, int lineCount) {
    return u"Row: %1 ,Col: %2 Total: %3"_s.arg(caret.line + 1).arg(caret.column + 1).arg(lineCount);
}

qsizetype editorTextLength(const QStringList& lines) {
    if (lines.isEmpty())
        return 0;
    // For example, "AB" and "C" give 2×1 + 2 + 1 = 5.
    qsizetype length = 2 * (lines.size() - 1);
    for (const QString& line : lines)
        length += line.size();
    return length;
}

QString editorLengthText(qsizetype length) {
    return u"%1 bytes"_s.arg(length);
}
