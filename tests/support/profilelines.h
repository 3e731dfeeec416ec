#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The key lines of a written settings file as "Section/Key=value", in file order.
inline QStringList profileKeyLines(const QByteArray& bytes) {
    QStringList lines;
    QString section;
    for (const QString& line :
         QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (line.startsWith(u'['))
            section = line.mid(1, line.size() - 2);
        else
            lines << section + u'/' + line;
    }
    return lines;
}
