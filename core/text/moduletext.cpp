#include <core/text/moduletext.h>

#include <core/text/ansicodepage.h>
#include <core/text/textrules.h>

#include <algorithm>
#include <optional>

namespace {

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; });
}

// Valid UTF-8 but for a character its end cuts short, as a comment that reaches the module's
// longest line ends.
bool isUtf8CutAtEnd(QByteArrayView bytes) {
    qsizetype lead = bytes.size() - 1;
    while (lead >= 0 && bytes.size() - lead <= 3 && (bytes[lead] & 0xC0) == 0x80)
        --lead;
    if (lead < 0 || (bytes[lead] & 0xC0) != 0xC0)
        return false;
    const uchar first = uchar(bytes[lead]);
    const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    return bytes.size() - lead < length && bytes.first(lead).isValidUtf8();
}

bool holdsPrivateUse(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_PrivateUse; });
}

// A comment as it was sent: in UTF-8 from the editor, in the code page when typed at the console.
// What is neither (the code page's private-use area stands for bytes no one types) shows its
// faults as replacement characters.
QString commentText(QByteArrayView bytes) {
    if (!bytes.isValidUtf8() && !isUtf8CutAtEnd(bytes)) {
        if (std::optional<QString> text = fromAnsiIfValid(bytes); text && !holdsPrivateUse(*text))
            return *std::move(text);
    }
    return QString::fromUtf8(bytes);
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
    // A comment typed at the console must come back as the characters typed, in the console and
    // in a listing read back alike.
    return moduleText(line.first(apostrophe))
        .append(trimText(commentText(line.sliced(apostrophe))));
}
