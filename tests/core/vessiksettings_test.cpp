/*
 * Checks reading and writing the profile file behind VessikSettings. readFrom parses raw bytes
 * into a ProfileFile and reads it against fixed start defaults, so a key that is missing or fails
 * to parse takes its default. Writing emits every key in one fixed table order, default values
 * included, and the written bytes must read back to the same settings. Garbage or binary input
 * must give the defaults rather than stray values.
 */
#include "profilelines.h"
#include "rawbytes.h"
#include <core/settings/vessiksettings.h>

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Top 300, left 400 and the last path are expected back wherever the file gives no usable value
// for them.
const StartDefaults kStart{300, 400, u"/opt/vessik/"_s};

VessikSettings readFrom(const QByteArray& bytes) {
    return readSettings(ProfileFile::fromBytes(bytes), kStart);
}

} // namespace

TEST(VessikSettings, FirstStartWithoutAFileUsesTheDefaults) {
    // An empty byte array gives a profile with no keys, so every field takes its default.
    const VessikSettings s = readFrom({});
    EXPECT_EQ(s.top, 300);
    EXPECT_EQ(s.left, 400);
    EXPECT_EQ(s.lastPath, u"/opt/vessik/"_s);
    EXPECT_EQ(s.comName, QString());
    EXPECT_EQ(s.number, u"100"_s);
    EXPECT_EQ(s.baud, u"115200"_s);
    EXPECT_EQ(s.dataBits, u"8"_s);
    EXPECT_EQ(s.stopBits, u"1"_s);
    EXPECT_EQ(s.parity, u"None"_s);
    EXPECT_EQ(s.interval, 50);
    EXPECT_FALSE(s.cr);
    EXPECT_TRUE(s.crlf);
    EXPECT_FALSE(s.hex);
    EXPECT_TRUE(s.errorMessage);
    EXPECT_TRUE(s.autoOff);
    EXPECT_EQ(s.basicColour, 0xFFFF00u);
    EXPECT_EQ(s.reserveColour, 0x0086B0F0u);
    EXPECT_EQ(s.searchColour, 0x000080FFu);
    EXPECT_TRUE(s.graphNewOnRun) << "a RUN starts a new plot unless the user says otherwise";
}

// The list is compared whole, so adding, dropping or moving a key in the table means changing it
// here too. A colour is written by name where one exists and otherwise as '$' and eight hex
// digits.
TEST(VessikSettings, AWrittenFileHoldsEveryKeyInTableOrder) {
    ProfileFile profile;
    writeSettings(profile, defaultSettings(kStart));
    const QStringList written = profileKeyLines(profile.toBytes());
    const QStringList expected = {
        u"Comport/ComName="_s,
        u"Comport/baud=115200"_s,
        u"Comport/DataBits=8"_s,
        u"Comport/StopBits=1"_s,
        u"Comport/Parity=None"_s,
        u"Comport/AutoReconnect=0"_s,
        u"Form/Top=300"_s,
        u"Form/Left=400"_s,
        u"Program/Number=100"_s,
        u"Program/lastPath=/opt/vessik/"_s,
        u"Editor/ShowSpecialChars=0"_s,
        u"Editor/caretType=0"_s,
        u"Editor/freeCursor=0"_s,
        u"Editor/cmtCheck=0"_s,
        u"Editor/Pirro1Highlight=0"_s,
        u"Timer/Interval=50"_s,
        u"Timer/DevicePaced=0"_s,
        u"Timer/VerifyAfterSend=0"_s,
        u"ComSend/CR=0"_s,
        u"ComSend/CRLF=1"_s,
        u"ComSend/HEX=0"_s,
        u"ComSend/StringsInUtf8=0"_s,
        u"Color/Comment=clSilver"_s,
        u"Color/Dalvo1Basic=clAqua"_s,
        u"Color/Dalvo1Reserve=$0086B0F0"_s,
        u"Color/String=clLime"_s,
        u"Color/Search=$000080FF"_s,
        u"ComRead/ErrorMessage=1"_s,
        u"ComRead/ArrivalTimes=0"_s,
        u"ComRead/ConsoleLines=100000"_s,
        u"Vessik2/AutoOff=1"_s,
        u"Helper/N58=0"_s,
        u"Helper/N61=0"_s,
        u"Graph/Left=0"_s,
        u"Graph/Top=0"_s,
        u"Graph/Width=0"_s,
        u"Graph/Height=0"_s,
        u"Graph/Axis=0"_s,
        u"Graph/NewOnRun=1"_s,
        u"Simulator/Air="_s,
        u"FileList/File1="_s,
        u"FileList/File2="_s,
        u"FileList/File3="_s,
        u"FileList/File4="_s,
        u"FileList/File5="_s,
        u"FileList/File6="_s,
        u"FileList/File7="_s,
        u"FileList/File8="_s,
        u"FileList/File9="_s,
        u"FileList/File10="_s,
    };
    EXPECT_EQ(written, expected);
}

