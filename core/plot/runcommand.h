#pragma once

#include <QByteArrayView>
#include <QString>

// Whether a line that goes to the module is the command RUN, which starts the program from the
// beginning: the module's own reading of a command, its first word of letters, is RUN in any
// letter case, with or without what follows ("RUN 100"), typed behind the prompt (">RUN",
// ">>run") or not. A program line ("10 RUN") is no command.
bool isRunCommand(const QString& line);

// Whether one of the lines in what went out is the command RUN.
bool sendsRunCommand(QByteArrayView bytes);
