#pragma once

#include <core/device/transfertexts.h>

#include <QString>
#include <QStringList>

#include <optional>

// A transfer that ended before every line went out: the lines it was sending and how many of
// them, from the first, the module took. The module holds those; the rest are still to go.
struct TransferCut {
    QStringList lines;
    // Lines [0, acknowledged) went out and were echoed without an error (lines that send
    // nothing count as gone).
    int acknowledged = 0;
    TransferChoices choices;

    friend bool operator==(const TransferCut&, const TransferCut&) = default;
};

// The console's note on a cut transfer: the last program line the module took and how many of
// how many lines went.
QString transferCutNote(const TransferCut& cut);

// Where the next transfer of these editor lines can go on from: the first line the module has
// not taken, when the lines before it are still exactly those it took and the lines go out the
// same way. Nothing when there is nothing to go on with (no line taken, every line taken, or a
// program that changed before that point).
std::optional<int> resumeIndex(const TransferCut& cut, const QStringList& editorLines,
                               TransferChoices choices);

// The question before going on: where the last transfer stopped and where this one would begin.
QString resumeQuestionText(const TransferCut& cut);
