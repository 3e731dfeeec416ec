/*
 * Exercises the recovery helpers. recoveryFileName names a file after a time so that text order
 * follows time order. recoveryFilesToDelete picks, from a folder listing, the recovery files
 * beyond the newest twenty. textNeedsRecovery decides whether editor text is worth recovering.
 * recoveryFileFormat turns a program's format into one in which encodeProgramFile and
 * decodeProgramFile give back every character.
 */
#include <core/files/recovery.h>

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

// A QDateTime in local time built from its parts, milliseconds included.
QDateTime at(int year, int month, int day, int h, int m, int s, int ms) {
    return QDateTime(QDate(year, month, day), QTime(h, m, s, ms));
}

} // namespace

TEST(Recovery, FileNamesSortAsTheirTimeStamps) {
    // Fixed-width, zero-padded fields turn 00:15:00.123 on 13 December 2026 into
    // 20261213-001500-123, which is why comparing names as text works.
    EXPECT_EQ(recoveryFileName(at(2026, 12, 13, 0, 15, 0, 123)),
              u"recovered-20261213-001500-123.bas"_s);
    const QDateTime ascending[] = {
        at(2026, 9, 30, 23, 59, 59, 999), at(2026, 10, 1, 0, 0, 0, 0),  at(2026, 10, 1, 0, 0, 0, 1),
        at(2026, 10, 1, 9, 5, 7, 40),     at(2026, 10, 1, 10, 0, 0, 0),
    };
    // Each neighbour pair crosses a month end, a millisecond, minutes and seconds, or an hour, and
    // the earlier time must give the lower name.
    for (size_t i = 1; i < std::size(ascending); ++i)
        EXPECT_LT(recoveryFileName(ascending[i - 1]), recoveryFileName(ascending[i])) << i;
}

TEST(Recovery, PruningKeepsTheNewestTwentyAndTouchesNothingElse) {
    QStringList recovered;
    for (int n = 0; n < 25; ++n)
        recovered << recoveryFileName(at(2026, 1, 1 + n, 12, 0, 0, 0));
    const QStringList others{u"notes.txt"_s, u"recovered-old.bas"_s,
                             u"Recovered-20000101-000000-000.bas"_s,
                             u"recovered-20000101-000000-000.bas.bak"_s};
    QStringList folder = recovered + others;
    // Seed 7 makes the shuffle the same on every run, while the expected result shows that the
    // order of the listing plays no part.
    std::shuffle(folder.begin(), folder.end(), std::mt19937(7));

    // Twenty-five files, one per day from 1 January: the five oldest go, oldest first. No name in
    // others is picked, whether it differs in case, has no date or has a further suffix.
    EXPECT_EQ(recoveryFilesToDelete(folder), recovered.first(5));
    EXPECT_EQ(recoveryFilesToDelete(recovered.first(20) + others), QStringList());
    EXPECT_EQ(recoveryFilesToDelete({}), QStringList());
}

TEST(Recovery, OnlyChangedTextThatIsNotBlankIsRecovered) {
    struct Case {
        const char* name;
        QString editor;
        QString stored;
        bool recover;
    };
    // A change of line-end style alone is no change, an added final line end is one, and empty or
    // blank editor text is never recovered.
    const Case cases[] = {
        {"unchanged", u"10 PRINT 1\n20 END"_s, u"10 PRINT 1\n20 END"_s, false},
        {"only the line ends differ", u"10 PRINT 1\n20 END"_s, u"10 PRINT 1\r\n20 END"_s, false},
        {"edited", u"10 PRINT 2\n20 END"_s, u"10 PRINT 1\n20 END"_s, true},
        {"a final line end added", u"20 END\n"_s, u"20 END"_s, true},
        {"typed before anything was loaded", u"10 PRINT 1"_s, QString(), true},
        {"cleared", QString(), u"10 PRINT 1"_s, false},
        {"blanks only", u" \n\t\n"_s, u"10 PRINT 1"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textNeedsRecovery(c.editor, c.stored), c.recover) << c.name;
}

TEST(Recovery, FilesKeepWhatTheCodePageLacks) {
    const QStringList lines{u"' 한😀"_s, u"20 END"_s, QString()};
    const ProgramFileFormat program{TextEncoding::Ansi, false, LineEndStyle::Lf};
    const QByteArray bytes = encodeProgramFile(lines, recoveryFileFormat(program));
    const ProgramText back = decodeProgramFile(bytes);
    EXPECT_EQ(back.lines, lines);
    EXPECT_EQ(back.format, (ProgramFileFormat{TextEncoding::Utf8, true, LineEndStyle::Lf}));
}
