#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The module's BASIC is line-numbered: "行番号追加" numbers every line of the program and
// "行番号削除" takes the numbers away again, always over the whole program. Program transfer asks
// hasLineNumbers before sending and the indentation formatter strips numbers first.
//
// A line number is the run of ASCII digits at the very start of a line, with at most one space
// after it that belongs to it. The lines are the editor's lines as splitTextLines gives them: an
// empty editor has none.

// The step between two numbers "行番号追加" gives.
inline constexpr int kLineNumberStep = 10;

// The first number when the number box does not hold an integer.
inline constexpr int kDefaultFirstLineNumber = 100;

// Whether at least one line begins, as stored and not trimmed, with a digit 1 to 9. A line that
// begins with "0" or with a blank does not count.
bool hasLineNumbers(const QStringList& lines);

// "行番号削除" (SpeedButton6Click): every line that is not a comment line (one whose trimmed text
// begins with an apostrophe) loses its leading digits and one space right after them. A line
// without digits that begins with a space still loses that space; a tab after the digits stays.
QStringList removeLineNumbers(const QStringList& lines);

// The first number of "行番号追加" from the text of the number box (Edit1): the decimal integer
// it holds, or kDefaultFirstLineNumber when it holds none ("$10" and "0x10" included).
int firstLineNumber(const QString& numberBoxText);

// "行番号追加" (SpeedButton5Click): the numbers are removed first; when the program still has
// line numbers after that (a line such as "10 20 X"), it stops there and the result is the
// program as the removal left it. Otherwise every line, empty lines and comments included,
// becomes its number, one space and the line as it was, counting up by kLineNumberStep from
// firstNumber. No message either way.
QStringList addLineNumbers(const QStringList& lines, int firstNumber);

// A program line as the module reads it: the value of its leading ASCII digits and the text after
// them with blanks (spaces, tabs) skipped, so "0120\tPRINT" is line 120 holding "PRINT". A run of
// digits longer than any line number saturates instead of overflowing.
struct NumberedText {
    qint64 number;
    QStringView text;
};

// Nothing for a line that does not begin with an ASCII digit.
std::optional<NumberedText> splitLineNumber(QStringView line);

// The value of a run of ASCII digits, saturating as splitLineNumber does.
qint64 digitsValue(QStringView digits);

// The editor line (from 0) that holds the program line with this number, as the module would keep
// it: the last of lines with the same number. Nothing when no line has it.
std::optional<int> editorLineOfNumber(const QStringList& lines, qint64 number);
