/*
 * Turns the command line into checked CliOptions, or into a CliEarlyExit carrying help, the
 * version or a usage error. parseCommandLine parses only the top level, and everything after the
 * first positional argument stays positional. It finds the subcommand by exact name in
 * subcommands() and passes the rest to parseSubcommand, which builds a fresh parser holding only
 * that subcommand's options. The first line of each help text is rewritten to name the program and
 * the subcommand. Every usage error goes through usageError, which returns the UsageOrFile exit
 * code and a pointer to --help.
 */
#include <cli/clioptions.h>

#include <core/cli/clitexts.h>
#include <core/cli/exitstatus.h>
#include <core/text/integertext.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the subcommand table: the enum value stored in CliOptions, the word typed on the
// command line, and the description whose first line alone goes into the overview help.
struct SubcommandInfo {
    Subcommand subcommand;
    QString name;
    QString description;
    // A second paragraph for the subcommand's own help.
    QString details;
};

// In the face's language, so made once it is installed.
QList<SubcommandInfo> subcommands() {
    using namespace CliTexts;
    // The order here is the order of the overview help's list; texts are built on each call, so
    // every call sees the installed language.
    return {
        {Subcommand::Ports, u"ports"_s, kPortsDescription, {}},
        {Subcommand::SerialNumber, u"sn"_s, kSerialNumberDescription, {}},
        {Subcommand::List, u"list"_s, kListDescription, {}},
        {Subcommand::Send, u"send"_s, kSendDescription, kSendDetails},
        {Subcommand::Run, u"run"_s, kRunDescription, kRunDetails},
        {Subcommand::Term, u"term"_s, kTermDescription, kTermDetails},
    };
}

// The application name rather than argv[0], so messages and usage lines carry no path.
QString programName() {
    return QCoreApplication::applicationName();
}

// The parser's own words, in the toolkit's language as the rest of its help is.
QString parserText(const char* source) {
    // Translated in the parser's own context, so these words match the ones helpText() already
    // produced.
    return QCoreApplication::translate("QCommandLineParser", source);
}

// "[options]" as the parser writes it, after what comes before it.
QString withOptions(const QString& before) {
    // For example, withOptions("send") gives "send [options]" before translation.
    return before + u' ' + parserText("[options]");
}

// The parser names the program as it was started, path and all, and cannot tell a subcommand
// from an argument; the first line is written here instead.
QString withUsageLine(const QString& helpText, const QString& usage) {
    // Keeps the parser's text from its first newline on, and replaces only the usage line before
    // it.
    return parserText("Usage: %1").arg(programName() + u' ' + usage) +
           helpText.mid(helpText.indexOf(u'\n'));
}

// With an empty subcommand the error names the program alone; otherwise it names "program send"
// and so on, both in the message and in the --help hint.
CliEarlyExit usageError(const QString& subcommand, const QString& message) {
    const QString who = subcommand.isEmpty() ? programName() : programName() + u' ' + subcommand;
    return {exitCode(ExitStatus::UsageOrFile),
            who + u": "_s + message + u'\n' + CliTexts::kTryHelp.text().arg(who + u" --help"_s) +
                u'\n'};
}

// The parser's help with a rewritten usage line, then each subcommand name padded to 7 columns
// with the first line of its description, then the subcommand-help hint and the exit codes.
QString overviewHelp(const QCommandLineParser& parser) {
    QString text = withUsageLine(parser.helpText(), withOptions(u"SUBCOMMAND"_s));
    text += u"\n"_s + CliTexts::kSubcommandsHeading + u'\n';
    for (const SubcommandInfo& info : subcommands())
        text +=
            u"  "_s + info.name.leftJustified(7) + info.description.section(u'\n', 0, 0) + u'\n';
    text += u'\n' + CliTexts::kSubcommandHelp.text().arg(programName()) + u'\n' +
            CliTexts::kExitCodes + u'\n';
    return text;
}

// Text that does not convert gives nullopt, and so does zero or a negative value, so "--baud 0"
// and "--tick -5" are usage errors.
std::optional<int> positiveNumber(const QString& text) {
    const std::optional<int> value = platformStrToInt(text);
    if (!value || *value <= 0)
        return std::nullopt;
    return value;
}

