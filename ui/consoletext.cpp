#include <ui/consoletext.h>

#include <core/device/receiveassembler.h>
#include <ui/consolestamps.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

ConsoleText::ConsoleText(QPlainTextEdit& edit)
    : edit_(edit) {}

void ConsoleText::append(const QString& line) {
    waiting_ << line;
    waitingTimes_ << now();
}

QTime ConsoleText::now() {
    constexpr qint64 kRereadMs = 60'000;
    if (!sinceBase_.isValid() || sinceBase_.elapsed() >= kRereadMs) {
        clockBase_ = QTime::currentTime();
        sinceBase_.start();
    }
    return clockBase_.addMSecs(int(sinceBase_.elapsed()));
}

void ConsoleText::show() {
    if (waiting_.isEmpty())
        return;
    QTextDocument* document = edit_.document();
    const bool promptLast = isShownPrompt(waiting_.constLast());
    const QString text = waiting_.join(u'\n');
    waiting_.clear();
    const QList<QTime> times = std::exchange(waitingTimes_, {});
    const QTextBlock last = document->lastBlock();
    if (freshLine_ && !last.text().isEmpty()) {
        // The user is typing on the fresh line: the new lines go above it, the caret stays.
        QTextCursor above(last);
        above.insertText(text + u'\n');
    } else {
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        const bool startsLine = document->isEmpty() || freshLine_;
        end.insertText((startsLine ? QString() : u"\n"_s) + text + (promptLast ? u""_s : u"\n"_s));
        freshLine_ = !promptLast;
        edit_.setTextCursor(end);
    }
    stampArrivalTimes(freshLine_ ? document->lastBlock().previous() : document->lastBlock(), times);
    QScrollBar* bar = edit_.verticalScrollBar();
    bar->setValue(bar->maximum());
}

int ConsoleText::shownLineCount() const {
    const QTextDocument* document = edit_.document();
    if (document->isEmpty())
        return 0;
    return document->blockCount() - (freshLine_ ? 1 : 0);
}

int ConsoleText::lineCount() const {
    return shownLineCount() + int(waiting_.size());
}

QString ConsoleText::line(int index) const {
    const int shown = shownLineCount();
    if (index < shown)
        return edit_.document()->findBlockByNumber(index).text();
    return waiting_.value(index - shown);
}

void ConsoleText::clear() {
    edit_.clear();
    waiting_.clear();
    waitingTimes_.clear();
    freshLine_ = false;
}

void ConsoleText::removeCaretLine() {
    removeBlock(edit_.textCursor().block());
}

void ConsoleText::removeBlock(const QTextBlock& block) {
    const bool lastLine = !block.next().isValid();
    QTextCursor cursor(block);
    if (!lastLine) {
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
        cursor.setPosition(block.position() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    // The fresh line was the one typed on; what stands last now is a console line.
    if (lastLine)
        freshLine_ = false;
    edit_.setTextCursor(cursor);
}

void ConsoleText::keepCaretLine() {
    edit_.appendPlainText(QString());
    edit_.moveCursor(QTextCursor::End);
    freshLine_ = true;
}
