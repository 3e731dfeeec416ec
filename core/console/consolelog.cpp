/*
 * Builds the console's log lines, the file name proposed for logs and saves, and the UTF-8 text a
 * save writes.
 */
#include <core/console/consolelog.h>

using namespace Qt::Literals::StringLiterals;

QByteArray consoleLogLine(const QDateTime& when, const QString& line) {
    QString text = line;
    // A line break inside would split one console line over two log lines.
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return (when.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s) + u'\t' + text + u'\n').toUtf8();
}

QString consoleFileName(const QDateTime& when, const QString& extension) {
    return u"Vessik-console-"_s + when.toString(u"yyyyMMdd-HHmmss"_s) + u'.' + extension;
}

QByteArray consoleFileText(const QString& plainText) {
    // An empty console saves as an empty file, not as a lone line feed.
    if (plainText.isEmpty())
        return {};
    QByteArray bytes = plainText.toUtf8();
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    return bytes;
}
