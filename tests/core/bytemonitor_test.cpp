/*
 * Exercises ByteMonitor, a grid of 256 columns. Rows 0 and 1 hold the hex and character cells of
 * sent bytes, and rows 2 and 3 hold those of received bytes, filled left to right in time order.
 * Sending text clears the grid and starts it again, and received bytes follow in the next free
 * column. Once the last column is filled, everything shifts left one column per byte. The tests
 * also cover each cell's look and key, scrolling, copying a selection and the range of columns a
 * view must repaint.
 */
#include <core/monitor/bytemonitor.h>

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using Fill = ByteMonitor::Fill;

namespace {

// Feeds the bytes one by one, then closes the block with finishReceivedBlock; tests that call
// recordReceivedByte directly leave the block open.
void receive(ByteMonitor& grid, const QByteArray& bytes) {
    for (const char b : bytes)
        grid.recordReceivedByte(static_cast<unsigned char>(b));
    grid.finishReceivedBlock();
}

// The text of row r from column from to column to, both included.
QStringList row(const ByteMonitor& grid, int r, int from, int to) {
    QStringList cells;
    for (int c = from; c <= to; ++c)
        cells << grid.cellText(r, c);
    return cells;
}

} // namespace

TEST(ByteMonitor, SentStringThenReplyReadInTimeOrder) {
    ByteMonitor grid;
    receive(grid, "old reply");
    grid.showSentText(u"PRINT 1\r"_s);
    EXPECT_EQ(row(grid, 0, 0, 7), QStringList({u"50"_s, u"52"_s, u"49"_s, u"4E"_s, u"54"_s, u"20"_s,
                                               u"31"_s, u"0D"_s}));
    EXPECT_EQ(row(grid, 1, 0, 7),
              QStringList({u"P"_s, u"R"_s, u"I"_s, u"N"_s, u"T"_s, u" "_s, u"1"_s, u"CR"_s}));
    EXPECT_EQ(grid.cellText(2, 0), QString()) << "sending clears the reply rows too";
    EXPECT_EQ(grid.nextColumn(), 8);

    // The reply goes in from nextColumn, 8, so columns 8 to 11 hold it in rows 2 and 3 while rows
    // 0 and 1 stay empty there. The current cell ends on the last received byte, at column 11, row
    // 0.
    receive(grid, "1\r\n>");
    EXPECT_EQ(row(grid, 2, 8, 11), QStringList({u"31"_s, u"0D"_s, u"0A"_s, u"3E"_s}));
    EXPECT_EQ(row(grid, 3, 8, 11), QStringList({u"1"_s, u"CR"_s, u"LF"_s, u">"_s}));
    EXPECT_EQ(grid.cellText(0, 8), QString());
    EXPECT_EQ(grid.currentColumn(), 11);
    EXPECT_EQ(grid.currentRow(), 0);
}

TEST(ByteMonitor, SendingAnEmptyStringOnlyClears) {
    ByteMonitor grid;
    grid.showSentText(u"LIST\r\n"_s);
    receive(grid, "abc");
    grid.showSentText(QString());
    // An empty string leaves no column in use, so lastUsedColumn is -1 and both columns fall back
    // to 0. This differs from clearCells, which keeps nextColumn.
    EXPECT_EQ(grid.lastUsedColumn(), -1);
    EXPECT_EQ(grid.currentColumn(), 0);
    EXPECT_EQ(grid.nextColumn(), 0);
}

