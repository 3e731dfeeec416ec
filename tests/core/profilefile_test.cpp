#include "rawbytes.h"
#include <core/settings/profilefile.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
QByteArray lines(std::initializer_list<const char*> list) {
    QByteArray bytes;
    for (const char* line : list)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}
} // namespace

TEST(ProfileFile, WritesKeepTheFilesOrder) {
    ProfileFile profile = ProfileFile::fromBytes(lines({"; kept", "[A]", "x=1", "", "[B]", "y=2"}));
    profile.writeString(u"a"_s, u"X"_s, u"10"_s); // case of names ignored, in place
    profile.writeString(u"A"_s, u"z"_s, u"3"_s);  // after the section's last key
    profile.writeString(u"C"_s, u"w"_s, u"4"_s);  // new section at the end
    EXPECT_EQ(profile.toBytes(),
              lines({"; kept", "[A]", "x=10", "z=3", "", "[B]", "y=2", "[C]", "w=4"}));
}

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
    QByteArray utf16 = "\xFF\xFE";
    const QString utf16Text = u"[FileList]\r\nFile1="_s + path + u"\r\n"_s;
    utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    const Case cases[] = {
        {"utf-8", "[FileList]\r\nFile1=" + path.toUtf8() + "\r\n"},
        {"utf-8 with bom", "\xEF\xBB\xBF[FileList]\r\nFile1=" + path.toUtf8() + "\r\n"},
        {"cp932", "[FileList]\r\nFile1=C:\\\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\\a.bas\r\n"},
        {"utf-16", utf16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileFile::fromBytes(c.bytes).value(u"FileList"_s, u"File1"_s), path) << c.name;
}

TEST(ProfileFile, BinaryBytesGiveAnEmptyProfile) {
    const ProfileFile profile = ProfileFile::fromBytes(rawBytes("[Form]\nTop=5\n\0\x01\x02"));
    EXPECT_TRUE(profile.isEmpty());
}

TEST(ProfileFile, AValueWithALineBreakStaysOneLine) {
    ProfileFile profile;
    profile.writeString(u"A"_s, u"k"_s, u"one\r\n[B]\ntwo"_s);
    const ProfileFile reread = ProfileFile::fromBytes(profile.toBytes());
    EXPECT_EQ(reread.value(u"A"_s, u"k"_s), u"one  [B] two"_s);
    EXPECT_FALSE(reread.value(u"B"_s, u"two"_s).has_value());
}
