// dalvo1-sim: the simulated Dalvo1 module on a pseudo-terminal. Prints the terminal's path on
// the first line of its output, then serves the module until SIGTERM or SIGINT, or until the
// line goes dead (--close-after).

#include <platform/signalwatcher.h>
#include <sim/tool/ptyserver.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<qint64> nonNegative(const QCommandLineParser& parser, const QString& name) {
    bool ok = false;
    const qint64 value = parser.value(name).toLongLong(&ok);
    if (!ok || value < 0 || value > std::numeric_limits<int>::max()) {
        std::fprintf(stderr, "dalvo1-sim: --%s needs a whole number of 0 or more\n",
                     qPrintable(name));
        return std::nullopt;
    }
    return value;
}

// "BYTES,SECONDS": when the pause begins and how long it lasts.
std::optional<std::pair<qint64, qint64>> pauseOption(const QString& text) {
    const QStringList parts = text.split(u',');
    bool bytesOk = false;
    bool secondsOk = false;
    const qint64 bytes = parts.size() == 2 ? parts[0].trimmed().toLongLong(&bytesOk) : -1;
    const double seconds = parts.size() == 2 ? parts[1].trimmed().toDouble(&secondsOk) : -1;
    if (!bytesOk || !secondsOk || bytes < 0 || bytes > std::numeric_limits<int>::max() ||
        !(seconds >= 0 && seconds <= 86400)) {
        std::fprintf(stderr, "dalvo1-sim: --pause-after needs BYTES,SECONDS (such as 300,3)\n");
        return std::nullopt;
    }
    return std::pair{bytes, static_cast<qint64>(seconds * 1000)};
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
    });
    parser.process(app);

    Dalvo1Simulator::Options options;
    options.serialNumber = parser.value(u"sn"_s).toUtf8();
    options.mute = parser.isSet(u"mute"_s);
    const std::optional<qint64> latency = nonNegative(parser, u"latency"_s);
    const std::optional<qint64> block = nonNegative(parser, u"block"_s);
    const std::optional<qint64> baud = nonNegative(parser, u"baud"_s);
    const std::optional<qint64> closeAfter =
        parser.isSet(u"close-after"_s) ? nonNegative(parser, u"close-after"_s) : qint64{-1};
    const std::optional<qint64> muteAfter =
        parser.isSet(u"mute-after"_s) ? nonNegative(parser, u"mute-after"_s) : qint64{-1};
    const std::optional<std::pair<qint64, qint64>> pause =
        parser.isSet(u"pause-after"_s) ? pauseOption(parser.value(u"pause-after"_s))
                                       : std::pair<qint64, qint64>{-1, 0};
    if (!latency || !block || !baud || !closeAfter || !muteAfter || !pause) {
        return 2;
    }
    options.latencyMs = static_cast<int>(*latency);
    options.blockSize = static_cast<int>(*block);
    options.baud = static_cast<int>(*baud);
    options.closeAfterBytes = *closeAfter;
    options.muteAfterBytes = *muteAfter;
    options.pauseAfterBytes = pause->first;
    options.pauseMs = pause->second;

    SignalWatcher signalWatcher;
    PtyServer server(options);
    if (!signalWatcher.isValid() || !server.open()) {
        std::fprintf(stderr, "dalvo1-sim: cannot create the terminal: %s\n",
                     qPrintable(server.errorText()));
        return 1;
    }
    QObject::connect(&signalWatcher, &SignalWatcher::caught, &app, &QCoreApplication::quit);
    QObject::connect(&server, &PtyServer::lineClosed, &app, &QCoreApplication::quit);

    std::printf("%s\n", qPrintable(server.slavePath()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
