#pragma once

#include <session/connectionkeeper.h>

#include <QObject>

#include <functional>

class DeviceSession;
struct CliOptions;

// What run and term do when their line goes away: standard error says so and the command ends
// (exit code 2), unless --reconnect asked for the port to be waited for and opened again, which
// standard error tells each way while the command goes on.
class ReconnectingLine : public QObject {
public:
    // ended runs once the line is lost for good.
    ReconnectingLine(DeviceSession& session, std::function<void()> ended);

    // Once the port is open: the options say whether it is opened again after a loss.
    void keep(const CliOptions& options);

private:
    DeviceSession& session_;
    ConnectionKeeper keeper_;
    std::function<void()> ended_;
};
