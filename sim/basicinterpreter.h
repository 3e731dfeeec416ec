#pragma once

#include <sim/basicexpression.h>
#include <sim/basicprogram.h>
#include <sim/basicvariables.h>

#include <QByteArray>

#include <optional>
#include <vector>

// Runs a stored program one statement at a time, so the caller decides how fast the program
// goes and can break it between any two statements.
//
// It understands PRINT (and ?), assignments (also "+=" and the like), GOTO, GOSUB/RETURN,
// single-line IF...THEN...ELSE, FOR...NEXT, DELAY, END/STOP and comments. The module's other
// statements, and statements whose expressions call on the module's hardware (INP(0), ADC(1)),
// are passed over, so a program written for the real module still runs as far as it can.
class BasicInterpreter {
public:
    enum class Outcome { Continue, Finished, Failed };
    struct Step {
        Outcome outcome = Outcome::Continue;
        // How long the program waits before its next statement (DELAY).
        int pauseMs = 0;
        // What went wrong, without the line number, when the outcome is Failed.
        QByteArray error;
    };

    explicit BasicInterpreter(QByteArray serialNumber);

    // Starts at the first line with cleared variables; false when there is no program.
    bool start(const BasicProgram& program);
    // Carries on from where a break stopped the program; false when there is no such place.
    bool resume();
    // Stops the program between statements, keeping its place for resume().
    void breakRun() { running_ = false; }
    // The program changed, so a broken-off run can no longer continue.
    void forgetPlace() { resumable_ = false; }

    bool isRunning() const { return running_; }
    int currentLine() const { return line_; }

    // Runs the next statement of a running program; what it prints is appended to out.
    Step step(const BasicProgram& program, QByteArray& out);

    // Runs a statement typed in command mode: PRINT, ? or an assignment; any other word of the
    // module, or a statement calling on the module's hardware, is taken and does nothing here.
    // Returns the error message when it fails; nullopt when it ran.
    std::optional<QByteArray> executeDirect(const QByteArray& statement, QByteArray& out);

    void clearVariables();

private:
    struct Place {
        int line;
        qsizetype pos;
    };
    struct Loop {
        QByteArray name;
        qint32 limit;
        qint32 step;
        Place body;
    };

    Step execute(const BasicProgram& program, const QByteArray& text, QByteArray& out);
    Step executeIf(const BasicProgram& program, const QByteArray& text, qsizetype pos);
    Step executeFor(const QByteArray& text, qsizetype pos);
    Step executeNext(const QByteArray& text, qsizetype pos);
    // Goes to the line the expression at pos names; returnTo, when given, is where RETURN
    // comes back to.
    Step jump(const BasicProgram& program, const QByteArray& text, qsizetype pos,
              std::optional<Place> returnTo = std::nullopt);
    Step finish(Outcome outcome, QByteArray error = {});
    // A statement that failed: a runtime error ends the program, anything else is a statement
    // not understood and is passed over up to statementEnd.
    Step failure(BasicExpression::Error error, qsizetype statementEnd);

    QByteArray serialNumber_;
    BasicVariables variables_;
    std::vector<Place> returns_;
    std::vector<Loop> loops_;
    bool running_ = false;
    bool resumable_ = false;
    int line_ = 0;
    qsizetype pos_ = 0;
};
