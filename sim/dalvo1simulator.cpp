#include <sim/dalvo1simulator.h>

#include <sim/basicsyntax.h>

#include <QList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr char kEtx = '\x03';
// A program that fell behind the clock (its host was busy) skips ahead rather than racing
// through hours of statements at once; this also bounds the work of one advance().
constexpr qint64 kMaxLagMs = 1000;

// Line numbers after LIST or DELETE, separated by blanks; nullopt when anything else is there.
std::optional<std::vector<int>> lineNumbers(const QByteArray& arguments) {
    std::vector<int> numbers;
    for (const QByteArray& word : arguments.simplified().split(' ')) {
        if (word.isEmpty()) {
            continue;
        }
        bool ok = false;
        const int number = word.toInt(&ok);
        if (!ok || !BasicSyntax::isDigit(word.at(0)) || !BasicProgram::isValidNumber(number)) {
            return std::nullopt;
        }
        numbers.push_back(number);
    }
    return numbers;
}

// The lines LIST shows: "first-last", either side left out for the program's end ("100-",
// "-200"), or one or two numbers separated by blanks ("100" lists from there on).
std::optional<std::pair<int, int>> listRange(const QByteArray& arguments) {
    const qsizetype dash = arguments.indexOf('-');
    std::optional<std::vector<int>> first =
        lineNumbers(dash < 0 ? arguments : arguments.left(dash));
    std::optional<std::vector<int>> last =
        dash < 0 ? std::vector<int>{} : lineNumbers(arguments.mid(dash + 1));
    if (!first || !last || first->size() + last->size() > 2 ||
        (dash >= 0 && (first->size() > 1 || last->size() > 1))) {
        return std::nullopt;
    }
    if (dash < 0 && first->size() == 2) {
        last->push_back(first->back());
        first->pop_back();
    }
    return std::pair{first->empty() ? BasicProgram::kFirstLineNumber : first->front(),
                     last->empty() ? BasicProgram::kLastLineNumber : last->front()};
}

} // namespace

Dalvo1Simulator::Dalvo1Simulator()
    : Dalvo1Simulator(Options{}) {}

Dalvo1Simulator::Dalvo1Simulator(Options options)
    : options_(std::move(options))
    , interpreter_(options_.serialNumber)
    , output_(options_.blockSize, kOutputCapacity, options_.baud)
    , inputLine_(options_.baud) {}

void Dalvo1Simulator::receive(const QByteArray& bytes, qint64 nowMs) {
    if (lineClosed_) {
        return;
    }
    advance(nowMs);
    for (const char byte : bytes) {
        input_.push_back({inputLine_.arrivalMs(nowMs_), byte});
    }
    readArrived(nowMs_);
}

void Dalvo1Simulator::readArrived(qint64 nowMs) {
    const qint64 limit = options_.closeAfterBytes;
    while (!lineClosed_ && !input_.empty() && readableAtMs(input_.front()) <= nowMs) {
        // The bytes that arrived in one millisecond are answered together.
        const qint64 arrivalMs = readableAtMs(input_.front());
        while (!input_.empty() && readableAtMs(input_.front()) == arrivalMs) {
            if (limit >= 0 && received_ >= limit) {
                closeLine();
                return;
            }
            ++received_;
            const char byte = input_.front().byte;
            input_.pop_front();
            const bool mute = options_.mute ||
                              (options_.muteAfterBytes >= 0 && received_ > options_.muteAfterBytes);
            if (!mute) {
                handleByte(byte);
            }
            // What arrives from now on waits, unread, until the pause is over.
            if (options_.pauseAfterBytes >= 0 && pauseEndMs_ < 0 &&
                received_ >= options_.pauseAfterBytes) {
                pauseEndMs_ = arrivalMs + options_.pauseMs;
            }
        }
        if (limit >= 0 && received_ >= limit) {
            closeLine();
            return;
        }
        flush(arrivalMs);
    }
}

qint64 Dalvo1Simulator::readableAtMs(const Arriving& arriving) const {
    return std::max(arriving.arrivalMs, pauseEndMs_);
}

void Dalvo1Simulator::setBaud(int baud) {
    options_.baud = baud;
    output_.setBaud(baud);
    inputLine_ = LineTiming(baud);
}

