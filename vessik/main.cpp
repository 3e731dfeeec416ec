/*
 * Starts the workbench: sets up the application, reads the command line, installs the face
 * language peeked from the settings file, then builds and shows the main window. Handling
 * termination signals comes first, installing the face comes before any window exists, and the
 * stdin driver is attached only after the window is shown. With --quit-when-shown, the window is
 * closed as soon as the event loop runs.
 */
#include <common/facetranslations.h>
#include <common/settingsstore.h>
#include <core/appinfo.h>
#include <ui/appicons.h>
#include <ui/fonts.h>
#include <ui/link/windowlink.h>
#include <ui/messageboxes.h>
#include <ui/programtermination.h>
#include <vessik/dialogforms.h>
#include <vessik/mainform.h>
#include <vessik/programfiles.h>
#include <vessik/stdindriver.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Before anything can show a box: a signal must end the program even then.
    endProgramOnTerminationSignals();
    QApplication::setApplicationName(u"Vessik"_s);
    QApplication::setDesktopFileName(u"vessik"_s);
    QApplication::setWindowIcon(appIcon(AppIcon::Workbench));
    QApplication::setStyle(u"Fusion"_s);
    installFontSubstitutions();

    QCommandLineParser parser;
    parser.setApplicationDescription(applicationTitle());
    parser.addHelpOption();
    const QCommandLineOption port(
        u"port"_s,
        u"Lists PATH as a serial port as well, e.g. a pseudo-terminal, and selects it."_s,
        u"PATH"_s);
    const QCommandLineOption open(u"open"_s, u"Opens the port named with --port at start."_s);
    const QCommandLineOption settings(u"settings"_s, u"Uses FILE as the settings file."_s,
                                      u"FILE"_s);
    const QCommandLineOption quitWhenShown(u"quit-when-shown"_s,
                                           u"Quits as soon as the window is shown (for timing)."_s);
    const QCommandLineOption drive(
        u"drive"_s,
        u"Takes commands on standard input and reports on standard output (for tests)."_s);
    parser.addOptions({port, open, settings, quitWhenShown, drive});
    parser.addPositionalArgument(
        u"FILE"_s, u"A program file to open, as if dropped on the editor."_s, u"[FILE]"_s);
    parser.process(app);

    StartOptions options;
    // A relative path that exists is made absolute; absolute paths and paths that do not exist are
    // kept as typed, e.g. a missing "ttyS9" stays "ttyS9".
    for (const QString& path : parser.values(port))
        options.extraPorts << (path.startsWith(u'/') || !QFileInfo::exists(path)
                                   ? path
                                   : QFileInfo(path).absoluteFilePath());
    // --open is ignored when no --port is given.
    options.openAtStart = parser.isSet(open) && !options.extraPorts.isEmpty();
    options.settingsPath = parser.value(settings);
    // Before any window is built: captions take the face's language as they are made.
    const SettingsStore store(
        options.settingsPath.isEmpty()
            ? SettingsStore::defaultPath(QCoreApplication::applicationDirPath())
            : options.settingsPath);
    installFace(startingFace(
        store.peekValue(QString::fromLatin1(kFaceSection), QString::fromLatin1(kFaceKey))));
    setMessageBoxCaption(applicationTitle());

    std::unique_ptr<StdinDriver> driver;
    // The driver is made before the window but attached to it only after show.
    if (parser.isSet(drive))
        driver = std::make_unique<StdinDriver>();
    auto* mainForm = new TVessik_MainForm(options);
    // Closing deletes the window, and its destructor calls shutDown, which the destroyed_ flag
    // keeps to a single run after closeEvent.
    mainForm->setAttribute(Qt::WA_DeleteOnClose);
    createForms(mainForm);
    closeWindowOnTerminationSignals(mainForm);
    // The viewer finds this window by its class to arrange the two side by side.
    answerWindowRequests(mainForm, u"TVessik_MainForm"_s);
    mainForm->show();
    if (driver)
        driver->attach(*mainForm);
    mainForm->tellUntoldRecoveries();
    // A desktop's "Open with" hands the program file over here.
    if (!parser.positionalArguments().isEmpty())
        mainForm->files().dropFiles(
            {QFileInfo(parser.positionalArguments().first()).absoluteFilePath()});
    if (parser.isSet(quitWhenShown))
        QTimer::singleShot(0, mainForm, &QWidget::close);
    return app.exec();
}
