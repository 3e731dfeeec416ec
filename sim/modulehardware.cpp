/*
 * Holds the module's own state beyond the interpreter: the serial number and the value derived
 * from it, a bounded key queue fed by the serial line, the pins and the radio. reset undoes a
 * program's effects on all of them.
 */
#include <sim/modulehardware.h>

#include <sim/seededrandom.h>

#include <core/text/integertext.h>

ModuleHardware::ModuleHardware(QByteArray serialNumber, std::shared_ptr<RadioAir> air,
                               ModuleRadio::Options radio)
    : serialNumber_(std::move(serialNumber))
    , radio_(std::move(air), serialNumber_, radio) {}

qint32 ModuleHardware::serialNumberValue() const {
    // With no dash, lastIndexOf gives -1, so the whole serial is read.
    const QByteArray last = serialNumber_.mid(serialNumber_.lastIndexOf('-') + 1);
    // The '$' prefix makes readInteger take the part as hexadecimal: "D1-000123" reads "$000123",
    // which is 291.
    if (const std::optional<int> value =
            readInteger(u'$' + QString::fromLatin1(last), IntegerForms::DecimalOrDollarHex)) {
        return *value;
    }
    // The mask clears the sign bit, so the fallback is never negative.
    return static_cast<qint32>(SeededRandom::seedFrom(serialNumber_) & 0x7FFFFFFF);
}

void ModuleHardware::pushKey(char c) {
    keys_.push_back(c);
    if (keys_.size() > kKeyCapacity) {
        keys_.pop_front();
    }
}

int ModuleHardware::takeKey() {
    if (keys_.empty()) {
        return 0;
    }
    // Going through unsigned char keeps bytes above 127 positive (128 to 255) rather than
    // negative.
    const auto c = static_cast<unsigned char>(keys_.front());
    keys_.pop_front();
    return c;
}

void ModuleHardware::cancelWaits() {
    radio_.stopListening();
    reception_.reset();
}

void ModuleHardware::reset() {
    cancelWaits();
    keys_.clear();
    pins_.resetModes();
    radio_.setSettings({});
}
