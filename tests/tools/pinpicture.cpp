// Draws the evaluation board's pin layout that the viewer shows beside the manual, so the picture
// delivered in data/ can be made again after a change: pinpicture OUT.png
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Image size in pixels. The board at 199 is inset 40 px on the left and right and 20 px at the top
// and bottom, and the fixed coordinates below are laid out for these values.
constexpr int kWidth = 1144;
constexpr int kHeight = 492; // the window's picture area at its design size, twice over
// Sizes both pin lists. A list with more entries than this fails to compile.
constexpr int kPinsPerHeader = 12;
// Distance between neighbouring pad centres. With left = 170, the twelfth pad sits at 170 + 11 ×
// 80 = 1050.
constexpr int kPitch = 80;

// Each signal name is drawn as Latin-1 text, in its colour, outside the header.
struct Pin {
    const char* signal;
    QColor colour;
};

// Each colour stands for one group of signals and is used once more in the legend at 169, so a
// swatch there matches the names drawn in it.
const QColor kPower(235, 80, 70);
const QColor kGround(200, 200, 200);
const QColor kSerial(80, 200, 255);
const QColor kAnalog(250, 220, 80);
const QColor kPulse(255, 150, 60);
const QColor kDigital(120, 230, 120);
const QColor kBus(230, 130, 230);

// Drawn as J1, numbered 1 to 12 from the left; kLower becomes J2, numbered 13 to 24.
const std::array<Pin, kPinsPerHeader> kUpper = {{{"VCC", kPower},
                                                 {"GND", kGround},
                                                 {"TXD", kSerial},
                                                 {"RXD", kSerial},
                                                 {"RESET", kPower},
                                                 {"BOOT", kPower},
                                                 {"DIO1", kDigital},
                                                 {"DIO2", kDigital},
                                                 {"DIO3", kDigital},
                                                 {"DIO4", kDigital},
                                                 {"SCL", kBus},
                                                 {"SDA", kBus}}};
const std::array<Pin, kPinsPerHeader> kLower = {{{"ADC0", kAnalog},
                                                 {"ADC1", kAnalog},
                                                 {"ADC2", kAnalog},
                                                 {"ADC3", kAnalog},
                                                 {"PWM0", kPulse},
                                                 {"PWM1", kPulse},
                                                 {"PWM2", kPulse},
                                                 {"DIO5", kDigital},
                                                 {"DIO6", kDigital},
                                                 {"DIO7", kDigital},
                                                 {"3V3", kPower},
                                                 {"GND", kGround}}};

// Sizes are set in pixels rather than points, so the text keeps the same size in the image
// whatever screen the tool runs on.
QFont font(int pixels, bool bold = false) {
    QFont f(u"IPAGothic"_s);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// One header: pads in a row, the pin number on the board side and the signal name outside, so
// the names read along the board's edge.
void drawHeader(QPainter& p, const QString& name, int firstNumber,
                const std::array<Pin, kPinsPerHeader>& pins, int left, int padY, bool namesAbove) {
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(QColor(30, 30, 30));
    // The dark strip reaches 30 px past the first and last pad centres: 80 × 12 − 80 + 60 = 940 px
    // wide, and 52 px tall, centred on padY.
    p.drawRoundedRect(left - 30, padY - 26, kPitch * kPinsPerHeader - kPitch + 60, 52, 6, 6);
    for (int i = 0; i < kPinsPerHeader; ++i) {
        const QPoint centre(left + i * kPitch, padY);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 176, 80));
        // Pin 1 gets a square pad and the others round ones, so the header's first pin can be told
        // apart.
        if (i == 0)
            p.drawRect(centre.x() - 15, centre.y() - 15, 30, 30);
        else
            p.drawEllipse(centre, 15, 15);
        // The hole is drawn after the pad so it lies on top of it.
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(centre, 6, 6);

        // Numbers go on the side facing the module and names on the outer side. For J1 (padY 140,
        // names above), names span 72–106 and numbers 168–198. For J2 (padY 350), numbers span
        // 292–322 and names 384–418, so both rows of numbers stay clear of the module at 208–280.
        const QRect number(centre.x() - 40, namesAbove ? padY + 28 : padY - 58, 80, 30);
        p.setPen(Qt::white);
        p.setFont(font(20));
        p.drawText(number, Qt::AlignCenter, QString::number(firstNumber + i));

        // At 78 px wide on an 80 px pitch, neighbouring name boxes leave a 2 px gap. The backing
        // is shrunk 4 px on each side so the backings stay apart.
        const QRect signal(centre.x() - 39, namesAbove ? padY - 68 : padY + 34, 78, 34);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawRoundedRect(signal.adjusted(4, 2, -4, -2), 5, 5);
        p.setPen(pins[i].colour);
        p.setFont(font(20, true));
        p.drawText(signal, Qt::AlignCenter, QString::fromLatin1(pins[i].signal));
    }
    p.setPen(Qt::white);
    p.setFont(font(22, true));
    // The header's name is right-aligned in a box ending 40 px before the first pad centre (130
    // for left = 170), just outside the strip.
    p.drawText(QRect(left - 110, padY - 20, 70, 40), Qt::AlignRight | Qt::AlignVCenter, name);
}

