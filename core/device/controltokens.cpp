#include <core/device/controltokens.h>

#include <core/device/controlcodes.h>
#include <core/text/integertext.h>
#include <core/text/textrules.h>

#include <algorithm>
#include <optional>

namespace {

QString replaceNamedTokens(QString text) {
    for (int entry = 0; entry < kControlCodeNameCount; ++entry) {
        const QString token = u'<' + controlCodeName(entry) + u'>';
        const char16_t code = entry == kDelEntry ? char16_t(kDelCode) : char16_t(entry);
        text.replace(token, QString(QChar(code)));
    }
    return text;
}

// The character a number token stands for. Codes past the last Unicode code point stand for
// nothing, so the token is as invalid as a negative one.
std::optional<QString> characterOfCode(int code) {
    if (code < 0 || char32_t(code) > 0x10FFFF)
        return std::nullopt;
    const char32_t character = char32_t(code);
    return QString::fromUcs4(&character, 1);
}

} // namespace

QString decodeControlTokens(const QString& text) {
    QString t = replaceNamedTokens(text);
    // Every replacement shortens the text, and a number may stand for "<" itself; the bound keeps
    // such a text from being read forever.
    const qsizetype bound = t.size();
    qsizetype replacements = 0;
    while (true) {
        const qsizetype open = t.indexOf(u'<');
        if (open < 0)
            break;
        const qsizetype close = t.indexOf(u'>');
        if (close <= open)
            return text;
        const std::optional<int> code = platformStrToInt(t.mid(open + 1, close - open - 1));
        const std::optional<QString> character = code ? characterOfCode(*code) : std::nullopt;
        if (!character)
            return text;
        t.replace(open, close - open + 1, *character);
        if (++replacements >= bound)
            break;
    }
    return t;
}

bool holdsControlTokens(const QString& text) {
    return text.contains(u'<') && text.contains(u'>');
}

QString controlItemToken(const QString& caption) {
    const qsizetype open = caption.indexOf(u'<');
    if (open < 0)
        return {};
    return trimText(caption.mid(open));
}

QString insertToken(const QString& line, int column, const QString& token) {
    const qsizetype at = std::clamp<qsizetype>(column, 0, line.size());
    return line.left(at) + token + line.mid(at);
}
