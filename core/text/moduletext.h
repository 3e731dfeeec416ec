#pragma once

#include <QByteArrayView>
#include <QString>

// What the module sends back is what it was sent: program lines the workbench wrote in the code
// page, or in UTF-8 when they carry a comment, strings the user's program prints, and its own
// ASCII. These turn its bytes into the characters they were written as.

// UTF-8 where the bytes are valid UTF-8; otherwise the code page programs are sent in, where they
// are valid there; otherwise one character per byte (0x80-0xFF as U+0080-U+00FF), so nothing the
// module said is lost from view.
QString moduleText(QByteArrayView bytes);

// A received line as the console shows it. The part from the first apostrophe on is a BASIC
// comment, which the module keeps as it was sent: in UTF-8 from the editor, in the code page when
// typed at the console. It is decoded as UTF-8, or in the code page where it is valid there and
// not UTF-8 (a character cut short at its end still counts as UTF-8), without the blanks and
// control characters at its end; faults show as U+FFFD. The part before it, or the whole line when
// there is no apostrophe, is moduleText.
QString moduleLineText(QByteArrayView line);
