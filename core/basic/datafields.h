#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// How the lines of a table of values are cut into fields. One tab anywhere in the text makes it a
// table copied from a spreadsheet, and then every line is cut at tabs alone; otherwise commas and
// blanks cut the lines.
enum class FieldSeparator { Comma, Tab };

FieldSeparator fieldSeparatorFor(QStringView text);

// The fields of one line, appended in order.
// Comma: blanks and control characters around a field are skipped; a field ends at a comma or a
// blank; a comma that is the line's last character, or two commas with nothing but blanks
// between, give an empty field.
// Tab: every tab ends a field, blanks belong to the fields, a tab at the end gives an empty last
// field.
// Either way a field that opens with a double quote runs to the closing one, a doubled quote
// standing for one quote inside; what follows the closing quote before the next separator is a
// field of its own. An empty line gives no field at all.
void appendDataFields(QStringView line, FieldSeparator separator, QStringList& fields);
