/*
 * Keeps the byte monitor's grid as a ring of 256 columns, each holding a sent pair and a received
 * pair. Visible column c lives at ring index (first_ + c) % kColumns. Sent text and received bytes
 * are both written at nextColumn_ and then call advance(), which, on passing the last column,
 * calls shiftLeft to rotate the ring by one. Every write lowers changedFrom_, which
 * takeChangedColumns hands to the view and resets. The read side (cellText, cellLook, cellKey,
 * copyText) maps rows 0 and 2 to a pair's code and rows 1 and 3 to its character.
 */
#include <core/monitor/bytemonitor.h>

#include <core/device/controlcodes.h>
#include <core/text/ansicodepage.h>
#include <core/text/integertext.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QString hexText(int code) {
    return QString::number(code, 16).toUpper().rightJustified(2, u'0');
}

} // namespace

const ByteMonitor::Pair& ByteMonitor::pairAt(int row, int column) const {
    // Rows 0 and 1 map to pair 0 (sent) and rows 2 and 3 to pair 1 (received). With first_ 10,
    // column 250 is ring index 4.
    return ring_[size_t((first_ + column) % kColumns)].pairs[size_t(row / 2)];
}

ByteMonitor::Pair& ByteMonitor::pairAt(int row, int column) {
    return ring_[size_t((first_ + column) % kColumns)].pairs[size_t(row / 2)];
}

ByteMonitor::Column& ByteMonitor::columnAt(int column) {
    return ring_[size_t((first_ + column) % kColumns)];
}

void ByteMonitor::clearCells() {
    ring_.fill(Column{});
    changed(0);
}

void ByteMonitor::reset() {
    clearCells();
    first_ = 0;
    nextColumn_ = 0;
    currentColumn_ = 0;
}

void ByteMonitor::setCurrentCell(int row, int column) {
    currentRow_ = std::clamp(row, 0, kRows - 1);
    currentColumn_ = std::clamp(column, 0, kColumns - 1);
}

void ByteMonitor::shiftLeft() {
    // Moving first_ moves every visible column left, so all of them are marked changed.
    first_ = (first_ + 1) % kColumns;
    changed(0);
    // The column that comes in on the right held the oldest bytes; it starts empty rather than
    // repeating its neighbour.
    columnAt(kColumns - 1) = Column{};
    // The emptied column on the right becomes the next write target and the current column.
    nextColumn_ = kColumns - 1;
    currentColumn_ = kColumns - 1;
}

void ByteMonitor::advance() {
    ++nextColumn_;
    if (nextColumn_ >= kColumns)
        shiftLeft();
}

void ByteMonitor::writePair(int pairIndex, const Pair& pair) {
    columnAt(nextColumn_).pairs[size_t(pairIndex)] = pair;
    changed(nextColumn_);
    advance();
}

void ByteMonitor::showSentText(const QString& sent) {
    putSentText(sent, false);
}

void ByteMonitor::showSentUtf8Text(const QString& sent) {
    putSentText(sent, true);
}

void ByteMonitor::putSentText(const QString& sent, bool utf8) {
    // Sent text always starts at column 0, with the received rows of the previous exchange
    // cleared.
    reset();
    for (qsizetype i = 0; i < sent.size();) {
        // A surrogate pair is read as one character; a lone surrogate is taken as its own code
        // unit.
        const char32_t character =
            (sent[i].isHighSurrogate() && i + 1 < sent.size() && sent[i + 1].isLowSurrogate())
                ? QChar::surrogateToUcs4(sent[i], sent[i + 1])
                : sent[i].unicode();
        const qsizetype width = character > 0xFFFF ? 2 : 1;

        // Below 0x80 the byte and the character are the same number, and marked codes show their
        // name instead of the character.
        if (character < 0x80) {
            const int code = int(character);
            writePair(0,
                      {code, isMarkedCode(code) ? CharKind::Name : CharKind::Character, character});
        } else {
            // Beyond ASCII a character goes out as several bytes (code page or UTF-8); each byte
            // gets its column, and the character shows over its first byte.
            const QString text = QStringView(sent).mid(i, width).toString();
            // Traced on "é" sent as UTF-8: the bytes C3 and A9 take two columns, with é under C3
            // and an empty character cell under A9.
            const QByteArray bytes = utf8 ? text.toUtf8() : toAnsi(text);
            for (qsizetype b = 0; b < bytes.size(); ++b) {
                const int code = static_cast<unsigned char>(bytes[b]);
                writePair(0,
                          {code, b == 0 ? CharKind::Character : CharKind::Continuation, character});
            }
        }
        i += width;
    }
}

void ByteMonitor::recordReceivedByte(unsigned char byte) {
    const int code = byte;
    // Only the received pair is written, so the sent row of the same column keeps what it showed.
    columnAt(nextColumn_).pairs[1] = {
        code, isMarkedCode(code) ? CharKind::Name : CharKind::Character, char32_t(code)};
    changed(nextColumn_);
    currentRow_ = 0;
    currentColumn_ = nextColumn_;
    advance();
}

