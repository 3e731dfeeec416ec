#pragma once

#include <core/basic/keywordlist.h>

#include <QStringList>
#include <QStringView>

// The words of the module's BASIC, defined once: the 18 reserved words that steer the program
// (reservedList) and the device words: statements, functions and constants (keywordList). The
// module reads any of them at the start of a statement, in any letter case.

// The reserved words in their fixed order, as the keyword candidates show them ("If", "ElseIf").
const QStringList& reservedList();

enum class BasicWordKind { None, Reserved, Device };

// What word is to the module, letter case ignored: a reserved word, a device word or neither.
BasicWordKind basicWordKind(QStringView word);

// Whether the module knows word as one of its own, letter case ignored.
inline bool isBasicKeyword(QStringView word) {
    return basicWordKind(word) != BasicWordKind::None;
}

// The length of the longest word, so a reader looking for a word at some place knows how far
// ahead to look.
qsizetype longestBasicKeyword();
