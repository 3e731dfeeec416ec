#pragma once

#include <QByteArray>
#include <QString>

// Standard output and standard error as the command line writes them: text in UTF-8, each write
// handed on at once, so a script reading line by line sees every line as it is made.
namespace CliStreams {

void out(const QString& text);
void outBytes(const QByteArray& bytes);
void err(const QString& text);
// A message of the program's own on standard error: the program's name, the text, a newline.
void complain(const QString& text);

bool errIsTerminal();

// While the terminal is raw it does not turn a newline into a line start: every newline written
// to either stream becomes CR LF.
void setRawTerminal(bool raw);

} // namespace CliStreams
