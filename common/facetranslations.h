#pragma once

#include <core/settings/facelanguage.h>

// The face a program starts in: the user's choice from the settings file when there is one, else
// what the system's locale variables ask for.
FaceLanguage startingFace(const QString& settingValue);

// The choice kept in the workbench's settings file, read by the viewer, which keeps no settings of
// its own: the file beside the programs, else the one in the workbench's configuration folder.
// Empty when neither holds one.
QString workbenchFaceChoice();

// Puts the windows' texts and the toolkit's own (standard buttons, file dialogs) into the face.
// Called before any window is built: texts already shown do not change.
void installFace(FaceLanguage face);
// The face installed last; Japanese until one is.
FaceLanguage installedFace();
