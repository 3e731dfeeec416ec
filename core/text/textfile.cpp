#include <core/text/textfile.h>

#include <core/text/ansicodepage.h>

#include <QStringDecoder>

DecodedText decodeTextFile(const QByteArray& bytes) {
    DecodedText decoded;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        decoded.encoding = TextEncoding::Utf8;
        decoded.hadByteOrderMark = true;
        decoded.text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        decoded.encoding = TextEncoding::Utf16LE;
        decoded.hadByteOrderMark = true;
        decoded.text = QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        decoded.encoding = TextEncoding::Utf16BE;
        decoded.hadByteOrderMark = true;
        decoded.text = QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    } else {
        bool ascii = true;
        for (const char c : bytes) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!ascii && !utf8.hasError()) {
            decoded.encoding = TextEncoding::Utf8;
            decoded.text = text;
        } else {
            decoded.encoding = TextEncoding::Ansi;
            decoded.text = ascii ? text : fromAnsi(bytes);
        }
    }
    return decoded;
}

QStringList splitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}
