#include "simulatorhost.h"

#include <sim/modulerack.h>

#include <core/manual/reffile.h>
#include <core/text/textrules.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The statements under one "例" of the manual, with the heading of its section.
struct ManualExample {
    QString section;
    QStringList statements;
};

bool isSectionHeading(const QString& line) {
    qsizetype end = 0;
    while (end < line.size() && (line[end].isDigit() || line[end] == u'.'))
        ++end;
    return end > 0 && line.first(end).contains(u'.') && !line.contains(u"....."_s);
}

// A statement is written in ASCII; page numbers (digits alone) and the page headers and footers
// the text copy keeps (all of them hold Japanese) are not statements, and an example goes on
// across them to the next page.
bool isStatement(const QString& line) {
    const bool ascii = std::all_of(line.begin(), line.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F;
    });
    const bool digitsOnly =
        std::all_of(line.begin(), line.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return !line.isEmpty() && ascii && !digitsOnly;
}

// Every "例" and the statements under it, up to the next label, section or chapter.
std::vector<ManualExample> manualExamples(const QStringList& lines) {
    std::vector<ManualExample> examples;
    QString section;
    bool inExample = false;
    for (const QString& raw : lines) {
        const QString line = trimText(raw);
        if (isSectionHeading(line)) {
            section = line;
            inExample = false;
        } else if (line == u"例"_s) {
            examples.push_back({section, {}});
            inExample = true;
        } else if (line == u"書式"_s || line == u"説明"_s || line == u"注意"_s ||
                   line.startsWith(u'第')) {
            inExample = false;
        } else if (inExample && isStatement(line)) {
            examples.back().statements << line;
        }
    }
    return examples;
}

std::vector<ManualExample> sampleManualExamples() {
    QFile file(QStringLiteral(VESSIK_DATA_DIR "/") +
               u"Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return manualExamples(refTextLines(file.readAll()));
}

} // namespace

// Whatever the manual shows as an example the module takes: program lines are stored, commands
// are answered, and the program runs, without a "Syntax error" anywhere.
TEST(SimulatorManualExamples, EveryStatementExampleIsAccepted) {
    const std::vector<ManualExample> examples = sampleManualExamples();
    ASSERT_GE(examples.size(), 40u);
    for (const ManualExample& example : examples) {
        SCOPED_TRACE(example.section.toStdString());
        ASSERT_FALSE(example.statements.isEmpty());
        SimulatorHost host;
        QByteArray received;
        for (const QString& statement : example.statements)
            received += host.exchange(statement.toLatin1() + '\r');
        for (const QString& statement : example.statements) {
            const qsizetype blank = statement.indexOf(u' ');
            bool numbered = false;
            const int number = statement.first(std::max<qsizetype>(blank, 0)).toInt(&numbered);
            if (numbered) {
                EXPECT_NE(host.simulator().program().line(number), nullptr)
                    << statement.toStdString();
            }
        }
        if (!host.simulator().program().isEmpty()) {
            received += host.exchange("RUN\r", 2000);
            if (host.simulator().isRunning()) // an endless loop, as in GOTO's example
                received += host.exchange("\x03");
        }
        EXPECT_FALSE(received.contains("Syntax error")) << received.toStdString();
        EXPECT_FALSE(host.simulator().isRunning());
    }
}

