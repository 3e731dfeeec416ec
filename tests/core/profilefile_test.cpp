/*
 * Tests reading and writing of INI-style profile files, where comments, blank lines and the order
 * of sections and keys survive a write. parse returns no value for bytes that are not text, while
 * fromBytes then gives an empty profile. Both recognise UTF-8 with or without a byte-order mark,
 * cp932, and UTF-16 in either byte order with or without a mark.
 */
#include "rawbytes.h"
#include <core/settings/profilefile.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// Ends each line with CRLF, as toBytes does, so expected output can be compared byte for byte.
QByteArray lines(std::initializer_list<const char*> list) {
    QByteArray bytes;
    for (const char* line : list)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}
} // namespace

// Writing an existing key replaces its value in place, matching section and key names regardless
// of case. A new key goes after its section's last key, ahead of the blank line, and a new section
// is appended at the end.
TEST(ProfileFile, WritesKeepTheFilesOrder) {
    ProfileFile profile = ProfileFile::fromBytes(lines({"; kept", "[A]", "x=1", "", "[B]", "y=2"}));
    profile.writeString(u"a"_s, u"X"_s, u"10"_s); // case of names ignored, in place
    profile.writeString(u"A"_s, u"z"_s, u"3"_s);  // after the section's last key
    profile.writeString(u"C"_s, u"w"_s, u"4"_s);  // new section at the end
    EXPECT_EQ(profile.toBytes(),
              lines({"; kept", "[A]", "x=10", "z=3", "", "[B]", "y=2", "[C]", "w=4"}));
}

// Values are trimmed, so "baud = 9600 " reads as "9600". A key with nothing after '=' gives an
// empty string, which differs from a missing key's empty optional. readString falls back to its
// default for an unknown section.
TEST(ProfileFile, ReadsValuesTrimmedAndCaseInsensitively) {
    const ProfileFile profile =
        ProfileFile::fromBytes("[Comport]\nbaud = 9600 \r\nComName=\n[Other]\nbaud=1\n");
    EXPECT_EQ(profile.value(u"COMPORT"_s, u"Baud"_s), u"9600"_s);
    EXPECT_EQ(profile.value(u"Comport"_s, u"ComName"_s), QString());
    EXPECT_FALSE(profile.value(u"Comport"_s, u"Missing"_s).has_value());
    EXPECT_EQ(profile.readString(u"None"_s, u"k"_s, u"def"_s), u"def"_s);
}

TEST(ProfileFile, DecodesTheEncodingsAFileMayHave) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const QString path = u"C:\\プログラム\\a.bas"_s;
    const QString text = u"[FileList]\r\nFile1="_s + path + u"\r\n"_s;
    // Values all in Japanese still leave the keys, names and line ends in ASCII.
    const QString japanese = text + u"File2=設定ファイル読み込み試験用　日本語だけの値\r\n"_s;
    // Writes each UTF-16 code unit as two bytes, high byte first when bigEndian is set.
    const auto utf16 = [](const QString& t, bool bigEndian) {
        QByteArray bytes;
        for (const QChar c : t) {
            const char high = char(c.unicode() >> 8);
            const char low = char(c.unicode() & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        return bytes;
    };
    // Without a mark, UTF-16 must be found from the bytes alone, including text that is mostly
    // non-ASCII and text with one stray trailing byte. Every case must give the same File1 path.
    const Case cases[] = {
        {"utf-8", text.toUtf8()},
        {"utf-8 with bom", "\xEF\xBB\xBF" + text.toUtf8()},
        {"cp932", "[FileList]\r\nFile1=C:\\\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\\a.bas\r\n"},
        {"utf-16 with bom", "\xFF\xFE" + utf16(text, false)},
        {"utf-16 big-endian with bom", "\xFE\xFF" + utf16(text, true)},
        {"utf-16 without bom", utf16(text, false)},
        {"utf-16 big-endian without bom", utf16(text, true)},
        {"utf-16 of mostly japanese", utf16(japanese, false)},
        {"utf-16 cut after half a unit", utf16(text, false) + 'x'},
    };
    for (const Case& c : cases) {
        const std::optional<ProfileFile> profile = ProfileFile::parse(c.bytes);
        ASSERT_TRUE(profile.has_value()) << c.name;
        EXPECT_EQ(profile->value(u"FileList"_s, u"File1"_s), path) << c.name;
    }
}

// Control bytes, embedded NULs or long runs of zeros mark the bytes as not text, even when a
// readable section comes first.
TEST(ProfileFile, BytesThatAreNotTextAreNoProfile) {
    const QByteArray cases[] = {
        rawBytes("[Form]\nTop=5\n\0\x01\x02"),
        rawBytes("\x00\x01\x02\xff\xfe garbage \x00[Comport]\nbaud=1\n"),
        QByteArray("[Form]\r\nTop=5\r\n") + QByteArray(64, '\0'), // zeros a crash left behind
        QByteArray(4096, '\0'),
    };
    for (const QByteArray& bytes : cases) {
        EXPECT_FALSE(ProfileFile::parse(bytes).has_value()) << bytes.toHex().left(40).data();
        EXPECT_TRUE(ProfileFile::fromBytes(bytes).isEmpty());
    }
}

// Each CR and LF in a written value becomes a space, so "one\r\n[B]\ntwo" reads back as "one  [B]
// two" and creates no section B.
TEST(ProfileFile, AValueWithALineBreakStaysOneLine) {
    ProfileFile profile;
    profile.writeString(u"A"_s, u"k"_s, u"one\r\n[B]\ntwo"_s);
    const ProfileFile reread = ProfileFile::fromBytes(profile.toBytes());
    EXPECT_EQ(reread.value(u"A"_s, u"k"_s), u"one  [B] two"_s);
    EXPECT_FALSE(reread.value(u"B"_s, u"two"_s).has_value());
}

// Found by fuzzing: NUL characters read from a damaged UTF-16 file were written back as NUL
// bytes, and the next start could not read the settings at all.
TEST(ProfileFile, WhatIsWrittenCanBeReadAgain) {
    // The explicit length of 22 keeps the embedded zero bytes, where a C string would stop. The
    // test only demands that what toBytes writes can be parsed again.
    const QByteArray damaged("\xFF\xFE[\x00"
                             "A\x00]\x00\r\x00\x00\x00\x00\x00k\x00=\x00\x00\x00",
                             22);
    const std::optional<ProfileFile> profile = ProfileFile::parse(damaged);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(ProfileFile::parse(profile->toBytes()));
}
