/*
 * Keeps the connection around a DeviceSession. One timer watches the port list every second,
 * asking a cheap probe first when one is set, and reports changes. The last port the user opened
 * is remembered; when the session reports a loss, lossOutcome decides whether a second timer looks
 * every 300 ms for that port and reopens it. listPorts() should come before startPortWatch(),
 * since the watch reports changes against the last listing.
 */
#include <session/connectionkeeper.h>

#include <session/devicesession.h>

#include <QFileInfo>

ConnectionKeeper::ConnectionKeeper(DeviceSession& session, PortLister lister, QObject* parent)
    : QObject(parent)
    , session_(session)
    , lister_(std::move(lister)) {
    portWatch_.setObjectName(QStringLiteral("PortWatch"));
    portWatch_.setInterval(kPortWatchMs);
    reopenTimer_.setObjectName(QStringLiteral("ReconnectTimer"));
    reopenTimer_.setInterval(kReconnectMs);
    connect(&portWatch_, &QTimer::timeout, this, &ConnectionKeeper::watchPorts);
    connect(&reopenTimer_, &QTimer::timeout, this, &ConnectionKeeper::tryReopening);
    connect(&session_, &DeviceSession::lost, this, &ConnectionKeeper::handleLoss);
}

QList<PortEntry> ConnectionKeeper::listPorts() {
    // The listing kept here is what the port watch compares against.
    listed_ = lister_();
    sortPortList(listed_);
    return listed_;
}

void ConnectionKeeper::setChangeProbe(ChangeProbe probe) {
    probe_ = std::move(probe);
}

void ConnectionKeeper::startPortWatch() {
    portWatch_.start();
}

void ConnectionKeeper::watchPorts() {
    if (probe_) {
        const QStringList devices = probe_();
        // With kFullListEvery at 10, ticks 1 to 9 with an unchanged probe return early; tick 10
        // lists anyway and starts the count again.
        if (devices == devices_ && ++quietTicks_ < kFullListEvery)
            return;
        devices_ = devices;
        quietTicks_ = 0;
    }
    QList<PortEntry> ports = lister_();
    sortPortList(ports);
    // Both lists are sorted, so a lister that returns ports in another order is not reported as a
    // change.
    if (ports == listed_)
        return;
    listed_ = ports;
    Q_EMIT portsChanged(listed_);
}

bool ConnectionKeeper::open(const QString& portName, const LineParameters& parameters,
                            const QString& label) {
    // Stopping first means even a failed open ends the waiting for a lost port.
    stopReopening();
    if (!session_.open(portName, parameters))
        return false;
    adoptOpenPort(label);
    return true;
}

void ConnectionKeeper::adoptOpenPort(const QString& label) {
    // Name and parameters come from the session, so the reopen uses what was really opened.
    if (session_.isOpen())
        lastOpened_ = OpenedPort{session_.portName(), session_.lineParameters(), label};
}

bool ConnectionKeeper::close() {
    stopReopening();
    return session_.close();
}

void ConnectionKeeper::stopReopening() {
    reopenTimer_.stop();
}

void ConnectionKeeper::setAutoReconnect(bool on) {
    autoReconnect_ = on;
    if (!on)
        stopReopening();
}

// With reconnection on, the port is looked for until it is back. A request or transfer that was
// running is over all the same, and never resumed behind the user's back.
void ConnectionKeeper::handleLoss(const QString& reason) {
    const LossOutcome outcome =
        lossOutcome(autoReconnect_, lastOpened_.has_value(), session_.workCutByLoss());
    if (outcome.reopening)
        reopenTimer_.start();
    Q_EMIT lineLost(lastOpened_ ? lastOpened_->label : QString(), reason, outcome);
}

void ConnectionKeeper::tryReopening() {
    // The timer stops itself once nothing is left to reopen, the port is open, or reconnection was
    // turned off.
    if (!lastOpened_ || session_.isOpen() || !autoReconnect_) {
        stopReopening();
        return;
    }
    const QString& name = lastOpened_->portName;
    // Whether the port is back is judged from the last listing and whether the name exists as a
    // file.
    if (!lostPortIsBack(name, listed_, QFileInfo::exists(name)))
        return;
    // A port that is back but not ready yet (still being set up) is simply tried again.
    if (!session_.open(name, lastOpened_->parameters))
        return;
    // lastOpened_ is left unchanged, so the label stays for the next loss.
    stopReopening();
    Q_EMIT reopened(name, lastOpened_->label);
}
