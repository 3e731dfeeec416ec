#pragma once

#include <QString>

#include <optional>

// The choices of the program file dialogs' filter list, numbered as the dialogs count them.
enum class ProgramFilter { Bas = 1, Txt = 2, All = 3 };

// A file name chosen without an extension, with the given one (".png") added; a name with an
// extension of its own is kept.
QString withExtension(const QString& chosen, const QString& extension);

// The name a program is saved under: a name chosen without an extension gets ".bas" under the
// "*.bas" choice and ".txt" under the others; a name with an extension of its own is kept.
QString savedFileName(const QString& chosen, ProgramFilter filter);

// What the save dialog starts with when the window title names a ".bas" or ".txt" file, in any
// letter case: that file's folder (no trailing separator), its name and the matching choice.
struct SaveProposal {
    QString folder;
    QString fileName;
    ProgramFilter filter = ProgramFilter::Bas;

    friend bool operator==(const SaveProposal&, const SaveProposal&) = default;
};

// Nothing for any other title, the application title among them: the dialog then starts in the
// last folder and keeps the name it last had.
std::optional<SaveProposal> saveProposal(const QString& title);
