#pragma once

#include <QString>

// The console's word on a lost line that is to be reopened, one line each way.
namespace ReconnectTexts {

// "接続が切れました: USB Serial (COM5)（デバイスが見つかりません…）戻りしだい再接続します．"
inline QString lostNote(const QString& port, const QString& reason) {
    return QStringLiteral("接続が切れました: ") + port + QStringLiteral("（") + reason +
           QStringLiteral("）戻りしだい再接続します．");
}

inline QString reconnectedNote(const QString& port) {
    return QStringLiteral("再接続しました: ") + port;
}

} // namespace ReconnectTexts
