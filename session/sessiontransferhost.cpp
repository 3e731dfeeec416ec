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

int SessionTransferHost::cmdMode() const {
    return session_.cmdMode();
}

void SessionTransferHost::setCmdMode(int mode) {
    session_.setCmdMode(mode);
}

void SessionTransferHost::sendString(const QString& text) {
    session_.sendString(text);
}

void SessionTransferHost::clearReceived() {
    session_.clearReceived();
}

void SessionTransferHost::sendRawBytes(const QByteArray& bytes) {
    session_.sendRaw(bytes);
}

void SessionTransferHost::showSentInGrid(const QString& text) {
    session_.showUtf8SentInGrid(text);
}

void SessionTransferHost::clearGrid() {
    session_.clearGridCells();
}
