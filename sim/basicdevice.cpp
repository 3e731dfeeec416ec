// The statements and functions that reach the module's hardware: pins, radio, time.
#include <sim/basicinterpreter.h>

#include <sim/modulehardware.h>

using Error = BasicExpression::Error;

// Reads the form's arguments and requires the statement to end there. Each case range-checks its
// arguments before it touches the hardware; any failure returns before pos_ moves, so the run does
// not pass this statement.
BasicInterpreter::Step BasicInterpreter::executeDevice(const ModuleWordForm& form,
                                                       const QByteArray& text, qsizetype pos) {
    Error error = Error::None;
    const std::optional<std::vector<qint32>> arguments =
        BasicExpression::arguments(form, text, pos, variables_, this, error);
    if (!arguments) {
        return failure(error);
    }
    if (!BasicStatements::atBoundary(text, pos)) {
        return failure(Error::Syntax);
    }
    const std::vector<qint32>& a = *arguments;
    ModulePins& pins = hardware_.pins();
    // The settings are copied into a local. Each radio case changes one field and writes the whole
    // copy back, so the other settings are kept.
    RadioSettings radio = hardware_.radio().settings();
    Step done;
    switch (form.word) {
    case ModuleWord::Outp:
        if (!ModulePins::isPin(a[0])) {
            return failure(Error::OutOfRange);
        }
        pins.setOutput(a[0], a[1] != 0);
        break;
    case ModuleWord::Pwm:
        if (!ModulePins::isPin(a[0]) || !ModulePins::isPwm(a[1], a[2])) {
            return failure(Error::OutOfRange);
        }
        pins.setPwm(a[0], a[1], a[2]);
        break;
    case ModuleWord::Txd: {
        // length is 64-bit, so a[0] + length is computed without 32-bit overflow. For example,
        // start 10 and length 4 sends elements 10 to 13.
        const qint64 length = a[1];
        if (length < 1 || length > RadioSettings::kMaxPayloadBytes ||
            a[0] + length > BasicVariables::kArraySize) {
            return failure(Error::OutOfRange);
        }
        QByteArray payload;
        for (qint64 i = 0; i < length; ++i) {
            // Each element goes out as one byte; only its low 8 bits are kept.
            payload += static_cast<char>(variables_.array.at(static_cast<std::size_t>(a[0] + i)));
        }
        // The run pauses for the packet's airtime, which ModuleHardware::wholeMsAfter turns into
        // whole milliseconds.
        const qint64 airtime = hardware_.radio().transmit(payload, hardware_.nowUs());
        done.pauseMs = static_cast<int>(ModuleHardware::wholeMsAfter(airtime));
        break;
    }
    case ModuleWord::Ch:
        if (!RadioSettings::isChannel(a[0])) {
            return failure(Error::OutOfRange);
        }
        radio.channel = a[0];
        hardware_.radio().setSettings(radio);
        break;
    case ModuleWord::Sf:
        if (!RadioSettings::isSpreadingFactor(a[0])) {
            return failure(Error::OutOfRange);
        }
        radio.spreadingFactor = a[0];
        hardware_.radio().setSettings(radio);
        break;
    case ModuleWord::Bw: {
        // BW takes kilohertz. Values that bandwidthFromKhz does not map to a frequency in Hz are
        // out of range.
        const std::optional<int> hz = RadioSettings::bandwidthFromKhz(a[0]);
        if (!hz) {
            return failure(Error::OutOfRange);
        }
        radio.bandwidthHz = *hz;
        hardware_.radio().setSettings(radio);
        break;
    }
    case ModuleWord::Sleep:
    case ModuleWord::Delay:
        // A negative time pauses for 0 ms. SLEEP and DELAY differ only in the sleeping flag.
        done.pauseMs = qMax(a[0], 0);
        done.sleeping = form.word == ModuleWord::Sleep;
        break;
    default:
        return failure(Error::Syntax);
    }
    // pos_ moves past the statement only when it has succeeded.
    pos_ = pos;
    return done;
}

// Answers the function calls that BasicExpression makes. Arguments were read against each word's
// form, and a word outside this list is a syntax error.
std::optional<qint32> BasicInterpreter::call(ModuleWord word, std::span<const qint32> arguments,
                                             Error& error) {
    switch (word) {
    case ModuleWord::Inkey:
        return hardware_.takeKey();
    case ModuleWord::Rxd:
        return receive(arguments, error);
    case ModuleWord::Rssi:
        return hardware_.radio().lastRssiDbm();
    case ModuleWord::Inp:
        if (!ModulePins::isPin(arguments[0])) {
            error = Error::OutOfRange;
            return std::nullopt;
        }
        return hardware_.pins().read(arguments[0]);
    case ModuleWord::Adc:
        if (!ModulePins::isAdcChannel(arguments[0])) {
            error = Error::OutOfRange;
            return std::nullopt;
        }
        return hardware_.pins().adc(arguments[0]);
    case ModuleWord::Sn:
        return hardware_.serialNumberValue();
    case ModuleWord::Ver:
        return ModuleHardware::kVersion;
    default:
        error = Error::Syntax;
        return std::nullopt;
    }
}

// RXD waits: the first time the statement runs it starts listening and the statement waits;
// once the hardware holds what the wait came to, the statement runs again and takes it.
std::optional<qint32> BasicInterpreter::receive(std::span<const qint32> arguments, Error& error) {
    // The pending reception is shared with the hardware. While it is empty, no wait has yet
    // brought anything back.
    std::optional<ModuleRadio::Reception>& reception = hardware_.reception();
    if (!reception) {
        const qint64 nowUs = hardware_.nowUs();
        // A positive timeout starts listening and reports Waiting, so the statement runs again
        // later. A timeout of 0 or less makes an empty reception at once, so RXD returns 0 without
        // listening.
        if (arguments[1] > 0) {
            hardware_.radio().listen(nowUs, ModuleHardware::usFromMs(arguments[1]));
            error = Error::Waiting;
            return std::nullopt;
        }
        reception = ModuleRadio::Reception{nowUs, {}};
    }
    // Clearing the reception here means the next RXD starts a new wait. A payload that does not
    // fit is therefore dropped.
    const QByteArray payload = std::exchange(reception, std::nullopt)->payload;
    if (arguments[0] + payload.size() > BasicVariables::kArraySize) {
        error = Error::OutOfRange;
        return std::nullopt;
    }
    for (qsizetype i = 0; i < payload.size(); ++i) {
        variables_.array.at(static_cast<std::size_t>(arguments[0] + i)) =
            static_cast<unsigned char>(payload.at(i));
    }
    // The result is the number of bytes stored, starting at the given array index.
    return static_cast<qint32>(payload.size());
}
