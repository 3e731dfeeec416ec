#include <core/plot/runcommand.h>

#include <core/device/sendtext.h>
#include <core/text/textrules.h>

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

bool isRunCommand(const QString& line) {
    const QString command = trimText(consoleLineCommand(line));
    qsizetype wordEnd = 0;
    while (wordEnd < command.size() && isAsciiLetter(command[wordEnd]))
        ++wordEnd;
    return wordEnd == 3 && upperAscii(command.left(3)) == QLatin1String("RUN");
}

bool sendsRunCommand(QByteArrayView bytes) {
    qsizetype from = 0;
    while (from <= bytes.size()) {
        qsizetype end = from;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        // The word is ASCII: whatever code page the rest of the line is in, it reads the same.
        if (end > from && isRunCommand(QString::fromLatin1(bytes.sliced(from, end - from))))
            return true;
        from = end + 1;
    }
    return false;
}
