/*
 * Forwards each link-side call of a transfer host to the device session it was built with, one
 * call each, so the host keeps no state of its own; the flags it hands out are the session's own,
 * returned by reference.
 */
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

const LinkFlags& SessionTransferHost::flags() const {
    return session_.flags();
}

void SessionTransferHost::beginListing() {
    session_.beginListing();
}

void SessionTransferHost::endListing() {
    session_.endListing();
}

void SessionTransferHost::beginTransfer() {
    session_.beginTransfer();
}

void SessionTransferHost::beginSendingLines() {
    session_.beginSendingLines();
}

void SessionTransferHost::clearFlags() {
    session_.clearFlags();
}

bool SessionTransferHost::sendString(const QString& text) {
    return session_.sendString(text);
}

// Maps to settleWaiting: what the module sent before a request is handled now, except while a
// block is being handled.
void SessionTransferHost::settleInput() {
    session_.settleWaiting();
}

void SessionTransferHost::clearReceived() {
    session_.clearReceived();
}

bool SessionTransferHost::sendRawBytes(const QByteArray& bytes) {
    return session_.sendRaw(bytes);
}

// Always the UTF-8 form, which shows the bytes in the grid whatever the flags say.
void SessionTransferHost::showSentInGrid(const QString& text) {
    session_.showUtf8SentInGrid(text);
}

void SessionTransferHost::clearGrid() {
    session_.clearGridCells();
}
