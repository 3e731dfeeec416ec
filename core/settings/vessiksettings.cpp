/*
 * Reads and writes VessikSettings through one table of rows. Each row names a section, a key, how
 * the value is stored and the member it fills. readSettings starts from the defaults and changes a
 * member only when its key exists and its text reads for the row's kind. writeSettings turns each
 * member back into text and writes every row through ProfileFile::writeString in table order. Each
 * kind expects its own member-pointer type in the row's variant, and std::get throws if a row
 * pairs them wrongly.
 */
#include <core/settings/vessiksettings.h>

#include <core/text/integertext.h>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

using S = VessikSettings;

// Recent-file rows hold no member pointer: the index picks the slot, so "File3" fills
// recentFiles[2].
constexpr SettingRow recentRow(const char16_t* key, int index) {
    return {u"FileList", key, SettingKind::RecentFile, {}, INT_MIN, INT_MAX, index};
}

// The order shapes a fresh file: a section first met here is appended at the end, so sections
// appear in the order of their first row, Comport, Form, Program and so on. A later key of an
// existing section goes after that section's last key. The array's count must match the rows,
// which now number fifty.
const std::array<SettingRow, 50> kTable{{
    {u"Comport", u"ComName", SettingKind::Text, &S::comName},
    {u"Form", u"Top", SettingKind::Integer, &S::top},
    {u"Form", u"Left", SettingKind::Integer, &S::left},
    {u"Program", u"Number", SettingKind::Text, &S::number},
    {u"Program", u"lastPath", SettingKind::Text, &S::lastPath},
    {u"Comport", u"baud", SettingKind::Text, &S::baud},
    {u"Editor", u"ShowSpecialChars", SettingKind::Truth, &S::showSpecialChars},
    // Only the four caret shapes exist; another number in an edited file is not a shape.
    {u"Editor", u"caretType", SettingKind::Integer, &S::caretType, 0, 3},
    // A timer of no interval would spin; such a value is treated as not a number.
    {u"Timer", u"Interval", SettingKind::Integer, &S::interval, 1, INT_MAX},
    {u"Timer", u"DevicePaced", SettingKind::Truth, &S::devicePaced},
    {u"Timer", u"VerifyAfterSend", SettingKind::Truth, &S::verifyAfterSend},
    {u"Editor", u"freeCursor", SettingKind::Truth, &S::freeCursor},
    {u"Editor", u"cmtCheck", SettingKind::Truth, &S::leaveCommentsOut},
    {u"Editor", u"Pirro1Highlight", SettingKind::AlwaysZero, {}},
    {u"Comport", u"DataBits", SettingKind::Text, &S::dataBits},
    {u"Comport", u"StopBits", SettingKind::Text, &S::stopBits},
    {u"Comport", u"Parity", SettingKind::Text, &S::parity},
    {u"Comport", u"AutoReconnect", SettingKind::Truth, &S::autoReconnect},
    {u"ComSend", u"CR", SettingKind::Truth, &S::cr},
    {u"ComSend", u"CRLF", SettingKind::Truth, &S::crlf},
    {u"ComSend", u"HEX", SettingKind::Truth, &S::hex},
    {u"ComSend", u"StringsInUtf8", SettingKind::Truth, &S::stringsInUtf8},
    {u"Color", u"Comment", SettingKind::Colour, &S::commentColour},
    {u"Color", u"Dalvo1Basic", SettingKind::Colour, &S::basicColour},
    {u"Color", u"Dalvo1Reserve", SettingKind::Colour, &S::reserveColour},
    {u"Color", u"String", SettingKind::Colour, &S::stringColour},
    {u"Color", u"Search", SettingKind::Colour, &S::searchColour},
    {u"ComRead", u"ErrorMessage", SettingKind::Truth, &S::errorMessage},
    {u"ComRead", u"ArrivalTimes", SettingKind::Truth, &S::arrivalTimes},
    {u"ComRead", u"ConsoleLines", SettingKind::Integer, &S::consoleLines, 100, 10'000'000},
    {u"Vessik2", u"AutoOff", SettingKind::Truth, &S::autoOff},
    {u"Helper", u"N58", SettingKind::Truth, &S::candidatesOnDoubleClick},
    {u"Helper", u"N61", SettingKind::Truth, &S::manualOnDoubleClick},
    {u"Graph", u"Left", SettingKind::Integer, &S::graphLeft},
    {u"Graph", u"Top", SettingKind::Integer, &S::graphTop},
    // A window has no negative size; an edited file's nonsense reads as never opened.
    {u"Graph", u"Width", SettingKind::Integer, &S::graphWidth, 0, 100000},
    {u"Graph", u"Height", SettingKind::Integer, &S::graphHeight, 0, 100000},
    {u"Graph", u"Axis", SettingKind::Integer, &S::graphAxis, 0, 1},
    {u"Graph", u"NewOnRun", SettingKind::Truth, &S::graphNewOnRun},
    {u"Simulator", u"Air", SettingKind::Text, &S::simulatorAir},
    recentRow(u"File1", 0),
    recentRow(u"File2", 1),
    recentRow(u"File3", 2),
    recentRow(u"File4", 3),
    recentRow(u"File5", 4),
    recentRow(u"File6", 5),
    recentRow(u"File7", 6),
    recentRow(u"File8", 7),
    recentRow(u"File9", 8),
    recentRow(u"File10", 9),
}};

