/*
 * Converts what the flash holds to a text file and back. toBytes writes the header, an "AUTO n"
 * line and the program listing. fromBytes splits on line feeds and drops a trailing carriage
 * return from each line, so CRLF and LF files both read. It checks the header and AUTO line, then
 * stores each numbered line; any bad line rejects the whole file.
 */
#include <sim/flashcontents.h>

#include <sim/basicsyntax.h>

#include <QList>

namespace {

constexpr char kHeader[] = "Dalvo1 flash 1";

} // namespace

QByteArray FlashContents::toBytes() const {
    return QByteArray(kHeader) + "\r\nAUTO " + QByteArray::number(autoLine) + "\r\n" +
           program.listing();
}

std::optional<FlashContents> FlashContents::fromBytes(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    if (lines.size() < 2 || lines[0] != kHeader || !lines[1].startsWith("AUTO ")) {
        return std::nullopt;
    }
    FlashContents flash;
    bool ok = false;
    // mid(5) skips "AUTO "; a missing or non-numeric number fails toInt.
    flash.autoLine = lines[1].mid(5).toInt(&ok);
    if (!ok || (flash.autoLine != 0 && !BasicProgram::isValidNumber(flash.autoLine))) {
        return std::nullopt;
    }
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        // Blank lines are skipped, including the empty piece after the final line feed.
        if (line.isEmpty()) {
            continue;
        }
        qsizetype digits = 0;
        while (digits < line.size() && BasicSyntax::isDigit(line.at(digits))) {
            ++digits;
        }
        const int number = line.left(digits).toInt(&ok);
        // A number with nothing after it is rejected. The one character after the digits is
        // skipped as the separator, so "10 PRINT 1" stores "PRINT 1" under 10.
        if (!ok || !BasicProgram::isValidNumber(number) || digits >= line.size() ||
            !flash.program.store(number, line.mid(digits + 1))) {
            return std::nullopt;
        }
    }
    return flash;
}
