#pragma once

#include <QPlainTextEdit>

// The console's text box. Beside the text, as editors show line numbers, it can show when each
// line came (hh:mm:ss.zzz, see consolestamps.h); the times are never part of the text.
class ConsoleView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ConsoleView(QWidget* parent = nullptr);

    void setArrivalTimesShown(bool shown);
    bool arrivalTimesShown() const { return timesShown_; }
    // The width of the margin of times while it shows.
    int timesWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class TimesMargin;
    void placeMargin();
    void paintTimes(QPaintEvent* event);

    TimesMargin* margin_;
    bool timesShown_ = false;
};
