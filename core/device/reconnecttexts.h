#pragma once

#include <QCoreApplication>
#include <QString>

// What the user reads about a lost line: the console's word on one that is to be reopened, one
// line each way, and the box about one that is closed for good or cut work short.
namespace ReconnectTexts {

// "接続が切れました: USB Serial (COM5)（デバイスが見つかりません…）戻りしだい再接続します．"
inline QString lostNote(const QString& port, const QString& reason) {
    return QCoreApplication::translate("ReconnectTexts",
                                       "接続が切れました: %1（%2）戻りしだい再接続します．")
        .arg(port, reason);
}

inline QString reconnectedNote(const QString& port) {
    return QCoreApplication::translate("ReconnectTexts", "再接続しました: %1").arg(port);
}

inline QString lostMessage(const QString& port, const QString& reason) {
    return QCoreApplication::translate("ReconnectTexts",
                                       "ポートとの接続が切れたため、ポートを閉じました．") +
           u'\r' + port + u'\r' + reason;
}

} // namespace ReconnectTexts
