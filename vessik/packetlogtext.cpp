#include <vessik/packetlogtext.h>

#include <core/text/moduletext.h>

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;
using Kind = ModuleRadio::LogEntry::Kind;

namespace {

// The bytes shown of a long payload.
constexpr qsizetype kShownBytes = 16;

QString kindText(Kind kind) {
    switch (kind) {
    case Kind::Sent:
        return QCoreApplication::translate("SimulatorPanel", "送信");
    case Kind::Received:
        return QCoreApplication::translate("SimulatorPanel", "受信");
    case Kind::Collided:
        return QCoreApplication::translate("SimulatorPanel", "衝突");
    case Kind::Lost:
        return QCoreApplication::translate("SimulatorPanel", "損失");
    case Kind::NotListening:
        return QCoreApplication::translate("SimulatorPanel", "受信待ち外");
    case Kind::OtherSettings:
        return QCoreApplication::translate("SimulatorPanel", "設定違い");
    case Kind::Missed:
        return QCoreApplication::translate("SimulatorPanel", "受信打切り");
    }
    return {};
}

// How many columns of a fixed-pitch font the text takes: two for a wide character.
int columns(const QString& text) {
    int count = 0;
    for (const QChar c : text) {
        count += c.unicode() >= 0x1100 ? 2 : 1;
    }
    return count;
}

// The kind in a column of its own, as wide as the widest kind, so the columns after it line up.
// The face's language is set for the whole run, so the widest is measured once.
QString kindColumn(Kind kind) {
    static const int widest = [] {
        int most = 0;
        for (const Kind k : {Kind::Sent, Kind::Received, Kind::Collided, Kind::Lost,
                             Kind::NotListening, Kind::OtherSettings, Kind::Missed}) {
            most = qMax(most, columns(kindText(k)));
        }
        return most;
    }();
    const QString text = kindText(kind);
    return text + QString(widest - columns(text), u' ');
}

// The payload as the console would show it, its control characters as dots.
QString payloadText(const QByteArray& payload) {
    QString text = moduleText(payload);
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            c = u'.';
        }
    }
    return text;
}

} // namespace

QString packetLogLine(const ModuleRadio::LogEntry& entry) {
    const RadioSettings& s = entry.settings;
    QString line = u"%1  %2  %3  CH%4 SF%5 BW%6  "_s.arg(entry.startUs / 1e6, 8, 'f', 3)
                       .arg(kindColumn(entry.kind), QString::fromUtf8(entry.sender))
                       .arg(s.channel)
                       .arg(s.spreadingFactor, -2)
                       .arg(s.bandwidthKhz(), -3);
    line += QCoreApplication::translate("SimulatorPanel", "%1バイト %2ms")
                .arg(entry.payload.size(), 3)
                .arg((entry.endUs - entry.startUs) / 1e3, 6, 'f', 1);
    line += entry.kind == Kind::Received ? u"  %1dBm"_s.arg(entry.rssiDbm, 4) : QString(9, u' ');
    QString bytes = QString::fromLatin1(entry.payload.left(kShownBytes).toHex(' ').toUpper());
    if (entry.payload.size() > kShownBytes) {
        bytes += u" …"_s;
    }
    return line + u"  \""_s + payloadText(entry.payload) + u"\"  "_s + bytes;
}
