#include <cli/consoletransferhost.h>

#include <cli/clistreams.h>
#include <cli/consoletransferlistener.h>
#include <core/device/transfertexts.h>
#include <session/devicesession.h>

ConsoleTransferHost::ConsoleTransferHost(DeviceSession& session, ConsoleTransferListener& listener)
    : SessionTransferHost(session)
    , listener_(listener) {}

bool ConsoleTransferHost::takesLine(const QString& line) {
    if (awaitedEcho_) {
        if (!isEchoOf(line, *awaitedEcho_))
            return false;
        awaitedEcho_.reset();
    }
    return true;
}

// A module that answers late may still be answering an earlier request, or a run of the command
// before this one: nothing of that is the answer to this request.
bool ConsoleTransferHost::sendRequest(const QString& text) {
    session_.readAwayPending();
    awaitedEcho_.reset();
    if (!text.isEmpty())
        awaitedEcho_ = text;
    return sendString(text);
}

void ConsoleTransferHost::appendConsoleNote(const QString& text) {
    listener_.endProgressLine();
    CliStreams::out(text + u'\n');
}
