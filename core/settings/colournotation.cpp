/*
 * Converts colours to and from text. A value listed in the name table is written as its name, and
 * any other value as "$" followed by eight upper-case hex digits. Reading accepts a name in any
 * letter case, or whatever platformStrToInt parses. namedColours() hands out the same table.
 */
#include <core/settings/colournotation.h>

#include <core/text/integertext.h>

#include <array>

namespace {

constexpr std::array<NamedColour, 22> kNamedColours{{
    {u"clBlack", 0x000000},     {u"clMaroon", 0x000080},     {u"clGreen", 0x008000},
    {u"clOlive", 0x008080},     {u"clNavy", 0x800000},       {u"clPurple", 0x800080},
    {u"clTeal", 0x808000},      {u"clGray", 0x808080},       {u"clSilver", 0xC0C0C0},
    {u"clRed", 0x0000FF},       {u"clLime", 0x00FF00},       {u"clYellow", 0x00FFFF},
    {u"clBlue", 0xFF0000},      {u"clFuchsia", 0xFF00FF},    {u"clAqua", 0xFFFF00},
    {u"clWhite", 0xFFFFFF},     {u"clMoneyGreen", 0xC0DCC0}, {u"clSkyBlue", 0xF0CAA6},
    {u"clCream", 0xF0FBFF},     {u"clMedGray", 0xA4A0A0},    {u"clNone", 0x1FFFFFFF},
    {u"clDefault", 0x20000000},
}};

} // namespace

std::span<const NamedColour> namedColours() {
    return kNamedColours;
}

QString colourToText(ColourValue value) {
    for (const NamedColour& named : kNamedColours) {
        if (named.value == value)
            return QString::fromUtf16(named.name);
    }
    // The value 0x123456, which has no name, becomes "$00123456".
    return QLatin1Char('$') + QString::number(value, 16).toUpper().rightJustified(8, u'0');
}

std::optional<ColourValue> colourFromText(const QString& text) {
    for (const NamedColour& named : kNamedColours) {
        // Names are tried before numbers, so a text equal to a name never reaches the number
        // parser.
        if (text.compare(QString::fromUtf16(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    }
    if (const auto number = platformStrToInt(text))
        return static_cast<ColourValue>(*number);
    return std::nullopt;
}
