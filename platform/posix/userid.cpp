#include <platform/userid.h>

#include <unistd.h>

QString userId() {
    return QString::number(::getuid());
}
