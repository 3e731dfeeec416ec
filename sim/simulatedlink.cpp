#include <sim/simulatedlink.h>

#include <sim/sharedairs.h>

#include <QMetaObject>

using namespace Qt::Literals::StringLiterals;

namespace {

// Beyond this many unread bytes the module's output waits, as a port's driver buffer would
// make it; bounds memory when the host stops reading.
constexpr qsizetype kReceiveCapacity = 256 * 1024;

} // namespace

QString SimulatedLink::portName() {
    return u"SIM"_s;
}

QString SimulatedLink::displayName() {
    return u"Dalvo1 シミュレータ (SIM)"_s;
}

Dalvo1Simulator::Options SimulatedLink::defaultOptions() {
    Dalvo1Simulator::Options options;
    options.latencyMs = 1;
    options.air = sharedAir(SimulatedModules::instance().airName());
    return options;
}

SimulatedLink::SimulatedLink(QObject* parent)
    : SimulatedLink(defaultOptions(), parent) {}

SimulatedLink::SimulatedLink(const Dalvo1Simulator::Options& options, QObject* parent)
    : SerialLink(parent)
    , pump_(options) {
    pump_.setHeld(true);
    connect(&pump_, &SimulatorPump::output, this, &SimulatedLink::receiveOutput);
    connect(&pump_, &SimulatorPump::lineClosed, this, &SimulatedLink::loseLine);
    connect(&pump_, &SimulatorPump::stateChanged, this, &SimulatedLink::stateChanged);
    connect(&SimulatedModules::instance(), &SimulatedModules::airNameChanged, this,
            [this] { pump_.joinAir(sharedAir(SimulatedModules::instance().airName())); });
}

SimulatedLink::~SimulatedLink() {
    SimulatedModules::instance().setClosed(this);
}

bool SimulatedLink::open(const QString& portName, const LineParameters& parameters) {
    if (open_) {
        errorText_ = u"The port %1 is already open."_s.arg(portName);
        return false;
    }
    if (portName != SimulatedLink::portName()) {
        errorText_ = u"No such port: %1"_s.arg(portName);
        return false;
    }
    if (parameters.baudRate <= 0) {
        errorText_ = u"Unsupported baud rate: %1"_s.arg(parameters.baudRate);
        return false;
    }
    if (pump_.simulator().isLineClosed()) {
        pump_.restart();
    }
    // Whatever the module sent while nobody listened is gone.
    pump_.discardOutput();
    // The module talks at the speed the port was opened with, as a real one on a cable would.
    pump_.setBaud(parameters.baudRate);
    received_.clear();
    errorText_.clear();
    open_ = true;
    pump_.setHeld(false);
    SimulatedModules::instance().setOpen(this);
    return true;
}

void SimulatedLink::close() {
    open_ = false;
    pump_.setHeld(true);
    received_.clear();
    SimulatedModules::instance().setClosed(this);
}

bool SimulatedLink::write(const QByteArray& bytes) {
    if (!open_) {
        errorText_ = u"The port is not open."_s;
        return false;
    }
    pump_.feed(bytes);
    // Reported from the event loop, as a real port reports bytes written.
    const qint64 count = bytes.size();
    QMetaObject::invokeMethod(
        this,
        [this, count] {
            if (open_) {
                Q_EMIT bytesSent(count);
            }
        },
        Qt::QueuedConnection);
    return true;
}

QByteArray SimulatedLink::read(qint64 maxBytes) {
    const QByteArray bytes = received_.left(maxBytes);
    received_.remove(0, bytes.size());
    if (open_ && received_.size() < kReceiveCapacity) {
        pump_.setHeld(false);
    }
    return bytes;
}

// What the module has sent by now, as if its timer had just come due.
void SimulatedLink::collectWaiting() {
    if (open_) {
        pump_.serveNow();
    }
}

void SimulatedLink::receiveOutput(const QByteArray& block) {
    if (!open_) {
        return;
    }
    received_ += block;
    if (received_.size() >= kReceiveCapacity) {
        pump_.setHeld(true);
    }
    Q_EMIT dataAvailable(received_.size());
}

void SimulatedLink::loseLine() {
    if (!open_) {
        return;
    }
    close();
    errorText_ = u"The simulated module's line went dead."_s;
    Q_EMIT connectionLost(errorText_);
}
