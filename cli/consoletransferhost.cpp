/*
 * Closes any open progress bar first, then writes the note to standard output.
 */
#include <cli/consoletransferhost.h>

#include <cli/clistreams.h>
#include <cli/consoletransferlistener.h>

void ConsoleTransferHost::appendConsoleNote(const QString& text) {
    listener_.endProgressLine();
    CliStreams::out(text + u'\n');
}
