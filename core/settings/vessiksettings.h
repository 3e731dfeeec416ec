#pragma once

#include <core/settings/colournotation.h>
#include <core/settings/profilefile.h>

#include <QString>

#include <array>
#include <climits>
#include <span>
#include <variant>

// Everything Vessik carries from one run to the next. Fields hold the values as the window uses
// them; the table below says how each is stored.
struct VessikSettings {
    QString comName;
    int top = 0;
    int left = 0;
    QString number = QStringLiteral("100");
    QString lastPath;
    QString baud = QStringLiteral("115200");
    bool showSpecialChars = false;
    int caretType = 0;
    int interval = 50;
    // A program line goes out when the module's prompt for it has come, not at the next tick.
    bool devicePaced = false;
    // After a transfer the program is listed back from the module and compared.
    bool verifyAfterSend = false;
    // "文字列を UTF-8 で送る": every program line goes in UTF-8.
    bool stringsInUtf8 = false;
    bool freeCursor = false;
    // "コメントを送信しない".
    bool leaveCommentsOut = false;
    QString dataBits = QStringLiteral("8");
    QString stopBits = QStringLiteral("1");
    QString parity = QStringLiteral("None");
    // After a lost connection the same port is opened again, with the same settings, once it is
    // back.
    bool autoReconnect = false;
    bool cr = false;
    bool crlf = true;
    bool hex = false;
    ColourValue commentColour = 0xC0C0C0; // clSilver
    ColourValue basicColour = 0xFFFF00;   // clAqua
    ColourValue reserveColour = 0x0086B0F0;
    ColourValue stringColour = 0x00FF00; // clLime
    ColourValue searchColour = 0x000080FF;
    bool errorMessage = true;
    // The console shows when each line came, in a margin beside it.
    bool arrivalTimes = false;
    // The lines the console holds before the oldest go to the session file.
    int consoleLines = 100'000;
    bool autoOff = true;
    // "ダブルクリックで入力候補を表示" and "ダブルクリックでマニュアル検索を表示".
    bool candidatesOnDoubleClick = false;
    bool manualOnDoubleClick = false;
    // The values of the keys File1 to File10, empty where a key is empty or missing.
    std::array<QString, 10> recentFiles;
    // The plot window's frame as the user left it; no width until it has been opened.
    int graphLeft = 0;
    int graphTop = 0;
    int graphWidth = 0;
    int graphHeight = 0;
    // What the plot's x axis counts: 0 seconds, 1 lines.
    int graphAxis = 0;
    // "RUN で新しく開始": a RUN that goes to the module starts the plot anew.
    bool graphNewOnRun = true;
    // The air the simulated module shares with the user's other simulated modules; empty, one
    // of its own.
    QString simulatorAir;
};

// The defaults that depend on the machine: the centred window position and the program's folder.
struct StartDefaults {
    int top = 0;
    int left = 0;
    QString lastPath;
};

enum class SettingKind { Text, Integer, Truth, Colour, AlwaysZero, RecentFile };

struct SettingRow {
    using Field = std::variant<std::monostate, QString VessikSettings::*, int VessikSettings::*,
                               bool VessikSettings::*, ColourValue VessikSettings::*>;

    const char16_t* section;
    const char16_t* key;
    SettingKind kind;
    Field field;
    // Integers outside this range read as the default.
    int minValue = INT_MIN;
    int maxValue = INT_MAX;
    int recentIndex = -1; // File1 is 0
};

// Every key of the settings file, in the order in which it is written.
std::span<const SettingRow> settingsTable();

VessikSettings defaultSettings(const StartDefaults& startDefaults);

// A missing key, or a value its kind cannot read, gives the key's default.
VessikSettings readSettings(const ProfileFile& profile, const StartDefaults& startDefaults);

void writeSettings(ProfileFile& profile, const VessikSettings& settings);
