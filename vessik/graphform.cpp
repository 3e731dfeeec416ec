#include <vessik/graphform.h>

#include <core/files/savename.h>
#include <core/plot/plotcsv.h>
#include <core/plot/plotnumbers.h>
#include <core/plot/plottexts.h>
#include <core/plot/runcommand.h>
#include <ui/framethrottle.h>
#include <ui/named.h>
#include <ui/plotview.h>
#include <ui/programfileio.h>
#include <ui/windowcover.h>
#include <vessik/filedialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace PlotTexts;

namespace {

constexpr int kFrameMs = 100;

} // namespace

GraphForm::GraphForm(QWidget* owner)
    : QWidget(owner, Qt::Window) {
    setObjectName(u"GraphForm"_s);
    setWindowTitle(kWindowCaption);
    // Opened from the console, it leaves the keyboard there: RUN typed next goes to the module.
    setAttribute(Qt::WA_ShowWithoutActivating);
    new WindowCover(*this);
    plotView_ = named(new PlotView(store_), u"PlotView1"_s);
    pauseButton_ = named(new QPushButton(kPause), u"PauseButton"_s);
    clearButton_ = named(new QPushButton(kClear), u"ClearButton"_s);
    savePictureButton_ = named(new QPushButton(kSavePicture), u"SavePictureButton"_s);
    saveTableButton_ = named(new QPushButton(kSaveTable), u"SaveTableButton"_s);
    axisBox_ = named(new QComboBox(), u"AxisBox"_s);
    axisBox_->addItem(kAxisSeconds, int(PlotAxis::Seconds));
    axisBox_->addItem(kAxisSamples, int(PlotAxis::Samples));
    newOnRunBox_ = named(new QCheckBox(kNewOnRun), u"NewOnRunBox"_s);
    newOnRunBox_->setChecked(true);
    newOnRunBox_->setToolTip(kNewOnRunHint);
    countLabel_ = named(new QLabel(), u"CountLabel"_s);
    countLabel_->setToolTip(kFollowHint);
    plotView_->setToolTip(kFollowHint);
    // The pause button keeps one width whichever caption it shows.
    pauseButton_->setMinimumWidth(
        std::max(pauseButton_->sizeHint().width(),
                 pauseButton_->fontMetrics().horizontalAdvance(kResume) + 24));

    // Enter and Space are the console's keys: the user types at it while the plot shows, and a
    // button with the focus would take them. The plot itself takes the focus when clicked.
    for (QWidget* control : std::initializer_list<QWidget*>{
             pauseButton_, clearButton_, savePictureButton_, saveTableButton_, newOnRunBox_})
        control->setFocusPolicy(Qt::NoFocus);
    plotView_->setFocusPolicy(Qt::ClickFocus);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(pauseButton_);
    buttons->addWidget(clearButton_);
    buttons->addWidget(newOnRunBox_);
    buttons->addSpacing(12);
    buttons->addWidget(new QLabel(kAxisLabel));
    buttons->addWidget(axisBox_);
    buttons->addStretch(1);
    buttons->addWidget(savePictureButton_);
    buttons->addWidget(saveTableButton_);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(6, 6, 6, 6);
    rows->addLayout(buttons);
    rows->addWidget(plotView_, 1);
    // Below the plot, like a status bar: the row of buttons stays narrow enough for the window to
    // stand beside the main one.
    rows->addWidget(countLabel_);

    connect(pauseButton_, &QPushButton::clicked, this, &GraphForm::PauseButtonClick);
    connect(clearButton_, &QPushButton::clicked, this, &GraphForm::ClearButtonClick);
    connect(savePictureButton_, &QPushButton::clicked, this, &GraphForm::SavePictureButtonClick);
    connect(saveTableButton_, &QPushButton::clicked, this, &GraphForm::SaveTableButtonClick);
    connect(axisBox_, &QComboBox::activated, this, &GraphForm::AxisBoxChange);

    // A strip chart reads well at ten pictures a second, and each picture walks every point
    // kept: redrawn each frame, the plot alone would cost more than the rest of the window.
    frame_ = new FrameThrottle([this] { paintFrame(); }, this, kFrameMs);
    elapsed_.start();
    clock_ = [this] {
        return elapsed_.nsecsElapsed() / 1e9;
    };
    restartClock();
    showCount();
}

GraphForm::~GraphForm() = default;

void GraphForm::setClock(std::function<double()> seconds) {
    clock_ = std::move(seconds);
    restartClock();
}

void GraphForm::restartClock() {
    startSeconds_ = clock_();
}

