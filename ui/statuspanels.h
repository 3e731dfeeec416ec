#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

// The panels of a status bar at their design widths, left to right. A window narrower than all of
// them together clips the last ones instead of squeezing every panel.
class StatusPanels : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanels(const QList<int>& widths, QWidget* parent = nullptr);

    QLabel* panel(int index) const { return panels_.value(index); }
    qsizetype count() const { return panels_.size(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QLabel*> panels_;
    QList<int> widths_;
};
