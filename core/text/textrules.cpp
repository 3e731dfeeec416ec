/*
 * Small text helpers that compare code units against ASCII ranges only, leaving every other
 * character, and every locale and Unicode rule, untouched.
 */
#include <core/text/textrules.h>

QString trimText(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

bool isAsciiWordCharacter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

QString upperAscii(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return result;
}

QString withNewlineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // CR LF must become one newline before lone CRs are replaced; otherwise "a\r\nb" would get two
    // breaks with an empty line between them.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
