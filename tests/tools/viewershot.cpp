// Shows the viewer as a user would see it and saves it as a PNG:
//   viewershot OUT.png [KEYWORD [PINS.png]]
// With PINS.png the pin layout button is pressed too and that window saved beside it. VESSIK_FACE
// set to "en" shows it in English.
#include <common/facetranslations.h>
#include <ui/fonts.h>
#include <viewer/vessik2form.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

namespace {

void settle(QApplication& app) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        app.processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutions();
    installFace(
        faceOfSetting(qEnvironmentVariable("VESSIK_FACE")).value_or(FaceLanguage::Japanese));
    if (app.arguments().size() < 2)
        return 2;
    ViewerOptions options;
    options.programFolder = QStringLiteral(VESSIK_BIN_DIR);
    options.keyword = app.arguments().value(2);
    TVessik2_Form form(options);
    form.show();
    settle(app);
    form.grab().save(app.arguments().at(1));
    if (app.arguments().size() > 3) {
        form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))->click();
        settle(app);
        QWidget* pins = form.findChild<QWidget*>(QStringLiteral("TVessik2_PIN_Form"));
        if (!pins || !pins->isVisible())
            return 1;
        pins->grab().save(app.arguments().at(3));
    }
    return 0;
}
