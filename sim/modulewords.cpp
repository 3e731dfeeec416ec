/*
 * Looks up the module's statements and functions by exact name in two fixed tables, each entry
 * giving its word, argument count and whether the first argument is an array element; a name is
 * found only in its own table.
 */
#include <sim/modulewords.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr ModuleWordForm kStatements[] = {
    {"OUTP", ModuleWord::Outp, 2},     {"PWM", ModuleWord::Pwm, 3},
    {"TXD", ModuleWord::Txd, 2, true}, {"CH", ModuleWord::Ch, 1},
    {"SF", ModuleWord::Sf, 1},         {"BW", ModuleWord::Bw, 1},
    {"SLEEP", ModuleWord::Sleep, 1},   {"DELAY", ModuleWord::Delay, 1},
};

constexpr ModuleWordForm kFunctions[] = {
    {"INKEY", ModuleWord::Inkey, 0}, {"RXD", ModuleWord::Rxd, 2, true},
    {"RSSI", ModuleWord::Rssi, 0},   {"INP", ModuleWord::Inp, 1},
    {"ADC", ModuleWord::Adc, 1},     {"SN", ModuleWord::Sn, 0},
    {"VER", ModuleWord::Ver, 0},
};

template <std::size_t N>
const ModuleWordForm* find(const ModuleWordForm (&forms)[N], QByteArrayView word) {
    const auto it = std::find_if(std::begin(forms), std::end(forms),
                                 [word](const ModuleWordForm& form) { return word == form.name; });
    // The match is exact and case-sensitive, so callers pass the word already in upper case; the
    // pointer returned is into a static table that lives for the whole program.
    return it == std::end(forms) ? nullptr : it;
}

} // namespace

const ModuleWordForm* moduleStatement(QByteArrayView upperWord) {
    return find(kStatements, upperWord);
}

const ModuleWordForm* moduleFunction(QByteArrayView upperWord) {
    return find(kFunctions, upperWord);
}
