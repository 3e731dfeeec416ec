/*
 * Turns one control line into its answer. answer splits off the first word, lower-cased so case is
 * ignored, and the rest after the first space. It passes pin and adc to helpers that either set a
 * value through ModuleControls or read it from the module's hardware, and it answers the other
 * words from the hardware state. Numbers go through wholeNumber, and assignment splits "N=V" at
 * the first '='. A bad request gets an "error: " string as its answer.
 */
#include <sim/controlcommands.h>

#include <QList>

namespace {

QByteArray describePin(const ModulePins& pins, int pin) {
    const ModulePins::Pin& p = pins.pin(pin);
    switch (p.mode) {
    case ModulePins::Mode::Input:
        return "in " + QByteArray::number(pins.level(pin));
    case ModulePins::Mode::Output:
        return "out " + QByteArray::number(pins.level(pin));
    case ModulePins::Mode::Pwm:
        // A PWM pin is described by its stored period and width, not by a level.
        return "pwm " + QByteArray::number(p.pwmPeriodUs) + ' ' + QByteArray::number(p.pwmWidthUs);
    }
    return {};
}

// The same, short, for the list of all pins: "in1", "out0", "pwm20000/1500".
QByteArray describePinShort(const ModulePins& pins, int pin) {
    const ModulePins::Pin& p = pins.pin(pin);
    if (p.mode == ModulePins::Mode::Pwm) {
        return "pwm" + QByteArray::number(p.pwmPeriodUs) + '/' + QByteArray::number(p.pwmWidthUs);
    }
    // Any pin that is neither PWM nor input is reported as "out".
    return (p.mode == ModulePins::Mode::Input ? "in" : "out") + QByteArray::number(pins.level(pin));
}

std::optional<int> wholeNumber(QByteArrayView text) {
    bool ok = false;
    // Trimming each side lets blanks stand around '=' and after the command word.
    const QByteArray trimmed = text.trimmed().toByteArray();
    const int value = trimmed.toInt(&ok);
    // toInt accepts a leading '+', so it is refused here: "+3" is no number. "-1" parses, and the
    // range checks then refuse it.
    if (!ok || trimmed.startsWith('+')) {
        return std::nullopt;
    }
    return value;
}

QByteArray pinCommand(QByteArrayView argument, ModuleControls& controls) {
    const ModulePins& pins = controls.module().hardware().pins();
    if (const std::optional<std::pair<int, int>> set = ControlCommands::assignment(argument)) {
        // The pin is checked before the level, so "pin 20=5" reports the pin.
        if (!ModulePins::isPin(set->first)) {
            return "error: no pin " + QByteArray::number(set->first) + " (0 to 15)";
        }
        if (set->second != 0 && set->second != 1) {
            return QByteArrayLiteral("error: a pin is held at 0 or 1");
        }
        // Level 1 holds the input high, and 0 holds it low.
        controls.setPinInput(set->first, set->second == 1);
        return QByteArrayLiteral("ok");
    }
    // Text that is not a valid "N=V" falls through to a read: "pin 3=x" fails wholeNumber as a
    // whole and gets the usage message.
    const std::optional<int> pin = wholeNumber(argument);
    if (!pin || !ModulePins::isPin(*pin)) {
        return QByteArrayLiteral("error: pin N or pin N=0|1, N from 0 to 15");
    }
    return describePin(pins, *pin);
}

QByteArray adcCommand(QByteArrayView argument, ModuleControls& controls) {
    const ModulePins& pins = controls.module().hardware().pins();
    if (const std::optional<std::pair<int, int>> set = ControlCommands::assignment(argument)) {
        // Channel and value share one message, whichever is out of range.
        if (!ModulePins::isAdcChannel(set->first) || !ModulePins::isAdcValue(set->second)) {
            return QByteArrayLiteral("error: adc N=V, N from 0 to 3, V from 0 to 4095");
        }
        controls.setAdcInput(set->first, set->second);
        return QByteArrayLiteral("ok");
    }
    const std::optional<int> channel = wholeNumber(argument);
    if (!channel || !ModulePins::isAdcChannel(*channel)) {
        return QByteArrayLiteral("error: adc N or adc N=V, N from 0 to 3");
    }
    // A read answers the raw value, 0 to 4095.
    return QByteArray::number(pins.adc(*channel));
}

} // namespace

namespace ControlCommands {

std::optional<std::pair<int, int>> assignment(QByteArrayView text) {
    // Only the first '=' splits: in "1=2=3" the value "2=3" fails, and nothing is returned.
    const qsizetype equals = text.indexOf('=');
    if (equals < 0) {
        return std::nullopt;
    }
    const std::optional<int> index = wholeNumber(text.first(equals));
    const std::optional<int> value = wholeNumber(text.sliced(equals + 1));
    if (!index || !value) {
        return std::nullopt;
    }
    return std::pair{*index, *value};
}

QByteArray answer(QByteArrayView line, ModuleControls& controls) {
    const QByteArray text = line.trimmed().toByteArray();
    // Only a space separates the word: "pin\t3" is taken as one unknown word.
    const qsizetype blank = text.indexOf(' ');
    const QByteArray word = (blank < 0 ? text : text.left(blank)).toLower();
    const QByteArray argument = blank < 0 ? QByteArray() : text.mid(blank + 1);
    const ModuleHardware& hardware = controls.module().hardware();
    if (word == "pin") {
        return pinCommand(argument, controls);
    }
    if (word == "adc") {
        return adcCommand(argument, controls);
    }
    // pin and adc are handled above, so every other word, unknown ones included, is refused with
    // an argument: "foo 1" answers "error: foo takes nothing after it" rather than unknown
    // command.
    if (!argument.isEmpty()) {
        return "error: " + word + " takes nothing after it";
    }
    if (word == "pins") {
        QList<QByteArray> all;
        // There are kPinCount entries, in pin order, joined by single spaces.
        for (int pin = 0; pin < ModulePins::kPinCount; ++pin) {
            all << QByteArray::number(pin) + ':' + describePinShort(hardware.pins(), pin);
        }
        return all.join(' ');
    }
    if (word == "radio") {
        const RadioSettings& s = hardware.radio().settings();
        return "ch " + QByteArray::number(s.channel) + " sf " +
               QByteArray::number(s.spreadingFactor) + " bw " +
               QByteArray::number(s.bandwidthKhz()) + " rssi " +
               QByteArray::number(hardware.radio().lastRssiDbm());
    }
    if (word == "running") {
        return controls.module().isRunning() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    }
    if (word == "help") {
        return QByteArrayLiteral("pin N[=0|1], adc N[=0..4095], pins, radio, running, help");
    }
    // An empty or blank line reaches here with an empty word and answers "error: unknown command:
    // ".
    return "error: unknown command: " + word;
}

} // namespace ControlCommands
