#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class SimulatedLink;

// The simulated modules served in this process, as the workbench's displays find them: the one
// whose port is open, and the air every one of them joins.
class SimulatedModules : public QObject {
    Q_OBJECT
public:
    static SimulatedModules& instance();

    // The module whose port is open; nullptr while none is.
    SimulatedLink* openModule() const;
    // The air the modules join: a name shares it with the user's other simulated modules (each
    // dalvo1-sim --air NAME), empty keeps each module on a private air of its own.
    QString airName() const { return airName_; }
    void setAirName(const QString& name);

Q_SIGNALS:
    void openModuleChanged();
    void airNameChanged();

private:
    friend class SimulatedLink;
    void setOpen(SimulatedLink* link);
    void setClosed(SimulatedLink* link);

    QPointer<SimulatedLink> open_;
    QString airName_;
};
