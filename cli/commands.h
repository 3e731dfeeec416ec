/*
 * Declares one entry point for each subcommand; all but listPorts take the checked options and the
 * signal watcher.
 */
#pragma once

class SignalWatcher;
struct CliOptions;

// The subcommands; each returns the program's exit code.
int listPorts();
int printSerialNumber(const CliOptions& options, SignalWatcher& signalWatcher);
int listProgram(const CliOptions& options, SignalWatcher& signalWatcher);
int sendProgram(const CliOptions& options, SignalWatcher& signalWatcher);
int runProgram(const CliOptions& options, SignalWatcher& signalWatcher);
int runTerminal(const CliOptions& options, SignalWatcher& signalWatcher);
