#pragma once

#include <serial/seriallink.h>
#include <sim/dalvo1simulator.h>
#include <sim/simulatedmodules.h>
#include <sim/simulatorpump.h>

#include <QByteArray>
#include <QString>

// The simulated module served in-process, so the workbench can be used without hardware. It
// answers on the port "SIM" only. The module keeps its program from one opening to the next;
// after its line went dead, the next opening finds a module just switched on. Its bytes take the
// time of the baud rate the port was opened with. Its radio is on the air SimulatedModules names,
// and moves when that name changes.
class SimulatedLink : public SerialLink {
    Q_OBJECT
public:
    static QString portName();
    // How the port list shows it.
    static QString displayName();
    // A friendly module that answers a millisecond after a line came in, as a real one busy
    // storing it does; the line itself takes the time of its baud rate.
    static Dalvo1Simulator::Options defaultOptions();

    explicit SimulatedLink(QObject* parent = nullptr);
    explicit SimulatedLink(const Dalvo1Simulator::Options& options, QObject* parent = nullptr);
    ~SimulatedLink() override;

    bool open(const QString& portName, const LineParameters& parameters) override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool write(const QByteArray& bytes) override;
    qint64 bytesAvailable() const override { return received_.size(); }
    QByteArray read(qint64 maxBytes) override;
    void collectWaiting() override;
    QString errorText() const override { return errorText_; }

    const Dalvo1Simulator& simulator() const { return pump_.simulator(); }
    // The module as its displays reach it: its pins from outside, and stateChanged().
    SimulatorPump& pump() { return pump_; }

Q_SIGNALS:
    // The pins, the radio's settings or its packet log changed.
    void stateChanged();

private:
    void receiveOutput(const QByteArray& block);
    void loseLine();

    SimulatorPump pump_;
    QByteArray received_;
    QString errorText_;
    bool open_ = false;
};
