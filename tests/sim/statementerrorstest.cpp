// What each statement, function and command answers when it is written wrong or given what it
// cannot take: typed at the prompt, the error alone; in a program, the error and its line.
#include "simulatorhost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns the bytes into std::string so gtest prints mismatches as readable text.
std::string text(const QByteArray& bytes) {
    return bytes.toStdString();
}

// A statement written wrong and the error text it must give, without the " in LINE" that a program
// run adds.
struct Mistake {
    const char* statement;
    const char* error;
};

// Each one is tried typed at the prompt and as line 10 of a program; one that is no word of the
// module is refused as the program line is stored.
void expectErrors(std::initializer_list<Mistake> mistakes) {
    for (const Mistake& m : mistakes) {
        SCOPED_TRACE(m.statement);
        const QByteArray statement(m.statement);
        // Each try uses a fresh SimulatorHost for each form, so no program or variable carries
        // over between tries or between the typed and stored forms.
        SimulatorHost typed;
        // Typed at the prompt, the answer is the echo, the bare error, then the prompt; 3000 ms
        // leaves time for any statement to finish.
        EXPECT_EQ(text(typed.exchange(statement + '\r', 3000)),
                  text(statement + "\r\n" + m.error + "\r\n>"));
        SimulatorHost stored;
        const QByteArray answer = stored.exchange("10 " + statement + '\r');
        if (stored.simulator().program().isEmpty()) {
            EXPECT_EQ(text(answer), text("10 " + statement + "\r\nSyntax error in 10\r\n>"));
            continue;
        }
        // A stored line must fail on RUN with the same error followed by " in 10".
        EXPECT_EQ(text(stored.exchange("RUN\r", 3000)),
                  text(QByteArray("RUN\r\n") + m.error + " in 10\r\n>"));
    }
}

// The two error texts shared by most tries.
constexpr char kSyntax[] = "Syntax error";
constexpr char kRange[] = "Out of range";

TEST(StatementErrors, Print) {
    // Both a missing separator ("PRINT 1 2") and a doubled one ("PRINT 1;;2") are syntax errors,
    // while @(256) is out of range.
    expectErrors({{"PRINT 1 2", kSyntax},
                  {"PRINT 1;;2", kSyntax},
                  {"PRINT HEX$ 1", kSyntax},
                  {"PRINT HEX$(1", kSyntax},
                  {"? 1/0", "Division by zero"},
                  {"PRINT @(256)", kRange}});
}

TEST(StatementErrors, InputAndAssignment) {
    expectErrors({{"INPUT", kSyntax},
                  {"INPUT \"N\" N", kSyntax},
                  {"INPUT 5", kSyntax},
                  {"A = ", kSyntax},
                  {"A = \"x\"", kSyntax},
                  {"@(1) += \"x\"", kSyntax},
                  {"@(256) = 1", kRange},
                  {"@(250) = \"ABCDEF\"", kRange},
                  {"A /= 0", "Division by zero"}});
}

// A bare ELSE reports IF without ENDIF rather than a syntax error.
TEST(StatementErrors, Branches) {
    expectErrors({{"IF THEN PRINT 1", kSyntax},
                  {"IF 1 PRINT 1", kSyntax},
                  {"IF 1", kSyntax},
                  {"GOTO", kSyntax},
                  {"GOTO 99", "Undefined line"},
                  {"GOTO 0", "Undefined line"},
                  {"GOSUB 99", "Undefined line"},
                  {"RETURN", "RETURN without GOSUB"},
                  {"ELSE", "IF without ENDIF"},
                  {"ENDIF 1", kSyntax},
                  {"END 1", kSyntax},
                  {"STOP 1", kSyntax}});
}

// The last three tries open a block and close it wrongly on the same line. FOR with EXIT but no
// NEXT reports FOR without NEXT. DO with CONTINUE reports DO without LOOP.
TEST(StatementErrors, Loops) {
    expectErrors({{"FOR I=1", kSyntax},
                  {"FOR 1=1 TO 2", kSyntax},
                  {"FOR I=1 TO 2 STEP", kSyntax},
                  {"NEXT", "NEXT without FOR"},
                  {"NEXT 1", kSyntax},
                  {"DO 1", kSyntax},
                  {"LOOP", "LOOP without DO"},
                  {"WHILE", kSyntax},
                  {"WHILE 0", "WHILE without LOOP"},
                  {"EXIT", "EXIT without loop"},
                  {"CONTINUE", "CONTINUE without loop"},
                  {"FOR I=1 TO 2:EXIT", "FOR without NEXT"},
                  {"DO:CONTINUE", "DO without LOOP"},
                  {"FOR I=1 TO 2:LOOP", "LOOP without DO"}});
}

