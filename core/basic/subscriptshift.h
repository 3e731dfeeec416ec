#pragma once

#include <QString>

#include <optional>

// "選択範囲の配列データの添字を加減算": a whole number added to the subscripts of one array's
// elements inside the editor's selection, "@[12]" or "I2CD[3]", so a block of element lines can
// be moved within the array. Everything else in the selection stays as it is.

enum class SubscriptArray {
    At,   // "@ [ ] "
    I2cd, // "I2cD [ ]", in any letter case
};

// What the user chose in the dialog: the amount as typed (no integer reads as 0) and the array
// of the button that closed it.
struct SubscriptShiftChoice {
    QString amountText = QStringLiteral("0");
    SubscriptArray array = SubscriptArray::At;

    friend bool operator==(const SubscriptShiftChoice&, const SubscriptShiftChoice&) = default;
};

// Shown instead of the dialog when nothing is selected.
QString subscriptShiftNeedsSelectionMessage();

// The selection afterwards, nothing when the amount is 0. The selection is cut at every "]"; in
// each piece the text after its last "[" is the subscript when the "[" follows the array's name
// and something follows it. A subscript that reads as a 32-bit integer (leading blanks, a sign,
// decimal digits or hexadecimal ones after "$", as the module writes them) is replaced by the sum
// in decimal, without any bound; anything else, "0x10", an expression or digits followed by a
// blank, is left as it was.
// Double quotes are ordinary characters.
std::optional<QString> shiftSubscripts(const QString& selection,
                                       const SubscriptShiftChoice& choice);
