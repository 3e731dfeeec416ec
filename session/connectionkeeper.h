#pragma once

#include <core/device/connectionloss.h>
#include <core/device/lineparameters.h>
#include <core/device/portentries.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class DeviceSession;

// The connection's life around a device session, the same for the window and the command line:
// the user's open and close, a loss of the line, the ports that come and go, and reopening a lost
// port once it is back. Front ends show what it reports; they never reopen a port themselves.
class ConnectionKeeper : public QObject {
    Q_OBJECT
public:
    // The ports as the front end lists them.
    using PortLister = std::function<QList<PortEntry>()>;
    // Serial adapters come and go while the program runs; the list is looked at this often.
    static constexpr int kPortWatchMs = 1000;
    // A lost port is looked for this often until it is back.
    static constexpr int kReconnectMs = 300;

    ConnectionKeeper(DeviceSession& session, PortLister lister, QObject* parent = nullptr);

    // The ports present now, in the list's order; the port watch reports against these.
    QList<PortEntry> listPorts();
    // From now on the ports are looked at every kPortWatchMs, and a change is reported.
    void startPortWatch();
    // Listing the system's ports asks it about every serial device it has, which costs more
    // than a module's whole stream. A probe that answers cheaply with something that changes
    // whenever an adapter comes or goes (the names in the device folder) lets the watch list the
    // ports only when it changed, and every kFullListEvery looks in case a change did not show.
    using ChangeProbe = std::function<QStringList()>;
    static constexpr int kFullListEvery = 10;
    void setChangeProbe(ChangeProbe probe);

    // The user's own open. label names the port in what the user reads (the list entry's text).
    // A port opened here is the one reopened after a loss. On failure the session says why.
    bool open(const QString& portName, const LineParameters& parameters, const QString& label);
    // The port the session has open, opened by the front end itself, is the one reopened after
    // a loss; label names it in what the user reads.
    void adoptOpenPort(const QString& label);
    // The user's own close.
    bool close();
    // The user's own open or close ends any waiting for a lost port, even one that fails.
    void stopReopening();

    void setAutoReconnect(bool on);
    bool autoReconnect() const { return autoReconnect_; }
    bool isReopening() const { return reopenTimer_.isActive(); }

Q_SIGNALS:
    // The ports present changed.
    void portsChanged(const QList<PortEntry>& ports);
    // The line went away by itself and the port is closed. What comes of it is in the outcome:
    // whether the port is looked for, and whether the user is to be told in a box. label names
    // the port last opened (empty when none was).
    void lineLost(const QString& label, const QString& reason, LossOutcome outcome);
    // A lost port is open again.
    void reopened(const QString& portName, const QString& label);

private:
    void watchPorts();
    void handleLoss(const QString& reason);
    void tryReopening();

    struct OpenedPort {
        QString portName;
        LineParameters parameters;
        QString label;
    };

    DeviceSession& session_;
    PortLister lister_;
    QList<PortEntry> listed_;
    ChangeProbe probe_;
    // What the probe said at the last full look, and the looks since.
    QStringList devices_;
    int quietTicks_ = 0;
    QTimer portWatch_;
    QTimer reopenTimer_;
    bool autoReconnect_ = false;
    // The port last opened by the user, reopened the same way after it was lost.
    std::optional<OpenedPort> lastOpened_;
};
