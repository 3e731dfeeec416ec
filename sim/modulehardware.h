#pragma once

#include <sim/modulepins.h>
#include <sim/moduleradio.h>

#include <QByteArray>

#include <deque>
#include <memory>
#include <optional>

// What a program reaches beyond its variables: the pins, the radio, the characters that came in
// on the serial line while it ran (INKEY), and what the module knows of itself. The simulator
// keeps its time here before each statement.
class ModuleHardware {
public:
    // The firmware's version as VER gives it: 1.00, the one the banner names.
    static constexpr qint32 kVersion = 100;
    // Characters waiting for INKEY; more than this and the oldest are lost, as in a UART's FIFO.
    static constexpr std::size_t kKeyCapacity = 256;

    ModuleHardware(QByteArray serialNumber, std::shared_ptr<RadioAir> air,
                   ModuleRadio::Options radio);

    const QByteArray& serialNumber() const { return serialNumber_; }
    // SN(): the number in the serial's last part read as hexadecimal ("D1-000123" gives $123,
    // so HEX$(SN()) shows the digits the serial ends with); a serial with no such part gives a
    // number made from all of it.
    qint32 serialNumberValue() const;

    ModulePins& pins() { return pins_; }
    const ModulePins& pins() const { return pins_; }
    ModuleRadio& radio() { return radio_; }
    const ModuleRadio& radio() const { return radio_; }

    void pushKey(char c);
    // The oldest character waiting, 0 when none.
    int takeKey();
    void clearKeys() { keys_.clear(); }

    // The module's clock counts whole milliseconds, the radio's microseconds: a moment on the
    // radio is reached at the first millisecond not before it.
    static constexpr qint64 usFromMs(qint64 ms) { return ms * kUsPerMs; }
    static constexpr qint64 wholeMsAfter(qint64 us) { return (us + kUsPerMs - 1) / kUsPerMs; }

    qint64 nowMs() const { return nowMs_; }
    qint64 nowUs() const { return usFromMs(nowMs_); }
    void setNowMs(qint64 nowMs) { nowMs_ = nowMs; }

    // What RXD's wait came to, kept for the statement that asked until it runs again.
    std::optional<ModuleRadio::Reception>& reception() { return reception_; }
    // Stops the radio's wait and forgets what it came to (a break, the end of a run).
    void cancelWaits();
    // As after power-on: every pin an input, the radio at its first settings, nothing waiting.
    // What the world outside holds at the pins stays.
    void reset();

private:
    static constexpr qint64 kUsPerMs = 1000;

    QByteArray serialNumber_;
    ModulePins pins_;
    ModuleRadio radio_;
    std::deque<char> keys_;
    qint64 nowMs_ = 0;
    std::optional<ModuleRadio::Reception> reception_;
};
