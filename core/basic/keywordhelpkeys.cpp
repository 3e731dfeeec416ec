#include <core/basic/keywordhelpkeys.h>

std::optional<KeywordHelp> keywordHelpForKey(KeywordKeyPlace place, int key,
                                             Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool ctrlShiftSpace =
        key == Qt::Key_Space && ctrl && modifiers.testFlag(Qt::ShiftModifier);
    // F1 and F2 mean the same with any modifier held.
    if (place != KeywordKeyPlace::EditorCharacter) {
        if (key == Qt::Key_F1)
            return KeywordHelp::Viewer;
        if (key == Qt::Key_F2)
            return KeywordHelp::Candidates;
    }
    switch (place) {
    case KeywordKeyPlace::EditorKeyDown:
        // In the editor this chord is the look-up; a plain Ctrl+Space reaches the character step.
        if (ctrlShiftSpace)
            return KeywordHelp::Viewer;
        break;
    case KeywordKeyPlace::EditorCharacter:
        // The space typed with Ctrl held is dropped, never part of the program.
        if (key == Qt::Key_Space && ctrl)
            return KeywordHelp::Candidates;
        break;
    case KeywordKeyPlace::MainWindow:
    case KeywordKeyPlace::PortList:
        if (ctrlShiftSpace)
            return KeywordHelp::Candidates;
        break;
    case KeywordKeyPlace::Console:
        break;
    }
    return std::nullopt;
}