TEST(ByteMonitor, CellLooksFollowTheCode) {
    struct Case {
        const char* name;
        unsigned char byte;
        Fill hexFill;
        QString character;
        Fill characterFill;
        bool smallFont;
    };
    // Names go by code, not by value: 0x7E shows as DEL on red, and 0x7F as a plain character on
    // black. Three-letter names such as DEL and NUL take the small font, while two-letter ones
    // such as CR do not. Each named byte gets a light orange hex cell.
    const Case cases[] = {
        {"tilde is DEL", 0x7E, Fill::LightOrange, u"DEL"_s, Fill::Red, true},
        {"127 is ordinary", 0x7F, Fill::SkyBlue, QString(QChar(0x7F)), Fill::Black, false},
        {"NUL", 0x00, Fill::LightOrange, u"NUL"_s, Fill::Red, true},
        {"two-letter name", 0x0D, Fill::LightOrange, u"CR"_s, Fill::Red, false},
        {"high byte", 0xE3, Fill::SkyBlue, u"\u00E3"_s, Fill::Black, false},
        {"letter", 'A', Fill::SkyBlue, u"A"_s, Fill::Black, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteMonitor grid;
        grid.recordReceivedByte(c.byte);
        const auto hex = grid.cellLook(2, 0);
        EXPECT_EQ(hex.fill, c.hexFill);
        EXPECT_FALSE(hex.whiteText);
        EXPECT_FALSE(hex.centred);
        // The hex cell always shows two upper-case digits, so 0x0D reads 0D and 0xE3 reads E3.
        EXPECT_EQ(hex.text, QString::number(c.byte, 16).toUpper().rightJustified(2, u'0'));
        const auto character = grid.cellLook(3, 0);
        EXPECT_EQ(character.text, c.character);
        EXPECT_EQ(character.fill, c.characterFill);
        EXPECT_TRUE(character.whiteText);
        EXPECT_TRUE(character.centred);
        EXPECT_EQ(character.smallFont, c.smallFont);
        EXPECT_EQ(grid.cellLook(1, 0).fill, Fill::Grid) << "an empty cell keeps the grid's look";
    }
}

TEST(ByteMonitor, SentCharactersBeyondAsciiShowTheBytesThatWentOut) {
    ByteMonitor grid;
    grid.showSentText(u"'あ한\r"_s);
    // あ goes out as two bytes, 82 and A0, and shows over the first of them, with an empty black
    // cell over the second. 한 goes out as the single byte 3F.
    EXPECT_EQ(row(grid, 0, 0, 4), QStringList({u"27"_s, u"82"_s, u"A0"_s, u"3F"_s, u"0D"_s}));
    EXPECT_EQ(row(grid, 1, 0, 4), QStringList({u"'"_s, u"あ"_s, QString(), u"한"_s, u"CR"_s}));
    EXPECT_EQ(grid.cellLook(1, 2).fill, Fill::Black);
}

TEST(ByteMonitor, AFullGridShiftsLeftOneColumnPerByte) {
    ByteMonitor grid;
    QString line;
    for (int i = 0; i < 257; ++i)
        line += QChar(u'A' + i % 26);
    grid.showSentText(line);
    // The 256th character filled column 255 and shifted the grid; the 257th went into column 255
    // and shifted it again. The first two characters are lost.
    EXPECT_EQ(grid.cellText(1, 0), u"C"_s);
    EXPECT_EQ(grid.cellText(1, 254), QString(QChar(u'A' + 256 % 26)));
    EXPECT_EQ(grid.cellText(1, 255), QString()) << "the column coming in on the right is empty";
    EXPECT_EQ(grid.nextColumn(), 255);

    // Each received byte lands in column 255 and shifts the grid again. So x ends in 253 and y in
    // 254, and two more characters drop off the left, leaving E in column 0.
    receive(grid, "xy");
    EXPECT_EQ(grid.cellText(1, 0), u"E"_s);
    EXPECT_EQ(grid.cellText(3, 253), u"x"_s);
    EXPECT_EQ(grid.cellText(3, 254), u"y"_s);
    EXPECT_EQ(grid.cellText(0, 255), QString());
    EXPECT_EQ(grid.cellText(2, 255), QString());
    EXPECT_EQ(grid.currentColumn(), 254);
    EXPECT_EQ(grid.lastUsedColumn(), 254);
}

TEST(ByteMonitor, ScrollingStopsAtTheEnds) {
    ByteMonitor grid;
    EXPECT_FALSE(grid.scrollStep(ByteMonitor::ScrollDirection::TowardsEnd))
        << "nothing to move to on an empty grid";
    EXPECT_EQ(grid.currentColumn(), 0);

    grid.showSentText(QString(20, u'a'));
    receive(grid, QByteArray(21, 'b')); // rows 0 and 2 used up to column 40
    grid.setCurrentCell(0, 30);
    // Scrolling from column 30 stops at the last used column, 40, not at the end of the grid, and
    // scrolling back stops at 0. scrollStep returns false once it cannot move.
    while (grid.scrollStep(ByteMonitor::ScrollDirection::TowardsEnd)) {
    }
    EXPECT_EQ(grid.currentColumn(), 40);
    while (grid.scrollStep(ByteMonitor::ScrollDirection::TowardsStart)) {
    }
    EXPECT_EQ(grid.currentColumn(), 0);
}

TEST(ByteMonitor, CopiesTheSelectionAsHexOrDecimal) {
    ByteMonitor grid;
    grid.showSentText(u"~A\r\n"_s);
    // A Selection reads here as first column, first row, last column, last row, so {2, 0, 3, 0}
    // covers the CR and LF bytes in columns 2 and 3 of row 0. Cells are joined by tabs, and each
    // row ends in CR LF.
    const ByteMonitor::Selection lineEnds{2, 0, 3, 0};
    EXPECT_EQ(grid.copyText(lineEnds, ByteMonitor::CopyForm::Decimal), u"13\t10\r\n"_s);
    const ByteMonitor::Selection block{0, 0, 2, 1};
    EXPECT_EQ(grid.copyText(block, ByteMonitor::CopyForm::Hexadecimal),
              u"7E\t41\t0D\r\nDEL\tA\tCR\r\n"_s);
    // Character cells are read as hexadecimal too: "DEL" is not a number, "A" is ten.
    EXPECT_EQ(grid.copyText(block, ByteMonitor::CopyForm::Decimal),
              u"126\t65\t13\r\n0\t10\t0\r\n"_s);
    // Column 100 holds nothing, and its empty cell comes out as 0.
    const ByteMonitor::Selection empty{100, 2, 100, 2};
    EXPECT_EQ(grid.copyText(empty, ByteMonitor::CopyForm::Decimal), u"0\r\n"_s);
}

TEST(ByteMonitor, ClearingCellsKeepsTheNextColumn) {
    ByteMonitor grid;
    grid.showSentText(u"LIST\r\n"_s);
    grid.clearCells();
    EXPECT_EQ(grid.lastUsedColumn(), -1);
    EXPECT_EQ(grid.nextColumn(), 6);
    grid.reset();
    EXPECT_EQ(grid.nextColumn(), 0);
}

// A block recorded at once must leave the grid exactly as byte after byte does, from any start.
TEST(ByteMonitor, ABlockRecordsAsItsBytesDo) {
    QByteArray block;
    for (int i = 0; i < 1200; ++i)
        block += char((i * 37) % 256);
    // Sent lengths 0, 6 and 300 start the block at column 0, in mid-grid and on a grid already
    // shifted. The sizes sit on either side of 256, so the bulk path must shift just as the single
    // path does. Because 37 is odd, (i * 37) % 256 takes every byte value within its first 256
    // bytes.
    for (const int sentLength : {0, 6, 300}) {
        for (const qsizetype size : {1, 249, 250, 255, 256, 600, 1200}) {
            SCOPED_TRACE(sentLength);
            SCOPED_TRACE(size);
            ByteMonitor bulk;
            ByteMonitor single;
            for (ByteMonitor* grid : {&bulk, &single})
                grid->showSentText(QString(sentLength, u'S'));
            bulk.recordReceivedBytes(block.constData(), size);
            for (qsizetype i = 0; i < size; ++i)
                single.recordReceivedByte(static_cast<unsigned char>(block[i]));
            EXPECT_EQ(bulk.nextColumn(), single.nextColumn());
            EXPECT_EQ(bulk.currentColumn(), single.currentColumn());
            for (int r = 0; r < ByteMonitor::kRows; ++r)
                EXPECT_EQ(row(bulk, r, 0, 255), row(single, r, 0, 255)) << "row " << r;
        }
    }
}

// A program line that went out in UTF-8 shows the bytes that went out, the character over the
// first of them.
TEST(ByteMonitor, AUtf8LineShowsItsOwnBytes) {
    ByteMonitor grid;
    // In UTF-8, 行 is the three bytes E8 A1 8C, with the character in the cell over E8.
    // showSentText sends the same text as 8D 73 instead.
    grid.showSentUtf8Text(u"'行"_s);
    EXPECT_EQ(row(grid, 0, 0, 3), QStringList({u"27"_s, u"E8"_s, u"A1"_s, u"8C"_s}));
    EXPECT_EQ(grid.cellText(1, 1), u"行"_s);
    grid.showSentText(u"'行"_s);
    EXPECT_EQ(row(grid, 0, 0, 2), QStringList({u"27"_s, u"8D"_s, u"73"_s}));
}

// A view repaints the columns that changed since it last asked: new bytes from where they went,
// everything after a shift or a clear.
TEST(ByteMonitor, TellsWhichColumnsChanged) {
    ByteMonitor grid;
    // The first take drains whatever the new grid reports, so the second gives the empty answer: a
    // first column beyond the last.
    grid.takeChangedColumns();
    EXPECT_GT(grid.takeChangedColumns().first, ByteMonitor::kColumns - 1) << "nothing changed";
    grid.showSentText(u"AB\r"_s);
    grid.takeChangedColumns();
    grid.recordReceivedBytes("OK", 2);
    // Bytes put in columns 3 and 4 report the range from 3 to the last column, not just up to 4.
    EXPECT_EQ(grid.takeChangedColumns(), std::make_pair(3, ByteMonitor::kColumns - 1));
    grid.finishReceivedBlock();
    // Closing a block marks no column of its own once the range has been taken.
    EXPECT_GT(grid.takeChangedColumns().first, ByteMonitor::kColumns - 1);
    const QByteArray many(300, 'x');
    grid.recordReceivedBytes(many.constData(), many.size());
    EXPECT_EQ(grid.takeChangedColumns().first, 0) << "a shift moves every column";
    grid.clearCells();
    EXPECT_EQ(grid.takeChangedColumns().first, 0);
}

// Two cells share a key exactly when they are drawn alike.
TEST(ByteMonitor, CellKeysFollowTheLook) {
    ByteMonitor grid;
    // Sent A, ~, A and 7F fill columns 0 to 3, and received A and ~ fill columns 4 and 5. The same
    // byte shares a key whether sent or received, but its hex cell and its character cell do not
    // share one.
    grid.showSentText(u"A~A\x7f"_s);
    grid.recordReceivedBytes("A~", 2);
    EXPECT_EQ(grid.cellKey(0, 0), grid.cellKey(0, 2));
    EXPECT_EQ(grid.cellKey(1, 0), grid.cellKey(1, 2));
    EXPECT_EQ(grid.cellKey(0, 0), grid.cellKey(2, 4)) << "a sent and a received A look alike";
    EXPECT_NE(grid.cellKey(0, 0), grid.cellKey(1, 0));
    EXPECT_NE(grid.cellKey(1, 1), grid.cellKey(1, 3)) << "DEL on red, 7F as a character";
    // A cell that was never written has key 0.
    EXPECT_EQ(grid.cellKey(0, 10), 0u);
    EXPECT_EQ(grid.cellLook(0, 10).fill, ByteMonitor::Fill::Grid);
}
