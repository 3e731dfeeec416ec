/*
 * FittedPicture keeps the last pixmap that loaded and paints it scaled into its own middle over
 * the window colour. TVessik2_PIN_Form uses one as its central widget on a black palette, so the
 * margins around the picture are black, with a plainly coloured status bar below.
 */
#include <viewer/vessik2pinform.h>

#include <ui/named.h>

#include <QApplication>
#include <QPainter>
#include <QStatusBar>

using namespace Qt::Literals::StringLiterals;

FittedPicture::FittedPicture(QWidget* parent)
    : QWidget(parent) {
    // paintEvent fills the whole rect itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool FittedPicture::load(const QString& path) {
    QPixmap picture;
    // A failed load keeps the previous picture on screen.
    if (!picture.load(path))
        return false;
    picture_ = picture;
    update();
    return true;
}

QRect FittedPicture::pictureRect() const {
    if (picture_.isNull())
        return {};
    // For example, an 800x400 picture in a 572x200 control scales to 400x200 and sits at x
    // (572-400)/2 = 86, y 0.
    const QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void FittedPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(pictureRect(), picture_);
    }
}

TVessik2_PIN_Form::TVessik2_PIN_Form(QWidget* parent)
    : QMainWindow(parent, Qt::Window) {
    setObjectName(u"TVessik2_PIN_Form"_s);
    setWindowTitle(tr("Dalvo1 評価ボード PIN 配置"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Without auto-fill, the black window colour would not be painted behind the children.
    setAutoFillBackground(true);
    Image1 = named(new FittedPicture(this), u"Image1"_s);
    setCentralWidget(Image1);
    // The status bar is only the window's lower edge; nothing is ever written in it, so it
    // keeps the usual colours rather than the picture's black.
    StatusBar1 = named(new QStatusBar(this), u"StatusBar1"_s);
    StatusBar1->setFixedHeight(19);
    QPalette plain = QApplication::palette();
    plain.setColor(QPalette::Window, plain.color(QPalette::Window));
    StatusBar1->setPalette(plain);
    StatusBar1->setAutoFillBackground(true);
    setStatusBar(StatusBar1);
    resize(572, 265);
}
