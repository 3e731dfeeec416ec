#include <cli/clioptions.h>

#include <core/cli/exitstatus.h>
#include <core/text/integertext.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct SubcommandInfo {
    Subcommand subcommand;
    QString name;
    QString description;
    // A second paragraph for the subcommand's own help.
    QString details;
};

const QList<SubcommandInfo>& subcommands() {
    static const QList<SubcommandInfo> all = {
        {Subcommand::Ports, u"ports"_s, u"Lists the ports as the workbench shows them."_s, {}},
        {Subcommand::SerialNumber, u"sn"_s, u"Prints the module's serial number."_s, {}},
        {Subcommand::List, u"list"_s, u"Reads the module's program and prints or saves it."_s, {}},
        {Subcommand::Send, u"send"_s, u"Sends a program file to the module."_s,
         u"Faults the checks find before sending are listed and stop it unless --force is given."_s},
        {Subcommand::Run, u"run"_s,
         u"Runs the module's program and prints its output until the prompt is back."_s,
         u"Ctrl+C breaks the program off."_s},
        {Subcommand::Term, u"term"_s, u"A plain terminal on the port; Ctrl+] leaves."_s,
         u"Standard input goes to the module byte for byte, its output to standard output."_s},
    };
    return all;
}

QString programName() {
    return QCoreApplication::applicationName();
}

// The parser names the program as it was started, path and all, and cannot tell a subcommand
// from an argument; the first line is written here instead.
QString withUsageLine(const QString& helpText, const QString& usage) {
    return u"Usage: "_s + programName() + u' ' + usage + helpText.mid(helpText.indexOf(u'\n'));
}

CliEarlyExit usageError(const QString& subcommand, const QString& message) {
    const QString who = subcommand.isEmpty() ? programName() : programName() + u' ' + subcommand;
    const QString help = subcommand.isEmpty() ? programName() + u" --help"_s
                                              : programName() + u' ' + subcommand + u" --help"_s;
    return {exitCode(ExitStatus::UsageOrFile),
            who + u": "_s + message + u"\nTry '"_s + help + u"'.\n"_s};
}

QString overviewHelp(const QCommandLineParser& parser) {
    QString text = withUsageLine(parser.helpText(), u"SUBCOMMAND [options]"_s);
    text += u"\nSubcommands:\n"_s;
    for (const SubcommandInfo& info : subcommands())
        text +=
            u"  "_s + info.name.leftJustified(7) + info.description.section(u'\n', 0, 0) + u'\n';
    text += u"\n'"_s + programName() + u" SUBCOMMAND --help' shows a subcommand's options.\n"_s +
            u"Exit codes: 0 done, 1 the module reported an error, 2 no answer, a lost line or a\n"
            "difference found by --verify, 3 a usage or file error.\n"_s;
    return text;
}

std::optional<int> positiveNumber(const QString& text) {
    const std::optional<int> value = platformStrToInt(text);
    if (!value || *value <= 0)
        return std::nullopt;
    return value;
}

