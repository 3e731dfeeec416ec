// Shows the viewer as a user would see it and saves it as a PNG: viewershot OUT.png [KEYWORD]
#include <ui/fonts.h>
#include <viewer/vessik2form.h>

#include <QApplication>
#include <QElapsedTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutions();
    if (app.arguments().size() < 2)
        return 2;
    ViewerOptions options;
    options.programFolder = QStringLiteral(VESSIK_BIN_DIR);
    options.keyword = app.arguments().value(2);
    TVessik2_Form form(options);
    form.show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        app.processEvents(QEventLoop::AllEvents, 10);
    form.grab().save(app.arguments().at(1));
    return 0;
}
