#pragma once

#include <core/device/transferlistener.h>

// How the command-line program ends, for the scripts that run it.
enum class ExitStatus : int {
    Success = 0,
    // The module answered with an error (a syntax error in a program line, say).
    ModuleError = 1,
    // The module did not answer, or the line went dead.
    NoAnswer = 2,
    // The command line or a file was wrong, or the program was not sent because of what the
    // checks found in it.
    UsageOrFile = 3,
    // The module answered, and what it holds differs from what was sent (--verify).
    Different = 4,
    // Ended by Ctrl+C or a termination signal, as shells count it (128 + SIGINT).
    Interrupted = 130,
};

inline int exitCode(ExitStatus status) {
    return static_cast<int>(status);
}

// What the outcome of a dialogue with the module means for the exit. The command line aborts a
// transfer only when it is interrupted.
ExitStatus exitStatusOf(TransferOutcomeKind outcome);
