#pragma once

#include <core/device/transferhost.h>

class DeviceSession;

// The link half of a transfer host, the same for every front end: the dialogues with the module
// reach the port, the flags and CmdMode through the device session. A window or the command
// line adds the console, the editor and the controls.
class SessionTransferHost : public TransferHost {
public:
    bool isOpen() const override;
    bool testMode() const override;
    LineEndChoice lineEnd() const override;
    LinkFlags& flags() override;
    int cmdMode() const override;
    void setCmdMode(int mode) override;
    bool sendString(const QString& text) override;
    void clearReceived() override;
    bool sendRawBytes(const QByteArray& bytes) override;
    void showSentInGrid(const QString& text) override;
    void clearGrid() override;

protected:
    explicit SessionTransferHost(DeviceSession& session)
        : session_(session) {}

    DeviceSession& session_;
};
