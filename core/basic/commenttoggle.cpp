/*
 * Works out the apostrophe edits for the request's lines and returns the caret and the selection
 * start unchanged, with the selection end shifted by one for each line edited.
 */
#include <core/basic/commenttoggle.h>

CommentToggleResult toggleComments(const CommentToggleRequest& request) {
    CommentToggleResult result;
    result.caret = request.caret;
    result.selectionStart = request.selectionStart;
    result.selectionEnd = request.selectionEnd;

    qsizetype count = request.lines.size();
    const int lastLine = request.firstLine + int(count) - 1;
    // A multi-line selection that ends at column 0 of its last line leaves that line out.
    if (count > 1 && request.caret.line == lastLine && request.caret.column == 0)
        --count;

    for (qsizetype i = 0; i < count; ++i) {
        const QString& text = request.lines[i];
        if (text.isEmpty())
            continue;
        const int line = request.firstLine + int(i);
        if (text.front() == u'\'') {
            result.edits.append({line, false, text.mid(1)});
            --result.selectionEnd;
        } else {
            result.edits.append({line, true, QChar(u'\'') + text});
            ++result.selectionEnd;
        }
    }
    return result;
}
