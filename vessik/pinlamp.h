#pragma once

#include <QWidget>

// A pin of the simulated module as a small round lamp: lit when the pin drives High, dark when it
// drives Low, a ring when it is an input, and for PWM a lamp as bright as its duty makes it look.
class PinLamp : public QWidget {
    Q_OBJECT
public:
    enum class State { Input, Low, High, Pwm };

    explicit PinLamp(QWidget* parent = nullptr);

    // duty counts for Pwm only: 0 to 1.
    void setState(State state, double duty = 0);
    State state() const { return state_; }
    double duty() const { return duty_; }

    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    State state_ = State::Input;
    double duty_ = 0;
};
