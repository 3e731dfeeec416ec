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

int sendTimerInterval(const QString& itemCaption) {
    const qsizetype unit = itemCaption.indexOf(u" msec"_s);
    const QString number = trimText(unit >= 0 ? itemCaption.left(unit) : itemCaption);
    const auto value = platformStrToInt(number);
    return value && *value > 0 ? *value : 200;
}
