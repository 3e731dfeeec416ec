/*
 * Hands out radio airs by name, and keeps each named air alive only while some caller still holds
 * it.
 */
#include <sim/sharedairs.h>

#include <sim/airbridge.h>

#include <QHash>

#include <memory>

namespace {

struct BridgedAir {
    explicit BridgedAir(const QString& name)
        : bridge(air, name) {}
    RadioAir air;
    AirBridge bridge;
};

} // namespace

std::shared_ptr<RadioAir> sharedAir(const QString& name) {
    if (name.isEmpty()) {
        return std::make_shared<RadioAir>();
    }
    static QHash<QString, std::weak_ptr<RadioAir>> airs;
    if (std::shared_ptr<RadioAir> air = airs.value(name).lock()) {
        return air;
    }
    auto bridged = std::make_shared<BridgedAir>(name);
    // This aliasing pointer points at the air but owns the whole pair, so the bridge lives exactly
    // as long as the air does.
    std::shared_ptr<RadioAir> air(bridged, &bridged->air);
    airs.insert(name, air);
    return air;
}
