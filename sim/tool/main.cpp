// dalvo1-sim: the simulated Dalvo1 module on a pseudo-terminal. Prints the terminal's path on
// the first line of its output and the path of its control channel on the second, then serves
// the module until SIGTERM or SIGINT, or until the line goes dead (--close-after).

#include <platform/signalwatcher.h>
#include <sim/controlcommands.h>
#include <sim/sharedairs.h>
#include <sim/tool/controlserver.h>
#include <sim/tool/flashfile.h>
#include <sim/tool/ptyserver.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every complaint goes to standard error, prefixed with the program's name, so standard output
// carries only the two path lines.
void complain(const QString& text) {
    std::fprintf(stderr, "dalvo1-sim: %s\n", qPrintable(text));
}

// The upper bound of int max lets the callers cast the result to int without losing the value. A
// value that is not a number, such as one left empty, fails toLongLong and is complained about.
std::optional<qint64> nonNegative(const QCommandLineParser& parser, const QString& name) {
    bool ok = false;
    const qint64 value = parser.value(name).toLongLong(&ok);
    if (!ok || value < 0 || value > std::numeric_limits<int>::max()) {
        complain(u"--%1 needs a whole number of 0 or more"_s.arg(name));
        return std::nullopt;
    }
    return value;
}

// "BYTES,SECONDS": when the pause begins and how long it lasts.
std::optional<std::pair<qint64, qint64>> pauseOption(const QString& text) {
    // Exactly two comma-separated parts are needed. With any other count both ok flags stay false
    // and the text is rejected.
    const QStringList parts = text.split(u',');
    bool bytesOk = false;
    bool secondsOk = false;
    const qint64 bytes = parts.size() == 2 ? parts[0].trimmed().toLongLong(&bytesOk) : -1;
    const double seconds = parts.size() == 2 ? parts[1].trimmed().toDouble(&secondsOk) : -1;
    // The negated range test also rejects NaN, which fails every comparison. Seconds may be
    // fractional and reach at most one day.
    if (!bytesOk || !secondsOk || bytes < 0 || bytes > std::numeric_limits<int>::max() ||
        !(seconds >= 0 && seconds <= 86400)) {
        complain(u"--pause-after needs BYTES,SECONDS (such as 300,3)"_s);
        return std::nullopt;
    }
    // Seconds become whole milliseconds, cut toward zero: "300,3" gives {300, 3000}, and "300,0.5"
    // gives {300, 500}.
    return std::pair{bytes, static_cast<qint64>(seconds * 1000)};
}

// Every --pin N=L or --adc N=V, checked.
std::optional<std::vector<std::pair<int, int>>> inputs(const QCommandLineParser& parser,
                                                       const QString& name, bool pins) {
    std::vector<std::pair<int, int>> values;
    for (const QString& text : parser.values(name)) {
        // Each value is parsed as N=V. Pins take level 0 or 1, and ADC channels and values are
        // checked by ModulePins. The first bad entry ends the scan with its complaint.
        const auto value = ControlCommands::assignment(text.toLatin1());
        const bool ok = value && (pins ? ModulePins::isPin(value->first) &&
                                             (value->second == 0 || value->second == 1)
                                       : ModulePins::isAdcChannel(value->first) &&
                                             ModulePins::isAdcValue(value->second));
        if (!ok) {
            complain(
                pins ? u"--pin needs N=L, N from 0 to 15 and L 0 or 1 (such as 4=0)"_s
                     : u"--adc needs N=V, N from 0 to 3 and V from 0 to 4095 (such as 1=1200)"_s);
            return std::nullopt;
        }
        // Entries keep the order they were given in, and main applies them in that order.
        values.push_back(*value);
    }
    return values;
}