// Lays the swatches out left to right from at, whose y is the middle of each 14 px swatch; the
// text baseline is 7 px below it. Each step advances by the text width plus 44: 20 px from swatch
// to text, then a 24 px gap.
void drawLegend(QPainter& p, const QPoint& at) {
    const std::pair<QColor, QString> entries[] = {
        {kPower, u"電源・制御"_s}, {kGround, u"GND"_s}, {kSerial, u"UART"_s}, {kDigital, u"DIO"_s},
        {kAnalog, u"ADC"_s},       {kPulse, u"PWM"_s},  {kBus, u"I2C"_s},
    };
    p.setFont(font(17));
    int x = at.x();
    for (const auto& [colour, text] : entries) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(x, at.y() - 7, 14, 14);
        p.setPen(Qt::white);
        // Measured with the font set at 173, which is the font the text is drawn in.
        const int width = p.fontMetrics().horizontalAdvance(text);
        p.drawText(x + 20, at.y() + 7, text);
        x += width + 44;
    }
}

} // namespace

// Exits with 2 on a missing argument, 1 if the PNG cannot be written, and 0 otherwise.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: pinpicture OUT.png\n", stderr);
        return 2;
    }
    // No alpha channel, so the black fill is the background wherever the board does not cover it.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRect board(40, 20, kWidth - 80, kHeight - 40);
    p.setPen(QPen(QColor(150, 190, 150), 3));
    p.setBrush(QColor(22, 92, 52));
    p.drawRoundedRect(board, 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    // One mounting hole 24 px in from each corner of the board.
    for (const QPoint hole :
         {board.topLeft() + QPoint(24, 24), board.topRight() + QPoint(-24, 24),
          board.bottomLeft() + QPoint(24, -24), board.bottomRight() + QPoint(-24, -24)})
        p.drawEllipse(hole, 9, 9);

    const int left = 170;
    drawHeader(p, u"J1"_s, 1, kUpper, left, 140, true);
    drawHeader(p, u"J2"_s, 13, kLower, left, 350, false);

    // The module in the middle of the board, its antenna end to the right.
    const QRect module(330, 208, 480, 72);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(190, 195, 200));
    p.drawRoundedRect(module, 6, 6);
    p.setPen(QColor(40, 40, 40));
    p.setFont(font(34, true));
    // The name is centred in the module minus its right 80 px, which the lighter block drawn at
    // 223 occupies.
    p.drawText(module.adjusted(0, 0, -80, 0), Qt::AlignCenter, u"Dalvo1"_s);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(module.right() - 70, module.top() + 10, 56, module.height() - 20);

    // The USB serial connector and the reset switch at the left end.
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.setBrush(QColor(175, 175, 175));
    // Starts 8 px left of the board's edge, so the connector sticks out past it.
    p.drawRect(board.left() - 8, 214, 70, 60);
    p.setPen(Qt::white);
    p.setFont(font(16));
    p.drawText(QRect(board.left() + 70, 220, 90, 48), Qt::AlignLeft | Qt::AlignVCenter, u"USB"_s);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(860, 224, 40, 40);
    p.setBrush(QColor(200, 60, 60));
    p.drawEllipse(QPoint(880, 244), 12, 12);
    p.setPen(Qt::white);
    p.drawText(QRect(910, 226, 120, 36), Qt::AlignLeft | Qt::AlignVCenter, u"RESET SW"_s);

    p.setFont(font(22, true));
    p.drawText(QRect(board.left() + 40, board.top() + 16, 600, 30), Qt::AlignLeft,
               u"Dalvo1 評価ボード PIN 配置"_s);
    // The legend runs along the bottom, 20 px above the board's lower edge.
    drawLegend(p, QPoint(board.left() + 300, board.bottom() - 20));
    p.end();
    // The path is taken in the local 8-bit encoding.
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
