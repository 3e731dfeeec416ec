/*
 * Tests the round trip between file bytes and editor lines. decodeProgramFile detects an encoding,
 * a byte-order mark and a line-end style, and splits the text into lines; encodeProgramFile writes
 * lines back in a given format. Each table case decodes its bytes and checks the lines and format.
 * It then re-encodes the decoded result and compares it with the input, or with the expected bytes
 * when a save changes them. Further tests pin which first non-ASCII sequence selects UTF-8 over
 * the code page, how edited lines save, and how editor text splits at each kind of line end.
 */
#include <core/files/programfile.h>

#include <rawbytes.h>

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace Qt::Literals::StringLiterals;

// Lets gtest show a ProgramFileFormat in failure messages, with the two enums printed as their
// integer values.
void PrintTo(const ProgramFileFormat& format, std::ostream* out) {
    *out << "{encoding " << int(format.encoding) << ", mark " << format.byteOrderMark
         << ", line end " << int(format.lineEnd) << "}";
}

namespace {

// Encodes without the WriteBom flag, so no mark is written; cases that expect a mark prepend it
// themselves.
QByteArray utf16(QStringConverter::Encoding encoding, const QString& text) {
    return QStringEncoder(encoding).encode(text);
}

// Yields 126 bytes, 0x00 to 0x7F without CR and LF, so the result is a single line that still
// holds NUL and the other control bytes.
QByteArray everyAsciiByteButLineEnds() {
    QByteArray bytes;
    for (int c = 0; c < 0x80; ++c) {
        if (c != '\r' && c != '\n')
            bytes += char(c);
    }
    return bytes;
}

// Expected for code-page files that use CR LF, and also for files with no line end at all, such as
// the empty file, which still report CR LF.
constexpr ProgramFileFormat kAnsiCrLf{TextEncoding::Ansi, false, LineEndStyle::CrLf};

} // namespace

