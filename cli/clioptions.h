#pragma once

#include <core/device/lineendchoice.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

enum class Subcommand { Ports, SerialNumber, List, Send, Run, Term };

// What the command line asks for, checked: a port is named wherever one is needed, numbers are
// numbers.
struct CliOptions {
    Subcommand subcommand = Subcommand::Ports;
    QString port;
    int baud = 115200;
    LineEndChoice lineEnd;
    // list -o FILE; empty for standard output.
    QString outputFile;
    // send FILE and how it goes out.
    QString programFile;
    bool devicePaced = false;
    int tickMs = 50;
    bool verify = false;
    bool force = false;
    // Goes on with a transfer of the same program that was cut short.
    bool resume = false;
    // --encoding: every line in UTF-8 (utf-8), or the code page for lines without a comment
    // (cp932); unset, the workbench's settings file decides, else the code page.
    std::optional<bool> allInUtf8;
    // run and term: a line that goes away is waited for and opened again.
    bool reconnect = false;
};

// The command line ends before anything is opened: help or the version (code 0, text for
// standard output) or a usage error (code 3, text for standard error).
struct CliEarlyExit {
    int code = 0;
    QString text;
};

std::variant<CliOptions, CliEarlyExit> parseCommandLine(const QStringList& arguments);
