#pragma once

#include <core/device/transfertexts.h>
#include <sim/basicinterpreter.h>
#include <sim/basicprogram.h>
#include <sim/flashcontents.h>
#include <sim/linetiming.h>
#include <sim/modulehardware.h>
#include <sim/outputqueue.h>

#include <QByteArray>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

// The Dalvo1 module as seen from its serial line, driven by a clock the caller supplies: bytes
// from the host go in with the time they arrive, and the bytes the module sends come out when
// they are due. Nothing here waits or touches a device, so a timer, a pseudo-terminal or a test
// can drive it alike. Its radio is on an air it may share with other simulated modules; several
// modules on one air are advanced together, in time order (ModuleRack does it on a simulated
// clock).
class Dalvo1Simulator {
public:
    struct Options {
        QByteArray serialNumber = QByteArrayLiteral("D1-000123");
        // Every byte the module sends leaves this long after what caused it.
        int latencyMs = 0;
        // The module takes no notice of the host at all, like one busy in a program that
        // never looks at its input.
        bool mute = false;
        // At or above zero: the module falls mute once it has received that many bytes, like
        // one that crashed or started a program that never reads its input; the line stays up.
        qint64 muteAfterBytes = -1;
        // At or above zero: once the module has received that many bytes it reads nothing more
        // for pauseMs, like one busy in a long statement, and then reads what came meanwhile
        // and answers again.
        qint64 pauseAfterBytes = -1;
        qint64 pauseMs = 0;
        // At or above zero: the line goes dead once the module has received that many bytes,
        // like a cable pulled out. Nothing is sent after that, not even what was queued.
        qint64 closeAfterBytes = -1;
        // Above zero: what the module sends arrives in blocks of at most this many bytes, a
        // millisecond apart, so the host sees answers split across reads.
        int blockSize = 0;
        // Above zero: the line's speed in bits per second. Each byte takes ten bit times each
        // way: output leaves no faster than the line carries it, and a byte from the host is
        // read only once it has fully arrived. Zero carries everything at once.
        int baud = 0;
        // The air the radio is on; a private one of its own when none is given.
        std::shared_ptr<RadioAir> air = nullptr;
        // The strength RSSI() reports for a packet received, before the noise.
        int rssiDbm = -60;
        // The chance that a packet the module would have received is lost.
        double lossProbability = 0;
        // Seeds the noise and the losses; 0 takes a seed made from the serial number.
        quint64 seed = 0;
        // What the flash memory holds at power-on; a program with an AUTO line runs at once.
        FlashContents flash = {};
        // Told what the flash holds each time SSAVE or AUTO writes it.
        std::function<void(const FlashContents&)> flashWritten = nullptr;
    };
    enum class Mode { Command, Edit };

    // A line without its end never grows beyond the module's limit; further bytes are dropped
    // unechoed.
    static constexpr qsizetype kMaxLineBytes = kModuleLineBytes;
    // What may wait to be sent. Output beyond it is dropped; a running program waits instead.
    static constexpr qsizetype kOutputCapacity = 64 * 1024;
    // The program runs one statement per millisecond of the clock.
    static constexpr qint64 kStatementMs = 1;

    Dalvo1Simulator();
    explicit Dalvo1Simulator(Options options);
    Dalvo1Simulator(const Dalvo1Simulator&) = delete;
    Dalvo1Simulator& operator=(const Dalvo1Simulator&) = delete;

    // Bytes from the host, written at nowMs; on a paced line each is read once it has arrived.
    // The clock never goes backwards.
    void receive(const QByteArray& bytes, qint64 nowMs);
    // Lets a running program run its statements up to nowMs.
    void advance(qint64 nowMs);
    // The line was set to another speed: the bytes both ways take its time from now on.
    void setBaud(int baud);
    // The next block of output due at nowMs; empty when nothing is due.
    QByteArray takeDue(qint64 nowMs);
    // When the next block of output, byte from the host, program statement or radio event is
    // due: the time to call advance() and takeDue() again. nullopt when the module waits for the
    // host.
    std::optional<qint64> nextDueMs() const;
    bool isLineClosed() const { return lineClosed_; }

