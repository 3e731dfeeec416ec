/*
 * Decides from plain text tests whether a module console line is an error, under either of the two
 * rules.
 */
#include <core/device/errorline.h>

#include <core/text/textrules.h>

using namespace Qt::Literals::StringLiterals;

bool isErrorLine(const QString& line, ErrorLineRule rule) {
    if (line.isEmpty() || (line.front() >= u'0' && line.front() <= u'9'))
        return false;
    switch (rule) {
    case ErrorLineRule::Report:
        return upperAscii(line).contains(u"ERROR"_s);
    case ErrorLineRule::StopsWork:
        // The test is case-sensitive and needs the leading space, so "ERROR" alone never stops
        // work.
        return line.contains(u" error"_s);
    }
    return false;
}
