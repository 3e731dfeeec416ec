// vessik-cli: the module from the command line, for build scripts and production benches. It
// drives the same dialogues as the workbench's window, over the same device session.

#include <cli/clioptions.h>
#include <cli/clistreams.h>
#include <cli/commands.h>
#include <common/facetranslations.h>
#include <core/cli/exitstatus.h>
#include <platform/signalwatcher.h>

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"vessik-cli"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(VESSIK_VERSION));
    // The windows' language, the user's choice in the workbench first: the help is written in it.
    installFace(startingFace(workbenchFaceChoice()));

    const auto parsed = parseCommandLine(QCoreApplication::arguments());
    if (const auto* early = std::get_if<CliEarlyExit>(&parsed)) {
        if (early->code == 0)
            CliStreams::out(early->text);
        else
            CliStreams::err(early->text);
        return early->code;
    }
    const CliOptions& options = std::get<CliOptions>(parsed);
    // Signals only end the event loop, so the port is closed and a raw terminal restored on the
    // way out.
    SignalWatcher signalWatcher;
    switch (options.subcommand) {
    case Subcommand::Ports:
        return listPorts();
    case Subcommand::SerialNumber:
        return printSerialNumber(options, signalWatcher);
    case Subcommand::List:
        return listProgram(options, signalWatcher);
    case Subcommand::Send:
        return sendProgram(options, signalWatcher);
    case Subcommand::Run:
        return runProgram(options, signalWatcher);
    case Subcommand::Term:
        return runTerminal(options, signalWatcher);
    }
    return exitCode(ExitStatus::UsageOrFile);
}
