#pragma once

#include <QString>

// The module reports faults as console lines of its own. Two readings of such a line are in use,
// and they differ on purpose: program lines (a listing, an echo) begin with a digit and may hold
// the word anywhere, so neither reading takes them.
enum class ErrorLineRule {
    // Gets the time stamped on: "ERROR" in any letter case.
    Report,
    // Stops any request or transfer as it arrives: " error", lower case, after a space.
    StopsWork,
};

// Whether a console line is an error line by the given rule. The receive path asks only about
// lines without a comment (ReceiveAssembler); the plot leaves out what the module reports.
bool isErrorLine(const QString& line, ErrorLineRule rule);
