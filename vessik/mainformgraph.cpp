#include <vessik/mainformgraph.h>

#include <core/desktop/besideplacement.h>
#include <core/plot/plottexts.h>
#include <session/devicesession.h>
#include <ui/consoleview.h>
#include <ui/windowframe.h>
#include <vessik/graphform.h>

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The plot window's size on its first showing, frame not included.
constexpr QSize kFirstGraphSize(760, 460);

// Whether some screen shows the frame so that the user can take hold of it.
bool withinReachOnSomeScreen(const QRect& frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(), [&](const QScreen* screen) {
        return isWithinReach(frame, screen->availableGeometry());
    });
}

// The menu item after the console's own file items, before the options.
QAction* itemAfter(QMenu& menu, const QString& name) {
    const QList<QAction*> items = menu.actions();
    for (qsizetype i = 0; i + 1 < items.size(); ++i) {
        if (items[i]->objectName() == name)
            return items[i + 1];
    }
    return nullptr;
}

} // namespace

MainFormGraph::MainFormGraph(QWidget& window, DeviceSession& session, QMenu& consoleMenu,
                             ConsoleView& console)
    : QObject(&window)
    , window_(window)
    , session_(session)
    , console_(console) {
    setObjectName(u"MainFormGraph"_s);
    graphShowItem_ = new QAction(PlotTexts::kShowItem, &window);
    graphShowItem_->setObjectName(u"GraphShow"_s);
    graphShowItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    graphShowItem_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(graphShowItem_);
    arrivalTimesItem_ = new QAction(PlotTexts::kArrivalTimesItem, &window);
    arrivalTimesItem_->setObjectName(u"ArrivalTimes"_s);
    arrivalTimesItem_->setCheckable(true);
    QAction* before = itemAfter(consoleMenu, u"ConsoleFind"_s);
    consoleMenu.insertAction(before, graphShowItem_);
    consoleMenu.insertAction(before, arrivalTimesItem_);

    connect(graphShowItem_, &QAction::triggered, this, &MainFormGraph::GraphShowClick);
    connect(arrivalTimesItem_, &QAction::triggered, this, &MainFormGraph::ArrivalTimesClick);
    // Readings are gathered from the first line on, so a plot opened after a program printed
    // them still shows them; the window is made then, not at start-up.
    connect(&session, &DeviceSession::lineReceived, this, [this](const QString& line) {
        graph().lineReceived(line, session_.flags(), session_.dialogueUnderWay());
    });
    connect(&session, &DeviceSession::bytesSent, this,
            [this](const QByteArray& bytes) { graph().bytesSent(bytes); });
}

GraphForm& MainFormGraph::graph() {
    if (!graph_) {
        graph_ = new GraphForm(&window_);
        graph_->setAxis(graphAxis_ == 1 ? PlotAxis::Samples : PlotAxis::Seconds);
        graph_->setNewOnRun(newOnRun_);
    }
    return *graph_;
}

// Shown, not activated: the keyboard stays with the console (GraphForm shows without
// activating), so RUN typed right after Ctrl+G goes to the module.
void MainFormGraph::GraphShowClick() {
    GraphForm& shown = graph();
    if (!shown.isVisible() && !placed_) {
        placed_ = true;
        place(shown);
    }
    shown.setWindowState(shown.windowState() & ~Qt::WindowMinimized);
    shown.show();
    shown.raise();
}

void MainFormGraph::place(GraphForm& graph) {
    if (withinReachOnSomeScreen(graphFrame_)) {
        setFrame(graph, graphFrame_);
        return;
    }
    // The size the user left it at, on a screen since unplugged or changed, is kept.
    const QMargins margins = frameMarginsOf(graph);
    const QSize wanted =
        graphFrame_.isEmpty() ? kFirstGraphSize.grownBy(margins) : graphFrame_.size();
    if (graph.layout())
        graph.layout()->activate();
    const QSize least = graph.minimumSizeHint().grownBy(margins);
    placeBesideWatched(graph, window_, console_, wanted, least);
}

void MainFormGraph::ArrivalTimesClick() {
    console_.setArrivalTimesShown(arrivalTimesItem_->isChecked());
}

void MainFormGraph::applySettings(const VessikSettings& settings) {
    arrivalTimesItem_->setChecked(settings.arrivalTimes);
    ArrivalTimesClick();
    graphFrame_ =
        QRect(settings.graphLeft, settings.graphTop, settings.graphWidth, settings.graphHeight);
    graphAxis_ = settings.graphAxis;
    newOnRun_ = settings.graphNewOnRun;
}

void MainFormGraph::collectSettings(VessikSettings& settings) const {
    QRect frame = graphFrame_;
    int axis = graphAxis_;
    bool newOnRun = newOnRun_;
    if (graph_) {
        axis = graph_->axis() == PlotAxis::Samples ? 1 : 0;
        newOnRun = graph_->newOnRun();
        if (placed_)
            frame = frameOf(*graph_);
    }
    settings.arrivalTimes = arrivalTimesItem_->isChecked();
    settings.graphLeft = frame.left();
    settings.graphTop = frame.top();
    settings.graphWidth = frame.width();
    settings.graphHeight = frame.height();
    settings.graphAxis = axis;
    settings.graphNewOnRun = newOnRun;
}
