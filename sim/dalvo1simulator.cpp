/*
 * Simulates the module's serial side on the caller's clock. receive queues host bytes stamped with
 * when they finish arriving. advance moves the clock on, reads what has become readable, starts a
 * pending AUTO run and runs statements, and takeDue hands out output whose time has come. Output
 * goes through two stages: send appends to unsent_, capped together with output_ at
 * kOutputCapacity, and flush pushes that batch into output_ at the time plus latencyMs. At the
 * prompt, bytes build and echo line_. While a program runs, they break it, feed INPUT or go to
 * INKEY. After closeLine, receive, advance, takeDue and nextDueMs do nothing.
 */
#include <sim/dalvo1simulator.h>

#include <sim/basicsyntax.h>
#include <sim/seededrandom.h>

#include <algorithm>
#include <utility>

namespace {

constexpr char kEtx = '\x03';

ModuleRadio::Options radioOptions(const Dalvo1Simulator::Options& options) {
    // A seed of 0 is replaced by one made from the serial number.
    return {options.rssiDbm, options.lossProbability,
            options.seed != 0 ? options.seed : SeededRandom::seedFrom(options.serialNumber)};
}

} // namespace

Dalvo1Simulator::Dalvo1Simulator()
    : Dalvo1Simulator(Options{}) {}

Dalvo1Simulator::Dalvo1Simulator(Options options)
    : options_(std::move(options))
    , flash_(options_.flash)
    , hardware_(options_.serialNumber, options_.air, radioOptions(options_))
    , interpreter_(hardware_)
    , output_(options_.blockSize, kOutputCapacity, options_.baud)
    , inputLine_(options_.baud) {
    // Switched on with a program to run: the flash's copy is loaded and runs from its AUTO line.
    if (flash_.autoLine > 0 && !flash_.program.isEmpty()) {
        // Only the program is set up here. The run starts on the first advance, which clears
        // autoRunPending_.
        program_ = flash_.program;
        autoRunPending_ = true;
    }
}

void Dalvo1Simulator::receive(const QByteArray& bytes, qint64 nowMs) {
    if (lineClosed_) {
        return;
    }
    // Earlier arrivals and statements are processed before the new bytes are stamped against
    // nowMs_.
    advance(nowMs);
    for (const char byte : bytes) {
        input_.push_back({inputLine_.arrivalMs(nowMs_), byte});
    }
    readArrived(nowMs_);
}

