/*
 * Builds the send-timer submenu captions in the SendTimer translation context, with the stored
 * interval or the chosen item's caption as %1.
 */
#include <core/device/sendtimer.h>

#include <core/text/integertext.h>
#include <core/text/textrules.h>

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

QString sendTimerCaptionAtStart(int intervalMs) {
    return QCoreApplication::translate("SendTimer", "タイマー = %1 msec").arg(intervalMs);
}

QString sendTimerCaptionChosen(const QString& itemCaption) {
    return QCoreApplication::translate("SendTimer", "送信タイマー = %1").arg(itemCaption);
}