namespace {

// How an example of the manual is run and what it gives, read from the manual's description of
// the statement. Module 0 of a rack runs the example; module 1 is its partner on the air.
struct ExampleRun {
    // Typed before the example's statements and after them: what the example leaves out
    // (values to work on, a line to show its result).
    QStringList before = {};
    QStringList after = {};
    // The world around the module: pins, analogue inputs, the partner's program.
    std::function<void(ModuleRack&)> setup = nullptr;
    // What happens while the example runs (a key pressed, a voltage changed); called once the
    // run has gone on for a moment.
    std::function<void(ModuleRack&)> during = nullptr;
    // What module 0 prints from RUN on (for an example of commands, from its first command on),
    // as a pattern.
    QString printed = {};
    // What the example leaves behind in the module.
    std::function<void(ModuleRack&)> check = nullptr;
};

const ModulePins& pins(ModuleRack& rack) {
    return rack.module(0).hardware().pins();
}

// Keyed by the section's number.
std::map<QString, ExampleRun> exampleRuns() {
    const auto exact = [](const QString& text) {
        return QRegularExpression::escape(text);
    };
    std::map<QString, ExampleRun> runs;
    runs[u"2.3.1"_s] = {.printed = exact(u"3\r\n>"_s)}; // cut towards zero
    runs[u"2.3.2"_s] = {.before = {u"5 A = 12"_s}, .printed = exact(u"OVER\r\n>"_s)};
    runs[u"2.3.3"_s] = {.before = {u"5 A = 1: B = 2"_s},
                        .after = {u"20 END"_s, u"100 PRINT \"BOTH\": RETURN"_s},
                        .printed = exact(u"BOTH\r\n>"_s)};
    // Pin 0 is held low outside; the other bits of the port read as the pull-up leaves them.
    runs[u"2.3.4"_s] = {.after = {u"20 PRINT B; INP(1) & 15"_s},
                        .setup = [](ModuleRack& r) { r.module(0).setPinInput(0, false); },
                        .printed = exact(u"01\r\n>"_s)};
    runs[u"2.3.5"_s] = {.after = {u"20 PRINT C"_s}, .printed = exact(u"16\r\n>"_s)};
    runs[u"2.3.6"_s] = {.before = {u"5 A = 5"_s},
                        .after = {u"30 PRINT D; \" \"; E"_s},
                        .printed = exact(u"-5 -1\r\n>"_s)};
    runs[u"2.3.7"_s] = {.after = {u"30 PRINT A"_s}, .printed = exact(u"3\r\n>"_s)};
    runs[u"2.4.1"_s] = {.after = {u"20 PRINT F"_s}, .printed = exact(u"1\r\n>"_s)};
    runs[u"2.4.2"_s] = {
        .before = {u"5 @(5) = 9"_s}, .after = {u"20 PRINT @(5)"_s}, .printed = exact(u"0\r\n>"_s)};
    runs[u"3.1.1"_s] = {.printed = exact(u"ZERO\r\n>"_s)};
    runs[u"3.1.2"_s] = {.during = [](ModuleRack& r) { r.send(0, "\x03"); },
                        .printed = u"(LOOP\r\n){10,}Break in (10|20)\r\n>"_s};
    runs[u"3.1.3"_s] = {.printed = exact(u"SUB\r\n>"_s)};
    runs[u"3.1.4"_s] = {.printed = exact(u"RETURN without GOSUB in 110\r\n>"_s)};
    runs[u"3.2.1"_s] = {.printed =
                            exact(u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n>"_s)};
    // Round and round until ESC comes in.
    runs[u"3.2.2"_s] = {.during =
                            [](ModuleRack& r) {
                                r.send(0, "A");
                                r.runFor(1000);
                                EXPECT_TRUE(r.module(0).isRunning());
                                r.send(0, "\x1b");
                            },
                        .printed = exact(u">"_s)};
    // Sleeps while the voltage stays low.
    runs[u"3.2.3"_s] = {.setup = [](ModuleRack& r) { r.module(0).setAdcInput(0, 50); },
                        .during =
                            [](ModuleRack& r) {
                                r.runFor(5000);
                                EXPECT_TRUE(r.module(0).isRunning());
                                r.module(0).setAdcInput(0, 100);
                            },
                        .printed = exact(u">"_s)};
    runs[u"3.2.4"_s] = {.before = {u"10 FOR A = 1 TO 10"_s},
                        .after = {u"30 PRINT A;"_s, u"40 NEXT"_s, u"50 PRINT"_s},
                        .printed = exact(u"12345\r\n>"_s)};
    runs[u"3.2.5"_s] = {.before = {u"10 FOR A = 1 TO 6"_s},
                        .after = {u"30 PRINT A;"_s, u"40 NEXT"_s, u"50 PRINT"_s},
                        .printed = exact(u"246\r\n>"_s)};
    runs[u"3.3.1"_s] = {
        .before = {u"10 PRINT 1"_s}, .after = {u"100 PRINT 2"_s}, .printed = exact(u"1\r\n>"_s)};
    runs[u"3.3.2"_s] = {.before = {u"10 PRINT 1"_s},
                        .after = {u"60 PRINT 2"_s},
                        .printed = exact(u"1\r\nBreak in 50\r\n>"_s)};
    runs[u"4.1.1"_s] = {.before = {u"5 A = 25: B = 255"_s},
                        .printed = exact(u"TEMP=25\r\nFF\r\n>"_s)};
    runs[u"4.1.2"_s] = {.after = {u"20 PRINT N * 2"_s},
                        .during = [](ModuleRack& r) { r.send(0, "21\r"); },
                        .printed = exact(u"NUMBER? 21\r\n42\r\n>"_s)};
    runs[u"4.1.3"_s] = {.after = {u"20 PRINT K"_s}, .printed = exact(u"0\r\n>"_s)};
    // The partner listens and shows what came.
    runs[u"4.2.1"_s] = {
        .setup = [](ModuleRack& r) { r.send(1, "N = RXD(@(0), 5000): PRINT N; @(0)\r"); },
        .printed = exact(u">"_s),
        .check =
            [](ModuleRack& r) {
                EXPECT_TRUE(r.takeOutput(1).endsWith("\r\n165\r\n>"));
            }};
    runs[u"4.2.2"_s] = {.during = [](ModuleRack& r) { r.send(1, "@(0) = 7: TXD @(0), 1\r"); },
                        .printed = exact(u"RECEIVED 1\r\n>"_s)};
    // About the strength the simulator was given (-60 dBm), give or take its noise.
    runs[u"4.2.3"_s] = {.before = {u"10 N = RXD(@(0), 5000)"_s},
                        .during = [](ModuleRack& r) { r.send(1, "TXD @(0), 4\r"); },
                        .printed = u"-(58|59|60|61|62)\r\n>"_s};
    runs[u"4.2.4"_s] = {
        .before = {u"5 CH 40"_s}, .printed = exact(u">"_s), .check = [](ModuleRack& r) {
            EXPECT_EQ(r.module(0).hardware().radio().settings().channel, 24);
        }};
    runs[u"4.2.5"_s] = {.printed = exact(u">"_s), .check = [](ModuleRack& r) {
                            EXPECT_EQ(r.module(0).hardware().radio().settings().spreadingFactor,
                                      10);
                        }};
    runs[u"4.2.6"_s] = {
        .before = {u"5 BW 500"_s}, .printed = exact(u">"_s), .check = [](ModuleRack& r) {
            EXPECT_EQ(r.module(0).hardware().radio().settings().bandwidthHz, 125'000);
        }};
    runs[u"4.3.1"_s] = {.printed = exact(u">"_s), .check = [](ModuleRack& r) {
                            EXPECT_EQ(pins(r).pin(3).mode, ModulePins::Mode::Output);
                            EXPECT_EQ(pins(r).level(3), 1);
                        }};
    runs[u"4.3.2"_s] = {.setup = [](ModuleRack& r) { r.module(0).setPinInput(4, false); },
                        .printed = exact(u"PUSHED\r\n>"_s)};
    runs[u"4.3.3"_s] = {.setup = [](ModuleRack& r) { r.module(0).setAdcInput(1, 1200); },
                        .printed = exact(u"967mV\r\n>"_s)};
    runs[u"4.3.4"_s] = {.printed = exact(u">"_s), .check = [](ModuleRack& r) {
                            EXPECT_EQ(pins(r).pin(5).mode, ModulePins::Mode::Pwm);
                            EXPECT_EQ(pins(r).pin(5).pwmPeriodUs, 20000);
                            EXPECT_EQ(pins(r).pin(5).pwmWidthUs, 1500);
                        }};
    runs[u"4.4.1"_s] = {.during =
                            [](ModuleRack& r) {
                                r.runFor(59'000);
                                EXPECT_TRUE(r.module(0).isRunning());
                            },
                        .printed = exact(u">"_s)};
    runs[u"4.4.2"_s] = {.during =
                            [](ModuleRack& r) {
                                r.runFor(250);
                                EXPECT_TRUE(r.module(0).isRunning());
                            },
                        .printed = exact(u">"_s)};
    runs[u"5.1.1"_s] = {.printed = exact(u"123\r\n>"_s)}; // D1-000123
    runs[u"5.1.2"_s] = {.printed = exact(u"PRINT VER()\r\n100\r\n>"_s)};
    runs[u"5.2.1"_s] = {.before = {u"50 A=1"_s, u"100 A=2"_s, u"200 A=3"_s, u"300 A=4"_s},
                        .printed =
                            exact(u"LIST 100-200\r\n100 A=2\r\n200 A=3\r\n[35 bytes]\r\n>"_s)};
    runs[u"5.2.2"_s] = {.before = {u"10 A = 5"_s, u"20 PRINT A + B"_s},
                        .printed = exact(u"RUN\r\n5\r\n>"_s)};
    runs[u"5.2.3"_s] = {.before = {u"10 PRINT 1"_s},
                        .after = {u"NEW"_s, u"SLOAD"_s, u"LIST"_s},
                        .printed = exact(u"SSAVE\r\n>NEW\r\n>SLOAD\r\n>LIST\r\n10 PRINT 1\r\n"
                                         u"[12 bytes]\r\n>"_s)};
    runs[u"5.2.4"_s] = {.before = {u"10 PRINT 1"_s, u"SSAVE"_s, u"20 PRINT 2"_s},
                        .after = {u"LIST"_s},
                        .printed = exact(u"SLOAD\r\n>LIST\r\n10 PRINT 1\r\n[12 bytes]\r\n>"_s)};
    runs[u"5.2.5"_s] = {.before = {u"10 PRINT 1"_s},
                        .printed = exact(u"AUTO 10\r\n>"_s),
                        .check = [](ModuleRack& r) {
                            EXPECT_EQ(r.module(0).flash().autoLine, 10);
                        }};
    return runs;
}

bool isProgramLine(const QString& statement) {
    return !statement.isEmpty() && statement[0].isDigit();
}

} // namespace

// Every example of the manual, typed into the simulated module, gives what the manual says of it.
TEST(SimulatorManualExamples, EveryExampleDoesWhatTheManualSays) {
    const std::vector<ManualExample> examples = sampleManualExamples();
    ASSERT_GE(examples.size(), 40u);
    const std::map<QString, ExampleRun> runs = exampleRuns();
    for (const ManualExample& example : examples) {
        const QString number = example.section.section(u' ', 0, 0);
        SCOPED_TRACE(example.section.toStdString());
        const auto found = runs.find(number);
        ASSERT_NE(found, runs.end()) << "no expectation for this example";
        const ExampleRun& run = found->second;
        ModuleRack rack;
        rack.add();
        rack.add();
        if (run.setup)
            run.setup(rack);
        const auto type = [&rack](const QStringList& lines) {
            for (const QString& line : lines) {
                rack.send(0, line.toLatin1() + '\r');
                rack.runFor(10);
            }
        };
        type(run.before);
        rack.takeOutput(0);
        type(example.statements);
        type(run.after);
        const bool program =
            std::all_of(example.statements.begin(), example.statements.end(), isProgramLine);
        if (program) {
            rack.takeOutput(0);
            rack.send(0, "RUN\r");
            EXPECT_EQ(rack.takeOutput(0), "RUN\r\n");
        }
        rack.runFor(200);
        if (run.during)
            run.during(rack);
        rack.runFor(10'000);
        const QString printed = QString::fromLatin1(rack.takeOutput(0));
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(run.printed));
        EXPECT_TRUE(pattern.match(printed).hasMatch()) << printed.toStdString();
        EXPECT_FALSE(rack.module(0).isRunning());
        if (run.check)
            run.check(rack);
    }
}