TEST(VessikSettings, ValuesThatCannotBeReadTakeTheirDefaults) {
    // Each bad value falls back to its default: letters in a position, a zero interval, an
    // out-of-range caretType or Axis, a truth value that is no integer, an unknown colour name, an
    // empty ErrorMessage and a negative width. ConsoleLines=99 is below what the console holds, so
    // it falls back as well. A six-digit '$' colour is still read as given.
    const VessikSettings s = readFrom("[Form]\nTop=abc\nLeft=12x\n[Timer]\nInterval=0\n"
                                      "[Editor]\ncaretType=7\nShowSpecialChars=yes\n"
                                      "[Color]\nComment=clNoSuchColour\nString=$0000FF\n"
                                      "[ComRead]\nErrorMessage=\nConsoleLines=99\n"
                                      "[Graph]\nWidth=-5\nAxis=7\n");
    EXPECT_EQ(s.top, 300);
    EXPECT_EQ(s.left, 400);
    EXPECT_EQ(s.interval, 50);
    EXPECT_EQ(s.caretType, 0);
    EXPECT_FALSE(s.showSpecialChars);
    EXPECT_EQ(s.commentColour, 0xC0C0C0u);
    EXPECT_EQ(s.stringColour, 0x0000FFu);
    EXPECT_TRUE(s.errorMessage);
    EXPECT_EQ(s.graphWidth, 0);
    EXPECT_EQ(s.graphAxis, 0);
    EXPECT_EQ(s.consoleLines, 100'000) << "fewer lines than the console ever holds";
}

TEST(VessikSettings, TruthValuesAreAnyNonZeroInteger) {
    // A negative integer counts as true. "$10" is accepted as an integer and, being non-zero, is
    // true as well.
    const VessikSettings s = readFrom("[ComSend]\nCR=-3\nCRLF=0\nHEX=$10\n");
    EXPECT_TRUE(s.cr);
    EXPECT_FALSE(s.crlf);
    EXPECT_TRUE(s.hex);
}

TEST(VessikSettings, RoundTripKeepsEveryValueAndPirroIsAlwaysZero) {
    // Many fields are set to non-default values, including negative and off-screen positions and
    // Japanese text, to prove each one survives the file.
    VessikSettings s = defaultSettings(kStart);
    s.comName = u"USB Serial Device (COM3)"_s;
    s.top = -50; // off the screen: kept as it is
    s.left = 5000;
    s.baud = u"250000"_s;
    s.parity = u"Mark "_s;
    s.caretType = 3;
    s.interval = 300;
    s.freeCursor = true;
    s.cr = true;
    s.crlf = false;
    s.searchColour = colourFromRgb(1, 2, 3);
    s.manualOnDoubleClick = true;
    s.recentFiles[0] = u"/home/user/プログラム/a.bas"_s;
    s.recentFiles[2] = u"/tmp/c.txt"_s;
    s.arrivalTimes = true;
    s.graphLeft = -20;
    s.graphTop = 30;
    s.graphWidth = 800;
    s.graphHeight = 450;
    s.graphAxis = 1;
    s.graphNewOnRun = false;
    s.simulatorAir = u"実験室"_s;

    // The profile already holds Pirro1Highlight=1; writeSettings must overwrite it with 0.
    ProfileFile profile = ProfileFile::fromBytes("[Editor]\nPirro1Highlight=1\n");
    writeSettings(profile, s);
    const QByteArray bytes = profile.toBytes();
    EXPECT_TRUE(bytes.contains("Pirro1Highlight=0"));
    // colourFromRgb(1, 2, 3) is written with blue in the high byte, giving $00030201.
    EXPECT_TRUE(bytes.contains("Search=$00030201"));

    const VessikSettings back = readFrom(bytes);
    EXPECT_EQ(back.comName, s.comName);
    EXPECT_EQ(back.top, -50);
    EXPECT_EQ(back.left, 5000);
    EXPECT_EQ(back.baud, s.baud);
    EXPECT_EQ(back.caretType, 3);
    EXPECT_EQ(back.interval, 300);
    EXPECT_TRUE(back.freeCursor);
    EXPECT_TRUE(back.cr);
    EXPECT_FALSE(back.crlf);
    EXPECT_EQ(back.searchColour, s.searchColour);
    EXPECT_TRUE(back.manualOnDoubleClick);
    EXPECT_EQ(back.recentFiles, s.recentFiles);
    EXPECT_TRUE(back.arrivalTimes);
    EXPECT_EQ(back.graphLeft, -20);
    EXPECT_EQ(back.graphTop, 30);
    EXPECT_EQ(back.graphWidth, 800);
    EXPECT_EQ(back.graphHeight, 450);
    EXPECT_EQ(back.graphAxis, 1);
    EXPECT_FALSE(back.graphNewOnRun);
    EXPECT_EQ(back.simulatorAir, s.simulatorAir);
    // The file trims values, as profile files do: the parity entry's trailing blank is lost and
    // the window matches the text to its entry.
    EXPECT_EQ(back.parity, u"Mark"_s);
}

TEST(VessikSettings, GarbageOrBinaryFilesReadAsDefaults) {
    // Both files contain a Top=1 line, and the first even a [Form] heading after its binary bytes,
    // yet neither value is taken.
    const QByteArray files[] = {
        rawBytes("\x7F"
                 "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0[Form]\nTop=1\n"),
        QByteArray("not a profile file at all\n=== ]]] [[[\nTop=1\n"),
    };
    for (const QByteArray& bytes : files) {
        const VessikSettings s = readFrom(bytes);
        EXPECT_EQ(s.top, 300);
        EXPECT_EQ(s.baud, u"115200"_s);
    }
}
