// The module's state beyond the program: its pins as program and world see them, and its flash
// memory through NEW, SLOAD and a power cycle.
#include "simulatorhost.h"

#include <sim/flashcontents.h>
#include <sim/modulepins.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string text(const QByteArray& bytes) {
    return bytes.toStdString();
}

// Sends the line with a carriage return and drops its echo: the echo is the line plus "\r\n", two
// bytes longer than the line. For "? INP(4)" (8 bytes) the first 10 bytes go, leaving "1\r\n>".
std::string answer(SimulatorHost& host, const QByteArray& line) {
    const QByteArray out = host.exchange(line + '\r', 2000);
    return text(out.mid(line.size() + 2));
}

TEST(ModulePinsFromBothSides, OutputsInputsAndThePullUp) {
    SimulatorHost host;
    const ModulePins& pins = host.simulator().hardware().pins();
    // Before anything touches pin 4, INP reads 1, the level the pull-up gives.
    EXPECT_EQ(answer(host, "? INP(4)"), "1\r\n>") << "the pull-up";
    host.simulator().setPinInput(4, false);
    EXPECT_EQ(answer(host, "? INP(4)"), "0\r\n>");
    EXPECT_EQ(answer(host, "OUTP 4, 1"), ">");
    EXPECT_EQ(pins.pin(4).mode, ModulePins::Mode::Output);
    EXPECT_EQ(pins.level(4), 1);
    // Reading makes it an input again: what the world holds shows, not what it drove.
    EXPECT_EQ(answer(host, "? INP(4)"), "0\r\n>");
    // The read has turned pin 4 from Output back to Input, so its driven 1 no longer shows.
    EXPECT_EQ(pins.pin(4).mode, ModulePins::Mode::Input);
    // Pin 15 is driven with -7: any nonzero value drives High, and only 0 drives Low.
    EXPECT_EQ(answer(host, "OUTP 15, -7: OUTP 0, 0"), ">");
    EXPECT_EQ(pins.level(15), 1) << "anything but 0 is High";
    EXPECT_EQ(pins.level(0), 0);
}

TEST(ModulePinsFromBothSides, AnalogueInputs) {
    SimulatorHost host;
    // Analogue inputs read 2048 until the world sets them; 0 and 4095 are the values set next.
    EXPECT_EQ(answer(host, "? ADC(0); \" \"; ADC(3)"), "2048 2048\r\n>");
    host.simulator().setAdcInput(3, 4095);
    host.simulator().setAdcInput(0, 0);
    EXPECT_EQ(answer(host, "? ADC(0); \" \"; ADC(3)"), "0 4095\r\n>");
}

TEST(ModulePinsFromBothSides, PwmKeepsItsDutyUntilStopped) {
    SimulatorHost host;
    const ModulePins& pins = host.simulator().hardware().pins();
    EXPECT_EQ(answer(host, "PWM 5, 20000, 1500"), ">");
    EXPECT_EQ(pins.pin(5).mode, ModulePins::Mode::Pwm);
    EXPECT_EQ(pins.pin(5).pwmWidthUs, 1500);
    // A width of 0 stops PWM: the pin becomes a plain output held at 0.
    EXPECT_EQ(answer(host, "PWM 5, 20000, 0"), ">");
    EXPECT_EQ(pins.pin(5).mode, ModulePins::Mode::Output);
    EXPECT_EQ(pins.level(5), 0);
}

TEST(ModulePinsFromBothSides, ResetMakesEveryPinAnInputAgain) {
    SimulatorHost host;
    const ModulePins& pins = host.simulator().hardware().pins();
    // Pins, PWM and radio settings are all changed first, so RESET must undo each of them.
    host.exchange("OUTP 3, 1: PWM 5, 100, 50: SF 12: CH 30\r");
    // The world holds pin 3 low; this outlasts RESET, so the pin reads 0 once it is an input
    // again.
    host.simulator().setPinInput(3, false);
    host.exchange("RESET\r");
    EXPECT_EQ(pins.pin(3).mode, ModulePins::Mode::Input);
    EXPECT_EQ(pins.pin(5).mode, ModulePins::Mode::Input);
    EXPECT_EQ(pins.level(3), 0) << "what the world holds stays";
    EXPECT_EQ(host.simulator().hardware().radio().settings(), RadioSettings{});
}

