#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <utility>

// The byte monitor: 256 columns by 4 rows showing the last string sent to the module (rows 0 and
// 1: code and character) and the bytes that arrived after it (rows 2 and 3), left to right in time
// order. When a write passes the last column, everything moves one column left and the oldest
// column is lost. The columns live in a ring, so that move costs the same however full the grid is.
class ByteMonitor {
public:
    static constexpr int kColumns = 256;
    static constexpr int kRows = 4;

    enum class Fill { Grid, LightOrange, SkyBlue, Red, Black };

    // How a cell is drawn over the grid's own drawing.
    struct CellLook {
        Fill fill = Fill::Grid;
        bool whiteText = false;
        bool centred = false;   // otherwise drawn 2 pixels right of and below the top left corner
        bool smallFont = false; // three-letter control-code names, so they fit the column
        QString text;
    };

    struct Selection {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    enum class CopyForm { Hexadecimal, Decimal };

    // Shows a string that has just been sent: clears every row, starts at column 0 and writes each
    // character as the bytes it went out as in the ANSI code page.
    void showSentText(const QString& sent);
    // The same for a text that went out in UTF-8 (a program line with a comment).
    void showSentUtf8Text(const QString& sent);

    // One received byte into rows 2 and 3 at the next column; the cell becomes current.
    void recordReceivedByte(unsigned char byte);
    // The bytes of a block, each as recordReceivedByte() records it. Once the grid is full, bytes
    // that would scroll out again before the block ends are passed over, so a large block costs
    // no more than the grid's width.
    void recordReceivedBytes(const char* data, qsizetype size);
    // After the last byte of a block the last written column becomes current.
    void finishReceivedBlock();

    // Empties all four rows; the next column and the current cell stay.
    void clearCells();
    // Empties all four rows, makes column 0 current and the next column 0.
    void reset();

    // The columns whose cells changed since the last call, as [first, last]; first above last
    // when none did. A view repaints only those.
    std::pair<int, int> takeChangedColumns();

    QString cellText(int row, int column) const;
    bool hasHexCell(int row, int column) const;
    CellLook cellLook(int row, int column) const;
    // A number that is the same for two cells exactly when their looks are: what a view keeps a
    // cell's picture under.
    quint64 cellKey(int row, int column) const;

    int nextColumn() const { return nextColumn_; } // sgColIndex
    int currentColumn() const { return currentColumn_; }
    int currentRow() const { return currentRow_; }
    void setCurrentCell(int row, int column);

    // The column before the first one whose rows 0 and 2 are both empty; -1 when column 0 is
    // empty, 255 when every column is used.
    int lastUsedColumn() const;

    // Which way a held scroll button moves the current column.
    enum class ScrollDirection { TowardsStart, TowardsEnd };
    // One step of a held scroll button: towards the start while the current column is above 0,
    // towards the end while it is left of the last used column. True when it moved.
    bool scrollStep(ScrollDirection direction);

    // The selected block row by row, cells separated by TAB and every row ended by CR LF. The
    // decimal form reads each cell as a hexadecimal number, 0 when it is not one.
    QString copyText(const Selection& selection, CopyForm form) const;

private:
    enum class CharKind : unsigned char { Empty, Name, Character, Continuation };

    // One row pair: a code (-1 when empty) and what the character cell below it shows.
    struct Pair {
        int code = -1;
        CharKind kind = CharKind::Empty;
        char32_t character = 0;
    };
    struct Column {
        std::array<Pair, 2> pairs; // sent, received
    };

    const Pair& pairAt(int row, int column) const;
    Pair& pairAt(int row, int column);
    Column& columnAt(int column);
    void writePair(int pairIndex, const Pair& pair);
    void putSentText(const QString& sent, bool utf8);
    void advance();
    void shiftLeft();

    std::array<Column, kColumns> ring_{};
    int first_ = 0; // ring index of column 0
    void changed(int column) { changedFrom_ = std::min(changedFrom_, column); }
    // The lowest column changed; everything from it on is repainted (a shift moves them all).
    int changedFrom_ = kColumns;
    int nextColumn_ = 0;
    int currentColumn_ = 0;
    int currentRow_ = 0;
};
