#pragma once

#include <core/device/transferhost.h>

class DeviceSession;

// The link half of a transfer host, the same for every front end: the dialogues with the module
// reach the port and the flags through the device session. A window or the command line adds
// the editor, the console's notes and the timer.
class SessionTransferHost : public TransferHost {
public:
    bool isOpen() const override;
    bool testMode() const override;
    LineEndChoice lineEnd() const override;
    const LinkFlags& flags() const override;
    void beginListing() override;
    void endListing() override;
    void beginTransfer() override;
    void beginSendingLines() override;
    void clearFlags() override;
    bool sendString(const QString& text) override;
    void settleInput() override;
    void clearReceived() override;
    bool sendRawBytes(const QByteArray& bytes) override;
    void showSentInGrid(const QString& text) override;
    void clearGrid() override;

protected:
    explicit SessionTransferHost(DeviceSession& session)
        : session_(session) {}

    DeviceSession& session_;
};
