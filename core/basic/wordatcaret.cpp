/*
 * wordAtCaret widens the caret's column into the run of word characters around it. lookupKeyword
 * turns that text into the manual entry to look up.
 */
#include <core/basic/wordatcaret.h>

#include <core/text/textrules.h>

CaretWord wordAtCaret(const QString& line, qsizetype caretColumn) {
    CaretWord word;
    // A caret past the line's end (a free cursor) stands beside no word character at all.
    const qsizetype caret = std::max<qsizetype>(caretColumn, 0);
    if (caret > line.size()) {
        word.start = word.end = caret;
        return word;
    }
    // For "PRINT ABS(X)" with the caret at 8, start goes back to 6 and end goes on to 9, giving
    // "ABS".
    qsizetype start = caret;
    while (start > 0 && isAsciiWordCharacter(line[start - 1]))
        --start;
    qsizetype end = caret;
    while (end < line.size() && isAsciiWordCharacter(line[end]))
        ++end;
    word.text = line.mid(start, end - start);
    word.start = start;
    word.end = end;
    return word;
}

QString lookupKeyword(const QString& word) {
    const QString upper = upperAscii(word);
    // Taken from the word as typed, so the user's letter case is kept.
    if (upper == u"BUP1" || upper == u"BUP2")
        return word.left(3);
    if (!word.isEmpty() && ((word[0] >= u'0' && word[0] <= u'9') || word[0] == u'$'))
        return {};
    return word;
}