TEST(ModulePinsFromBothSides, TheRevisionCountsChangesOnly) {
    SimulatorHost host;
    // The revision must rise when a command changes state, stay put when it repeats a state
    // already there, and rise for changes made from the world's side.
    const quint64 before = host.simulator().stateRevision();
    host.exchange("OUTP 3, 1\r");
    const quint64 once = host.simulator().stateRevision();
    EXPECT_GT(once, before);
    host.exchange("OUTP 3, 1\r");
    EXPECT_EQ(host.simulator().stateRevision(), once);
    host.simulator().setAdcInput(1, 100);
    EXPECT_GT(host.simulator().stateRevision(), once);
}

TEST(ModuleFlash, KeepsTheProgramThroughNewAndTellsEveryWrite) {
    std::vector<FlashContents> written;
    // Each flash write reaches this callback; the copies kept show what every write held.
    SimulatorHost host({.flashWritten = [&written](const FlashContents& f) {
        written.push_back(f);
    }});
    // Non-ASCII text in a string and a comment checks that the listing comes back from flash byte
    // for byte.
    host.exchange("10 PRINT \"保存\" ' 日本語\r");
    EXPECT_EQ(answer(host, "SLOAD"), ">") << "an empty flash leaves the program as it is";
    EXPECT_FALSE(host.simulator().program().isEmpty());
    host.exchange("SSAVE\rNEW\r");
    EXPECT_TRUE(host.simulator().program().isEmpty());
    host.exchange("SLOAD\r");
    EXPECT_EQ(host.simulator().program().listing(), "10 PRINT \"保存\" ' 日本語\r\n");
    host.exchange("AUTO 10\r");
    // Only SSAVE and AUTO write: the first write holds autoLine 0, the second autoLine 10. SLOAD
    // and NEW add no write.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].autoLine, 0);
    EXPECT_EQ(written[1].autoLine, 10);
    EXPECT_EQ(written[1].program.listing(), host.simulator().program().listing());
}

TEST(ModuleFlash, PowerOnRunsFromTheAutoLine) {
    FlashContents flash;
    flash.program.store(10, "PRINT \"first\"");
    flash.program.store(20, "PRINT \"auto\"");
    flash.autoLine = 15;
    SimulatorHost host({.flash = flash});
    EXPECT_EQ(text(host.runFor(100)), "auto\r\n>");
    EXPECT_EQ(host.simulator().program().listing(), flash.program.listing());

    // With autoLine 0 nothing runs at power-on and the program stays empty until SLOAD.
    flash.autoLine = 0;
    SimulatorHost manual({.flash = flash});
    EXPECT_EQ(text(manual.runFor(100)), "");
    EXPECT_TRUE(manual.simulator().program().isEmpty()) << "loaded only by SLOAD";
    EXPECT_EQ(answer(manual, "SLOAD"), ">");
    EXPECT_EQ(manual.simulator().program().listing(), flash.program.listing());
}

TEST(ModuleFlash, FileFormRoundTrip) {
    FlashContents flash;
    flash.program.store(10, "PRINT \"\x83\x65\x83\x58\" ' \xe6\x97\xa5");
    flash.program.store(65535, "END");
    flash.autoLine = 10;
    const std::optional<FlashContents> back = FlashContents::fromBytes(flash.toBytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->autoLine, 10);
    EXPECT_EQ(back->program.listing(), flash.program.listing());
    // Rejected: no bytes, no header, a non-number after AUTO, a program line without a number, and
    // an AUTO line of 70000.
    for (const QByteArray& bad :
         {QByteArray(), QByteArray("hello"), QByteArray("Dalvo1 flash 1\nAUTO x\n"),
          QByteArray("Dalvo1 flash 1\nAUTO 0\nPRINT 1\n"),
          QByteArray("Dalvo1 flash 1\nAUTO 70000\n")}) {
        EXPECT_EQ(FlashContents::fromBytes(bad), std::nullopt) << bad.toStdString();
    }
}

} // namespace
