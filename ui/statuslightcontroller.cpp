/*
 * Connects link traffic straight to both lights' flash slots once. Monitoring only switches
 * whether the lights respond, through setDriven, so stopping monitoring also puts both lights out
 * at once.
 */
#include <ui/statuslightcontroller.h>

#include <serial/seriallink.h>
#include <ui/statuslight.h>

StatusLightController::StatusLightController(SerialLink* link, StatusLight* sendLight,
                                             StatusLight* receiveLight, QObject* parent)
    : QObject(parent)
    , sendLight_(sendLight)
    , receiveLight_(receiveLight) {
    connect(link, &SerialLink::bytesSent, sendLight, &StatusLight::flash);
    connect(link, &SerialLink::dataAvailable, receiveLight, &StatusLight::flash);
}

void StatusLightController::setMonitoring(bool on) {
    monitoring_ = on;
    sendLight_->setDriven(on);
    receiveLight_->setDriven(on);
}
