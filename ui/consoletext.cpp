/*
 * Buffers incoming lines with their arrival times until show() lays them into the ConsoleView,
 * then moves the oldest beyond heldLines_ to the session spill file. The fresh empty line the
 * caret waits on is tracked by freshLine_ and left out of every count. Line indices run across
 * spilled lines, then shown lines, then waiting lines, so the counts must stay in step as lines
 * move between them. Times come from now(), a wall-clock reading plus a monotonic timer.
 */
#include <ui/consoletext.h>

#include <core/console/arrivalstamp.h>
#include <core/device/receiveassembler.h>
#include <ui/consolespill.h>
#include <ui/consoleview.h>

#include <QDateTime>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

ConsoleText::ConsoleText(ConsoleView& view, const QString& spillFolder)
    : view_(view)
    , spill_(std::make_unique<ConsoleSpill>(spillFolder)) {}

ConsoleText::~ConsoleText() = default;

void ConsoleText::append(const QString& line) {
    waiting_ << line;
    waitingTimes_ << now();
}

// Rereads the wall clock when the timer is unstarted or a minute has passed; e.g. a base of 1000
// ms read 2500 ms ago gives 3500.
qint64 ConsoleText::now() {
    constexpr qint64 kRereadMs = 60'000;
    if (!sinceBase_.isValid() || sinceBase_.elapsed() >= kRereadMs) {
        clockBase_ = localClockMs(QDateTime::currentDateTime());
        sinceBase_.start();
    }
    return clockBase_ + sinceBase_.elapsed();
}

void ConsoleText::show() {
    if (waiting_.isEmpty())
        return;
    // Read before the lists are moved out: a trailing prompt keeps the caret behind it, so no
    // fresh line is added.
    const bool promptLast = isShownPrompt(waiting_.constLast());
    QStringList lines = std::exchange(waiting_, {});
    QList<qint64> times = std::exchange(waitingTimes_, {});
    // The bottom line, which is the fresh line while freshLine_ is set.
    const qsizetype last = view_.lines().size() - 1;
    if (freshLine_ && !view_.lines().text(last).isEmpty()) {
        // The user is typing on the fresh line: the new lines go above it, the caret stays.
        view_.insertLines(last, lines, times);
    } else {
        // A view holding only one empty line shows nothing, so the first new line replaces that
        // line.
        const bool empty = view_.lines().size() == 1 && view_.lines().text(0).isEmpty();
        const bool startsLine = empty || freshLine_;
        // After anything but a prompt, an untimed empty line is appended to become the fresh line.
        if (!promptLast) {
            lines << QString();
            times << ConsoleLines::kNoTime;
        }
        view_.appendLines(lines, times, startsLine);
        freshLine_ = !promptLast;
    }
    // Trimmed after the layout so the count includes the lines just added.
    trim();
    view_.scrollToEnd();
}

void ConsoleText::trim() {
    // E.g. 100 held with 130 shown gives 30 to spill.
    const qsizetype over = shownLineCount() - heldLines_;
    if (over <= 0)
        return;
    // Once the spill has stopped, no more appends are tried, and a failed append is reported only
    // if a callback is set. The lines are counted and dropped either way, so indices stay
    // continuous.
    if (!spill_->isStopped() && !spill_->append(view_.lines(), over) && spillStopped_)
        spillStopped_(spill_->errorText());
    spilled_ += over;
    view_.dropOldest(over);
}

void ConsoleText::setHeldLines(int lines) {
    // Clamped to the allowed range and applied at once, so a lowered limit spills immediately.
    heldLines_ = std::clamp(lines, kFewestHeldLines, kMostHeldLines);
    trim();
}

int ConsoleText::shownLineCount() const {
    const ConsoleLines& lines = view_.lines();
    // The view's single empty line stands for no lines at all.
    if (lines.size() == 1 && lines.text(0).isEmpty())
        return 0;
    return int(lines.size()) - (freshLine_ ? 1 : 0);
}

qint64 ConsoleText::spilledLineCount() const {
    return spilled_;
}

int ConsoleText::lineCount() const {
    return int(spilled_) + shownLineCount() + int(waiting_.size());
}

QString ConsoleText::line(int index) const {
    if (index < spilled_)
        return spill_->line(index).text;
    const int held = int(index - spilled_);
    const int shown = shownLineCount();
    if (held < shown)
        return view_.lineText(held);
    return waiting_.value(held - shown);
}

void ConsoleText::clear() {
    view_.clear();
    waiting_.clear();
    waitingTimes_.clear();
    spill_->clear();
    spilled_ = 0;
    // The view is back to its single empty line, which is not a fresh line.
    freshLine_ = false;
}

void ConsoleText::removeCaretLine() {
    const qsizetype line = view_.caret().line;
    // Read before the removal, which changes the line count.
    const bool lastLine = line == view_.lines().size() - 1;
    view_.removeLines(line, 1);
    // The caret goes where the line stood: the start of the next line, or the end of the one
    // before when it was the last.
    if (!lastLine) {
        view_.setCaret({line, 0});
    } else {
        // Kept at 0 when the only line was removed; removeLines leaves one empty line then.
        const qsizetype before = std::max<qsizetype>(0, line - 1);
        view_.setCaret({before, view_.lines().text(before).size()});
        // The fresh line was the one typed on; what stands last now is a console line.
        freshLine_ = false;
    }
}

void ConsoleText::keepCaretLine() {
    // Not onLastLine: the empty line is added after the caret's line rather than replacing it.
    view_.appendLines({QString()}, {ConsoleLines::kNoTime}, false);
    freshLine_ = true;
    view_.scrollToEnd();
}
