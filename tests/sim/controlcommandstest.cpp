// The control channel's language, line by line, against a module on the simulated clock.
#include "simulatorhost.h"

#include <sim/controlcommands.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Adapts SimulatorHost to ModuleControls: state is read from the host's simulator, and only pin
// and ADC inputs can be set through it.
class HostControls : public ModuleControls {
public:
    explicit HostControls(SimulatorHost& host)
        : host_(host) {}
    const Dalvo1Simulator& module() const override { return host_.simulator(); }
    void setPinInput(int pin, bool high) override { host_.simulator().setPinInput(pin, high); }
    void setAdcInput(int channel, int value) override {
        host_.simulator().setAdcInput(channel, value);
    }

private:
    SimulatorHost& host_;
};

TEST(ControlCommands, AnswerEachLine) {
    SimulatorHost host;
    // Sets the state that the answers below report: pin 3 as an output held high, pin 5 as PWM,
    // spreading factor 9 and channel 30.
    host.exchange("OUTP 3, 1: PWM 5, 20000, 1500: SF 9: CH 30\r");
    HostControls controls(host);
    struct Case {
        const char* line;
        const char* answer;
    };
    // The cases run in order on one module, so each assignment changes what later lines read.
    // Blanks and a trailing CR LF are ignored, and an ADC channel that has not been set reads
    // 2048.
    const Case cases[] = {
        {"pin 3", "out 1"},
        {"PIN 4", "in 1"},
        {"pin 4=0", "ok"},
        {" pin 4 \r\n", "in 0"},
        {"pin 5", "pwm 20000 1500"},
        {"pin 4 = 1", "ok"},
        {"pin 4", "in 1"},
        {"adc 2", "2048"},
        {"adc 2=0", "ok"},
        {"adc 2", "0"},
        {"pins", "0:in1 1:in1 2:in1 3:out1 4:in1 5:pwm20000/1500 6:in1 7:in1 8:in1 9:in1 "
                 "10:in1 11:in1 12:in1 13:in1 14:in1 15:in1"},
        {"radio", "ch 30 sf 9 bw 125 rssi 0"},
        {"running", "0"},
        {"pin 16=1", "error: no pin 16 (0 to 15)"},
        {"pin 3=2", "error: a pin is held at 0 or 1"},
        {"pin x", "error: pin N or pin N=0|1, N from 0 to 15"},
        {"pin", "error: pin N or pin N=0|1, N from 0 to 15"},
        {"adc 4", "error: adc N or adc N=V, N from 0 to 3"},
        {"adc 1=4096", "error: adc N=V, N from 0 to 3, V from 0 to 4095"},
        {"pins 1", "error: pins takes nothing after it"},
        {"reset", "error: unknown command: reset"},
        {"", "error: unknown command: "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ControlCommands::answer(c.line, controls).toStdString(), c.answer) << c.line;
    }
    // BASIC sees what the control lines set, pin 4 at 1 and ADC 2 at 0, printed without a
    // separator as "10".
    EXPECT_EQ(host.exchange("? INP(4); ADC(2)\r").toStdString(), "? INP(4); ADC(2)\r\n10\r\n>");
}

TEST(ControlCommands, SeesARunningProgram) {
    SimulatorHost host;
    HostControls controls(host);
    host.exchange("DELAY 1000\r");
    // DELAY 1000 keeps the typed line running until the clock has advanced by a second.
    EXPECT_EQ(ControlCommands::answer("running", controls), "1");
    host.runFor(1000);
    EXPECT_EQ(ControlCommands::answer("running", controls), "0");
}

TEST(ControlCommands, Assignments) {
    // Blanks around either number are accepted. A leading minus parses, but a plus does not, and
    // the range is not checked here, so "-1=5" gives a pair.
    EXPECT_EQ(ControlCommands::assignment("4=0"), std::make_pair(4, 0));
    EXPECT_EQ(ControlCommands::assignment(" 1 = 1200 "), std::make_pair(1, 1200));
    EXPECT_EQ(ControlCommands::assignment("-1=5"), std::make_pair(-1, 5));
    for (const char* bad : {"4", "=1", "4=", "a=1", "4=b", "+4=1", "4==1"}) {
        EXPECT_EQ(ControlCommands::assignment(bad), std::nullopt) << bad;
    }
}

} // namespace
