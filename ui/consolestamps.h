#pragma once

#include <QList>
#include <QTextBlock>
#include <QTime>

#include <optional>

// When each console line came. The time rides on the line's block, never in its text: what a
// transfer reads, what Enter sends, a save and a search see the line as it came. It goes when the
// line goes, however the console is trimmed or cleared.

// Marks the lines that end at lastLine, one time each, the earliest first.
void stampArrivalTimes(QTextBlock lastLine, const QList<QTime>& times);

// When the block's line came; nothing for a line of the user's typing.
std::optional<QTime> arrivalTimeOf(const QTextBlock& block);