TEST(ProgramFile, DecodesAndSavesBackUnedited) {
    // The CP932 case below must decode to exactly this string, so its bytes have to reproduce
    // every one of these characters.
    const QString japanese = u"10 PRINT \"あ①～\" ' 表示"_s;
    // At 20000 bytes this runs past 16 KiB (16384 bytes), so the only non-ASCII bytes lie after
    // that distance.
    const QByteArray longAscii(20'000, 'A');
    // One table row: input bytes, expected lines and detected format, and optionally the bytes
    // that a save writes instead of the input.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
        ProgramFileFormat format;
        // What saving the unedited lines writes, when that is not the file's own bytes.
        std::optional<QByteArray> saved = std::nullopt;
    };
    // A final line end yields a trailing empty line, which joining the lines restores on save. An
    // empty file yields no lines, while a lone line end yields two empty ones.
    const Case cases[] = {
        {"UTF-8 with mark, LF, final line end",
         "\xEF\xBB\xBF" + (japanese + u"\n20 END\n"_s).toUtf8(),
         {japanese, u"20 END"_s, QString()},
         {TextEncoding::Utf8, true, LineEndStyle::Lf}},
        {"UTF-8 without mark",
         (japanese + u"\r\n20 END"_s).toUtf8(),
         {japanese, u"20 END"_s},
         {TextEncoding::Utf8, false, LineEndStyle::CrLf}},
        {"UTF-16 LE",
         "\xFF\xFE" + utf16(QStringConverter::Utf16LE, japanese + u"\r\n"_s),
         {japanese, QString()},
         {TextEncoding::Utf16LE, true, LineEndStyle::CrLf}},
        {"UTF-16 BE",
         "\xFE\xFF" + utf16(QStringConverter::Utf16BE, japanese + u"\n20 END"_s),
         {japanese, u"20 END"_s},
         {TextEncoding::Utf16BE, true, LineEndStyle::Lf}},
        // 表 is 95 5C: its second byte is no backslash of its own, and no line end either.
        {"CP932 Japanese",
         rawBytes("10 PRINT \"\x82\xA0\x87\x40\x81\x60\" ' \x95\x5C\x8E\xA6\r\n"),
         {japanese, QString()},
         kAnsiCrLf},
        {"CP932 bytes held as single characters",
         rawBytes("10 PRINT \"\x80\xA0\x82\xA0\xFD\" ' \xFE\xFF\r\n\xA0\r\n"),
         {u"10 PRINT \"\u0080\uF8F0あ\uF8F1\" ' \uF8F2\uF8F3"_s, u"\uF8F0"_s, QString()},
         kAnsiCrLf},
        {"the same characters in UTF-8",
         u"' \u0080\uF8F0\uF8F3\n"_s.toUtf8(),
         {u"' \u0080\uF8F0\uF8F3"_s, QString()},
         {TextEncoding::Utf8, false, LineEndStyle::Lf}},
        {"CP932 half-width kana that is not UTF-8",
         rawBytes("' \xB1\xB2\xB3\r\nEND"),
         {u"' ｱｲｳ"_s, u"END"_s},
         kAnsiCrLf},
        {"CR only",
         "10 A=1\r20 B=2\r",
         {u"10 A=1"_s, u"20 B=2"_s, QString()},
         {TextEncoding::Ansi, false, LineEndStyle::Cr}},
        {"U+2028",
         u"10 A=1\u202820 B=2\u2028"_s.toUtf8(),
         {u"10 A=1"_s, u"20 B=2"_s, QString()},
         {TextEncoding::Utf8, false, LineEndStyle::LineSeparator}},
        {"UTF-8 far beyond the first 16 KiB",
         longAscii + "\n" + japanese.toUtf8(),
         {QString::fromLatin1(longAscii), japanese},
         {TextEncoding::Utf8, false, LineEndStyle::Lf}},
        {"overlong UTF-8 is CP932", rawBytes("' \xC0\xAF\xC1\xBF"), {u"' ﾀｯﾁｿ"_s}, kAnsiCrLf},
        {"UTF-8 cut off by the file's end is CP932", rawBytes("' \xC3"), {u"' ﾃ"_s}, kAnsiCrLf},
        {"UTF-8 cut off by ASCII is CP932",
         rawBytes("' \xC3"
                  "A\n"),
         {u"' ﾃA"_s, QString()},
         {TextEncoding::Ansi, false, LineEndStyle::Lf}},
        {"every ASCII byte",
         everyAsciiByteButLineEnds(),
         {QString::fromLatin1(everyAsciiByteButLineEnds())},
         kAnsiCrLf},
        {"empty file", QByteArray(), {}, kAnsiCrLf},
        {"mark alone", "\xEF\xBB\xBF", {}, {TextEncoding::Utf8, true, LineEndStyle::CrLf}},
        {"a blank line alone",
         "\n",
         {QString(), QString()},
         {TextEncoding::Ansi, false, LineEndStyle::Lf}},
        // Only the first byte above 0x7F decides; what follows it is read in that encoding.
        {"valid first sequence, invalid later",
         rawBytes("\xC3\xA9\n\x82\xA0"),
         {u"é"_s, u"\uFFFD\uFFFD"_s},
         {TextEncoding::Utf8, false, LineEndStyle::Lf},
         rawBytes("\xC3\xA9\n\xEF\xBF\xBD\xEF\xBF\xBD")},
        {"mixed line ends are saved as CR LF",
         "A\r\nB\nC\rD",
         {u"A"_s, u"B"_s, u"C"_s, u"D"_s},
         kAnsiCrLf,
         QByteArray("A\r\nB\r\nC\r\nD")},
        {"U+2028 among other line ends wins",
         u"A\r\nB\u2028C"_s.toUtf8(),
         {u"A"_s, u"B"_s, u"C"_s},
         {TextEncoding::Utf8, false, LineEndStyle::LineSeparator},
         u"A\u2028B\u2028C"_s.toUtf8()},
    };
    // Each case is decoded and then re-encoded in the format it was detected with; unless saved is
    // set, the bytes must come back identical.
    for (const Case& c : cases) {
        const ProgramText decoded = decodeProgramFile(c.bytes);
        EXPECT_EQ(decoded.lines, c.lines) << c.name;
        EXPECT_EQ(decoded.format, c.format) << c.name;
        EXPECT_EQ(encodeProgramFile(decoded.lines, decoded.format), c.saved.value_or(c.bytes))
            << c.name;
    }
}

