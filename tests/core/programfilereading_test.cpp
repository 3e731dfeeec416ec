/*
 * Tests readProgramFileBytes, which classifies raw bytes as a program text or as one of the
 * NotProgramText reasons. For a text it also reports whether loading replaced bytes and whether
 * line ends were mixed. Each case re-encodes the decoded lines and checks that savesBackUnchanged
 * agrees with a byte comparison against the input. The message tests check that
 * notProgramTextMessage and loadChangesNote build their console texts from the path and the
 * reading. The note is empty when nothing changes.
 */
#include <core/files/programfilereading.h>
#include <core/files/programfiletexts.h>

#include <samplefiles.h>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A program of `lines` numbered lines, CR LF between them, in UTF-8.
QByteArray numberedProgram(int lines) {
    // Line n reads n*10 PRINT "n" (n = 3 gives 30 PRINT "3"), and every line, the last one too,
    // ends in CR LF.
    QByteArray bytes;
    for (int n = 1; n <= lines; ++n)
        bytes += QByteArray::number(n * 10) + " PRINT \"" + QByteArray::number(n) + "\"\r\n";
    return bytes;
}

// A hundred characters of program with `controls` BEL characters among them.
QByteArray withBells(int controls) {
    // For controls = 2 the prefix is 10 + 2 = 12 bytes. Padding adds 99 - 12 = 87 x, and the
    // closing quote makes exactly 100 bytes.
    QByteArray bytes = "10 PRINT \"" + QByteArray(controls, '\a');
    bytes += QByteArray(99 - bytes.size(), 'x') + "\"";
    return bytes;
}

// The bytes of a UTF-8 program with `bad` bytes that are no UTF-8 among 200.
QByteArray utf8WithBadBytes(int bad) {
    // The 5-byte prefix holds one valid UTF-8 pair, which decides on UTF-8. 0xFF never occurs in
    // UTF-8, and padding brings the total to 200 bytes.
    QByteArray bytes = "' \xC3\xA9 ";
    bytes += QByteArray(bad, '\xFF');
    return bytes + QByteArray(200 - bytes.size(), 'x');
}

// An empty notText means the bytes must read as a program. replaced and lineEndsMixed give the
// expected flags for such texts.
struct Case {
    const char* name;
    QByteArray bytes;
    std::optional<NotProgramText> notText = std::nullopt;
    // What saving the unedited lines would change; nothing for a file that saves back as it was.
    bool replaced = false;
    bool lineEndsMixed = false;
};

} // namespace

