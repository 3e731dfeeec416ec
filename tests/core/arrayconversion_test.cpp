/*
 * Tests convertToArrayData, which reads numbers from text, multiplies each by a scale and rounds
 * it, and writes "@[k] = v" lines. It writes one element per number or, when packed, two 16-bit
 * halves per "$" hex element. Each case is a Conversion that check() runs: the expected editor
 * lines, or nullopt when the text is to stay as it was, and the exact list of messages. numbers(),
 * decimalElements() and packedElements() build the long inputs and outputs that reach the
 * 256-element limit. The locale passed in decides how decimals and the scale are read.
 */
#include <core/basic/arrayconversion.h>

#include "utf8text.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The messages are compared word for word, in Japanese, as the converter returns them, so any
// change to their wording has to be made here too.
const QString notAnInteger = u"データを整数にできません．処理を中止しました．"_s;
const QString beyond256 = u"データ数が配列の上限 256 を超えました．"_s;
const QString beyondLimit = u"データ数が配列の上限を超えました．"_s;

// The numbers 0 to count - 1, seven to a line so pairs also run across line ends, then the
// fields of `more`.
QString numbers(int count, const QString& more = {}) {
    QString text;
    for (int n = 0; n < count; ++n)
        text += (n == 0 ? u""_s : n % 7 == 0 ? u"\n"_s : u","_s) + QString::number(n);
    // more is joined with a comma, so numbers(256, "x") makes x the 257th field.
    return more.isEmpty() ? text : text + u","_s + more;
}

// Elements 0 to count - 1 holding their own index.
QStringList decimalElements(int count) {
    QStringList lines;
    for (int n = 0; n < count; ++n)
        lines << u"@[%1] = %1"_s.arg(n);
    return lines;
}

// Element k of the numbers 0, 1, 2, ... packed: 2k + 1 high, 2k low.
QStringList packedElements(int count) {
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines << u"@[%1] = $%2%3"_s.arg(k)
                     .arg(2 * k + 1, 4, 16, QChar(u'0'))
                     .arg(2 * k, 4, 16, QChar(u'0'))
                     .toUpper();
    return lines;
}

struct Conversion {
    const char* name;
    QString text;
    QString scale;
    bool packed;
    std::optional<QStringList> lines; // the editor's lines afterwards; nothing: unchanged
    QStringList messages = {};
};

// The text is checked only when the case expects lines; otherwise the result has to be nullopt,
// meaning the editor is left unchanged.
void check(const Conversion& conversion, const QLocale& locale) {
    SCOPED_TRACE(conversion.name);
    const ArrayConversionResult result =
        convertToArrayData(conversion.text, {conversion.scale, conversion.packed}, locale);
    EXPECT_EQ(utf8(result.messages), utf8(conversion.messages));
    if (conversion.lines)
        EXPECT_EQ(utf8(result.text), utf8(conversion.lines->join(u'\n')));
    else
        EXPECT_EQ(utf8(result.text), std::nullopt);
}

TEST(ArrayConversion, PlainOneElementPerNumber) {
    // Worked numbers: 2.5 rounds to 3 and -2.5 to -3; with scale 100, 0.123 gives 12.3, so 12, and
    // -0.125 gives -12.5, so -13. 2147483647.5 rounds one past the 32-bit maximum, and 30000000 ×
    // 100 is 3e9. Both give the integer message. A scale of 0, one that is no number, or an empty
    // one, and input without numbers, all leave the text unchanged with no message.
    const Conversion conversions[] = {
        {"rounded halves away from zero", u"1, 2.5, -2.5\n10"_s, u"1"_s, false,
         QStringList{u"@[0] = 1"_s, u"@[1] = 3"_s, u"@[2] = -3"_s, u"@[3] = 10"_s}},
        {"default scale", u"0.123\n-0.125"_s, u"100"_s, false,
         QStringList{u"@[0] = 12"_s, u"@[1] = -13"_s}},
        {"blank lines skipped, CR LF and CR as line ends", u"1\r\n\r\n   \n2 3\r4\n"_s, u" 1e0 "_s,
         false, QStringList{u"@[0] = 1"_s, u"@[1] = 2"_s, u"@[2] = 3"_s, u"@[3] = 4"_s}},
        {"quoted numbers", u"\"5\",\"-6\"7"_s, u"1"_s, false,
         QStringList{u"@[0] = 5"_s, u"@[1] = -6"_s, u"@[2] = 7"_s}},
        {"negative scale, exponent", u"1e2"_s, u"-0.5"_s, false, QStringList{u"@[0] = -50"_s}},
        {"exactly 256", numbers(256), u"1"_s, false, decimalElements(256)},
        {"257", numbers(257), u"1"_s, false, std::nullopt, {beyond256}},
        {"257th not a number", numbers(256, u"x"_s), u"1"_s, false, std::nullopt, {notAnInteger}},
        {"trailing comma", u"1,2\n3,\n4"_s, u"1"_s, false, std::nullopt, {notAnInteger}},
        {"two tabs", u"1\t\t2"_s, u"1"_s, false, std::nullopt, {notAnInteger}},
        {"a tab makes 1,2 one field", u"1\t2\n1,2"_s, u"1"_s, false, std::nullopt, {notAnInteger}},
        {"blanks only in tab mode", u"1\t2\n  "_s, u"1"_s, false, std::nullopt, {notAnInteger}},
        {"tab fields keep their blanks", u" 1 \t 2 "_s, u"1"_s, false,
         QStringList{u"@[0] = 1"_s, u"@[1] = 2"_s}},
        {"32-bit extremes", u"2147483647,-2147483648"_s, u"1"_s, false,
         QStringList{u"@[0] = 2147483647"_s, u"@[1] = -2147483648"_s}},
        {"beyond 32 bits", u"1,2147483647.5"_s, u"1"_s, false, std::nullopt, {notAnInteger}},
        {"scaled beyond 32 bits", u"30000000"_s, u"100"_s, false, std::nullopt, {notAnInteger}},
        {"infinity", u"inf"_s, u"1"_s, false, std::nullopt, {notAnInteger}},
        {"beyond 64 bits", u"1e19"_s, u"1"_s, false, std::nullopt, {notAnInteger}},
        {"group separator", u"\"1,000\""_s, u"1"_s, false, std::nullopt, {notAnInteger}},
        {"no number at all", u"\n  \n"_s, u"1"_s, false, std::nullopt},
        {"empty", u""_s, u"1"_s, false, std::nullopt},
        {"scale 0", u"x"_s, u"0"_s, false, std::nullopt},
        {"scale no number", u"1"_s, u"abc"_s, false, std::nullopt},
        {"scale empty", u"1"_s, u""_s, true, std::nullopt},
    };
    // The C locale reads "." as the decimal point.
    for (const Conversion& conversion : conversions)
        check(conversion, QLocale::c());
}