void GraphForm::paintFrame() {
    // Paused, the lines are counted and the picture stays as it was. Painted now, not when the
    // window system next asks: paints are then a frame apart, never closer. A minimized window
    // is not painted at all; it is painted when it shows again.
    const QWindow* shown = windowHandle();
    if (!paused_) {
        if (shown && shown->isExposed())
            plotView_->repaint();
        else
            plotView_->update();
    }
    showCount();
}

void GraphForm::lineReceived(const QString& line, const LinkFlags& flags, bool dialogueRuns) {
    if (!feed_.isReading(line, flags, dialogueRuns))
        return;
    const double seconds = clock_() - startSeconds_;
    if (!isVisible()) {
        if (!mayHoldPlotNumbers(line))
            return;
        unread_.append(line, qint64(seconds * 1e6));
        if (unread_.size() > SeriesStore::kPointsPerSeries) {
            unread_.removeFirst(1);
            store_.countLine();
        }
        return;
    }
    addReading(seconds, line);
    frame_->request();
}

void GraphForm::addReading(double seconds, QStringView line) {
    const QList<PlotNumber> numbers = plotNumbers(line);
    if (numbers.isEmpty())
        return;
    if (paused_) {
        store_.countLine();
    } else {
        store_.addLine(seconds, numbers);
    }
}

const SeriesStore& GraphForm::store() {
    readUnread();
    return store_;
}

void GraphForm::readUnread() {
    for (qsizetype i = 0; i < unread_.size(); ++i)
        addReading(double(unread_.time(i)) / 1e6, unread_.text(i));
    unread_.clear();
}

void GraphForm::showEvent(QShowEvent* event) {
    readUnread();
    QWidget::showEvent(event);
    showCount();
}

void GraphForm::bytesSent(const QByteArray& bytes) {
    feed_.sent(bytes);
    if (newOnRunBox_->isChecked() && sendsRunCommand(bytes))
        startNewPlot();
}

// Like clearing, but the series the user hid stay hidden: a program run again prints the same
// names. A paused plot resumes, or the new run's readings would not be kept.
void GraphForm::startNewPlot() {
    store_.clear();
    unread_.clear();
    restartClock();
    if (paused_)
        PauseButtonClick();
    plotView_->follow();
    showCount();
}

void GraphForm::setNewOnRun(bool on) {
    newOnRunBox_->setChecked(on);
}

bool GraphForm::newOnRun() const {
    return newOnRunBox_->isChecked();
}

void GraphForm::setAxis(PlotAxis axis) {
    axisBox_->setCurrentIndex(axisBox_->findData(int(axis)));
    plotView_->setAxis(axis);
}

PlotAxis GraphForm::axis() const {
    return plotView_->axis();
}

void GraphForm::showCount() {
    if (store_.lineCount() == 0) {
        countLabel_->setText(kNoReadings);
        return;
    }
    const QString count = QString::number(store_.lineCount());
    countLabel_->setText((paused_ ? kPausedLineCount : kLineCount).text().arg(count));
}

void GraphForm::PauseButtonClick() {
    paused_ = !paused_;
    pauseButton_->setText(paused_ ? kResume : kPause);
    showCount();
}

void GraphForm::ClearButtonClick() {
    store_.clear();
    unread_.clear();
    restartClock();
    plotView_->storeCleared();
    showCount();
}

void GraphForm::AxisBoxChange() {
    plotView_->setAxis(PlotAxis(axisBox_->currentData().toInt()));
}

void GraphForm::SavePictureButtonClick() {
    frame_->flush();
    const std::optional<QString> chosen =
        fileDialogs().saveGraphPicture(this, plotFileName(QDateTime::currentDateTime(), u"png"_s));
    if (!chosen)
        return;
    const QString path = withExtension(*chosen, u".png"_s);
    if (!mayOverwrite(this, path))
        return;
    const QImage picture = plotView_->grab().toImage();
    writeFileWhole(path, [&](QIODevice& file) { return picture.save(&file, "PNG"); });
}

void GraphForm::SaveTableButtonClick() {
    const std::optional<QString> chosen =
        fileDialogs().saveGraphTable(this, plotFileName(QDateTime::currentDateTime(), u"csv"_s));
    if (!chosen)
        return;
    const QString path = withExtension(*chosen, u".csv"_s);
    if (!mayOverwrite(this, path))
        return;
    const QByteArray table = plotCsv(store());
    writeFileWhole(path, [&](QIODevice& file) { return file.write(table) == table.size(); });
}