// The cases place the limits: one control character in 100 passes but two do not, and two bad
// bytes in 200 are replaced while three make the file undecodable.
TEST(ProgramFileReading, DecidesWhetherAFileIsAProgramText) {
    const QString japanese = u"10 PRINT \"日本語\" ' コメント\r\n20 END\r\n"_s;
    const Case cases[] = {
        // Not texts.
        {"a PNG picture", pngPicture(), NotProgramText::Binary},
        {"random bytes", randomBytes(200'000, 1), NotProgramText::Binary},
        {"a single NUL in a program", numberedProgram(50) + '\0', NotProgramText::Binary},
        {"random bytes without NUL", randomBytes(5000, 2).replace('\0', '\x01'),
         NotProgramText::ControlCharacters},
        {"2 control characters in 100", withBells(2), NotProgramText::ControlCharacters},
        {"a byte-order mark before a picture", "\xFF\xFE" + pngPicture().repeated(10),
         NotProgramText::ControlCharacters},
        {"UTF-8 with 3 bad bytes in 200", utf8WithBadBytes(3), NotProgramText::Undecodable},
        {"CP932 with 3 cut characters in 200",
         "' \x82\xA0" + QByteArray(194, 'x') + "\x82\r\x82\r\x82", NotProgramText::Undecodable},

        // Texts that save back as they were.
        {"UTF-16 LE with its mark", utf16Text(QStringConverter::Utf16LE, japanese)},
        {"UTF-16 BE with its mark", utf16Text(QStringConverter::Utf16BE, japanese)},
        {"UTF-16 LE without a mark", utf16Text(QStringConverter::Utf16LE, japanese, false)},
        {"UTF-16 BE without a mark", utf16Text(QStringConverter::Utf16BE, japanese, false)},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + japanese.toUtf8()},
        {"CP932 with each single-byte character", everyCp932SingleByte()},
        {"1 control character in 100", withBells(1)},
        {"tab, form feed and escape are no control characters here",
         "10 PRINT \"\t\f\x1B\t\f\x1B\"\r\n"},
        {"a 0x1A at the very end", "10 END\r\n\x1A"},
        {"a U+FFFD the UTF-8 file holds", u"' \uFFFD\uFFFD\uFFFD"_s.toUtf8()},
        {"an empty file", QByteArray()},
        {"a line of a megabyte", megabyteLine()},

        // Texts a save would change.
        {"UTF-8 with 2 bad bytes in 200", utf8WithBadBytes(2), std::nullopt, true},
        {"UTF-16 cut after half a unit", utf16Text(QStringConverter::Utf16LE, japanese) + 'x',
         std::nullopt, true},
        {"CR LF and LF", "10 A=1\r\n20 B=2\n", std::nullopt, false, true},
        {"a CR alone after CR LF", "10 A=1\r\n20 B=2\r", std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramFileReading reading = readProgramFileBytes(c.bytes);
        EXPECT_EQ(reading.notText, c.notText);
        // A rejected file yields no lines, so its change flags are not checked.
        if (c.notText) {
            EXPECT_TRUE(reading.program.lines.isEmpty());
            continue;
        }
        EXPECT_EQ(reading.replaced, c.replaced);
        EXPECT_EQ(reading.lineEndsMixed, c.lineEndsMixed);
        // What the reading says of a save holds.
        const QByteArray saved = encodeProgramFile(reading.program.lines, reading.program.format);
        // Ties savesBackUnchanged to the actual outcome of a save rather than to the expected
        // flags.
        EXPECT_EQ(saved == c.bytes, reading.savesBackUnchanged());
    }
}

// Without a mark, UTF-16 must still be read in its own byte order and reported as unmarked, so
// that saving adds no mark.
TEST(ProgramFileReading, UnmarkedUtf16IsReadInItsByteOrder) {
    const QString text = u"10 PRINT \"あ\"\n20 END"_s;
    for (const auto order : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        const ProgramFileReading reading = readProgramFileBytes(utf16Text(order, text, false));
        EXPECT_EQ(reading.program.lines, QStringList({u"10 PRINT \"あ\""_s, u"20 END"_s}));
        EXPECT_EQ(reading.program.format.encoding, order == QStringConverter::Utf16LE
                                                       ? TextEncoding::Utf16LE
                                                       : TextEncoding::Utf16BE);
        EXPECT_FALSE(reading.program.format.byteOrderMark);
    }
}

// Each NotProgramText reason gets its own message after the path. The load note joins the path and
// its sentences with CR and ends with the overwrite sentence.
TEST(ProgramFileReading, SaysWhyAndWhatASaveChanges) {
    const QString path = u"/home/user/logo.png"_s;
    EXPECT_EQ(
        notProgramTextMessage(path, readProgramFileBytes(pngPicture())),
        u"/home/user/logo.png はプログラムのテキストではありません (画像などのバイナリファイル)"_s);
    EXPECT_EQ(
        notProgramTextMessage(path, readProgramFileBytes(withBells(5))),
        u"/home/user/logo.png はプログラムのテキストではありません (制御文字の多いバイナリファイル)"_s);
    EXPECT_EQ(
        notProgramTextMessage(path, readProgramFileBytes(utf8WithBadBytes(9))),
        u"/home/user/logo.png はプログラムのテキストではありません (UTF-8 として読めないバイトが多すぎます)"_s);

    const QString prog = u"/home/user/prog.bas"_s;
    // A plain ASCII file with uniform CR LF saves back unchanged, so it gets no note.
    EXPECT_TRUE(loadChangesNote(prog, readProgramFileBytes("10 END\r\n")).isEmpty());
    // One cut character at the very end is replaced rather than rejected, unlike the three in the
    // earlier undecodable case.
    EXPECT_EQ(loadChangesNote(
                  prog, readProgramFileBytes("10 ' \x82\xA0 " + QByteArray(200, 'x') + "\x82")),
              u"/home/user/prog.bas\r"
              "Shift_JIS (CP932) で表せないバイトがあり、その部分を置き換えて表示しています．\r"
              "上書き保存すると、ファイルは表示どおりの内容に変わります．"_s);
    EXPECT_EQ(loadChangesNote(prog, readProgramFileBytes("10 A=1\r\n20 B=2\n")),
              u"/home/user/prog.bas\r"
              "改行コードが混在しています．保存すると CR+LF にそろいます．\r"
              "上書き保存すると、ファイルは表示どおりの内容に変わります．"_s);
}
