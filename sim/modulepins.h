#pragma once

#include <QtGlobal>

#include <array>

// The module's external pins as a program and the world outside see them. A pin is an input
// (OUTP never set it, or INP read it since), an output at a level, or a PWM output. An input
// reads what is set from outside (the simulator panel, --pin, the control channel), 1 by the
// pull-up until then. The analogue inputs read 0 to 4095, 2048 until set from outside.
class ModulePins {
public:
    static constexpr int kPinCount = 16;
    static constexpr int kAdcChannels = 4;
    static constexpr int kAdcMax = 4095;
    static constexpr int kAdcDefault = 2048;

    enum class Mode { Input, Output, Pwm };
    struct Pin {
        Mode mode = Mode::Input;
        // The level an output drives (for PWM, whether it runs).
        bool level = false;
        // The level the outside world holds the pin at, read while it is an input.
        bool external = true;
        qint32 pwmPeriodUs = 0;
        qint32 pwmWidthUs = 0;
    };

    static bool isPin(qint64 pin) { return pin >= 0 && pin < kPinCount; }
    static bool isAdcChannel(qint64 channel) { return channel >= 0 && channel < kAdcChannels; }
    static bool isAdcValue(qint64 value) { return value >= 0 && value <= kAdcMax; }
    // A PWM signal needs a period; its width fits in it, and 0 stops the output.
    static bool isPwm(qint64 periodUs, qint64 widthUs) {
        return periodUs > 0 && periodUs <= 0x7FFFFFFF && widthUs >= 0 && widthUs <= periodUs;
    }

    // The program's side; the pin or channel is one of the module's (checked by the caller).
    void setOutput(int pin, bool high);
    int read(int pin);
    void setPwm(int pin, qint32 periodUs, qint32 widthUs);
    int adc(int channel) const { return adc_.at(static_cast<std::size_t>(channel)); }

    // Every pin an input again, as at power-on.
    void resetModes();

    // The world's side.
    void setExternal(int pin, bool high);
    void setAdc(int channel, int value);

    const Pin& pin(int pin) const { return pins_.at(static_cast<std::size_t>(pin)); }
    // What the pin carries now: an output's level, or the outside's for an input.
    int level(int pin) const;
    // Counts every change, so a display redraws only when something changed.
    quint64 revision() const { return revision_; }

private:
    Pin& at(int pin) { return pins_.at(static_cast<std::size_t>(pin)); }
    void changed() { ++revision_; }

    std::array<Pin, kPinCount> pins_{};
    std::array<int, kAdcChannels> adc_{kAdcDefault, kAdcDefault, kAdcDefault, kAdcDefault};
    quint64 revision_ = 0;
};
