#pragma once

#include <QString>
#include <QStringList>

// "コード整形（インデント調整のみ）": the program re-indented by its block structure, one tab per
// open block. Nothing inside a line changes: no letter case, no spacing, no joining or splitting.

// The question asked before formatting, its two lines separated by a single CR. Only Yes goes
// on; the formatter is not offered at all when the editor holds no lines.
QString indentQuestionText();

// The program's lines formatted: line numbers removed as "行番号削除" does (and never put back),
// then each line trimmed of blanks and control characters and given one tab per level.
//
// The block words are looked for in the trimmed line with ASCII letters upper-cased. "Begins
// with" compares only the leading letters (FORM is a FOR line, DOUT a DO line) and "contains"
// looks into string literals and comments too. The first rule that fits decides:
// - IF without ENDIF, FOR without NEXT, DO or WHILE without LOOP, or a label beginning with "_":
//   written at the level, then the level goes one up;
// - ELSE without ENDIF (ELSEIF too): written one level out, the level stays;
// - ELSE with ENDIF: written one level out and the level goes one down;
// - ENDIF, NEXT, LOOP or RETURN at the start: the level goes one down and the line is written
//   at it;
// - anything else, empty lines and comments included: written at the level.
// The level has no floor: surplus closing lines take it below zero, and a line at zero or below
// gets no tab.
QStringList formatIndentation(const QStringList& lines);
