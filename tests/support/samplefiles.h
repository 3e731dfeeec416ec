#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringEncoder>

// Files a user may open in the editor: a picture, random bytes and texts in each encoding the
// workbench reads, built here byte by byte rather than by the code under test.

// A 4 x 4 pixel PNG picture, whole: signature, header, data and end chunks.
inline QByteArray pngPicture() {
    static const char bytes[] =
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00"
        "\x00\x04\x08\x02\x00\x00\x00\x26\x93\x09\x29\x00\x00\x00\x18\x49\x44\x41\x54\x78\x9C\x63"
        "\x60\xB0\xA9\xD8\xF2\x41\x27\x63\xC9\x03\x99\x88\x29\x0C\xC4\x71\x00\x2F\x02\x15\xE1\xE9"
        "\xE3\xC3\x74\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82";
    return QByteArray(bytes, sizeof bytes - 1);
}

// Bytes of a generator of the given seed: the same ones every run.
inline QByteArray randomBytes(qsizetype size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Text in UTF-16 of the given byte order, with or without the byte-order mark.
inline QByteArray utf16Text(QStringConverter::Encoding order, const QString& text,
                            bool mark = true) {
    QByteArray bytes = QStringEncoder(order).encode(text);
    if (mark)
        bytes.prepend(order == QStringConverter::Utf16LE ? QByteArray("\xFF\xFE")
                                                         : QByteArray("\xFE\xFF"));
    return bytes;
}

// A CP932 program whose comment holds every single-byte character of the code page but the line
// ends and the control characters (0x1A at the very end, the old end-of-file mark, aside): ASCII,
// 80, A0, the half-width kana A1 to DF, and FD to FF. 80 comes first, so the file is not taken
// for UTF-8.
inline QByteArray everyCp932SingleByte() {
    QByteArray bytes = "10 ' \x80";
    for (int c = 0x20; c < 0x7F; ++c)
        bytes += char(c);
    for (int c = 0xA0; c <= 0xDF; ++c)
        bytes += char(c);
    bytes += "\xFD\xFE\xFF\t\f\x1B\r\n20 END\r\n\x1A";
    return bytes;
}

// One line of a megabyte, and a line end.
inline QByteArray megabyteLine() {
    return "10 ' " + QByteArray(1024 * 1024, 'A') + "\r\n";
}
