#pragma once

#include <core/console/consolelines.h>
#include <core/device/linkflags.h>
#include <core/plot/plotfeed.h>
#include <core/plot/plotseries.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class FrameThrottle;
class PlotView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The plot window ("グラフ"): every number in the lines the module prints becomes a point of a
// series, drawn live against time or line number. Fed with the session's received lines and what
// it sends (to know an echo, and a RUN that starts the plot anew); it keeps collecting while it is
// closed, until it is cleared.
//
// It is watched while the user types at the console: it shows without taking the keyboard, and
// its buttons take no keyboard focus, so a key meant for the console never pauses or clears it.
//
// While it is closed its lines are only kept, not read: the numbers are taken out of them when
// it shows. It keeps as many lines as a series keeps points; were more to come while it is
// closed, the oldest are only counted.
class GraphForm : public QWidget {
    Q_OBJECT
public:
    explicit GraphForm(QWidget* owner);
    ~GraphForm() override;

    // A line the module sent, with the dialogue's flags and step as they were when it came.
    void lineReceived(const QString& line, const LinkFlags& flags, bool dialogueRuns);
    // Bytes the workbench sent.
    void bytesSent(const QByteArray& bytes);

    // Every reading, those of lines kept while the window was closed included.
    const SeriesStore& store();
    PlotView& view() const { return *plotView_; }
    bool isPaused() const { return paused_; }
    void setAxis(PlotAxis axis);
    PlotAxis axis() const;
    // "RUN で新しく開始".
    void setNewOnRun(bool on);
    bool newOnRun() const;

    // Seconds since the plot started; tests give a clock of their own.
    void setClock(std::function<double()> seconds);

public Q_SLOTS:
    void PauseButtonClick();
    void ClearButtonClick();
    void SavePictureButtonClick();
    void SaveTableButtonClick();
    void AxisBoxChange();

    // Lines kept while the window was closed, not yet read.
    qsizetype unreadLines() const { return unread_.size(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Takes the numbers out of a line that came at seconds.
    void addReading(double seconds, QStringView line);
    void readUnread();
    void paintFrame();

    void showCount();
    void restartClock();
    // The program was run again: its readings start a plot of their own.
    void startNewPlot();

    PlotView* plotView_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* savePictureButton_ = nullptr;
    QPushButton* saveTableButton_ = nullptr;
    QComboBox* axisBox_ = nullptr;
    QCheckBox* newOnRunBox_ = nullptr;
    QLabel* countLabel_ = nullptr;

    SeriesStore store_;
    PlotFeed feed_;
    bool paused_ = false;
    std::function<double()> clock_;
    QElapsedTimer elapsed_;
    double startSeconds_ = 0;
    // Readings come a block a millisecond; the plot is redrawn once a frame.
    FrameThrottle* frame_ = nullptr;
    // Lines that came while the window was closed, with when they came (microseconds).
    ConsoleLines unread_;
};