// A rejected text or a number outside the row's range gives nothing, so the default stays.
// caretType "4" is outside 0 to 3 and keeps 0.
std::optional<int> readInteger(const QString& text, const SettingRow& row) {
    const auto value = platformStrToInt(text);
    if (!value || *value < row.minValue || *value > row.maxValue)
        return std::nullopt;
    return value;
}

} // namespace

std::span<const SettingRow> settingsTable() {
    return kTable;
}

// Only the position and the path come from the machine; each other member keeps its initializer.
VessikSettings defaultSettings(const StartDefaults& startDefaults) {
    VessikSettings settings;
    settings.top = startDefaults.top;
    settings.left = startDefaults.left;
    settings.lastPath = startDefaults.lastPath;
    return settings;
}

VessikSettings readSettings(const ProfileFile& profile, const StartDefaults& startDefaults) {
    // Starting from the defaults is what lets a missing or unreadable key leave its default in
    // place.
    VessikSettings settings = defaultSettings(startDefaults);
    for (const SettingRow& row : kTable) {
        const auto text =
            profile.value(QString::fromUtf16(row.section), QString::fromUtf16(row.key));
        if (!text)
            continue;
        switch (row.kind) {
        case SettingKind::Text:
            // Text is taken unchecked, so "Number=" empties the default "100".
            settings.*std::get<QString S::*>(row.field) = *text;
            break;
        case SettingKind::Integer:
            if (const auto value = readInteger(*text, row))
                settings.*std::get<int S::*>(row.field) = *value;
            break;
        case SettingKind::Truth:
            // Truth rows keep the full int range, so "1" or "-3" reads as true and "0" as false.
            if (const auto value = readInteger(*text, row))
                settings.*std::get<bool S::*>(row.field) = *value != 0;
            break;
        case SettingKind::Colour:
            // Text that colourFromText cannot read keeps the default colour.
            if (const auto value = colourFromText(*text))
                settings.*std::get<ColourValue S::*>(row.field) = *value;
            break;
        // The key's value is never read.
        case SettingKind::AlwaysZero:
            break;
        case SettingKind::RecentFile:
            // recentIndex runs from 0 to 9 through recentRow, within the ten slots.
            settings.recentFiles[size_t(row.recentIndex)] = *text;
            break;
        }
    }
    return settings;
}

// Every row is written on each save, defaults included. Other sections and unknown keys in the
// profile stay as they are.
void writeSettings(ProfileFile& profile, const VessikSettings& settings) {
    for (const SettingRow& row : kTable) {
        QString text;
        switch (row.kind) {
        case SettingKind::Text:
            text = settings.*std::get<QString S::*>(row.field);
            break;
        case SettingKind::Integer:
            text = QString::number(settings.*std::get<int S::*>(row.field));
            break;
        case SettingKind::Truth:
            // Truths go out as "1" and "0", which readInteger reads back.
            text = settings.*std::get<bool S::*>(row.field) ? u"1"_s : u"0"_s;
            break;
        case SettingKind::Colour:
            text = colourToText(settings.*std::get<ColourValue S::*>(row.field));
            break;
        case SettingKind::AlwaysZero:
            // This key is always written as "0", whatever the file held.
            text = u"0"_s;
            break;
        case SettingKind::RecentFile:
            // An empty slot is still written, as "File4=" for instance, so the key stays in the
            // file.
            text = settings.recentFiles[size_t(row.recentIndex)];
            break;
        }
        profile.writeString(QString::fromUtf16(row.section), QString::fromUtf16(row.key), text);
    }
}
