/*
 * Ties a connection keeper to a session so that every lost line is reported on standard error. The
 * waiting notice is added when the keeper is reopening, and the caller's ended callback runs when
 * the loss outcome is marked reported. A reopened port is announced with its label. keep() turns
 * reopening on only under the reconnect option.
 */
#include <cli/reconnectingline.h>

#include <cli/clioptions.h>
#include <cli/clistreams.h>
#include <cli/moduleport.h>
#include <core/cli/clitexts.h>
#include <serial/portdiscovery.h>
#include <session/devicesession.h>
#include <session/portlinks.h>

ReconnectingLine::ReconnectingLine(DeviceSession& session, std::function<void()> ended)
    : session_(session)
    , keeper_(session, [] { return modulePortList(true); })
    , ended_(std::move(ended)) {
    connect(&keeper_, &ConnectionKeeper::lineLost, this,
            [this](const QString& label, const QString& reason, LossOutcome outcome) {
                reportLostLine(session_, reason);
                if (outcome.reopening)
                    CliStreams::complain(CliTexts::kWaitingForPort.text().arg(label));
                if (outcome.reported)
                    ended_();
            });
    connect(&keeper_, &ConnectionKeeper::reopened, this, [](const QString&, const QString& label) {
        CliStreams::complain(CliTexts::kReconnected.text().arg(label));
    });
}

void ReconnectingLine::keep(const CliOptions& options) {
    if (!options.reconnect)
        return;
    // keep() belongs after a successful open, since the keeper adopts the port by the name the
    // options gave.
    keeper_.adoptOpenPort(options.port);
    // A system port is back once it is listed again; a device path once it leads to a device.
    keeper_.listPorts();
    keeper_.setChangeProbe(serialDeviceNames);
    keeper_.startPortWatch();
    keeper_.setAutoReconnect(true);
}
