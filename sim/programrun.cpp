// How the simulated module runs a program, or a line typed at its prompt, on its clock.
#include <sim/dalvo1simulator.h>

#include <algorithm>

namespace {

// A program that fell behind the clock (its host was busy) skips ahead rather than racing
// through hours of statements at once; this also bounds the work of one advance().
constexpr qint64 kMaxLagMs = 1000;
// A typed line runs at once, but one that loops for ever goes on at the program's pace.
constexpr int kTypedStatementsAtOnce = 1000;

} // namespace

bool Dalvo1Simulator::startRun(bool fromStart) {
    const bool started = fromStart ? interpreter_.start(program_) : interpreter_.resume();
    if (started) {
        nextStatementMs_ = nowMs_;
        wait_ = Wait::None;
    }
    return started;
}

void Dalvo1Simulator::runTyped(const QByteArray& line) {
    interpreter_.startTyped(line);
    nextStatementMs_ = nowMs_;
    wait_ = Wait::None;
    for (int i = 0; i < kTypedStatementsAtOnce && isRunning() && wait_ == Wait::None &&
                    interpreter_.currentLine() == 0 && nextStatementMs_ <= nowMs_;
         ++i) {
        runStatement(0);
    }
}

void Dalvo1Simulator::runProgram() {
    nextStatementMs_ = std::max(nextStatementMs_, nowMs_ - kMaxLagMs);
    while (isRunning() && mayRunStatements() && wait_ != Wait::Line) {
        if (wait_ == Wait::Radio) {
            std::optional<ModuleRadio::Reception> reception =
                hardware_.radio().poll(ModuleHardware::usFromMs(nowMs_));
            if (!reception) {
                break;
            }
            // The statement that waited runs again once the wait is over, and takes it.
            nextStatementMs_ =
                std::max(nextStatementMs_, ModuleHardware::wholeMsAfter(reception->atUs));
            hardware_.reception() = std::move(reception);
            wait_ = Wait::None;
            continue;
        }
        if (nextStatementMs_ > nowMs_) {
            break;
        }
        runStatement(kStatementMs);
    }
}

void Dalvo1Simulator::runStatement(qint64 costMs) {
    hardware_.setNowMs(nextStatementMs_);
    QByteArray printed;
    const BasicInterpreter::Step step = interpreter_.step(program_, printed);
    send(printed);
    const QByteArray where = inCurrentLine();
    switch (step.outcome) {
    case BasicInterpreter::Outcome::Continue:
        // A statement that waits takes its wait; any other takes the statement's time.
        nextStatementMs_ += std::max<qint64>(costMs, step.pauseMs);
        if (step.sleeping) {
            sleepUntilMs_ = nextStatementMs_;
        }
        break;
    case BasicInterpreter::Outcome::WaitLine:
        wait_ = Wait::Line;
        line_.clear();
        break;
    case BasicInterpreter::Outcome::WaitRadio:
        wait_ = Wait::Radio;
        break;
    case BasicInterpreter::Outcome::Stopped:
        endRun("Break" + where);
        break;
    case BasicInterpreter::Outcome::Failed:
        endRun(step.error + where);
        break;
    case BasicInterpreter::Outcome::Finished:
        endRun({});
        break;
    }
}

void Dalvo1Simulator::breakRun() {
    interpreter_.breakRun();
    endRun("Break" + inCurrentLine());
}

QByteArray Dalvo1Simulator::inCurrentLine() const {
    const int line = interpreter_.currentLine();
    return line > 0 ? " in " + QByteArray::number(line) : QByteArray();
}

void Dalvo1Simulator::endRun(const QByteArray& message) {
    wait_ = Wait::None;
    sleepUntilMs_ = -1;
    line_.clear();
    // What was typed for INKEY and never read is not taken for a command.
    hardware_.clearKeys();
    if (!atLineStart_) {
        send(QByteArrayLiteral("\r\n"));
    }
    if (!message.isEmpty()) {
        sendLine(message);
    }
    sendPrompt();
}

void Dalvo1Simulator::changeProgram() {
    interpreter_.forgetPlace();
}
