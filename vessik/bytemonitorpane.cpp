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
    scrollTimer_ = new QTimer(this);
    scrollTimer_->setObjectName(u"Timer2"_s);
    scrollTimer_->setInterval(15);

    grid_ = named(new ByteGridView(session_.monitor()), u"StringGrid1"_s);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Redrawn with each line sent; painting its own background spares the window behind it.
    grid_->setAutoFillBackground(true);
    // The upper buttons scroll towards the start, the lower ones towards the end.
    leftUpper_ = namedButton(u"SpeedButton11"_s, u"<"_s);
    leftLower_ = namedButton(u"SpeedButton12"_s, u">"_s);
    rightUpper_ = namedButton(u"SpeedButton13"_s, u"<"_s);
    rightLower_ = namedButton(u"SpeedButton14"_s, u">"_s);
    const int halfGrid = grid_->height() / 2;
    for (QPushButton* b : {leftUpper_, leftLower_, rightUpper_, rightLower_}) {
        b->setFixedSize(18, halfGrid);
        b->setFocusPolicy(Qt::NoFocus);
    }

    // A module streaming output changes the grid with every block: it is redrawn once a frame.
    frame_ = new FrameThrottle([this] { grid_->refresh(); }, this);
    connect(&session_, &DeviceSession::gridChanged, frame_, &FrameThrottle::request);
    connect(grid_, &ByteGridView::drawCell, this, &ByteMonitorPane::drawCell);
    connect(grid_, &ByteGridView::keyDown, this, &ByteMonitorPane::keyDown);
    for (QPushButton* start : {leftUpper_, rightUpper_}) {
        connect(start, &QPushButton::pressed, this, [this] { scrollWhileHeld(1); });
        connect(start, &QPushButton::released, this, [this] { scrollWhileHeld(0); });
    }
    for (QPushButton* end : {leftLower_, rightLower_}) {
        connect(end, &QPushButton::pressed, this, [this] { scrollWhileHeld(2); });
        connect(end, &QPushButton::released, this, [this] { scrollWhileHeld(0); });
    }
    connect(scrollTimer_, &QTimer::timeout, this, &ByteMonitorPane::scrollStep);
}

QBoxLayout* ByteMonitorPane::createRow() {
    auto* leftButtons = new QVBoxLayout();
    leftButtons->setSpacing(0);
    leftButtons->addWidget(leftUpper_);
    leftButtons->addWidget(leftLower_);
    auto* rightButtons = new QVBoxLayout();
    rightButtons->setSpacing(0);
    rightButtons->addWidget(rightUpper_);
    rightButtons->addWidget(rightLower_);
    auto* row = new QHBoxLayout();
    row->setSpacing(1);
    row->addLayout(leftButtons);
    row->addWidget(grid_, 1);
    row->addLayout(rightButtons);
    return row;
}

void ByteMonitorPane::createMenu() {
    menu_ = new QMenu(window_);
    menu_->setObjectName(u"PopupMenu3"_s);
    QAction* hexadecimal = menuItem(menu_, u"N161"_s, tr("16進コピー"));
    QAction* decimal = menuItem(menu_, u"N101"_s, tr("10進コピー"));
    connect(hexadecimal, &QAction::triggered, this, &ByteMonitorPane::copyHexadecimal);
    connect(decimal, &QAction::triggered, this, &ByteMonitorPane::copyDecimal);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(grid_->viewport()->mapToGlobal(at)); });
}

void ByteMonitorPane::putStrToSg(const QString& sent) {
    session_.monitor().putStrToSg(sent);
    grid_->refresh();
}

void ByteMonitorPane::drawCell(QPainter* painter, int column, int row, const QRect& rect,
                               bool selected) {
    paintByteCell(painter, rect, session_.monitor().cellLook(row, column), grid_->cellFont(),
                  grid_->smallCellFont(), selected);
}

void ByteMonitorPane::keyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_C && event->modifiers().testFlag(Qt::ControlModifier)) {
        copyHexadecimal();
        event->accept();
    }
}

void ByteMonitorPane::copySelection(ByteMonitor::CopyForm form) {
    const QString text = session_.monitor().copyText(grid_->selectedBlock(), form);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void ByteMonitorPane::copyHexadecimal() {
    copySelection(ByteMonitor::CopyForm::Hexadecimal);
}

void ByteMonitorPane::copyDecimal() {
    copySelection(ByteMonitor::CopyForm::Decimal);
}

void ByteMonitorPane::scrollWhileHeld(int mode) {
    scrollMode_ = mode;
    if (mode == 0)
        scrollTimer_->stop();
    else
        scrollTimer_->start();
}

void ByteMonitorPane::scrollStep() {
    if (session_.monitor().scrollStep(scrollMode_))
        grid_->followCurrentCell();
}
