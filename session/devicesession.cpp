#include <session/devicesession.h>

#include <core/device/connectionloss.h>
#include <core/device/sendtext.h>

#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The port component hands over at most this much in one read, as a data-available count does.
constexpr qint64 kLargestBlock = 65535;

} // namespace

DeviceSession::DeviceSession(SerialPortComponent::LinkFactory factory, QObject* parent)
    : QObject(parent)
    , port_(std::move(factory), this) {
    port_.setObjectName(u"ApdComPort1"_s);
    connect(&port_, &SerialLink::dataAvailable, this, &DeviceSession::receiveAvailable);
    connect(&port_, &SerialLink::connectionLost, this, [this](const QString& reason) {
        workCutByLoss_ = workUnderWay(dialogueUnderWay(), flags_);
        lossNote_ = lossWitness_ ? lossWitness_() : QString();
        flags_.clear();
        Q_EMIT lost(reason);
    });
}

DeviceSession::~DeviceSession() {
    if (port_.isOpen())
        port_.close();
}

bool DeviceSession::open(const QString& portName, const LineParameters& parameters) {
    if (port_.isOpen())
        return true;
    if (!port_.open(portName, parameters))
        return false;
    Q_EMIT opened();
    return true;
}

bool DeviceSession::close() {
    port_.close();
    if (port_.isOpen())
        return false;
    flags_.clear();
    Q_EMIT closed();
    return true;
}

bool DeviceSession::isOpen() const {
    return port_.isOpen();
}

QString DeviceSession::errorText() const {
    return port_.errorText();
}

QString DeviceSession::portName() const {
    return port_.portName();
}

SerialLink& DeviceSession::link() {
    return port_;
}

void DeviceSession::setClock(ReceiveAssembler::Clock clock) {
    receiver_ = ReceiveAssembler(std::move(clock));
}

bool DeviceSession::sendString(const QString& text) {
    receiver_.clear();
    const QByteArray bytes = sendBytes(text, lineEnd_);
    const bool written = port_.write(bytes);
    if (written)
        Q_EMIT bytesSent(bytes);
    if (flags_.recordsInGrid()) {
        monitor_.showSentText(withLineEnd(text, lineEnd_));
        Q_EMIT gridChanged();
    }
    return written;
}

bool DeviceSession::sendRaw(const QByteArray& bytes) {
    const bool written = port_.write(bytes);
    if (written)
        Q_EMIT bytesSent(bytes);
    return written;
}

void DeviceSession::showUtf8SentInGrid(const QString& text) {
    monitor_.showSentUtf8Text(text);
    Q_EMIT gridChanged();
}

void DeviceSession::clearGridCells() {
    monitor_.clearCells();
    Q_EMIT gridChanged();
}

bool DeviceSession::sendInterrupt(ModuleInterrupt interrupt) {
    if (!port_.isOpen())
        return false;
    flags_.listFlag = false;
    flags_.transferFlag = false;
    return sendString(interrupt == ModuleInterrupt::Break ? QString(QChar(kEtx)) : u"RESET"_s);
}

std::optional<QString> DeviceSession::prepareCommandItem(const QString& item) {
    const std::optional<QString> command = commandOfItem(item);
    if (!command || !port_.isOpen())
        return std::nullopt;
    flags_.listFlag = isListCommand(*command);
    if (flags_.listFlag) {
        monitor_.clearCells();
        Q_EMIT gridChanged();
    }
    return command;
}

bool DeviceSession::sendCommandItem(const QString& item) {
    const std::optional<QString> command = prepareCommandItem(item);
    return command && sendString(*command);
}

std::optional<QString> DeviceSession::prepareTypedLine(const QString& consoleLine) {
    if (!port_.isOpen())
        return std::nullopt;
    const QString text = typedTextToSend(consoleLineCommand(consoleLine), testMode_);
    resetGrid();
    flags_.listFlag = isListCommand(text);
    return text;
}

bool DeviceSession::sendTypedLine(const QString& consoleLine) {
    const std::optional<QString> text = prepareTypedLine(consoleLine);
    return text && sendString(*text);
}

