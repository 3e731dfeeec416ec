#pragma once

#include <core/text/textposition.h>

#include <QList>
#include <QString>
#include <QStringList>

// Ctrl+/ in the program editor: an apostrophe, the module's comment mark, put in
// front of each selected line or taken away. The editor hands over plain data and applies the
// edits it gets back as one undo step, then sets the caret and the selection.

struct CommentToggleRequest {
    // The selection's first line (the caret line when nothing is selected), 0-based.
    int firstLine = 0;
    // The texts, without line breaks, of the lines from firstLine to the selection's last line
    // (the caret line alone when nothing is selected).
    QStringList lines;
    // The caret, 0-based line and column.
    TextPosition caret;
    // The selection's start and end as offsets into the whole text (the editor's own count, line
    // breaks included); both the caret's offset when nothing is selected.
    qsizetype selectionStart = 0;
    qsizetype selectionEnd = 0;
};

// One changed line: an apostrophe put in front of it (commented), or its first character, an
// apostrophe, taken away.
struct CommentLineEdit {
    int line = 0; // 0-based
    bool commented = false;
    QString text; // the line's text afterwards

    friend bool operator==(const CommentLineEdit&, const CommentLineEdit&) = default;
};

struct CommentToggleResult {
    QList<CommentLineEdit> edits; // top to bottom; lines left unchanged are not listed
    TextPosition caret;           // the caret as it was: same line, same column
    qsizetype selectionStart = 0; // as it was
    qsizetype selectionEnd = 0;   // moved by +1 for each line commented, -1 for each uncommented
};

// The toggle, step by step:
// 1. The lines are those of the request.
// 2. When the last of them is below the first and the caret is on it at column 0, it is left
//    out: a selection that ends at the very start of a line does not take that line. (Only the
//    caret decides; a selection made upwards keeps its last line.)
// 3. Each line whose first character is an apostrophe loses it; any other line that is not
//    empty gets one in front; an empty line stays as it is. Only the very first character
//    counts: "  'x" becomes "'  'x".
// 4. The caret stays at its line and column; the selection runs from the remembered start to the
//    remembered end moved by one per line changed. Neither the caret nor the selection's start
//    moves with the text of its own line. Without a selection the result is a selection of one
//    character, from the caret's offset to one after it (or before it).
CommentToggleResult toggleComments(const CommentToggleRequest& request);
