/*
 * Builds, reads, orders and looks up port list entries, each a display text ending in the port
 * name in parentheses, paired with that name. portEntryText builds the text, and portNameOf and
 * comNumberOf read it back. sortPortList orders entries by COM number and then by naturalLess.
 * portNameNamedBy resolves typed text against a list.
 */
#include <core/device/portentries.h>

#include <core/text/integertext.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

int comNumberOf(const QString& portName) {
    QString number = portName;
    // indexOf is case-sensitive and removes only the first "COM": "COM12" is read as "12".
    const qsizetype com = number.indexOf(u"COM"_s);
    if (com >= 0)
        number.remove(com, 3);
    return platformStrToInt(number).value_or(0);
}

int portNumberOf(const QString& entry) {
    return comNumberOf(portNameOf(entry));
}

QString portNameOf(const QString& entry) {
    // lastIndexOf picks the final "(", so parentheses inside the description do not matter.
    const qsizetype open = entry.lastIndexOf(u'(');
    if (open < 0)
        return {};
    const qsizetype close = entry.indexOf(u')', open);
    if (close < 0)
        return {};
    return entry.mid(open + 1, close - open - 1).trimmed();
}

QString portNameForOpening(const QString& portName) {
    const QString name = portName.trimmed();
    // Names without a "COM" prefix, such as device paths, pass through trimmed and unchecked.
    if (name.startsWith(u"COM"_s, Qt::CaseInsensitive) && comNumberOf(name) <= 0)
        return {};
    return name;
}

QString portEntryText(const QString& description, const QString& portName) {
    const QString shown =
        description.trimmed().isEmpty() ? u"Serial Port"_s : description.trimmed();
    return shown + u" ("_s + portName + u')';
}

bool naturalLess(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Compare the runs by value without converting: drop leading zeros, then length,
            // then digits.
            qsizetype si = i;
            qsizetype sj = j;
            // The loops stop one short of the run's end, so "007" compares as "7" and "000" as
            // "0".
            while (si + 1 < ei && a[si] == u'0')
                ++si;
            while (sj + 1 < ej && b[sj] == u'0')
                ++sj;
            // Once leading zeros are gone, the longer run is the larger number: "10" beats "9".
            if (ei - si != ej - sj)
                return ei - si < ej - sj;
            const int cmp =
                QStringView(a).mid(si, ei - si).compare(QStringView(b).mid(sj, ej - sj));
            if (cmp != 0)
                return cmp < 0;
            i = ei;
            j = ej;
            continue;
        }
        const int cmp = QString::compare(QString(a[i]), QString(b[j]), Qt::CaseInsensitive);
        if (cmp != 0)
            return cmp < 0;
        ++i;
        ++j;
    }
    // When one name runs out, the one with fewer characters left is less, so a prefix sorts first;
    // a tie gives false.
    return a.size() - i < b.size() - j;
}

PortEntry portEntry(const QString& description, const QString& portName) {
    return {portEntryText(description, portName), portName};
}

void sortPortList(QList<PortEntry>& entries) {
    // stable_sort keeps the incoming order of entries that compare equal, such as ttyUSB1 and
    // ttyUSB01.
    std::stable_sort(entries.begin(), entries.end(), [](const PortEntry& a, const PortEntry& b) {
        const int na = comNumberOf(a.portName);
        const int nb = comNumberOf(b.portName);
        if (na != nb)
            return na < nb;
        return naturalLess(a.portName, b.portName);
    });
}

int indexOfEntry(const QList<PortEntry>& entries, const QString& text) {
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString portNameNamedBy(const QString& text, const QList<PortEntry>& entries) {
    const QString typed = text.trimmed();
    // Entry texts are tried before port names, and the entry's own port name is returned, not the
    // typed spelling.
    if (const int index = indexOfEntry(entries, typed); index >= 0)
        return entries[index].portName;
    for (const PortEntry& entry : entries) {
        if (entry.portName.compare(typed, Qt::CaseInsensitive) == 0)
            return entry.portName;
    }
    return typed;
}
