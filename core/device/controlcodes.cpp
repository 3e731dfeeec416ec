/*
 * Maps control codes to their short names through one table of kControlCodeNameCount entries.
 */
#include <core/device/controlcodes.h>

#include <array>

namespace {

// Entries 0 to 31 follow the codes, and entry 32, kDelEntry, is "DEL".
constexpr std::array<const char16_t*, kControlCodeNameCount> kNames{
    u"NUL", u"SOH", u"STX", u"ETX", u"EOT", u"ENQ", u"ACK", u"BEL", u"BS",  u"HT",  u"LF",
    u"VT",  u"FF",  u"CR",  u"SO",  u"SI",  u"DLE", u"DC1", u"DC2", u"DC3", u"DC4", u"NAK",
    u"SYN", u"ETB", u"CAN", u"EM",  u"SUB", u"ESC", u"FS",  u"GS",  u"RS",  u"US",  u"DEL",
};

} // namespace

QString controlCodeName(int entry) {
    if (entry < 0 || entry >= kControlCodeNameCount)
        return {};
    return QString::fromUtf16(kNames[size_t(entry)]);
}

QString markedCodeName(int code) {
    if (code == kDelCode)
        return controlCodeName(kDelEntry);
    if (code >= 0 && code < 32)
        return controlCodeName(code);
    return {};
}
