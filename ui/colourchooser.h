#pragma once

#include <core/settings/colournotation.h>

#include <optional>

class QWidget;

// The system's colour choice, behind an interface so tests can pick colours from a script
// instead of blocking on a modal box.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;

    // The colour the user confirmed, nothing when the choice was cancelled.
    virtual std::optional<ColourValue> chooseColour(QWidget* owner, ColourValue initial) = 0;
};

// The modal system colour dialog.
ColourChooser& systemColourChooser();
