#pragma once

#include <core/device/transfertexts.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What is worth telling the user before a program goes to the module: faults the module would
// answer with an error, or worse, take silently and run differently.

enum class ProgramFindingKind {
    DuplicateNumber,      // a number an earlier line already has: the later line replaces it
    NumberOutOfOrder,     // a number below that of the numbered line before it
    MissingJumpTarget,    // GOTO, GOSUB, RESTORE, THEN or ELSE to a line the program lacks
    LineTooLong,          // more than kModuleLineBytes as sent
    UnsendableCharacters, // characters the module's code page lacks, in a line sent in it
    TextSentInUtf8,       // text before a comment, which goes in UTF-8 with it, not the code page
};

struct ProgramFinding {
    int editorLine; // from 0
    // The BASIC line number of that line, where it has one.
    std::optional<qint64> lineNumber;
    ProgramFindingKind kind;
    QString message;

    friend bool operator==(const ProgramFinding&, const ProgramFinding&) = default;
};

// Looks at each editor line as the transfer sends it (transferLineToSend with choices), so with
// comments left out a comment neither counts towards the length nor makes the line go in
// UTF-8, and a numbered line holding only a comment deletes its number rather than storing it.
// Lines that send nothing, and for the numbering unnumbered ones, are passed over. A jump target
// counts as present when the module would hold that line after the whole program went out: a
// later line with the same number replaces an earlier one, a number alone deletes it. Only plain
// numbers are checked, also each of a list (ON X GOTO 100,200); a computed target (GOTO A*10,
// GOTO 100+A) is not. Keywords inside strings and comments are never taken.
//
// The findings are ordered by editor line; an empty list means nothing was found.
QList<ProgramFinding> checkProgram(const QStringList& editorLines, TransferChoices choices = {});

// Whether a finding stops a transfer with a question. Text that goes in UTF-8 for its line's
// comment is nothing wrong: it is a note, not a question.
bool asksBeforeSending(const ProgramFinding& finding);

// The one note a transfer gives about the lines whose strings go in UTF-8 for their comment's
// sake ("4 行目ほか 14 行: …"); empty when there are none.
QString utf8TextNote(const QList<ProgramFinding>& findings);

// The question asked before a transfer when checkProgram found something that asks: each finding
// with the editor row it is on (from 1), at most kFindingsListed of them, and what Yes and No do.
inline constexpr qsizetype kFindingsListed = 15;
QString programChecksQuestion(const QList<ProgramFinding>& findings);
