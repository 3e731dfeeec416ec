#pragma once

#include <QString>

// The module reports faults as console lines of its own. Three readings of such a line are in
// use, and they differ on purpose: program lines (a listing, an echo) begin with a digit and may
// hold the word anywhere, so none of the readings takes them; the transfer's scan also passes
// over the prompts the module echoes a line behind.
enum class ErrorLineRule {
    // Gets the time stamped on: "ERROR" in any letter case.
    Report,
    // Stops any request or transfer as it arrives: " error", lower case, after a space.
    StopsWork,
    // Ends a transfer when found among the answers to the lines sent: " error" as for StopsWork,
    // but a line that begins with ">" is the echo of a program line and never counts.
    TransferScan,
};

// Whether a console line is an error line by the given rule. The receive path asks only about
// lines without a comment (ReceiveAssembler); the transfer's scan asks about every console line.
bool isErrorLine(const QString& line, ErrorLineRule rule);