std::variant<CliOptions, CliEarlyExit> parseSubcommand(const SubcommandInfo& info,
                                                       const QStringList& rest) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        info.details.isEmpty() ? info.description : info.description + u'\n' + info.details);
    parser.addHelpOption();
    const bool usesPort = info.subcommand != Subcommand::Ports;
    if (usesPort) {
        parser.addOptions({
            {u"port"_s,
             u"The port: an entry or port name from 'ports', a device path such as /dev/ttyUSB0, "
             "or sim for the simulated module."_s,
             u"name"_s},
            {u"baud"_s, u"The line's speed in bits per second (115200)."_s, u"n"_s, u"115200"_s},
            {u"line-end"_s, u"What ends each line sent: cr or crlf (crlf)."_s, u"end"_s, u"crlf"_s},
        });
    }
    switch (info.subcommand) {
    case Subcommand::List:
        parser.addOption({{u"o"_s, u"output"_s},
                          u"Writes the program to this file in UTF-8 instead of printing it."_s,
                          u"file"_s});
        break;
    case Subcommand::Send:
        parser.addPositionalArgument(
            u"file"_s, u"The program file (UTF-8, UTF-16 or CP932, any line ends)."_s);
        parser.addOptions({
            {u"paced"_s,
             u"tick: one line per tick; device: each line as soon as the module's prompt has "
             "come (tick)."_s,
             u"mode"_s, u"tick"_s},
            {u"tick"_s, u"The tick in milliseconds (50)."_s, u"ms"_s, u"50"_s},
            {u"verify"_s, u"Lists the program back afterwards and compares it."_s},
            {u"force"_s, u"Sends even when the checks before sending find problems."_s},
            {u"encoding"_s,
             u"utf-8: every line goes in UTF-8; cp932: lines without a comment go in the module's "
             "code page (the workbench's choice of \"文字列を UTF-8 で送る\", else cp932)."_s,
             u"name"_s},
            {u"resume"_s,
             u"When the last transfer of this program to this port was cut short, goes on from "
             "the line after the last one the module took instead of starting over."_s},
        });
        break;
    case Subcommand::Run:
    case Subcommand::Term:
        parser.addOption({u"reconnect"_s,
                          u"A line that goes away (an adapter pulled out) is waited for and opened "
                          "again when the port is back; the command goes on."_s});
        break;
    default:
        break;
    }

    QStringList arguments = rest;
    arguments.prepend(programName() + u' ' + info.name);
    if (!parser.parse(arguments))
        return usageError(info.name, parser.errorText());
    if (parser.isSet(u"help"_s)) {
        const QString usage = info.name + u" [options]"_s +
                              (info.subcommand == Subcommand::Send ? u" FILE"_s : QString());
        return CliEarlyExit{0, withUsageLine(parser.helpText(), usage)};
    }

    CliOptions options;
    options.subcommand = info.subcommand;
    const QStringList positional = parser.positionalArguments();
    if (info.subcommand == Subcommand::Send) {
        if (positional.size() != 1)
            return usageError(info.name, u"needs exactly one program file"_s);
        options.programFile = positional.first();
    } else if (!positional.isEmpty()) {
        return usageError(info.name, u"unexpected argument '%1'"_s.arg(positional.first()));
    }
    if (usesPort) {
        options.port = parser.value(u"port"_s);
        if (options.port.isEmpty())
            return usageError(info.name,
                              u"needs --port NAME ('%1 ports' lists them)"_s.arg(programName()));
        const std::optional<int> baud = positiveNumber(parser.value(u"baud"_s));
        if (!baud)
            return usageError(info.name, u"--baud needs a positive whole number"_s);
        options.baud = *baud;
        const QString lineEnd = parser.value(u"line-end"_s);
        if (lineEnd == u"cr"_s)
            options.lineEnd = {true, false};
        else if (lineEnd == u"crlf"_s)
            options.lineEnd = {false, true};
        else
            return usageError(info.name, u"--line-end is cr or crlf"_s);
    }
    if (info.subcommand == Subcommand::List)
        options.outputFile = parser.value(u"output"_s);
    if (info.subcommand == Subcommand::Send) {
        const QString paced = parser.value(u"paced"_s);
        if (paced != u"device"_s && paced != u"tick"_s)
            return usageError(info.name, u"--paced is device or tick"_s);
        options.devicePaced = paced == u"device"_s;
        const std::optional<int> tick = positiveNumber(parser.value(u"tick"_s));
        if (!tick)
            return usageError(info.name, u"--tick needs a positive number of milliseconds"_s);
        options.tickMs = *tick;
        options.verify = parser.isSet(u"verify"_s);
        options.force = parser.isSet(u"force"_s);
        options.resume = parser.isSet(u"resume"_s);
        if (parser.isSet(u"encoding"_s)) {
            const QString encoding = parser.value(u"encoding"_s).toLower();
            if (encoding != u"utf-8"_s && encoding != u"cp932"_s)
                return usageError(info.name, u"--encoding is utf-8 or cp932"_s);
            options.allInUtf8 = encoding == u"utf-8"_s;
        }
    }
    if (info.subcommand == Subcommand::Run || info.subcommand == Subcommand::Term)
        options.reconnect = parser.isSet(u"reconnect"_s);
    return options;
}

} // namespace

std::variant<CliOptions, CliEarlyExit> parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"The Dalvo1 module from the command line."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"subcommand"_s, u"ports, sn, list, send, run or term."_s,
                                 u"SUBCOMMAND [options]"_s);
    // Everything after the subcommand is the subcommand's.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(arguments))
        return usageError(QString(), parser.errorText());
    if (parser.isSet(u"version"_s))
        return CliEarlyExit{0,
                            programName() + u' ' + QCoreApplication::applicationVersion() + u'\n'};
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        if (parser.isSet(u"help"_s))
            return CliEarlyExit{0, overviewHelp(parser)};
        return usageError(QString(), u"no subcommand given"_s);
    }
    for (const SubcommandInfo& info : subcommands()) {
        if (info.name != positional.first())
            continue;
        QStringList rest = positional.mid(1);
        // "--help send" asks for the subcommand's help.
        if (parser.isSet(u"help"_s))
            rest << u"--help"_s;
        return parseSubcommand(info, rest);
    }
    return usageError(QString(), u"unknown subcommand '%1'"_s.arg(positional.first()));
}
