#include <session/sessiontransferhost.h>

#include <session/devicesession.h>

bool SessionTransferHost::isOpen() const {
    return session_.isOpen();
}

bool SessionTransferHost::testMode() const {
    return session_.testMode();
}

LineEndChoice SessionTransferHost::lineEnd() const {
    return session_.lineEnd();
}

LinkFlags& SessionTransferHost::flags() {
    return session_.flags();
}

bool SessionTransferHost::sendString(const QString& text) {
    return session_.sendString(text);
}

void SessionTransferHost::clearReceived() {
    session_.clearReceived();
}

bool SessionTransferHost::sendRawBytes(const QByteArray& bytes) {
    return session_.sendRaw(bytes);
}

void SessionTransferHost::showSentInGrid(const QString& text) {
    session_.showUtf8SentInGrid(text);
}

void SessionTransferHost::clearGrid() {
    session_.clearGridCells();
}
