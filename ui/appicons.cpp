/*
 * Draws the two program icons from a fixed list of shapes on a 256-unit canvas, and gives that one
 * drawing out in three forms: a QIcon whose engine paints it at any size asked for, a transparent
 * square QImage, and an SVG document written from the same paths and colours. Every form starts
 * from shapesOf, which picks the workbench or the viewer list, so a shape added there shows in all
 * three. draw scales the canvas onto the target rectangle, while the SVG writer keeps canvas units
 * and sets its viewBox to the canvas side.
 */
#include <ui/appicons.h>

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drawn on a canvas of this many units a side, scaled to each size.
constexpr qreal kCanvas = 256;

// One shape of a drawing: a path filled, stroked with round ends, or both.
struct Shape {
    QPainterPath path;
    QColor fill;
    QColor stroke;
    // A colour left default-constructed is invalid and means no fill or no stroke; draw and the
    // SVG writer both test isValid, so strokeWidth counts only when stroke is set.
    qreal strokeWidth = 0;
};

QPainterPath roundedRect(qreal x, qreal y, qreal w, qreal h, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(x, y, w, h, radius, radius);
    return path;
}

// The first point starts the path with moveTo and each later point adds a straight segment; an
// empty list gives an empty path, and the path stays open unless the caller closes it.
QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    for (const QPointF& point : points) {
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

// An arc of a circle around centre, from one angle to another (degrees, counter-clockwise from
// three o'clock, as Qt counts them).
QPainterPath arc(QPointF centre, qreal radius, qreal from, qreal span) {
    // The circle's bounding square, which is how arcMoveTo and arcTo take a circle.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // Moving onto the arc's start first keeps the path from having a line drawn in from the
    // origin.
    path.arcMoveTo(box, from);
    path.arcTo(box, from, span);
    return path;
}

QPainterPath circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Shared by both drawings: the aerial and its waves in one, the magnifier's rim and handle in the
// other.
const QColor kAmber(0xf2, 0xb8, 0x23);

// The workbench: a module on the air above a terminal's prompt.
QList<Shape> workbenchShapes() {
    const QColor green(0x7b, 0xd3, 0x89);
    // The dot and both waves share this centre, so the waves are rings around it from 25 to 155
    // degrees, across the top.
    const QPointF aerial(176, 84);
    return {
        {roundedRect(16, 16, 224, 224, 44), QColor(0x1d, 0x35, 0x57), {}, 0},
        {circle(aerial, 13), kAmber, {}, 0},
        {arc(aerial, 32, 25, 130), {}, kAmber, 14},
        {arc(aerial, 56, 25, 130), {}, kAmber, 14},
        {polyline({{52, 136}, {96, 170}, {52, 204}}), {}, green, 20},
        {polyline({{120, 204}, {176, 204}}), {}, green, 20},
    };
}

// The viewer: a page of the manual under a magnifying glass.
QList<Shape> viewerShapes() {
    const QColor paper(0xfb, 0xfb, 0xf5);
    const QColor ink(0x8d, 0xa0, 0xab);
    QPainterPath page = polyline({{60, 32}, {156, 32}, {196, 72}, {196, 224}, {60, 224}});
    // closeSubpath adds a line back to the first point, which svgPathData writes as Z.
    page.closeSubpath();
    QPainterPath fold = polyline({{156, 32}, {156, 72}, {196, 72}});
    fold.closeSubpath();
    return {
        {roundedRect(16, 16, 224, 224, 44), QColor(0x14, 0x63, 0x6b), {}, 0},
        {page, paper, {}, 0},
        {fold, QColor(0xc9, 0xd3, 0xd8), {}, 0},
        {polyline({{84, 100}, {172, 100}}), {}, ink, 12},
        {polyline({{84, 128}, {172, 128}}), {}, ink, 12},
        {polyline({{84, 156}, {128, 156}}), {}, ink, 12},
        {circle({164, 172}, 34), QColor(255, 255, 255, 96), kAmber, 16},
        {polyline({{190, 198}, {216, 224}}), {}, kAmber, 24},
    };
}

QList<Shape> shapesOf(AppIcon icon) {
    // Any value other than Workbench gets the viewer.
    return icon == AppIcon::Workbench ? workbenchShapes() : viewerShapes();
}

// translate then scale maps the canvas onto target: a 32-pixel target scales by 32/256 = 0.125, so
// a 14-unit stroke draws 1.75 pixels wide. Width and height are scaled separately, so a non-square
// target stretches the picture. save and restore hand the painter back as it came, antialiasing
// included.
void draw(QPainter& painter, AppIcon icon, const QRectF& target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / kCanvas, target.height() / kCanvas);
    for (const Shape& shape : shapesOf(icon)) {
        // Filled before stroked, so a shape with both has its outline on top of its fill.
        if (shape.fill.isValid())
            painter.fillPath(shape.path, shape.fill);
        if (shape.stroke.isValid())
            painter.strokePath(shape.path, QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine,
                                                Qt::RoundCap, Qt::RoundJoin));
    }
    painter.restore();
}

