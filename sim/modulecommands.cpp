// The module's command line: program lines to store and the commands typed at its prompt.
#include <sim/dalvo1simulator.h>

#include <sim/basicsyntax.h>

#include <QList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The argument of AUTO: a line number, or 0 for none.
std::optional<int> autoLine(const QByteArray& arguments) {
    bool ok = false;
    const int number = arguments.toInt(&ok);
    if (!ok || arguments.isEmpty() || !BasicSyntax::isDigit(arguments.at(0)) ||
        (number != 0 && !BasicProgram::isValidNumber(number))) {
        return std::nullopt;
    }
    return number;
}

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
    case Command::None:
        // A statement, or statements, to run now; the prompt comes when they are done.
        runTyped(line);
        return;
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
    if (word == "AUTO" || word == "SSAVE" || word == "SLOAD") {
        return runFlashCommand(word, arguments);
    }
    static const QByteArray bareCommands[] = {"RESET", "NEW",   "RUN",  "RESUME",
                                              "PSAVE", "PLOAD", "STOP", "END"};
    if (std::find(std::begin(bareCommands), std::end(bareCommands), word) ==
        std::end(bareCommands)) {
        return Command::None;
    }
    if (!arguments.isEmpty()) {
        return Command::BadArguments;
    }
    if (word == "RESET") {
        reset();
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
    // STOP and END: nothing runs to stop.
    return Command::Done;
}

// The flash memory: SSAVE stores the program, SLOAD loads it back (a flash that holds none
// leaves the program in memory as it is), AUTO sets the line to run from at power-on.
Dalvo1Simulator::Command Dalvo1Simulator::runFlashCommand(const QByteArray& word,
                                                          const QByteArray& arguments) {
    if (word == "AUTO") {
        const std::optional<int> line = autoLine(arguments);
        if (!line) {
            return Command::BadArguments;
        }
        flash_.autoLine = *line;
        writeFlash();
        return Command::Done;
    }
    if (!arguments.isEmpty()) {
        return Command::BadArguments;
    }
    if (word == "SSAVE") {
        flash_.program = program_;
        writeFlash();
    } else if (!flash_.program.isEmpty()) {
        program_ = flash_.program;
        changeProgram();
    }
    return Command::Done;
}

void Dalvo1Simulator::writeFlash() {
    if (options_.flashWritten) {
        options_.flashWritten(flash_);
    }
}

// The module starts afresh but keeps its program: variables cleared, command mode, the pins
// back to inputs and the radio to its first settings.
void Dalvo1Simulator::reset() {
    interpreter_.clearVariables();
    mode_ = Mode::Command;
    hardware_.reset();
    sendLine(QByteArrayLiteral("Dalvo1 BASIC Ver 1.0"));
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
