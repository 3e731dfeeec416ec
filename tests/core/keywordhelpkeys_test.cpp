/*
 * Tests keywordHelpForKey. It maps a place in the window, a Qt key code and the modifiers held to
 * the help that is asked for: the keyword viewer, the candidates popup, or nothing, in which case
 * the key goes on to the control. All cases sit in one table that a single loop checks.
 */
#include <core/basic/keywordhelpkeys.h>

#include <gtest/gtest.h>

namespace {

using enum KeywordKeyPlace;
// Short names keep each table row on one line.
constexpr auto kViewer = KeywordHelp::Viewer;
constexpr auto kPopup = KeywordHelp::Candidates;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// One row holds where the key was pressed, the key, the modifiers held and the expected help.
// nullopt means no help is asked for.
struct KeyCase {
    KeywordKeyPlace place;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<KeywordHelp> help;
};

// Every place and key that asks for help, and the near misses that must go on to the control.
const KeyCase kCases[] = {
    {EditorKeyDown, Qt::Key_F1, kNone, kViewer},
    {EditorKeyDown, Qt::Key_F1, Qt::ShiftModifier, kViewer},
    {EditorKeyDown, Qt::Key_F2, kNone, kPopup},
    {EditorKeyDown, Qt::Key_Space, kCtrlShift, kViewer},
    {EditorKeyDown, Qt::Key_Space, kCtrl, std::nullopt},
    {EditorKeyDown, Qt::Key_Space, kNone, std::nullopt},
    {EditorKeyDown, Qt::Key_F3, kNone, std::nullopt},
    {EditorCharacter, Qt::Key_Space, kCtrl, kPopup},
    {EditorCharacter, Qt::Key_Space, kNone, std::nullopt},
    {EditorCharacter, Qt::Key_A, kCtrl, std::nullopt},
    {EditorCharacter, Qt::Key_F1, kNone, std::nullopt},
    {MainWindow, Qt::Key_F1, kNone, kViewer},
    {MainWindow, Qt::Key_F2, kNone, kPopup},
    {MainWindow, Qt::Key_Space, kCtrlShift, kPopup},
    {MainWindow, Qt::Key_Space, kCtrl, std::nullopt},
    {PortList, Qt::Key_F1, kNone, kViewer},
    {PortList, Qt::Key_F2, kNone, kPopup},
    {PortList, Qt::Key_Space, kCtrlShift, kPopup},
    {PortList, Qt::Key_Down, kNone, std::nullopt},
    {Console, Qt::Key_F1, kNone, kViewer},
    {Console, Qt::Key_F2, kCtrl, kPopup},
    {Console, Qt::Key_Space, kCtrlShift, std::nullopt},
    {Console, Qt::Key_Return, kNone, std::nullopt},
};

// The same Ctrl+Shift+Space asks for the viewer in the editor, the popup in the main window and
// port list, and nothing in the console. In the editor, Ctrl+Space brings up the popup only as a
// character.
TEST(KeywordHelpKeys, EachPlaceAsksForItsHelp) {
    // A failing row prints its place as a number and its key in hex.
    for (const KeyCase& c : kCases)
        EXPECT_EQ(keywordHelpForKey(c.place, c.key, c.modifiers), c.help)
            << "place " << int(c.place) << " key " << std::hex << c.key << " modifiers "
            << c.modifiers.toInt();
}

} // namespace
