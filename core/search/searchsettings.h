#pragma once

#include <QString>

// What the last confirmed search asked for. The window keeps it for the repeat keys; it lives
// as long as the program and is never written to the settings file.
struct SearchSettings {
    QString searchText;
    // Only a search opened for replacing changes it, so a plain search keeps the last replacement.
    QString replaceText;
    bool searchBackwards = false;
    bool matchCase = false;
    bool wholeWord = false;
    bool fromCaret = false;
    bool selectionOnly = false;
    bool useRegex = false;
};
