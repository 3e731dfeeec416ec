#include <core/manual/refexcerpt.h>

#include <core/text/textrules.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

bool startsWithDigit(const QString& line) {
    return !line.isEmpty() && line[0] >= u'0' && line[0] <= u'9';
}

// The section number sits in the first 10 characters; further full stops belong to the text.
QString numberField(const QString& line) {
    return line.left(10);
}

// INP and CH are the start of INPUT and CHR too, so only the word as a whole names them, wherever
// it stands after the section number: "3.12.10 INP" and "4.2.4 SF,CH" name them, "3.10.1 INPUT"
// does not.
bool namesWholeWord(const QString& heading, const QString& key) {
    qsizetype from = 0;
    while (from < heading.size() &&
           (heading[from] == u'.' || (heading[from] >= u'0' && heading[from] <= u'9')))
        ++from;
    for (qsizetype at = heading.indexOf(key, from); at >= 0; at = heading.indexOf(key, at + 1)) {
        const qsizetype end = at + key.size();
        if ((at == from || !isAsciiWordCharacter(heading[at - 1])) &&
            (end == heading.size() || !isAsciiWordCharacter(heading[end])))
            return true;
    }
    return false;
}

bool isHeadingFor(const QString& line, const QString& key) {
    if (!startsWithDigit(line) || line.contains(u"....."_s) || !line.contains(key))
        return false;
    const QString field = numberField(line);
    if (field.count(u'.') != 2)
        return false;
    if (key == u"INP"_s || key == u"CH"_s)
        return namesWholeWord(line, key);
    return true;
}

// The text copy of the PDF keeps each page's header and footer and the print date.
bool isPageMargin(const QString& line) {
    return line.contains(u"ケイ"_s) || line.contains(u"ソフトウェア"_s) ||
           line.contains(u"リファレンス"_s) ||
           (line.startsWith(u"Date"_s) && line.indexOf(u"20"_s, 1) > 0);
}

} // namespace

QString refExcerptKey(const QString& entry) {
    const QString key = upperAscii(entry);
    if (key == u"BUP1"_s || key == u"BUP2"_s)
        return u"BUP"_s;
    if (key == u"TO"_s)
        return u"NEXT"_s;
    return key;
}

qsizetype refExcerptHeading(const QStringList& fileLines, const QString& key) {
    for (qsizetype i = 0; i < fileLines.size(); ++i) {
        if (isHeadingFor(upperAscii(trimText(fileLines[i])), key))
            return i;
    }
    return -1;
}

QStringList refExcerpt(const QStringList& fileLines, const QString& entry) {
    QStringList excerpt;
    if (entry.isEmpty())
        return excerpt;
    const qsizetype heading = refExcerptHeading(fileLines, refExcerptKey(entry));
    if (heading < 0)
        return excerpt;
    const qsizetype last = std::min(heading + kRefExcerptLineLimit, fileLines.size() - 1);
    for (qsizetype i = heading + 1; i <= last; ++i) {
        const QString line = trimText(fileLines[i]);
        if (line.isEmpty())
            continue;
        if (startsWithDigit(line) && numberField(line).contains(u'.'))
            break;
        if (!isPageMargin(line))
            excerpt.append(line);
    }
    return excerpt;
}