// Argument counts and types give syntax errors, and values outside what the statement takes give
// out of range. For example, CH 23, CH 62, SF 6 and SF 13 are all out of range.
TEST(StatementErrors, Radio) {
    expectErrors({{"TXD 1, 2", kSyntax},
                  {"TXD @(0)", kSyntax},
                  {"TXD @(0), 0", kRange},
                  {"TXD @(0), 256", kRange},
                  {"TXD @(200), 57", kRange},
                  {"N = RXD(@(0))", kSyntax},
                  {"N = RXD(0, 10)", kSyntax},
                  {"N = RXD(@(256), 10)", kRange},
                  {"PRINT RSSI", kSyntax},
                  {"PRINT RSSI(1)", kSyntax},
                  {"CH", kSyntax},
                  {"CH 23", kRange},
                  {"CH 62", kRange},
                  {"SF 6", kRange},
                  {"SF 13", kRange},
                  {"BW 100", kRange},
                  {"BW 125, 1", kSyntax}});
}

TEST(StatementErrors, Pins) {
    expectErrors({{"OUTP 3", kSyntax},
                  {"OUTP 16, 1", kRange},
                  {"OUTP -1, 1", kRange},
                  {"PRINT INP()", kSyntax},
                  {"PRINT INP(16)", kRange},
                  {"PRINT ADC(4)", kRange},
                  {"PRINT ADC(-1)", kRange},
                  {"PWM 5, 20000", kSyntax},
                  {"PWM 5, 0, 0", kRange},
                  {"PWM 5, 100, 101", kRange},
                  {"PWM 16, 100, 50", kRange}});
}

// Words the module does not know, such as HELLO, and functions used with the wrong arguments are
// all syntax errors.
TEST(StatementErrors, TimeAndTheModule) {
    expectErrors({{"SLEEP", kSyntax},
                  {"DELAY \"x\"", kSyntax},
                  {"PRINT INKEY(1)", kSyntax},
                  {"PRINT INKEY", kSyntax},
                  {"PRINT SN(1)", kSyntax},
                  {"PRINT VER", kSyntax},
                  {"A = ABS(1)", kSyntax},
                  {"PWR 13", kSyntax},
                  {"HELLO", kSyntax}});
}

// Commands act typed at the prompt; given what they do not take they are syntax errors, and so
// they are in a program.
TEST(StatementErrors, Commands) {
    // Each command is given an argument it does not take; AUTO with no argument is refused too.
    expectErrors({{"LIST A", kSyntax},
                  {"LIST 1-2-3", kSyntax},
                  {"RUN 10", kSyntax},
                  {"NEW 1", kSyntax},
                  {"SSAVE 1", kSyntax},
                  {"SLOAD X", kSyntax},
                  {"AUTO", kSyntax},
                  {"AUTO X", kSyntax},
                  {"AUTO 70000", kSyntax}});
}

// Blocks whose end is missing fail where the run finds out.
TEST(StatementErrors, BlocksLeftOpen) {
    // Each case is a whole program sent in one exchange, its lines split by carriage returns, then
    // run with the default settle time.
    struct Case {
        const char* program;
        const char* printed;
    };
    const Case cases[] = {
        {"10 IF 0 THEN\r20 PRINT 1\r", "IF without ENDIF in 10"},
        {"10 IF 0 THEN\r20 ELSEIF 0 THEN\r30 ENDIF\r40 ELSE\r", "IF without ENDIF in 40"},
        {"10 WHILE 0\r20 DO\r30 LOOP\r", "WHILE without LOOP in 10"},
        {"10 FOR I=1 TO 2\r20 EXIT\r30 LOOP\r", "FOR without NEXT in 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        SimulatorHost host;
        host.exchange(c.program);
        // The expected text is the RUN echo, the error with the line where the run found it, and
        // the prompt. In the second case, ENDIF at 30 has closed the IF, so the ELSE at 40 reports
        // IF without ENDIF in 40.
        EXPECT_EQ(text(host.exchange("RUN\r")), "RUN\r\n" + std::string(c.printed) + "\r\n>");
    }
}

} // namespace
