#include <vessik/mainform.h>

#include <core/desktop/windowplacement.h>
#include <sim/simulatedmodules.h>
#include <ui/windowframe.h>
#include <vessik/connectionbar.h>
#include <vessik/consolepane.h>
#include <vessik/editorpane.h>
#include <vessik/keywordhelper.h>
#include <vessik/mainformgraph.h>
#include <vessik/programfiles.h>
#include <vessik/programtools.h>
#include <vessik/sendcontrols.h>
#include <vessik/transferbar.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

// The first start centres the window as the user sees it, frame and all.
StartDefaults TVessik_MainForm::startDefaults() const {
    StartDefaults defaults;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QPoint centred = centredOn(area, frameOf(*this).size());
    defaults.top = centred.y();
    defaults.left = centred.x();
    defaults.lastPath = QDir::toNativeSeparators(QDir(programFolder_).absolutePath() + u'/');
    return defaults;
}

// Each part takes its own keys.
void TVessik_MainForm::applySettings(const VessikSettings& s) {
    moveFrameTo(*this, QPoint(s.left, s.top)); // as stored, even off the screen
    connectionBar_->applySettings(s);
    tools_->applySettings(s);
    files_->applySettings(s);
    editorPane_->applySettings(s);
    transferBar_->applySettings(s);
    sendControls_->applySettings(s);
    console_->applySettings(s);
    keywordHelper_->applySettings(s);
    graph_->applySettings(s);
    SimulatedModules::instance().setAirName(s.simulatorAir);
}

VessikSettings TVessik_MainForm::collectSettings() const {
    VessikSettings s;
    // The frame's corner, as it was restored: the window comes back where it was left.
    const QPoint corner = frameOf(*this).topLeft();
    s.top = corner.y();
    s.left = corner.x();
    connectionBar_->collectSettings(s);
    tools_->collectSettings(s);
    files_->collectSettings(s);
    editorPane_->collectSettings(s);
    transferBar_->collectSettings(s);
    sendControls_->collectSettings(s);
    console_->collectSettings(s);
    keywordHelper_->collectSettings(s);
    graph_->collectSettings(s);
    s.simulatorAir = SimulatedModules::instance().airName();
    return s;
}
