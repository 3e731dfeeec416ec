#pragma once

#include <QStringList>

// "使用変数を表示": the one-character names that stand right before an "=" anywhere in the
// program (A to Z, "^" and "."), so the user sees which of the module's variables are taken.
//
// Every "=" of a line is looked at in turn, so assignments, FOR statements and IF comparisons
// all count. Letter case is ignored and an apostrophe cuts the line, even one inside a string
// literal. A name counts when it is the whole text before the "=" (blanks around it aside) or
// stands after a space or a tab; "AB=1", "@[0]=1", "A<=B" and "A>=B" name nothing.

// The lines for the console: none when no name is found, otherwise the one line "使用変数 = "
// followed by the names joined with ", ", each name once, "." and "^" first, then the letters in
// alphabetical order.
QStringList usedVariableLines(const QStringList& lines);
