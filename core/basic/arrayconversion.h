#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// "＠[0..255] 配列データに変換": a table of numbers in the editor becomes assignment lines for the
// module's array "@", one element per line, "@[0] = 123". Each number is multiplied by the scale
// and rounded half away from zero. Packed, two numbers share one element as its low and high
// 16 bits, "@[0] = $FFFF0001", pairs running on across line ends. The array has 256 elements.

// What the user chose in the dialog.
struct ArrayConversionChoice {
    QString scaleText = QStringLiteral("100"); // read in the user's locale; no number reads as 0
    bool packed = false;

    friend bool operator==(const ArrayConversionChoice&, const ArrayConversionChoice&) = default;
};

struct ArrayConversionResult {
    // The editor's whole new text, the element lines joined by line breaks without one after the
    // last; nothing when the editor keeps its text.
    std::optional<QString> text;
    // To be shown one after another in this order, before the text is put in.
    QStringList messages;
};

// The conversion of the editor's whole text (lines broken by LF, CR LF or CR); numbers are read in
// the given locale. A scale of 0 converts nothing and says nothing. A field that is not a number,
// or whose rounded value does not fit an element (32 bits; packed halves are cut to 16 bits
// without a word), stops everything with a message and no text. Beyond 256 elements the plain
// conversion stops without text; the packed one keeps the first 256 elements.
ArrayConversionResult convertToArrayData(const QString& text, const ArrayConversionChoice& choice,
                                         const QLocale& locale);