// A well-formed UTF-8 sequence at the first byte above 0x7F selects UTF-8. An overlong form, a
// surrogate, a value past U+10FFFF, a lead above F4, a stray continuation byte, or a sequence cut
// by the end or by ASCII selects the code page.
TEST(ProgramFile, TheFirstByteAbove7FDecidesTheEncoding) {
    struct Case {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"two bytes", rawBytes("x\xC3\xA9"), TextEncoding::Utf8},
        {"lowest two-byte lead", rawBytes("\xC2\x80"), TextEncoding::Utf8},
        {"overlong two bytes", rawBytes("\xC1\xBF"), TextEncoding::Ansi},
        {"lowest three-byte form", rawBytes("\xE0\xA0\x80"), TextEncoding::Utf8},
        {"overlong three bytes", rawBytes("\xE0\x9F\xBF"), TextEncoding::Ansi},
        {"last before the surrogates", rawBytes("\xED\x9F\xBF"), TextEncoding::Utf8},
        {"surrogate", rawBytes("\xED\xA0\x80"), TextEncoding::Ansi},
        {"four bytes", rawBytes("\xF0\x9F\x98\x80"), TextEncoding::Utf8},
        {"overlong four bytes", rawBytes("\xF0\x8F\xBF\xBF"), TextEncoding::Ansi},
        {"U+10FFFF", rawBytes("\xF4\x8F\xBF\xBF"), TextEncoding::Utf8},
        {"beyond U+10FFFF", rawBytes("\xF4\x90\x80\x80"), TextEncoding::Ansi},
        {"no lead beyond F4", rawBytes("\xF5\x80\x80\x80"), TextEncoding::Ansi},
        {"continuation byte first", rawBytes("\x80\x80"), TextEncoding::Ansi},
        {"three bytes cut by the end", rawBytes("\xE3\x81"), TextEncoding::Ansi},
        {"four bytes cut by ASCII",
         rawBytes("\xF0\x9F\x98"
                  "A"),
         TextEncoding::Ansi},
        {"third byte no continuation", rawBytes("\xE3\x81\xC0"), TextEncoding::Ansi},
    };
    // Only the encoding is checked here; lines and line ends are covered by the round-trip test.
    for (const Case& c : cases)
        EXPECT_EQ(decodeProgramFile(c.bytes).format.encoding, c.encoding) << c.name;
}

// A value-initialised format saves in the code page, with no mark and CR LF between lines.
TEST(ProgramFile, SavesEditedLinesInTheRememberedFormat) {
    const QStringList lines{u"10 PRINT \"あ\""_s, u"20 END"_s};
    // The separator goes only between lines, so the last line gets no line end appended.
    EXPECT_EQ(encodeProgramFile(lines, {}), QByteArray("10 PRINT \"\x82\xA0\"\r\n20 END"));
    // With a mark requested, the big-endian mark precedes the text, and lone CR separates the
    // lines as the format asks.
    EXPECT_EQ(encodeProgramFile(lines, {TextEncoding::Utf16BE, true, LineEndStyle::Cr}),
              "\xFE\xFF" + utf16(QStringConverter::Utf16BE, lines.join(u'\r')));
    // The code page lacks these; they are not kept.
    EXPECT_EQ(encodeProgramFile({u"' 한😀"_s}, {}), QByteArray("' ??"));
}

// CR LF counts as one line end, while lone CR, lone LF and U+2028 each end a line too. A trailing
// end therefore adds one final empty string.
TEST(ProgramFile, SplitsEditorTextAtEveryLineEnd) {
    EXPECT_EQ(splitProgramText(u"A\r\nB\nC\rD\u2028E\r\n"_s),
              (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, QString()}));
    // CR followed by CR LF is two ends, giving three empty lines; an empty string gives no lines
    // rather than one empty line.
    EXPECT_EQ(splitProgramText(u"\r\r\n"_s), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(splitProgramText(QString()), QStringList());
}
