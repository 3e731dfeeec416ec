#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// A small round light that shows traffic: flash() lights it for a moment; while flashes keep
// coming it stays lit.
class StatusLight : public QWidget {
    Q_OBJECT
public:
    explicit StatusLight(const QColor& litColour, QWidget* parent = nullptr);

    void setUnlitColour(const QColor& colour);
    void setDriven(bool driven); // an undriven light ignores flashes and stays unlit
    bool isDriven() const { return driven_; }
    bool isLit() const { return lit_; }

    QSize sizeHint() const override;

public Q_SLOTS:
    void flash();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setLit(bool lit);

    QColor litColour_;
    QColor unlitColour_;
    QTimer off_;
    bool driven_ = false;
    bool lit_ = false;
};