// Builds a parser holding only this subcommand's options, so an option that belongs to another
// subcommand is rejected as unknown here.
std::variant<CliOptions, CliEarlyExit> parseSubcommand(const SubcommandInfo& info,
                                                       const QStringList& rest) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        info.details.isEmpty() ? info.description : info.description + u'\n' + info.details);
    parser.addHelpOption();
    // Every subcommand but ports talks to a module, so each needs --port and gets --baud (default
    // 115200) and --line-end (default crlf).
    const bool usesPort = info.subcommand != Subcommand::Ports;
    if (usesPort) {
        parser.addOptions({
            {u"port"_s, CliTexts::kPortOption, u"name"_s},
            {u"baud"_s, CliTexts::kBaudOption, u"n"_s, u"115200"_s},
            {u"line-end"_s, CliTexts::kLineEndOption, u"end"_s, u"crlf"_s},
        });
    }
    switch (info.subcommand) {
    case Subcommand::List:
        parser.addOption({{u"o"_s, u"output"_s}, CliTexts::kOutputOption, u"file"_s});
        break;
    case Subcommand::Send:
        parser.addPositionalArgument(u"file"_s, CliTexts::kFileArgument);
        parser.addOptions({
            {u"paced"_s, CliTexts::kPacedOption, u"mode"_s, u"tick"_s},
            {u"tick"_s, CliTexts::kTickOption, u"ms"_s, u"50"_s},
            {u"verify"_s, CliTexts::kVerifyOption},
            {u"force"_s, CliTexts::kForceOption},
            {u"encoding"_s, CliTexts::kEncodingOption, u"name"_s},
            {u"resume"_s, CliTexts::kResumeOption},
        });
        break;
    case Subcommand::Run:
    case Subcommand::Term:
        parser.addOption({u"reconnect"_s, CliTexts::kReconnectOption});
        break;
    default:
        break;
    }

    QStringList arguments = rest;
    // The parser skips its first element as the program name; the program and subcommand words
    // stand in that place.
    arguments.prepend(programName() + u' ' + info.name);
    if (!parser.parse(arguments))
        return usageError(info.name, parser.errorText());
    // Checked before any positional or port check, so "send --help" with no file or port still
    // prints help.
    if (parser.isSet(u"help"_s)) {
        // For example "send [options] FILE"; only send takes a positional argument.
        const QString usage =
            withOptions(info.name) + (info.subcommand == Subcommand::Send ? u" FILE"_s : QString());
        return CliEarlyExit{0, withUsageLine(parser.helpText(), usage)};
    }

    CliOptions options;
    options.subcommand = info.subcommand;
    const QStringList positional = parser.positionalArguments();
    // send needs exactly one file; every other subcommand takes no positional arguments at all.
    if (info.subcommand == Subcommand::Send) {
        if (positional.size() != 1)
            return usageError(info.name, CliTexts::kNeedsOneFile);
        options.programFile = positional.first();
    } else if (!positional.isEmpty()) {
        return usageError(info.name, CliTexts::kUnexpectedArgument.text().arg(positional.first()));
    }
    if (usesPort) {
        options.port = parser.value(u"port"_s);
        // --port has no default, so an empty value means it was not given.
        if (options.port.isEmpty())
            return usageError(info.name, CliTexts::kNeedsPort.text().arg(programName()));
        const std::optional<int> baud = positiveNumber(parser.value(u"baud"_s));
        if (!baud)
            return usageError(info.name, CliTexts::kBadBaud);
        options.baud = *baud;
        const QString lineEnd = parser.value(u"line-end"_s);
        // Only "cr" and "crlf" are accepted, compared case-sensitively; any other value is a usage
        // error.
        if (lineEnd == u"cr"_s)
            options.lineEnd = {true, false};
        else if (lineEnd == u"crlf"_s)
            options.lineEnd = {false, true};
        else
            return usageError(info.name, CliTexts::kBadLineEnd);
    }
    // Without -o the value is empty, which CliOptions takes as standard output.
    if (info.subcommand == Subcommand::List)
        options.outputFile = parser.value(u"output"_s);
    if (info.subcommand == Subcommand::Send) {
        // Defaults to "tick"; only "device" or "tick" are accepted.
        const QString paced = parser.value(u"paced"_s);
        if (paced != u"device"_s && paced != u"tick"_s)
            return usageError(info.name, CliTexts::kBadPaced);
        options.devicePaced = paced == u"device"_s;
        const std::optional<int> tick = positiveNumber(parser.value(u"tick"_s));
        if (!tick)
            return usageError(info.name, CliTexts::kBadTick);
        options.tickMs = *tick;
        options.verify = parser.isSet(u"verify"_s);
        options.force = parser.isSet(u"force"_s);
        options.resume = parser.isSet(u"resume"_s);
        // Read only when given, so allInUtf8 stays unset and the settings file can decide; the
        // value is lowercased, so "UTF-8" and "CP932" are accepted too.
        if (parser.isSet(u"encoding"_s)) {
            const QString encoding = parser.value(u"encoding"_s).toLower();
            if (encoding != u"utf-8"_s && encoding != u"cp932"_s)
                return usageError(info.name, CliTexts::kBadEncoding);
            options.allInUtf8 = encoding == u"utf-8"_s;
        }
    }
    // Read only for run and term, the only subcommands that declare --reconnect.
    if (info.subcommand == Subcommand::Run || info.subcommand == Subcommand::Term)
        options.reconnect = parser.isSet(u"reconnect"_s);
    return options;
}

} // namespace

// Parses the top level only: --help, --version and the subcommand word.
std::variant<CliOptions, CliEarlyExit> parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(CliTexts::kDescription);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"subcommand"_s, CliTexts::kSubcommandArgument,
                                 withOptions(u"SUBCOMMAND"_s));
    // Everything after the subcommand is the subcommand's.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // Failures here, such as an unknown option before the subcommand, are reported under the
    // program name alone.
    if (!parser.parse(arguments))
        return usageError(QString(), parser.errorText());
    // --version is answered before help and before any subcommand is looked at.
    if (parser.isSet(u"version"_s))
        return CliEarlyExit{0,
                            programName() + u' ' + QCoreApplication::applicationVersion() + u'\n'};
    const QStringList positional = parser.positionalArguments();
    // With no subcommand, --help gives the overview; otherwise it is a usage error.
    if (positional.isEmpty()) {
        if (parser.isSet(u"help"_s))
            return CliEarlyExit{0, overviewHelp(parser)};
        return usageError(QString(), CliTexts::kNoSubcommand);
    }
    for (const SubcommandInfo& info : subcommands()) {
        if (info.name != positional.first())
            continue;
        // The arguments after the subcommand word, which the subcommand's own parser sees.
        QStringList rest = positional.mid(1);
        // "--help send" asks for the subcommand's help.
        if (parser.isSet(u"help"_s))
            rest << u"--help"_s;
        return parseSubcommand(info, rest);
    }
    // Reached only when the first positional argument matches no subcommand name.
    return usageError(QString(), CliTexts::kUnknownSubcommand.text().arg(positional.first()));
}
