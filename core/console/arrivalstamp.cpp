#include <core/console/arrivalstamp.h>

using namespace Qt::Literals::StringLiterals;

QString arrivalStampText(const QTime& when) {
    return when.toString(u"HH:mm:ss.zzz"_s);
}