void Dalvo1Simulator::advance(qint64 nowMs) {
    if (lineClosed_) {
        return;
    }
    nowMs_ = std::max(nowMs_, nowMs);
    readArrived(nowMs_);
    if (lineClosed_) {
        return;
    }
    nextStatementMs_ = std::max(nextStatementMs_, nowMs_ - kMaxLagMs);
    while (isRunning() && nextStatementMs_ <= nowMs_ && mayRunStatements()) {
        QByteArray printed;
        const BasicInterpreter::Step step = interpreter_.step(program_, printed);
        send(printed);
        nextStatementMs_ += kStatementMs + step.pauseMs;
        if (step.outcome == BasicInterpreter::Outcome::Failed) {
            endRun(step.error + " in " + QByteArray::number(interpreter_.currentLine()));
        } else if (step.outcome == BasicInterpreter::Outcome::Finished) {
            endRun({});
        }
    }
    flush(nowMs_);
}

QByteArray Dalvo1Simulator::takeDue(qint64 nowMs) {
    return lineClosed_ ? QByteArray() : output_.takeDue(nowMs);
}

std::optional<qint64> Dalvo1Simulator::nextDueMs() const {
    if (lineClosed_) {
        return std::nullopt;
    }
    std::optional<qint64> due = output_.nextDueMs();
    if (!input_.empty()) {
        const qint64 readable = readableAtMs(input_.front());
        due = due ? std::min(*due, readable) : readable;
    }
    if (isRunning() && mayRunStatements()) {
        due = due ? std::min(*due, nextStatementMs_) : nextStatementMs_;
    }
    return due;
}

bool Dalvo1Simulator::mayRunStatements() const {
    // A program printing faster than the host reads waits, as it would on a full UART.
    return output_.size() + unsent_.size() < kOutputCapacity / 2;
}

void Dalvo1Simulator::handleByte(char byte) {
    const bool lfAfterCr = byte == '\n' && crPending_;
    crPending_ = byte == '\r';
    if (lfAfterCr) {
        return;
    }
    if (isRunning()) {
        // A running program does not read the line; only a break gets through.
        if (byte == kEtx) {
            interpreter_.breakRun();
            endRun("Break in " + QByteArray::number(interpreter_.currentLine()));
        }
        return;
    }
    if (byte == '\r' || byte == '\n') {
        send(QByteArrayLiteral("\r\n"));
        handleLine(std::exchange(line_, {}));
        return;
    }
    // With no program to break, ETX is dropped rather than kept in the line.
    if (byte == kEtx || line_.size() >= kMaxLineBytes) {
        return;
    }
    line_ += byte;
    send(QByteArray(1, byte));
}

void Dalvo1Simulator::handleLine(const QByteArray& line) {
    const QByteArray text = line.mid(BasicSyntax::skipBlanks(line, 0));
    if (text.trimmed().isEmpty()) {
        sendPrompt();
    } else if (BasicSyntax::isDigit(text.at(0))) {
        handleProgramLine(text);
        sendPrompt();
    } else {
        handleCommand(text.trimmed());
    }
}

// A line that fails the syntax check is answered "Syntax error in N" and not stored: the line
// already stored under that number, if any, stays as it was.
void Dalvo1Simulator::handleProgramLine(const QByteArray& line) {
    qsizetype pos = 0;
    qint64 number = 0;
    while (pos < line.size() && BasicSyntax::isDigit(line.at(pos)) && number <= 99999) {
        number = number * 10 + (line.at(pos) - '0');
        ++pos;
    }
    if (!BasicProgram::isValidNumber(number)) {
        sendLine(QByteArrayLiteral("Syntax error"));
        return;
    }
    const int lineNumber = static_cast<int>(number);
    const QByteArray text = line.mid(BasicSyntax::skipBlanks(line, pos));
    if (text.trimmed().isEmpty()) {
        program_.remove(lineNumber);
    } else if (!BasicSyntax::isAcceptableLine(text)) {
        sendLine("Syntax error in " + QByteArray::number(lineNumber));
        return;
    } else if (!program_.store(lineNumber, text)) {
        sendLine(QByteArrayLiteral("Out of memory"));
        return;
    }
    changeProgram();
}

