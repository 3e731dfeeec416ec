#pragma once

#include <sim/basicblocks.h>
#include <sim/basicexpression.h>
#include <sim/basicprogram.h>
#include <sim/basicstatements.h>
#include <sim/basicvariables.h>

#include <QByteArray>

#include <optional>
#include <vector>

class ModuleHardware;

// Runs a stored program, or a line typed at the prompt, one statement at a time, so the caller
// decides how fast it goes, feeds it what it waits for and can break it between any two
// statements. It runs the language of the module's manual: PRINT (and ?), INPUT, assignments,
// GOTO, GOSUB/RETURN, IF...THEN...ELSE on one line and IF/ELSEIF/ELSE/ENDIF blocks, FOR...NEXT,
// DO...LOOP, WHILE...LOOP, EXIT, CONTINUE, END, STOP, comments, and the module's statements and
// functions of its pins, radio and time, which reach the hardware it is given. Any other word is
// a syntax error.
class BasicInterpreter : private BasicExpression::Functions {
public:
    enum class Outcome {
        Continue,
        Finished,
        Failed,
        // STOP: ended where it can be resumed.
        Stopped,
        // INPUT waits for a line from the host: give it to acceptInput().
        WaitLine,
        // RXD waits for the radio: run the statement again once the hardware has its reception.
        WaitRadio,
    };
    struct Step {
        Outcome outcome = Outcome::Continue;
        // How long the statement holds the program (DELAY, SLEEP, TXD).
        int pauseMs = 0;
        // SLEEP: the module sleeps meanwhile.
        bool sleeping = false;
        // What went wrong, without the line number, when the outcome is Failed.
        QByteArray error;

        static Step of(Outcome outcome) {
            Step step;
            step.outcome = outcome;
            return step;
        }
    };

    explicit BasicInterpreter(ModuleHardware& hardware);

    // Starts at the first line, or the first from fromLine on, with cleared variables; false
    // when there is no such line.
    bool start(const BasicProgram& program, int fromLine = BasicProgram::kFirstLineNumber);
    // Runs a line typed at the prompt (line 0) with the variables as they are.
    void startTyped(const QByteArray& line);
    // Carries on from where a break or STOP left the program; false when there is no such place.
    bool resume();
    // Stops between statements, keeping the place for resume(); a wait is given up and its
    // statement runs again on resuming.
    void breakRun();
    // The program changed, so a broken-off run can no longer continue.
    void forgetPlace() { resumable_ = false; }

    bool isRunning() const { return running_; }
    // The line running, 0 for a typed line.
    int currentLine() const { return line_; }

    // Runs the next statement; what it prints is appended to out.
    Step step(const BasicProgram& program, QByteArray& out);
    // The line the host typed for INPUT. False when it is no number: then the question is asked
    // again in out and the wait goes on.
    bool acceptInput(const QByteArray& line, QByteArray& out);

    void clearVariables();

private:
    struct Loop {
        enum class Kind { For, Do, While };
        Kind kind;
        QByteArray name;
        qint32 limit = 0;
        qint32 step = 0;
        // FOR and DO: just after the statement; WHILE: the statement itself, asked again.
        BasicPlace body;
    };
    struct Return {
        BasicPlace place;
        // The GOSUB stood in the THEN part of a single-line IF, whose ELSE part is not for it.
        bool inThenPart;
    };
    struct Awaited {
        BasicStatements::Target target;
        QByteArray prompt;
        qsizetype stop;
    };
    using Error = BasicExpression::Error;

    std::optional<qint32> call(ModuleWord word, std::span<const qint32> arguments,
                               Error& error) override;
    std::optional<qint32> receive(std::span<const qint32> arguments, Error& error);

    Step execute(const BasicSource& source, const QByteArray& text, QByteArray& out);
    Step executeIf(const BasicSource& source, const QByteArray& text, qsizetype start);
    // A false block IF: on to the first of its ELSEIF parts that holds, its ELSE or its ENDIF.
    Step enterElse(const BasicSource& source, BasicPlace place);
    // ELSE or ELSEIF reached from the part before it: on past the block's ENDIF.
    Step skipToEndIf(const BasicSource& source, qsizetype start);
    Step executeInput(const QByteArray& text, qsizetype pos, QByteArray& out);
    Step executeDevice(const ModuleWordForm& form, const QByteArray& text, qsizetype pos);
    Step executeFor(const QByteArray& text, qsizetype pos);
    Step executeNext(const QByteArray& text, qsizetype pos);
    Step executeDo(const QByteArray& text, qsizetype next);
    Step executeWhile(const BasicSource& source, const QByteArray& text, qsizetype start,
                      qsizetype next);
    Step executeLoop(const QByteArray& text, qsizetype next);
    // EXIT (leaving) or CONTINUE (on to the next round) of the innermost loop.
    Step leaveLoop(const BasicSource& source, qsizetype start, bool exit);
    // Goes to the line the expression at pos names; returnTo, when given, is where RETURN
    // comes back to.
    Step jump(const BasicSource& source, const QByteArray& text, qsizetype pos,
              std::optional<Return> returnTo = std::nullopt);
    // Carries on at place (a statement start, or the end of its line).
    Step goOn(BasicPlace place);
    Step finish(Outcome outcome, QByteArray error = {});
    // A statement that failed: a wait for the radio, or an error that ends the run.
    Step failure(Error error);
    // The statement ends at pos as it should (nothing but ':', a comment or the line's end
    // after it), so the program goes on from there; a syntax error otherwise.
    Step endsAt(const QByteArray& text, qsizetype pos);

    ModuleHardware& hardware_;
    BasicVariables variables_;
    std::vector<Return> returns_;
    std::vector<Loop> loops_;
    QByteArray typedLine_;
    std::optional<Awaited> awaited_;
    bool running_ = false;
    bool resumable_ = false;
    int line_ = 0;
    qsizetype pos_ = 0;
    // The line whose single-line IF is running its THEN part: an ELSE there ends the line.
    int thenPartLine_ = -1;
    // Where PRINT's output stands, for the tab stops of ','.
    int column_ = 0;
};
