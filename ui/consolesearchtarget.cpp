#include <ui/consolesearchtarget.h>

#include <QPlainTextEdit>
#include <QTextBlock>

int ConsoleSearchTarget::lineCount() const {
    return console_.document()->blockCount();
}

QString ConsoleSearchTarget::lineText(int line) const {
    return console_.document()->findBlockByNumber(line).text();
}

void ConsoleSearchTarget::select(TextPosition from, TextPosition to) {
    const QTextBlock first = console_.document()->findBlockByNumber(from.line);
    const QTextBlock last = console_.document()->findBlockByNumber(to.line);
    QTextCursor cursor(console_.document());
    cursor.setPosition(first.position() + int(from.column));
    cursor.setPosition(last.position() + int(to.column), QTextCursor::KeepAnchor);
    console_.setTextCursor(cursor);
    console_.ensureCursorVisible();
}

TextPosition ConsoleSearchTarget::positionOf(int offset) const {
    const QTextBlock block = console_.document()->findBlock(offset);
    return {block.blockNumber(), offset - block.position()};
}

TextPosition ConsoleSearchTarget::caret() const {
    return positionOf(console_.textCursor().position());
}

TextPosition ConsoleSearchTarget::selectionStart() const {
    return positionOf(console_.textCursor().selectionStart());
}

TextPosition ConsoleSearchTarget::selectionEnd() const {
    return positionOf(console_.textCursor().selectionEnd());
}