void ByteMonitor::recordReceivedBytes(const char* data, qsizetype size) {
    // A full grid shows the last kColumns - 1 bytes with an empty column after them; every column
    // that holds them was emptied when it scrolled in, so earlier bytes leave no trace.
    constexpr qsizetype kShown = kColumns - 1;
    for (qsizetype i = 0; i < size; ++i) {
        // Traced on 1000 bytes from column 0: bytes 0-254 fill columns 0-254. At i=255 the grid is
        // full and 745 bytes remain, so i jumps to 745. The last 255 bytes then shift everything
        // earlier out, leaving bytes 745-999 in columns 0-254 and column 255 empty.
        if (nextColumn_ == kShown && size - i > kShown)
            i = size - kShown;
        recordReceivedByte(static_cast<unsigned char>(data[i]));
    }
}

void ByteMonitor::finishReceivedBlock() {
    // With nextColumn_ 0 nothing has been written since the reset, and the current column stays.
    if (nextColumn_ > 0)
        currentColumn_ = nextColumn_ - 1;
}

std::pair<int, int> ByteMonitor::takeChangedColumns() {
    // After the call changedFrom_ is kColumns again, so a call with no write in between returns
    // (256, 255).
    return {std::exchange(changedFrom_, kColumns), kColumns - 1};
}

bool ByteMonitor::hasHexCell(int row, int column) const {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return false;
    // The character rows use the same pair as the code rows above them, so a character cell exists
    // exactly where its code cell does.
    return pairAt(row, column).code >= 0;
}

QString ByteMonitor::cellText(int row, int column) const {
    if (!hasHexCell(row, column))
        return {};
    const Pair& pair = pairAt(row, column);
    // Even rows show the code as two upper-case hexadecimal digits: 10 becomes "0A".
    if (row % 2 == 0)
        return hexText(pair.code);
    switch (pair.kind) {
    case CharKind::Name:
        return markedCodeName(pair.code);
    case CharKind::Character:
        return QString::fromUcs4(&pair.character, 1);
    case CharKind::Empty:
    case CharKind::Continuation:
        break;
    }
    return {};
}

ByteMonitor::CellLook ByteMonitor::cellLook(int row, int column) const {
    CellLook look;
    if (!hasHexCell(row, column))
        return look;
    const Pair& pair = pairAt(row, column);
    look.text = cellText(row, column);
    if (row % 2 == 0) {
        look.fill = isMarkedCode(pair.code) ? Fill::LightOrange : Fill::SkyBlue;
        return look;
    }
    look.whiteText = true;
    look.centred = true;
    if (pair.kind == CharKind::Name) {
        look.fill = Fill::Red;
        look.smallFont = look.text.size() == 3;
    } else {
        look.fill = Fill::Black;
    }
    return look;
}

quint64 ByteMonitor::cellKey(int row, int column) const {
    if (!hasHexCell(row, column))
        return 0;
    const Pair& pair = pairAt(row, column);
    // Bits 0-1 tell a code cell (1) from a character cell (2) and from an empty cell (0). The kind
    // takes bits 2-3, the code bits 8-15 (it never exceeds 255) and the character bits 16 and up,
    // so the fields never overlap.
    if (row % 2 == 0)
        return 1 | (quint64(pair.code) << 8);
    return 2 | (quint64(pair.kind) << 2) | (quint64(pair.code) << 8) |
           (quint64(pair.character) << 16);
}

int ByteMonitor::lastUsedColumn() const {
    for (int column = 0; column < kColumns; ++column) {
        // Only rows 0 and 2 are looked at; a character cell never exists without its code cell.
        if (!hasHexCell(0, column) && !hasHexCell(2, column))
            return column - 1;
    }
    return kColumns - 1;
}

bool ByteMonitor::scrollStep(ScrollDirection direction) {
    if (direction == ScrollDirection::TowardsStart && currentColumn_ > 0) {
        --currentColumn_;
        return true;
    }
    if (direction == ScrollDirection::TowardsEnd && currentColumn_ < lastUsedColumn()) {
        ++currentColumn_;
        return true;
    }
    return false;
}

QString ByteMonitor::copyText(const Selection& selection, CopyForm form) const {
    QString text;
    for (int row = selection.top; row <= selection.bottom; ++row) {
        for (int column = selection.left; column <= selection.right; ++column) {
            if (column > selection.left)
                text += u'\t';
            const QString cell = cellText(row, column);
            if (form == CopyForm::Hexadecimal)
                text += cell;
            else
                text += QString::number(platformStrToInt(u'$' + cell).value_or(0));
        }
        text += u"\r\n"_s;
    }
    return text;
}