TEST(ArrayConversion, PackedTwoNumbersPerElement) {
    // The first number of a pair is the low half and the second the high one. -1 becomes FFFF, so
    // "1,-1" gives $FFFF0001. 70000 keeps its low 16 bits, 1170, and -70000 wraps to EE90. With
    // scale 100, 0.5 gives 0x32 and -0.01 gives -1, which is FFFF.
    const Conversion conversions[] = {
        {"second number high", u"1,-1"_s, u"1"_s, true, QStringList{u"@[0] = $FFFF0001"_s}},
        {"first number low", u"65535,0"_s, u"1"_s, true, QStringList{u"@[0] = $0000FFFF"_s}},
        {"odd count", u"1,2,3"_s, u"1"_s, true,
         QStringList{u"@[0] = $00020001"_s, u"@[1] = $00000003"_s}},
        {"pairs across lines", u"1,2,3\n4"_s, u"1"_s, true,
         QStringList{u"@[0] = $00020001"_s, u"@[1] = $00040003"_s}},
        {"cut to 16 bits", u"70000\t-70000"_s, u"1"_s, true, QStringList{u"@[0] = $EE901170"_s}},
        {"scaled", u"0.5 -0.01"_s, u"100"_s, true, QStringList{u"@[0] = $FFFF0032"_s}},
        {"not a number", u"1,2\n3,x"_s, u"1"_s, true, std::nullopt, {notAnInteger}},
        {"odd last not a number", u"1,2,x"_s, u"1"_s, true, std::nullopt, {notAnInteger}},
        {"beyond 64 bits", u"1,1e300"_s, u"1"_s, true, std::nullopt, {notAnInteger}},
        {"512", numbers(512), u"1"_s, true, packedElements(256)},
        {"513", numbers(513), u"1"_s, true, packedElements(256), {beyond256}},
        {"514", numbers(514), u"1"_s, true, packedElements(256), {beyondLimit}},
        {"515", numbers(515), u"1"_s, true, packedElements(256), {beyondLimit, beyond256}},
        {"515, the last not a number",
         numbers(514, u"x"_s),
         u"1"_s,
         true,
         std::nullopt,
         {beyondLimit, notAnInteger}},
        // The pair beyond the limit is still read before the limit stops the conversion.
        {"257th pair not a number",
         numbers(512, u"x,1"_s),
         u"1"_s,
         true,
         std::nullopt,
         {notAnInteger}},
        {"pairs after the 257th are not read",
         numbers(514, u"x,y"_s),
         u"1"_s,
         true,
         packedElements(256),
         {beyondLimit}},
    };
    for (const Conversion& conversion : conversions)
        check(conversion, QLocale::c());
}

TEST(ArrayConversion, NumbersAndScaleReadInTheUsersLocale) {
    // German reads "," as the decimal mark. It counts as one only where a tab separates the
    // fields. Otherwise the comma splits "2,5" into 2 and 5, while the scale "0,5" is still read
    // as 0.5, giving 1 and 2.5, which rounds to 3.
    const QLocale german(QLocale::German, QLocale::Germany);
    const Conversion conversions[] = {
        {"decimal comma in tab mode", u"2,5\t-1,25"_s, u"10"_s, false,
         QStringList{u"@[0] = 25"_s, u"@[1] = -13"_s}},
        {"decimal comma cuts in comma mode", u"2,5"_s, u"0,5"_s, false,
         QStringList{u"@[0] = 1"_s, u"@[1] = 3"_s}},
        {"decimal point is no number", u"2.5"_s, u"1"_s, false, std::nullopt, {notAnInteger}},
    };
    for (const Conversion& conversion : conversions)
        check(conversion, german);
}

} // namespace
