/*
 * Keeps each pin's mode and levels and the analogue readings. Program-side calls switch a pin's
 * mode as they need. Nearly every call bumps the revision only on a real change, so a display can
 * compare revisions.
 */
#include <sim/modulepins.h>

void ModulePins::setOutput(int pin, bool high) {
    Pin& p = at(pin);
    // Writing the level an output already drives changes nothing, so the revision stays.
    if (p.mode != Mode::Output || p.level != high) {
        p.mode = Mode::Output;
        p.level = high;
        changed();
    }
}

int ModulePins::read(int pin) {
    Pin& p = at(pin);
    if (p.mode != Mode::Input) {
        p.mode = Mode::Input;
        // Clearing the driven level means level() now reports the outside's level.
        p.level = false;
        changed();
    }
    // An input reports what the outside holds, whatever the pin drove before.
    return p.external ? 1 : 0;
}

void ModulePins::setPwm(int pin, qint32 periodUs, qint32 widthUs) {
    Pin& p = at(pin);
    // A width of 0 stops the signal: the pin stays an output, low.
    p.mode = widthUs == 0 ? Mode::Output : Mode::Pwm;
    p.level = widthUs != 0;
    p.pwmPeriodUs = periodUs;
    p.pwmWidthUs = widthUs;
    // Unlike the other setters, this counts a change even when the same signal is set again.
    changed();
}

void ModulePins::setExternal(int pin, bool high) {
    Pin& p = at(pin);
    if (p.external != high) {
        p.external = high;
        changed();
    }
}

void ModulePins::setAdc(int channel, int value) {
    int& slot = adc_.at(static_cast<std::size_t>(channel));
    if (slot != value) {
        slot = value;
        changed();
    }
}

int ModulePins::level(int pin) const {
    const Pin& p = pins_.at(static_cast<std::size_t>(pin));
    return (p.mode == Mode::Input ? p.external : p.level) ? 1 : 0;
}

void ModulePins::resetModes() {
    for (int i = 0; i < kPinCount; ++i) {
        if (pins_.at(static_cast<std::size_t>(i)).mode != Mode::Input) {
            // Going through read() counts each switch to input as a change; pins already inputs
            // are left alone.
            read(i);
        }
    }
}
