#pragma once

#include <QString>

#include <optional>

// The language the windows speak. Japanese is the programs' own; English is a translation of it.
enum class FaceLanguage { Japanese, English };

// The face the system's locale asks for, read as the C library does: LC_ALL when set, else
// LC_MESSAGES, else LANG. Only a language we have and that is not Japanese changes the face, so
// "C", "POSIX" and the languages we lack give Japanese.
FaceLanguage faceOfLocale(const QString& lcAll, const QString& lcMessages, const QString& lang);

// The choice the user made in the help menu, as the settings file stores it: "ja" or "en".
// Anything else, empty included, is no choice and leaves the face to the locale.
std::optional<FaceLanguage> faceOfSetting(const QString& value);
QString settingOfFace(FaceLanguage face);

// What the box says once another face is chosen. In both languages, never translated: it must be
// read by someone who just chose the face they can read.
QString faceChangeNote();

// Where the choice is kept: a section of its own, so each program can write it without the other's
// settings and the workbench's full save keeps it.
inline constexpr char kFaceSection[] = "Face";
inline constexpr char kFaceKey[] = "Language";