    // The world outside the pins: a level held at an input, a voltage at an analogue input.
    void setPinInput(int pin, bool high) { hardware_.pins().setExternal(pin, high); }
    void setAdcInput(int channel, int value) { hardware_.pins().setAdc(channel, value); }
    // Moves the radio to another air.
    void joinAir(std::shared_ptr<RadioAir> air) { hardware_.radio().joinAir(std::move(air)); }
    // Called when something comes on the air that the module may be waiting for, so a host
    // serving it in real time can look again sooner than it planned.
    void setWakeUp(std::function<void()> wakeUp) { hardware_.radio().setWakeUp(std::move(wakeUp)); }

    const Options& options() const { return options_; }
    Mode mode() const { return mode_; }
    bool isRunning() const { return interpreter_.isRunning(); }
    const BasicProgram& program() const { return program_; }
    const ModuleHardware& hardware() const { return hardware_; }
    const FlashContents& flash() const { return flash_; }
    // Changes whenever the pins, the radio's settings or its packet log change.
    quint64 stateRevision() const {
        return hardware_.pins().revision() + hardware_.radio().revision();
    }

private:
    struct Arriving {
        qint64 arrivalMs;
        char byte;
    };
    // What a running program waits for besides its clock.
    enum class Wait { None, Line, Radio };

    // Reads the bytes from the host that have arrived by nowMs.
    void readArrived(qint64 nowMs);
    // When a byte from the host is read: once it has arrived and no pause holds it back.
    qint64 readableAtMs(const Arriving& arriving) const;
    void handleByte(char byte, qint64 arrivalMs);
    void handleByteWhileRunning(char byte, qint64 arrivalMs);
    // Adds a byte to the line being typed and echoes it; past the module's limit it is dropped
    // unechoed.
    void collectLineByte(char byte);
    void handleLine(const QByteArray& line);
    // What a command line turned out to be: one of the module's commands (run, started a
    // program, or given arguments it takes none of), or none of them.
    enum class Command { None, Done, Started, BadArguments };

    void handleCommand(const QByteArray& line);
    Command runCommand(const QByteArray& word, const QByteArray& arguments);
    Command runFlashCommand(const QByteArray& word, const QByteArray& arguments);
    void handleProgramLine(const QByteArray& line);
    void listProgram(const QByteArray& arguments);
    void deleteLines(const QByteArray& arguments);
    void reset();
    void writeFlash();

    // Starts the program from its first line, or resumes a broken-off one; false when there
    // is nothing to run.
    bool startRun(bool fromStart);
    // Runs a line typed at the prompt: at once, as long as nothing in it waits.
    void runTyped(const QByteArray& line);
    void runProgram();
    // Runs the statement due; costMs is the time a statement takes.
    void runStatement(qint64 costMs);
    void breakRun();
    // What a message about the run adds to name the line it stands at: " in 20", or nothing
    // for a line typed at the prompt.
    QByteArray inCurrentLine() const;
    bool mayRunStatements() const;
    void endRun(const QByteArray& message);
    void changeProgram();

    void send(const QByteArray& bytes);
    void sendLine(const QByteArray& line);
    void sendPrompt();
    void flush(qint64 nowMs);
    void closeLine();

    Options options_;
    Mode mode_ = Mode::Command;
    BasicProgram program_;
    BasicProgram savedProgram_;
    FlashContents flash_;
    ModuleHardware hardware_;
    BasicInterpreter interpreter_;
    OutputQueue output_;
    LineTiming inputLine_;
    std::deque<Arriving> input_;
    QByteArray line_;
    QByteArray unsent_;
    qint64 received_ = 0;
    qint64 nowMs_ = 0;
    qint64 nextStatementMs_ = 0;
    Wait wait_ = Wait::None;
    // Until then the module sleeps: what the host sends is lost.
    qint64 sleepUntilMs_ = -1;
    bool autoRunPending_ = false;
    // When the one pause ends; below zero until it has begun.
    qint64 pauseEndMs_ = -1;
    bool crPending_ = false;
    bool atLineStart_ = true;
    bool lineClosed_ = false;
};
