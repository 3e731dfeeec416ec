#pragma once

#include <core/device/transfertexts.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

// Reading the program back after a transfer: does the module hold what was sent?

enum class ReadbackDifferenceKind {
    MissingOnModule, // sent, but the module does not list it
    Changed,         // the module lists that number with other text
    ExtraOnModule,   // the module lists a line that was not sent
};

struct ReadbackDifference {
    ReadbackDifferenceKind kind;
    qint64 lineNumber;
    // The editor line (from 0) that sent it; none for a line only the module has.
    std::optional<int> editorLine;
    // Each side as the module lists a line ("120 PRINT A"); empty for the side that lacks it.
    QString sent;
    QString module;

    friend bool operator==(const ReadbackDifference&, const ReadbackDifference&) = default;
};

// Compares the editor lines, as a transfer with these choices sends them, with the listing the
// module gave back (the console lines between the echo of "LIST" and its "[N bytes]" marker).
// Both sides are taken the way the module stores a line: its number as a plain integer ("010"
// is 10), the blanks after the number and at the end of the line dropped, letter case kept, and
// the text as it crossed the line, so a character the code page lacks is the "?" that went out.
// Of sent lines with the same number the last wins, and a number alone deletes its line; lines
// without a number (commands, comments) are never stored and are passed over on both sides.
//
// The differences in line number order, at most limit of them; none when the module holds
// exactly what was sent.
QList<ReadbackDifference>
readbackDifferences(const QStringList& editorLines, const QStringList& listing,
                    TransferChoices choices = {},
                    qsizetype limit = std::numeric_limits<qsizetype>::max());
// The first of them, or nothing.
std::optional<ReadbackDifference> firstReadbackDifference(const QStringList& editorLines,
                                                          const QStringList& listing,
                                                          TransferChoices choices = {});

// The console lines that report a comparison: "照合 OK", or for each difference shown "照合 NG: …"
// followed by the line as sent ("送信: …") and as the module holds it ("本体: …"), and how many
// more of total there are.
QStringList readbackReport(const QList<ReadbackDifference>& differences, qsizetype total);
QStringList readbackReport(const std::optional<ReadbackDifference>& difference);

// How many differences the console lists after a transfer; the rest are counted.
inline constexpr qsizetype kDifferencesListed = 20;
