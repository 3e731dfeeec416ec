/*
 * Opens the module's port for a command-line run and reports a lost line, speaking only through
 * standard error. The port the options name is resolved against the module port list and checked
 * the way the window's OPEN checks its boxes. Only a request that this check accepts reaches the
 * session, and the options' line end is set on the session before it opens.
 */
#include <cli/moduleport.h>

#include <cli/clioptions.h>
#include <cli/clistreams.h>
#include <core/cli/clitexts.h>
#include <core/device/lineparameters.h>
#include <core/device/portentries.h>
#include <session/devicesession.h>
#include <session/portlinks.h>

using namespace Qt::Literals::StringLiterals;

bool openModulePort(DeviceSession& session, const CliOptions& options) {
    const QString portName = portNameNamedBy(options.port, modulePortList(true));
    // The line is read the way the window's OPEN reads its boxes: 8 data bits, 1 stop bit, no
    // parity.
    const auto evaluated = evaluateOpen(portName, QString::number(options.baud), u"8"_s, u"1"_s,
                                        static_cast<int>(Parity::None));
    if (const auto* refusal = std::get_if<OpenRefusal>(&evaluated)) {
        CliStreams::complain(CliTexts::kCannotOpen.text().arg(options.port) + u": "_s +
                             refusal->message);
        return false;
    }
    const OpenRequest& request = std::get<OpenRequest>(evaluated);
    session.setLineEnd(options.lineEnd);
    if (!session.open(request.portName, request.parameters)) {
        const QString reason = session.errorText();
        // The session's reason is appended only when it gave one, so the message never ends in a
        // bare colon.
        CliStreams::complain(CliTexts::kCannotOpen.text().arg(options.port) +
                             (reason.isEmpty() ? QString() : u": "_s + reason));
        return false;
    }
    return true;
}

void reportLostLine(const DeviceSession& session, const QString& reason) {
    CliStreams::complain(CliTexts::kLineLost.text().arg(session.portName(), reason));
}