void DeviceSession::resetGrid() {
    monitor_.reset();
    Q_EMIT gridChanged();
}

void DeviceSession::clearReceived() {
    receiver_.clear();
}

void DeviceSession::readAwayPending() {
    // What the system holds arrives as a data-available of its own, which drops it.
    readingAway_ = true;
    port_.collectWaiting();
    readingAway_ = false;
    readAwayAvailable();
    queued_.clear();
    receiver_.clear();
}

void DeviceSession::settleWaiting() {
    if (handling_)
        return;
    port_.collectWaiting();
    while (port_.isOpen() && port_.bytesAvailable() > 0) {
        const QByteArray block = port_.read(qMin(port_.bytesAvailable(), kLargestBlock));
        if (block.isEmpty())
            break;
        queued_ << block;
    }
    drainQueue();
}

void DeviceSession::readAwayAvailable() {
    while (port_.isOpen() && port_.bytesAvailable() > 0) {
        if (port_.read(port_.bytesAvailable()).isEmpty())
            break;
    }
}

void DeviceSession::receiveAvailable() {
    if (readingAway_) {
        readAwayAvailable();
        return;
    }
    if (!port_.isOpen() || port_.bytesAvailable() <= 0)
        return;
    const QByteArray block = port_.read(qMin(port_.bytesAvailable(), kLargestBlock));
    if (block.isEmpty())
        return;
    queued_ << block;
    // A front end may let events run while it handles a block (a box, a step of the transfer
    // dialogue), and another data-available may arrive inside it. Its bytes are read into the
    // queue and handled after the current block, so lines never interleave and never come out
    // of order.
    if (!handling_)
        drainQueue();
    // Each read is followed by a return to the event loop, so a long reception still lets the
    // window repaint and take clicks between its blocks.
    if (port_.isOpen() && port_.bytesAvailable() > 0 && !readMorePending_) {
        readMorePending_ = true;
        QTimer::singleShot(0, this, [this] {
            readMorePending_ = false;
            receiveAvailable();
        });
    }
}

void DeviceSession::receiveBlock(const QByteArray& block) {
    queued_ << block;
    if (!handling_)
        drainQueue();
}

void DeviceSession::drainQueue() {
    handling_ = true;
    while (!queued_.isEmpty())
        handleBlock(queued_.takeFirst());
    handling_ = false;
}

void DeviceSession::handleBlock(const QByteArray& block) {
    Q_EMIT bytesReceived(block);
    const char* data = block.constData();
    qsizetype left = block.size();
    // The grid takes the block in runs: only an error stop changes the flags mid-block, and the
    // bytes after it are recorded by the flags as they are then.
    const char* gridFrom = data;
    bool recording = flags_.recordsInGrid();
    // While a transfer or listing keeps its bytes out of the grid, the grid is not redrawn.
    bool recorded = false;
    auto recordRun = [&] {
        if (recording && data > gridFrom) {
            monitor_.recordReceivedBytes(gridFrom, data - gridFrom);
            recorded = true;
        }
        gridFrom = data;
    };
    while (left > 0) {
        std::optional<ReceivedLine> line;
        const qsizetype used = receiver_.feed(data, left, &line);
        data += used;
        left -= used;
        if (!line)
            continue;
        Q_EMIT lineReceived(line->text);
        if (line->stopsWork) {
            recordRun();
            Q_EMIT errorLineReceived(line->text);
            recording = flags_.recordsInGrid();
        }
    }
    recordRun();
    const std::optional<QString> prompt = receiver_.takePrompt(flags_.sendFlag);
    if (prompt)
        Q_EMIT promptSeen(*prompt);
    const bool prompted =
        prompt || (receiver_.rxByteCount() == 2 && receiver_.rxBytes() == QByteArrayView(">>"));
    const int column = monitor_.currentColumn();
    monitor_.finishReceivedBlock();
    if (recorded || monitor_.currentColumn() != column)
        Q_EMIT gridChanged();
    Q_EMIT blockHandled();
    if (prompted)
        Q_EMIT promptEndedBlock();
}