// The radio's options; false after complaining about one.
bool radioOptions(const QCommandLineParser& parser, Dalvo1Simulator::Options& options) {
    // ok is reused, and each conversion sets it afresh before its check.
    bool ok = true;
    const int rssi = parser.value(u"rssi"_s).toInt(&ok);
    if (!ok || rssi < -200 || rssi > 0) {
        complain(u"--rssi needs a strength in dBm from -200 to 0"_s);
        return false;
    }
    const double loss = parser.value(u"loss"_s).toDouble(&ok);
    // Written as a negated range so that a NaN chance is rejected as well.
    if (!ok || !(loss >= 0 && loss <= 1)) {
        complain(u"--loss needs a chance from 0 to 1 (such as 0.1)"_s);
        return false;
    }
    // toULongLong fails on negative or non-numeric text, so any unsigned 64-bit seed is accepted.
    const quint64 seed = parser.value(u"seed"_s).toULongLong(&ok);
    if (!ok) {
        complain(u"--seed needs a whole number of 0 or more"_s);
        return false;
    }
    // Options are written only after all three values passed, so a failure leaves them untouched.
    options.rssiDbm = rssi;
    options.lossProbability = loss;
    options.seed = seed;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"dalvo1-sim"_s);
    QCoreApplication::setApplicationVersion(u"1.0"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"The simulated Dalvo1 module on a pseudo-terminal."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {u"sn"_s, u"The serial number the module reports."_s, u"text"_s, u"D1-000123"_s},
        {u"latency"_s, u"Milliseconds before the module's answers leave."_s, u"ms"_s, u"0"_s},
        {u"mute"_s, u"The module takes no notice of anything sent to it."_s},
        {u"close-after"_s, u"The line goes dead after this many received bytes."_s, u"n"_s},
        {u"mute-after"_s, u"The module falls mute after this many received bytes."_s, u"n"_s},
        {u"pause-after"_s,
         u"After this many received bytes the module reads nothing for the given seconds, then "
         u"answers what came meanwhile."_s,
         u"bytes,seconds"_s},
        {u"block"_s, u"Send output in blocks of at most this many bytes."_s, u"n"_s, u"0"_s},
        {u"baud"_s,
         u"Carry bytes both ways no faster than a line of this many bits per second (0: at once)."_s,
         u"n"_s, u"0"_s},
        {u"pin"_s, u"Hold input pin N at level L from the start (repeatable)."_s, u"N=L"_s},
        {u"adc"_s, u"Set analogue input N to V (0 to 4095) from the start (repeatable)."_s,
         u"N=V"_s},
        {u"air"_s,
         u"Share the air of this name with the user's other simulated modules on this machine."_s,
         u"name"_s},
        {u"rssi"_s, u"The strength in dBm reported for packets received."_s, u"dbm"_s, u"-60"_s},
        {u"loss"_s, u"The chance that a packet is lost (0 to 1)."_s, u"p"_s, u"0"_s},
        {u"seed"_s,
         u"Seeds the noise on the strength and the losses (0: from the serial number)."_s, u"n"_s,
         u"0"_s},
        {u"store"_s, u"Keep the flash memory (SSAVE, AUTO) in this file."_s, u"file"_s},
    });
    // process exits by itself for --help, --version or an unknown option, before any value is
    // read.
    parser.process(app);

    Dalvo1Simulator::Options options;
    options.serialNumber = parser.value(u"sn"_s).toUtf8();
    options.mute = parser.isSet(u"mute"_s);
    // All numeric options are parsed before the check below, so one run complains about each bad
    // one together. radioOptions runs only if all of these passed, because || stops at the first
    // failure.
    const std::optional<qint64> latency = nonNegative(parser, u"latency"_s);
    const std::optional<qint64> block = nonNegative(parser, u"block"_s);
    const std::optional<qint64> baud = nonNegative(parser, u"baud"_s);
    // An option that is not given yields -1 rather than nullopt, so the failure check catches only
    // bad values.
    const std::optional<qint64> closeAfter =
        parser.isSet(u"close-after"_s) ? nonNegative(parser, u"close-after"_s) : qint64{-1};
    const std::optional<qint64> muteAfter =
        parser.isSet(u"mute-after"_s) ? nonNegative(parser, u"mute-after"_s) : qint64{-1};
    // An unset --pause-after gives -1 bytes and a zero-length pause.
    const std::optional<std::pair<qint64, qint64>> pause =
        parser.isSet(u"pause-after"_s) ? pauseOption(parser.value(u"pause-after"_s))
                                       : std::pair<qint64, qint64>{-1, 0};
    const auto pins = inputs(parser, u"pin"_s, true);
    const auto adcs = inputs(parser, u"adc"_s, false);
    if (!latency || !block || !baud || !closeAfter || !muteAfter || !pause || !pins || !adcs ||
        !radioOptions(parser, options)) {
        // Status 2 means a bad option value.
        return 2;
    }
    // These casts keep the value, because nonNegative capped each one at int max.
    options.latencyMs = static_cast<int>(*latency);
    options.blockSize = static_cast<int>(*block);
    options.baud = static_cast<int>(*baud);
    options.closeAfterBytes = *closeAfter;
    options.muteAfterBytes = *muteAfter;
    options.pauseAfterBytes = pause->first;
    options.pauseMs = pause->second;

    if (parser.isSet(u"store"_s)) {
        const QString store = parser.value(u"store"_s);
        QString error;
        // A store file that does not exist yet starts the module with an empty flash. One that
        // cannot be read or parsed ends the program with status 2.
        const std::optional<FlashContents> flash = FlashFile::read(store, error);
        if (!flash) {
            complain(u"--store: "_s + error);
            return 2;
        }
        options.flash = *flash;
        // The callback captures the path by value. A failed write is only complained about, and
        // the module goes on serving.
        options.flashWritten = [store](const FlashContents& written) {
            QString writeError;
            if (!FlashFile::write(store, written, writeError)) {
                complain(u"--store: "_s + writeError);
            }
        };
    }
    options.air = sharedAir(parser.value(u"air"_s));

    SignalWatcher signalWatcher;
    PtyServer server(options);
    if (!signalWatcher.isValid() || !server.open()) {
        complain(u"cannot create the terminal: %1"_s.arg(server.errorText()));
        return 1;
    }
    // Pin and ADC inputs are applied through the pump after the terminal is open, in the order
    // given, before the event loop starts.
    for (const auto& [pin, level] : *pins) {
        server.pump().setPinInput(pin, level == 1);
    }
    for (const auto& [channel, value] : *adcs) {
        server.pump().setAdcInput(channel, value);
    }
    // Without its control channel the module still serves its terminal; the second line is
    // empty then.
    ControlServer control(server.pump());
    // A failed listen only warns; the terminal keeps serving.
    const bool controlled = control.listen();
    if (!controlled) {
        complain(u"cannot open the control channel: %1"_s.arg(control.errorText()));
    }
    // A caught signal and a dead line both end the event loop, and exec then returns.
    QObject::connect(&signalWatcher, &SignalWatcher::caught, &app, &QCoreApplication::quit);
    QObject::connect(&server, &PtyServer::lineClosed, &app, &QCoreApplication::quit);

    // The control line is left empty when listening failed, so a reader always finds the terminal
    // path on line one and the control path on line two.
    std::printf("%s\n%s\n", qPrintable(server.slavePath()),
                controlled ? qPrintable(control.path()) : "");
    // On a pipe, stdout is fully buffered, so it is flushed here. Otherwise the paths would not
    // reach a waiting reader before the event loop runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
