/*
 * Checks the console log line format, the saved text and the saved file's name.
 */
#include <core/console/consolelog.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(ConsoleLog, OneStampedUtf8LinePerConsoleLine) {
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 41, 7, 250));
    // Each log line is the time to the millisecond, a tab, and the UTF-8 text ended by one
    // newline.
    EXPECT_EQ(consoleLogLine(when, u"10 A ' 行"_s),
              QByteArray("2026-12-13 09:41:07.250\t10 A ' \xe8\xa1\x8c\n"));
    // A break inside would make two log lines of one console line.
    EXPECT_EQ(consoleLogLine(when, u"A\rB\nC"_s), QByteArray("2026-12-13 09:41:07.250\tA B C\n"));
    // The name is a fixed prefix, the time to the second, and the given suffix as the extension.
    EXPECT_EQ(consoleFileName(when, u"log"_s), u"Vessik-console-20261213-094107.log"_s);
}

TEST(ConsoleLog, SavedTextEndsEachLine) {
    // A final newline is added only where one is missing, and empty text saves as no bytes.
    EXPECT_EQ(consoleFileText(u"A\n>"_s), QByteArray("A\n>\n"));
    EXPECT_EQ(consoleFileText(u"A\n"_s), QByteArray("A\n"));
    EXPECT_EQ(consoleFileText(QString()), QByteArray());
}