// Two decimals, then trailing zeros and a bare point removed: 256 gives "256.00" and then "256",
// and 0.376 gives "0.38". A tiny negative that rounds to "-0.00" comes down to "-0" and is
// returned as "0".
QString number(qreal value) {
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0"_s ? u"0"_s : text;
}

QString point(const QPainterPath::Element& element) {
    return number(element.x) + u' ' + number(element.y);
}

QString svgPathData(const QPainterPath& path) {
    QStringList parts;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            start = element;
            parts << u"M "_s + point(element);
        } else if (element.isLineTo()) {
            // Qt closes a subpath with a line back to its start; SVG says so with Z, which also
            // joins the corner there.
            parts << (QPointF(element) == start ? u"Z"_s : u"L "_s + point(element));
        } else if (element.isCurveTo()) {
            // A cubic curve takes three elements: the curve element holds the first control point
            // and the next two hold the second control point and the end point, so all three go
            // into one C and i skips the two already written.
            parts << u"C "_s + point(element) + u' ' + point(path.elementAt(i + 1)) + u' ' +
                         point(path.elementAt(i + 2));
            i += 2;
        }
    }
    return parts.join(u' ');
}

QString svgColour(const QColor& colour) {
    // An invalid colour becomes none, so the SVG neither fills nor strokes; HexRgb leaves out
    // alpha, which fill-opacity carries instead.
    return colour.isValid() ? colour.name(QColor::HexRgb) : u"none"_s;
}

class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(AppIcon icon)
        : icon_(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // The drawing is square, so the largest square fitting rect is centred in it: a 48×32 rect
        // gives a 32-pixel square from x 8 to x 40.
        const int side = std::min(rect.width(), rect.height());
        QRectF square(0, 0, side, side);
        square.moveCenter(QRectF(rect).center());
        draw(*painter, icon_, square);
    }

    // The mode and state passed in are not used, so every mode gets the normal picture, painted
    // through paint onto a transparent image of the asked size.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), QIcon::Normal, QIcon::Off);
        painter.end();
        return QPixmap::fromImage(image);
    }

    // The theme's sizes are reported as the ones the icon has; paint still draws at any other
    // size.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : appIconSizes())
            sizes << QSize(size, size);
        return sizes;
    }

    // The icon kind is the engine's only state, so a copy is a new engine for the same kind.
    QIconEngine* clone() const override { return new DrawnIconEngine(icon_); }
    QString iconName() override { return appIconName(icon_); }

private:
    AppIcon icon_;
};

} // namespace

QString appIconName(AppIcon icon) {
    return icon == AppIcon::Workbench ? u"vessik"_s : u"vessik2"_s;
}

QIcon appIcon(AppIcon icon) {
    // QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(icon));
}

QImage appIconImage(AppIcon icon, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Drawn straight into the whole square, which needs no centring.
    draw(painter, icon, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

QByteArray appIconSvg(AppIcon icon) {
    // The canvas side serves as width, height and viewBox, so the paths go out in canvas units
    // without scaling.
    const QString side = number(kCanvas);
    QString svg = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                  "viewBox=\"0 0 %1 %1\">\n"_s.arg(side);
    for (const Shape& shape : shapesOf(icon)) {
        svg +=
            u"  <path d=\"%1\" fill=\"%2\""_s.arg(svgPathData(shape.path), svgColour(shape.fill));
        // fill-opacity is written only for translucent fills: the magnifier lens at alpha 96 gives
        // 96/255 ≈ 0.376, written "0.38".
        if (shape.fill.isValid() && shape.fill.alpha() < 255)
            svg += u" fill-opacity=\"%1\""_s.arg(number(shape.fill.alphaF()));
        if (shape.stroke.isValid())
            svg += u" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" "
                   "stroke-linejoin=\"round\""_s.arg(svgColour(shape.stroke),
                                                     number(shape.strokeWidth));
        svg += u"/>\n"_s;
    }
    svg += u"</svg>\n"_s;
    return svg.toUtf8();
}

QList<int> appIconSizes() {
    // The PNG sizes for the theme, also reported by the engine's availableSizes.
    return {16, 22, 24, 32, 48, 64, 128, 256};
}
