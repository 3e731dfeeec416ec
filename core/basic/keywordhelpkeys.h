#pragma once

#include <QtCore/qnamespace.h>

#include <optional>

// Where a key that may ask for keyword help was pressed. The editor has two steps: its key-down
// handler sees the key first, its character handler sees what key-down left.
enum class KeywordKeyPlace { EditorKeyDown, EditorCharacter, MainWindow, PortList, Console };

// The two kinds of keyword help: the manual look-up in the viewer, or the candidates popup.
enum class KeywordHelp { Viewer, Candidates };

// Which help a key asks for where it was pressed; nothing when it asks for none there, and the
// key goes on to the control's other handling. A key that asks for help is consumed. Whatever
// control has the focus, the help works on the word at the editor's caret.
std::optional<KeywordHelp> keywordHelpForKey(KeywordKeyPlace place, int key,
                                             Qt::KeyboardModifiers modifiers);
