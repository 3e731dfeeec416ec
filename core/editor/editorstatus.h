#pragma once

#include <core/text/textposition.h>

#include <QString>
#include <QStringList>

// The program editor's texts in the status bar, written on every paint.

// Panel 0: "Row: 12 ,Col: 5 Total: 40" - the caret's line and column counted from 1 (the column
// in UTF-16 units, as the caret stands, past the line's end too) and the number of lines.
QString editorCaretText(TextPosition caret, int lineCount);

// The length of the editor's whole text as one string: the characters (UTF-16 code units) of
// all lines, two more (CR LF) between each two lines, none after the last.
qsizetype editorTextLength(const QStringList& lines);

// Panel 1: "16 bytes" - the length of editorTextLength (characters, despite the word).
QString editorLengthText(qsizetype length);
