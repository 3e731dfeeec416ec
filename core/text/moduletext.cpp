#include <core/text/moduletext.h>

#include <core/text/ansicodepage.h>
#include <core/text/textrules.h>

#include <algorithm>
#include <optional>

namespace {

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; });
}

} // namespace

QString moduleText(QByteArrayView bytes) {
    // The module's own answers and most program text are ASCII, and a listing or a flood of
    // them must not pay for the checks below.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    if (std::optional<QString> text = fromAnsiIfValid(bytes))
        return *std::move(text);
    return QString::fromLatin1(bytes);
}

QString moduleLineText(QByteArrayView line) {
    const qsizetype apostrophe = line.indexOf('\'');
    if (apostrophe < 0)
        return moduleText(line);
    // Trimmed as a whole, which leaves the comment without what ends it.
    const QString decoded = trimText(QString::fromUtf8(line));
    const QStringView comment =
        QStringView(decoded).sliced(std::max<qsizetype>(decoded.indexOf(u'\''), 0));
    return moduleText(line.first(apostrophe)).append(comment);
}
