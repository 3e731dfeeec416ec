/*
 * Builds the byte monitor's widgets over the session's monitor and connects them. Every
 * gridChanged from the session goes through a FrameThrottle, so a stream of blocks repaints the
 * grid once a frame rather than once a block. A held scroll button starts Timer2, and each tick
 * steps the monitor's current column until the button is released. Copying takes the grid's
 * selected block, has the monitor format it and puts the text on the clipboard. createRow and
 * createMenu lay out and use the widgets made in the constructor, so they run after it.
 */
#include <vessik/bytemonitorpane.h>

#include <session/devicesession.h>
#include <ui/bytegridview.h>
#include <ui/framethrottle.h>
#include <ui/named.h>
#include <vessik/menuitems.h>
#include <vessik/windowcontrols.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

ByteMonitorPane::ByteMonitorPane(DeviceSession& session, QWidget* window)
    : QObject(window)
    , session_(session)
    , window_(window) {
    setObjectName(u"ByteMonitorPane"_s);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(u"Timer2"_s);
    // While a scroll button is held, scrollStep runs every 15 ms, about 66 steps a second; the
    // timer runs only between pressed and released.
    Timer2->setInterval(15);

    StringGrid1 = named(new ByteGridView(session_.monitor()), u"StringGrid1"_s);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Redrawn with each line sent; painting its own background spares the window behind it.
    StringGrid1->setAutoFillBackground(true);
    // The upper buttons (SpeedButton11 and SpeedButton13) scroll towards the start, the lower
    // ones (SpeedButton12 and SpeedButton14) towards the end.
    SpeedButton11 = namedButton(u"SpeedButton11"_s, u"<"_s);
    SpeedButton12 = namedButton(u"SpeedButton12"_s, u">"_s);
    SpeedButton13 = namedButton(u"SpeedButton13"_s, u"<"_s);
    SpeedButton14 = namedButton(u"SpeedButton14"_s, u">"_s);
    // Read before any layout has run, so this is the grid's height as constructed; two buttons
    // stacked in one column then span it.
    const int halfGrid = StringGrid1->height() / 2;
    for (QPushButton* b : {SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14}) {
        b->setFixedSize(18, halfGrid);
        // Without focus, a pressed button leaves keyboard focus on the grid, so Ctrl+C still
        // reaches keyDown.
        b->setFocusPolicy(Qt::NoFocus);
    }

    // A module streaming output changes the grid with every block: it is redrawn once a frame.
    frame_ =
        new FrameThrottle([this] { StringGrid1->refresh(); }, this, FrameThrottle::kStreamFrameMs);
    connect(&session_, &DeviceSession::gridChanged, frame_, &FrameThrottle::request);
    connect(StringGrid1, &ByteGridView::keyDown, this, &ByteMonitorPane::keyDown);
    // Pressing starts stepping and releasing stops it; both start buttons share the same pair of
    // handlers, so either column behaves alike.
    for (QPushButton* start : {SpeedButton11, SpeedButton13}) {
        connect(start, &QPushButton::pressed, this,
                [this] { scrollWhileHeld(ByteMonitor::ScrollDirection::TowardsStart); });
        connect(start, &QPushButton::released, this, [this] { scrollWhileHeld(std::nullopt); });
    }
    for (QPushButton* end : {SpeedButton12, SpeedButton14}) {
        connect(end, &QPushButton::pressed, this,
                [this] { scrollWhileHeld(ByteMonitor::ScrollDirection::TowardsEnd); });
        connect(end, &QPushButton::released, this, [this] { scrollWhileHeld(std::nullopt); });
    }
    connect(Timer2, &QTimer::timeout, this, &ByteMonitorPane::scrollStep);
}

// Each side stacks one start (<) button above one end (>) button; the returned row is unparented
// until the caller adds it to a layout.
QBoxLayout* ByteMonitorPane::createRow() {
    auto* leftButtons = new QVBoxLayout();
    leftButtons->setSpacing(0);
    leftButtons->addWidget(SpeedButton11);
    leftButtons->addWidget(SpeedButton12);
    auto* rightButtons = new QVBoxLayout();
    rightButtons->setSpacing(0);
    rightButtons->addWidget(SpeedButton13);
    rightButtons->addWidget(SpeedButton14);
    auto* row = new QHBoxLayout();
    row->setSpacing(1);
    row->addLayout(leftButtons);
    row->addWidget(StringGrid1, 1);
    row->addLayout(rightButtons);
    return row;
}

void ByteMonitorPane::createMenu() {
    PopupMenu3 = new QMenu(window_);
    PopupMenu3->setObjectName(u"PopupMenu3"_s);
    QAction* hexadecimal = menuItem(PopupMenu3, u"N161"_s, tr("16進コピー"));
    QAction* decimal = menuItem(PopupMenu3, u"N101"_s, tr("10進コピー"));
    connect(hexadecimal, &QAction::triggered, this, &ByteMonitorPane::copyHexadecimal);
    connect(decimal, &QAction::triggered, this, &ByteMonitorPane::copyDecimal);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The requested point is in the viewport's coordinates, so it is mapped from the viewport,
        // not from the grid.
        PopupMenu3->popup(StringGrid1->viewport()->mapToGlobal(at));
    });
}

void ByteMonitorPane::showSentText(const QString& sent) {
    // Unlike streamed blocks, a sent text repaints at once, without waiting for the throttle.
    session_.monitor().showSentText(sent);
    StringGrid1->refresh();
}

void ByteMonitorPane::keyDown(QKeyEvent* event) {
    // Only Control is tested, so Ctrl+Shift+C copies in hexadecimal too; any other key is left
    // unaccepted.
    if (event->key() == Qt::Key_C && event->modifiers().testFlag(Qt::ControlModifier)) {
        copyHexadecimal();
        event->accept();
    }
}

void ByteMonitorPane::copySelection(ByteMonitor::CopyForm form) {
    const QString text = session_.monitor().copyText(StringGrid1->selectedBlock(), form);
    // An empty result leaves the clipboard as it was.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void ByteMonitorPane::copyHexadecimal() {
    copySelection(ByteMonitor::CopyForm::Hexadecimal);
}

void ByteMonitorPane::copyDecimal() {
    copySelection(ByteMonitor::CopyForm::Decimal);
}

void ByteMonitorPane::scrollWhileHeld(std::optional<ByteMonitor::ScrollDirection> direction) {
    // The direction is stored before the timer starts, so the first tick already steps the right
    // way; nothing stops the timer and clears it.
    scrolling_ = direction;
    if (direction)
        Timer2->start();
    else
        Timer2->stop();
}

void ByteMonitorPane::scrollStep() {
    // The grid scrolls to the current cell only when the monitor reports that the step moved it.
    if (scrolling_ && session_.monitor().scrollStep(*scrolling_))
        StringGrid1->followCurrentCell();
}
