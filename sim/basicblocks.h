#pragma once

#include <sim/basicprogram.h>

#include <QByteArray>
#include <QByteArrayView>

#include <initializer_list>
#include <optional>

// Where a program stands: a line and an offset in its text. Line 0 is the line typed at the
// prompt, which runs like a program line of its own.
struct BasicPlace {
    int line = 0;
    qsizetype pos = 0;
};

// The lines a run can reach: the stored program and the line typed at the prompt. The typed
// line does not run on into the program; a jump from it does.
class BasicSource {
public:
    BasicSource(const BasicProgram& program, const QByteArray& typedLine)
        : program_(program)
        , typedLine_(typedLine) {}

    const QByteArray* line(int number) const {
        return number == 0 ? &typedLine_ : program_.line(number);
    }
    std::optional<int> lineAfter(int number) const {
        return number == 0 ? std::nullopt : program_.lineAfter(number);
    }

private:
    const BasicProgram& program_;
    const QByteArray& typedLine_;
};

// How the statements of a program nest, read from its text without running it.
namespace BasicBlocks {

// Just past the THEN of the IF whose condition starts at pos; -1 when it has none.
qsizetype thenEnd(const QByteArray& text, qsizetype pos);
// Whether the IF whose condition starts at pos opens a block: nothing but a comment after THEN,
// so its body is on the lines below, up to ELSEIF, ELSE or ENDIF.
bool opensBlock(const QByteArray& text, qsizetype pos);

// The first statement at or after place, empty statements and blank lines passed over; nullopt
// past the last line.
std::optional<BasicPlace> statementAt(const BasicSource& source, BasicPlace place);
// The statement following the one that starts at place. A single-line IF takes the rest of its
// line with it.
std::optional<BasicPlace> statementAfter(const BasicSource& source, BasicPlace place);

enum class Nesting {
    // Block IFs nest, each closed by its ENDIF.
    Ifs,
    // FOR, DO and WHILE nest, each closed by its NEXT or LOOP.
    Loops,
};
struct Found {
    BasicPlace place;
    QByteArray word;
};
// After the statement at place, the first statement starting with one of words that stands at
// the same depth as place; nullopt when there is none.
std::optional<Found> find(const BasicSource& source, BasicPlace place, Nesting nesting,
                          std::initializer_list<QByteArrayView> words);

} // namespace BasicBlocks
