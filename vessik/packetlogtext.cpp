#include <vessik/packetlogtext.h>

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
        return QCoreApplication::translate("SimulatorPanel", "受信待ちでない");
    case Kind::OtherSettings:
        return QCoreApplication::translate("SimulatorPanel", "設定違い");
    case Kind::Missed:
        return QCoreApplication::translate("SimulatorPanel", "受信待ち終了");
    }
    return {};
}

} // namespace

QString packetLogLine(const ModuleRadio::LogEntry& entry) {
    const RadioSettings& s = entry.settings;
    QString line = u"%1 s  %2  %3  CH%4 SF%5 BW%6  "_s.arg(entry.startUs / 1e6, 9, 'f', 3)
                       .arg(kindText(entry.kind), QString::fromUtf8(entry.sender))
                       .arg(s.channel)
                       .arg(s.spreadingFactor)
                       .arg(s.bandwidthKhz());
    line += QCoreApplication::translate("SimulatorPanel", "%1 バイト  %2 ms")
                .arg(entry.payload.size())
                .arg((entry.endUs - entry.startUs) / 1e3, 0, 'f', 1);
    if (entry.kind == Kind::Received) {
        line += u"  %1 dBm"_s.arg(entry.rssiDbm);
    }
    QString bytes = QString::fromLatin1(entry.payload.left(kShownBytes).toHex(' ').toUpper());
    if (entry.payload.size() > kShownBytes) {
        bytes += u" …"_s;
    }
    return line + u"  "_s + bytes;
}
