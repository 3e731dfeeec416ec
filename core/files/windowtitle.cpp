/*
 * Adds or strips one leading "*". markedTitle strips it first, so repeated calls never stack
 * marks.
 */
#include <core/files/windowtitle.h>

namespace {

constexpr QChar kModifiedMark = u'*';

} // namespace

QString markedTitle(const QString& title, bool modified) {
    const QString path = titledPath(title);
    return modified ? kModifiedMark + path : path;
}

QString titledPath(const QString& title) {
    return title.startsWith(kModifiedMark) ? title.sliced(1) : title;
}
