/*
 * Adds an amount to array subscripts inside a selection by cutting it at every "]" and rewriting
 * each piece's tail. shiftSubscripts walks the pieces and puts each "]" back after its piece.
 * appendShifted decides whether the text after a piece's last "[" is a subscript of the chosen
 * array, with namesArray checking the name before that bracket. A piece that does not qualify is
 * copied unchanged.
 */
#include <core/basic/subscriptshift.h>

#include <core/text/integertext.h>
#include <core/text/textrules.h>

#include <QCoreApplication>
#include <QStringView>

using namespace Qt::Literals::StringLiterals;

namespace {

// The caller ensures bracket >= 1. For I2cd only the four characters right before the bracket are
// compared, in upper case, so "i2cd[" matches.
bool namesArray(QStringView piece, qsizetype bracket, SubscriptArray array) {
    if (array == SubscriptArray::At)
        return piece[bracket - 1] == u'@';
    return bracket >= 4 && upperAscii(piece.sliced(bracket - 4, 4).toString()) == u"I2CD"_s;
}

void appendShifted(QStringView piece, SubscriptArray array, int amount, QString& out) {
    const qsizetype bracket = piece.lastIndexOf(u'[');
    // No "[", a "[" at the piece's start, or nothing after it: the piece is copied as it stands.
    if (bracket <= 0 || bracket + 1 >= piece.size() || !namesArray(piece, bracket, array)) {
        out += piece;
        return;
    }
    const std::optional<int> subscript =
        readInteger(piece.sliced(bracket + 1), IntegerForms::DecimalOrDollarHex);
    if (!subscript) {
        out += piece;
        return;
    }
    // The piece ends where a "]" was cut, so everything after "[" is the subscript. For example,
    // "@[12" with amount 5 becomes "@[17".
    out += piece.first(bracket + 1);
    // The sum is taken in 64 bits, so 2147483647 + 1 is written as 2147483648.
    out += QString::number(qint64(*subscript) + amount);
}

} // namespace

QString subscriptShiftNeedsSelectionMessage() {
    return QCoreApplication::translate("SubscriptShift", "対象範囲が選択されていません. ");
}

std::optional<QString> shiftSubscripts(const QString& selection,
                                       const SubscriptShiftChoice& choice) {
    // Text that does not read as an integer counts as 0, and the selection is then left alone.
    const int amount = platformStrToInt(choice.amountText).value_or(0);
    if (amount == 0)
        return std::nullopt;
    QString out;
    // An eighth of extra room covers subscripts that gain digits.
    out.reserve(selection.size() + selection.size() / 8);
    qsizetype start = 0;
    while (true) {
        const qsizetype close = selection.indexOf(u']', start);
        const qsizetype end = close < 0 ? selection.size() : close;
        appendShifted(QStringView(selection).sliced(start, end - start), choice.array, amount, out);
        // The last piece has no "]" after it, so none is appended.
        if (close < 0)
            return out;
        out += u']';
        start = close + 1;
    }
}
