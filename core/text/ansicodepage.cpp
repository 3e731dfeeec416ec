#include <core/text/ansicodepage.h>

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char* kCodePage = "Shift_JIS";
}

QByteArray toAnsi(const QString& text) {
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;

    // The encoder substitutes its own code (FC FC) for a missing character; the module's users
    // expect "?", so the text is encoded again one code point at a time.
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QStringEncoder single(kCodePage, QStringConverter::Flag::Stateless);
        const QByteArray encoded = single.encode(QStringView(text).mid(i, width));
        bytes += single.hasError() ? QByteArray(1, '?') : encoded;
        i += width;
    }
    return bytes;
}

QString fromAnsi(const QByteArray& bytes) {
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}
