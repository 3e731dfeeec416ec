#pragma once

#include <core/settings/facelanguage.h>

// The face a program starts in: the user's choice from the settings file when there is one, else
// what the system's locale variables ask for.
FaceLanguage startingFace(const QString& settingValue);

// Puts the windows' texts and the toolkit's own (standard buttons, file dialogs) into the face.
// Called before any window is built: texts already shown do not change.
void installFace(FaceLanguage face);