void Dalvo1Simulator::handleCommand(const QByteArray& line) {
    qsizetype wordEnd = 0;
    while (wordEnd < line.size() && BasicSyntax::isLetter(line.at(wordEnd))) {
        ++wordEnd;
    }
    const QByteArray word = line.left(wordEnd).toUpper();
    const QByteArray arguments = line.mid(wordEnd).trimmed();
    switch (runCommand(word, arguments)) {
    case Command::Started:
        return; // the prompt comes when the program ends
    case Command::Done:
        break;
    case Command::BadArguments:
        sendLine(QByteArrayLiteral("Syntax error"));
        break;
    case Command::None: {
        QByteArray printed;
        const std::optional<QByteArray> error = interpreter_.executeDirect(line, printed);
        send(printed);
        if (error) {
            sendLine(*error);
        }
        break;
    }
    }
    sendPrompt();
}

Dalvo1Simulator::Command Dalvo1Simulator::runCommand(const QByteArray& word,
                                                     const QByteArray& arguments) {
    if (word == "LIST") {
        listProgram(arguments);
        return Command::Done;
    }
    if (word == "DELETE") {
        deleteLines(arguments);
        return Command::Done;
    }
    if (word == "EDIT") {
        if (!arguments.isEmpty() && arguments != "0" && arguments != "1") {
            return Command::BadArguments;
        }
        mode_ = arguments == "1" ? Mode::Edit : Mode::Command;
        return Command::Done;
    }
    static const QByteArray bareCommands[] = {"RESET", "NEW",  "RUN", "RESUME", "PSAVE",
                                              "PLOAD", "STOP", "END", "SSAVE"};
    if (std::find(std::begin(bareCommands), std::end(bareCommands), word) ==
        std::end(bareCommands)) {
        return Command::None;
    }
    if (!arguments.isEmpty()) {
        return Command::BadArguments;
    }
    if (word == "RESET") {
        interpreter_.clearVariables();
        mode_ = Mode::Command;
        sendLine(QByteArrayLiteral("Dalvo1 BASIC Ver 1.0"));
    } else if (word == "NEW") {
        program_.clear();
        changeProgram();
    } else if (word == "RUN" || word == "RESUME") {
        return startRun(word == "RUN") ? Command::Started : Command::Done;
    } else if (word == "PSAVE") {
        savedProgram_ = program_;
    } else if (word == "PLOAD") {
        program_ = savedProgram_;
        changeProgram();
    }
    // STOP, END and SSAVE: nothing to stop and no settings kept apart from the program.
    return Command::Done;
}

void Dalvo1Simulator::listProgram(const QByteArray& arguments) {
    const std::optional<std::pair<int, int>> range = listRange(arguments);
    if (!range) {
        sendLine(QByteArrayLiteral("Syntax error"));
        return;
    }
    send(program_.listing(range->first, range->second));
    sendLine("[" + QByteArray::number(program_.byteCount()) + " bytes]");
}

void Dalvo1Simulator::deleteLines(const QByteArray& arguments) {
    const std::optional<std::vector<int>> numbers = lineNumbers(arguments);
    if (!numbers || numbers->empty() || numbers->size() > 2) {
        sendLine(QByteArrayLiteral("Syntax error"));
        return;
    }
    program_.removeRange(numbers->front(), numbers->back());
    changeProgram();
}

bool Dalvo1Simulator::startRun(bool fromStart) {
    const bool started = fromStart ? interpreter_.start(program_) : interpreter_.resume();
    if (started) {
        nextStatementMs_ = nowMs_;
    }
    return started;
}

void Dalvo1Simulator::endRun(const QByteArray& message) {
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

void Dalvo1Simulator::send(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return;
    }
    const qsizetype room = kOutputCapacity - output_.size() - unsent_.size();
    unsent_ += bytes.left(std::max<qsizetype>(room, 0));
    atLineStart_ = bytes.endsWith('\n');
}

void Dalvo1Simulator::sendLine(const QByteArray& line) {
    send(line + "\r\n");
}

void Dalvo1Simulator::sendPrompt() {
    send(mode_ == Mode::Edit ? QByteArrayLiteral(">>") : QByteArrayLiteral(">"));
}

void Dalvo1Simulator::flush(qint64 nowMs) {
    if (unsent_.isEmpty()) {
        return;
    }
    output_.push(unsent_, nowMs + options_.latencyMs);
    unsent_.clear();
}

void Dalvo1Simulator::closeLine() {
    lineClosed_ = true;
    interpreter_.breakRun();
    output_.clear();
    unsent_.clear();
    input_.clear();
}
