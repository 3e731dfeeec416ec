#pragma once

#include <QObject>

class SerialLink;
class StatusLight;

// Lights the send and receive lights from a serial link's traffic while monitoring is on, which is
// exactly while the port is open.
class StatusLightController : public QObject {
    Q_OBJECT
public:
    StatusLightController(SerialLink* link, StatusLight* sendLight, StatusLight* receiveLight,
                          QObject* parent = nullptr);

    void setMonitoring(bool on);
    bool isMonitoring() const { return monitoring_; }

private:
    StatusLight* sendLight_;
    StatusLight* receiveLight_;
    bool monitoring_ = false;
};
