#include <common/facetranslations.h>
#include <ui/appicons.h>
#include <ui/fonts.h>
#include <ui/link/windowlink.h>
#include <ui/programtermination.h>
#include <viewer/vessik2form.h>
#include <viewer/viewerdriver.h>
#include <viewer/viewerlink.h>

#include <QApplication>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString windowClass = u"TVessik2_Form"_s;
    // One viewer at a time: a second start brings the running one to the front and ends.
    if (sendLinkRequest(windowClass, showKeywordRequest(QString(), true)))
        return 0;
    QApplication::setApplicationName(u"Vessik2"_s);
    QApplication::setDesktopFileName(u"vessik2"_s);
    QApplication::setWindowIcon(appIcon(AppIcon::Viewer));
    QApplication::setStyle(u"Fusion"_s);
    installFontSubstitutions();
    installFace(startingFace(workbenchFaceChoice()));
    endProgramOnTerminationSignals();

    ViewerOptions options;
    if (app.arguments().size() > 1)
        options.keyword = app.arguments().at(1);
    // For tests: commands on standard input, reports on standard output (viewer/viewerdriver.h).
    std::unique_ptr<ViewerDriver> driver;
    if (qEnvironmentVariableIsSet("VESSIK2_DRIVE"))
        driver = std::make_unique<ViewerDriver>();
    auto* form = new TVessik2_Form(options);
    form->setAttribute(Qt::WA_DeleteOnClose);
    closeWindowOnTerminationSignals(form);
    // The workbench hands a keyword through the search box and may close the viewer.
    answerViewerRequests(form);
    form->show();
    if (driver)
        driver->attach(*form);
    // For start-up timings: the program ends as soon as its window has been shown.
    if (qEnvironmentVariableIsSet("VESSIK2_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, form, &QWidget::close);
    return app.exec();
}
