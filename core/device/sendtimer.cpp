#include <core/device/sendtimer.h>

#include <core/text/integertext.h>
#include <core/text/textrules.h>

using namespace Qt::Literals::StringLiterals;

QString sendTimerCaptionAtStart(int intervalMs) {
    return u"タイマー = "_s + QString::number(intervalMs) + u" msec"_s;
}

QString sendTimerCaptionChosen(const QString& itemCaption) {
    return u"送信タイマー = "_s + itemCaption;
}
