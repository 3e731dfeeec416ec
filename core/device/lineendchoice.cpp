/*
 * Keeps the two line-end boxes exclusive: switching one on clears the other, and switching one off
 * changes nothing.
 */
#include <core/device/lineendchoice.h>

LineEndChoice afterLineEndBoxChange(LineEndChoice choice, LineEndBox changed) {
    if (changed == LineEndBox::Cr && choice.cr)
        choice.crlf = false;
    if (changed == LineEndBox::CrLf && choice.crlf)
        choice.cr = false;
    return choice;
}