void Dalvo1Simulator::readArrived(qint64 nowMs) {
    const qint64 limit = options_.closeAfterBytes;
    // Each pass takes the group of bytes readable at one millisecond and then flushes their
    // answers together.
    while (!lineClosed_ && !input_.empty() && readableAtMs(input_.front()) <= nowMs) {
        // The bytes that arrived in one millisecond are answered together.
        const qint64 arrivalMs = readableAtMs(input_.front());
        while (!input_.empty() && readableAtMs(input_.front()) == arrivalMs) {
            // The limit is tested before each byte is counted. With closeAfterBytes 3 and five
            // bytes in one group, bytes 1 to 3 are handled and the fourth closes the line.
            // closeLine drops the unflushed answers too.
            if (limit >= 0 && received_ >= limit) {
                closeLine();
                return;
            }
            ++received_;
            const char byte = input_.front().byte;
            input_.pop_front();
            // received_ is already counted, so muteAfterBytes 2 handles bytes 1 and 2 and ignores
            // later ones. Muted bytes still count toward the pause and the close.
            const bool mute = options_.mute ||
                              (options_.muteAfterBytes >= 0 && received_ > options_.muteAfterBytes);
            if (!mute) {
                handleByte(byte, arrivalMs);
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
        // Answers are stamped with the group's arrival time, not nowMs.
        flush(arrivalMs);
    }
}

qint64 Dalvo1Simulator::readableAtMs(const Arriving& arriving) const {
    // While no pause has begun, pauseEndMs_ is -1, so the arrival time stands.
    return std::max(arriving.arrivalMs, pauseEndMs_);
}

void Dalvo1Simulator::setBaud(int baud) {
    options_.baud = baud;
    output_.setBaud(baud);
    // Bytes already queued keep their stamps, and only later ones take the new speed.
    inputLine_ = LineTiming(baud);
}

void Dalvo1Simulator::advance(qint64 nowMs) {
    if (lineClosed_) {
        return;
    }
    // An earlier nowMs leaves the clock where it is.
    nowMs_ = std::max(nowMs_, nowMs);
    readArrived(nowMs_);
    if (lineClosed_) {
        return;
    }
    // exchange clears the pending flag even when start refuses, so the AUTO run is tried once.
    if (std::exchange(autoRunPending_, false) && interpreter_.start(program_, flash_.autoLine)) {
        // The first statement is due at once.
        nextStatementMs_ = nowMs_;
    }
    runProgram();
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
    const auto consider = [&due](qint64 ms) {
        due = due ? std::min(*due, ms) : ms;
    };
    if (!input_.empty()) {
        consider(readableAtMs(input_.front()));
    }
    if (autoRunPending_) {
        consider(nowMs_);
    }
    // While output is backed up, no statement time is offered, so the host must take output first.
    // While waiting for a line, only host bytes can wake the program.
    if (isRunning() && mayRunStatements()) {
        if (wait_ == Wait::None) {
            consider(nextStatementMs_);
        } else if (wait_ == Wait::Radio) {
            if (const std::optional<qint64> eventUs = hardware_.radio().nextEventUs()) {
                consider(ModuleHardware::wholeMsAfter(*eventUs));
            }
        }
    }
    return due;
}

bool Dalvo1Simulator::mayRunStatements() const {
    // A program printing faster than the host reads waits, as it would on a full UART.
    return output_.size() + unsent_.size() < kOutputCapacity / 2;
}

void Dalvo1Simulator::handleByte(char byte, qint64 arrivalMs) {
    // CR then LF ends one line only, and a lone LF also ends a line.
    const bool lfAfterCr = byte == '\n' && crPending_;
    crPending_ = byte == '\r';
    if (lfAfterCr) {
        return;
    }
    if (isRunning()) {
        handleByteWhileRunning(byte, arrivalMs);
        return;
    }
    if (byte == '\r' || byte == '\n') {
        send(QByteArrayLiteral("\r\n"));
        // The CR LF echo is queued before anything the line's handling sends.
        handleLine(std::exchange(line_, {}));
        return;
    }
    // With no program to break, ETX is dropped rather than kept in the line.
    if (byte != kEtx) {
        collectLineByte(byte);
    }
}

void Dalvo1Simulator::collectLineByte(char byte) {
    if (line_.size() < kMaxLineBytes) {
        line_ += byte;
        send(QByteArray(1, byte));
    }
}

// A running program does not read the line as commands: ETX breaks it, INPUT takes a line (echoed
// as it comes), a sleeping module loses what comes, and anything else waits for INKEY unechoed.
void Dalvo1Simulator::handleByteWhileRunning(char byte, qint64 arrivalMs) {
    if (byte == kEtx) {
        breakRun();
        return;
    }
    if (wait_ == Wait::Line) {
        if (byte != '\r' && byte != '\n') {
            collectLineByte(byte);
            return;
        }
        send(QByteArrayLiteral("\r\n"));
        QByteArray printed;
        // When the line is not accepted, wait_ stays Line and the next line is offered again.
        const bool accepted = interpreter_.acceptInput(std::exchange(line_, {}), printed);
        send(printed);
        if (accepted) {
            wait_ = Wait::None;
            // The run resumes no earlier than the line's arrival.
            nextStatementMs_ = std::max(nextStatementMs_, arrivalMs);
        }
        return;
    }
    // Keys arriving while the module sleeps are lost. sleepUntilMs_ at -1 lets every key through.
    if (arrivalMs >= sleepUntilMs_) {
        hardware_.pushKey(byte);
    }
}

void Dalvo1Simulator::send(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return;
    }
    // With 10 bytes of room, a 30-byte send keeps its first 10.
    const qsizetype room = kOutputCapacity - output_.size() - unsent_.size();
    unsent_ += bytes.left(std::max<qsizetype>(room, 0));
    // atLineStart_ follows the bytes asked for, even when they were cut short.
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
    // The whole batch goes in one push, due latencyMs after nowMs.
    output_.push(unsent_, nowMs + options_.latencyMs);
    unsent_.clear();
}

void Dalvo1Simulator::closeLine() {
    lineClosed_ = true;
    // The program is broken and every queue emptied, so nothing queued is ever sent.
    interpreter_.breakRun();
    output_.clear();
    unsent_.clear();
    input_.clear();
}
