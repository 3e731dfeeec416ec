#pragma once

#include <QString>

// What the user reads about a lost line: the console's word on one that is to be reopened, one
// line each way, and the box about one that is closed for good or cut work short.
namespace ReconnectTexts {

// "接続が切れました: USB Serial (COM5)（デバイスが見つかりません…）戻りしだい再接続します．"
inline QString lostNote(const QString& port, const QString& reason) {
    return QStringLiteral("接続が切れました: ") + port + QStringLiteral("（") + reason +
           QStringLiteral("）戻りしだい再接続します．");
}

inline QString reconnectedNote(const QString& port) {
    return QStringLiteral("再接続しました: ") + port;
}

inline QString lostMessage(const QString& port, const QString& reason) {
    return QStringLiteral("ポートとの接続が切れたため、ポートを閉じました．\r") + port +
           QStringLiteral("\r") + reason;
}

} // namespace ReconnectTexts
