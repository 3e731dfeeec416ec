#pragma once

#include <sim/dalvo1simulator.h>

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <utility>

// The small text language a simulated module's control channel speaks, so scripts and tests can
// press a button or turn a knob while the module runs. One command a line, one answer a line:
//   pin N          what pin N does: "in 1", "out 0" or "pwm PERIOD WIDTH"
//   pin N=L        holds input N at level L (0 or 1) from outside; "ok"
//   adc N          the analogue input N: "2048"
//   adc N=V        sets it (0 to 4095); "ok"
//   pins           every pin, "0:in1 1:in1 ... 5:pwm20000/1500"
//   radio          "ch 24 sf 7 bw 125 rssi 0"
//   running        "1" while a program (or a line typed at the prompt) runs, else "0"
//   help           the commands
// Anything else is answered "error: " and why.
class ModuleControls {
public:
    virtual ~ModuleControls() = default;
    virtual const Dalvo1Simulator& module() const = 0;
    virtual void setPinInput(int pin, bool high) = 0;
    virtual void setAdcInput(int channel, int value) = 0;
};

namespace ControlCommands {

// The answer to one line, without its line end.
QByteArray answer(QByteArrayView line, ModuleControls& controls);

// "N=V" (blanks allowed around '='): the number and the value; nothing when it is not that.
std::optional<std::pair<int, int>> assignment(QByteArrayView text);

} // namespace ControlCommands
