#pragma once

#include <QMainWindow>
#include <QPixmap>

class QStatusBar;

// A picture centred in its control and scaled to fit it, keeping its proportions; the control's
// background shows around it.
class FittedPicture : public QWidget {
    Q_OBJECT
public:
    explicit FittedPicture(QWidget* parent = nullptr);

    bool load(const QString& path);
    const QPixmap& picture() const { return picture_; }
    // Where the picture is painted, in the control's coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// The evaluation board's pin layout beside the manual: a black window with the picture above an
// empty status bar.
class TVessik2_PIN_Form : public QMainWindow {
    Q_OBJECT
public:
    explicit TVessik2_PIN_Form(QWidget* parent = nullptr);

    FittedPicture* Image1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
};
