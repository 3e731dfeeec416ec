/*
 * Gathers the lines of the selection, or the caret's line, with the caret and the ordered
 * selection ends as whole-text offsets. It hands them to toggleComments, then applies each line
 * edit and selects the range the result gives.
 */
#include <ui/commentmarks.h>

#include <core/basic/commenttoggle.h>
#include <ui/codeeditor.h>

#include <algorithm>

void toggleCommentMarks(CodeEditor& editor) {
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
    int caretLine = 0, caretIndex = 0;
    editor.getCursorPosition(&caretLine, &caretIndex);
    if (editor.hasSelectedText())
        editor.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    else
        lineFrom = lineTo = caretLine;
    CommentToggleRequest request;
    request.firstLine = lineFrom;
    for (int line = lineFrom; line <= lineTo; ++line)
        request.lines << editor.lineText(line);
    // Scintilla's own caret position, turned into a UTF-16 column so the request counts as the
    // core rule does.
    const long caret = long(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    request.caret.line = caretLine;
    request.caret.column = editor.columnOf(caret, nullptr);
    const long anchor = long(editor.SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
    // The anchor may lie after the caret, so min and max order the ends before they become text
    // offsets.
    request.selectionStart = editor.textOffsetOf(std::min(anchor, caret));
    request.selectionEnd = editor.textOffsetOf(std::max(anchor, caret));

    const CommentToggleResult result = toggleComments(request);
    // Every insert and delete falls inside one undo action, so a single undo puts back all the
    // lines.
    editor.beginUndoAction();
    for (const CommentLineEdit& edit : result.edits) {
        // Edits only add or remove one character within a line and no line break, so the line
        // numbers of later edits still hold.
        const auto lineStart = static_cast<unsigned long>(editor.positionOf(edit.line, 0));
        if (edit.commented)
            editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, lineStart, "'");
        else
            editor.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, lineStart, 1L);
    }
    editor.endUndoAction();
    // The result's offsets already count the added or removed marks; each is turned back into an
    // editor position.
    editor.SendScintilla(
        QsciScintillaBase::SCI_SETSEL,
        static_cast<unsigned long>(editor.positionOfTextOffset(result.selectionStart)),
        editor.positionOfTextOffset(result.selectionEnd));
}
