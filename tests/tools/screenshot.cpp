// Shows the main window as a user would see it and saves it as a PNG, so a change to the window
// can be looked at without a desktop: screenshot OUT.png [--open] [--transfer] [--verified]
// [--editor [--caret N] [--search TEXT] [--search-colour COLOUR]] [--popup] [--menu NAME]
// [--frame X,Y,W,H] [--screen] [--dialog ITEM] [--drop FILE] [--face ja|en]
// --frame puts the window's frame there first, as the window arrangement does. --screen takes
// the whole screen, window manager's frames included (run it under
// tests/wm/under-window-manager.sh); --dialog opens a dialog through its menu item and takes the
// screen while it shows; --drop drops a file on the editor and takes the screen while the box it
// leads to shows. They print the frames' rectangles. --face shows the window in that
// language, Japanese unless told.
#include <common/facetranslations.h>
#include <core/appinfo.h>
#include <core/basic/keywordcandidates.h>
#include <core/manual/refexcerpt.h>
#include <core/manual/reffile.h>
#include <ui/codeeditor.h>
#include <ui/fonts.h>
#include <ui/messageboxes.h>
#include <ui/windowframe.h>
#include <vessik/dialogforms.h>
#include <vessik/kwordform.h>
#include <vessik/mainform.h>
#include <vessik/programfiles.h>

#include "modalanswer.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <functional>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    // Unsaved text the window is told to drop is kept in a data folder of this run's own, never
    // in the home folder.
    const QTemporaryDir dataHome(QDir::tempPath() + u"/vessik-screenshot-data-XXXXXX"_s);
    if (!dataHome.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QApplication app(argc, argv);
    QApplication::setStyle(u"Fusion"_s);
    installFontSubstitutions();
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;

    // An option's value: what follows it, or fallback.
    auto valueOf = [&](const QString& option, const QString& fallback) {
        const int at = int(args.indexOf(option));
        return at > 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    installFace(faceOfSetting(valueOf(u"--face"_s, {})).value_or(FaceLanguage::Japanese));
    setMessageBoxCaption(applicationTitle());

    QTemporaryDir dir;
    StartOptions options;
    options.settingsPath = dir.filePath(u"Vessik.ini"_s);
    if (args.contains(u"--search-colour"_s)) {
        QFile settings(options.settingsPath);
        if (settings.open(QIODevice::WriteOnly))
            settings.write(
                "[Color]\r\nSearch=" + valueOf(u"--search-colour"_s, QString()).toUtf8() + "\r\n");
    }
    options.listSystemPorts = false;
    auto* form = new TVessik_MainForm(options);
    createForms(form);
    form->show();
    QElapsedTimer clock;
    clock.start();
    auto settle = [&](int ms) {
        const qint64 until = clock.elapsed() + ms;
        while (clock.elapsed() < until)
            app.processEvents(QEventLoop::AllEvents, 10);
    };
    settle(300);
    if (args.contains(u"--open"_s)) {
        auto* ports = form->findChild<QComboBox*>(u"ComboBox4"_s);
        ports->setCurrentIndex(ports->findText(u"SIM"_s, Qt::MatchContains));
        form->findChild<QPushButton*>(u"SpeedButton1"_s)->click();
        for (const QString& command : {u"10 PRINT \"HELLO\""_s, u"LIST"_s, u"? SN"_s}) {
            form->session().sendString(command);
            settle(300);
        }
    }
    // Forty lines sent to the simulated module; the screenshot is taken after settleMs.
    auto sendProgram = [&](int settleMs) {
        QString program;
        for (int n = 1; n <= 40; ++n)
            program += u"%1 PRINT \"%1\" ' 行 %1\r\n"_s.arg(n * 10);
        form->findChild<CodeEditor*>(u"SynEdit1"_s)->setText(program);
        form->findChild<QPushButton*>(u"SpeedButton4"_s)->click();
        settle(settleMs);
    };
    if (args.contains(u"--verified"_s)) {
        // Sent at the module's pace and listed back: the console ends with the comparison.
        form->findChild<QAction*>(u"DevicePaced"_s)->trigger();
        form->findChild<QAction*>(u"VerifyAfterSend"_s)->trigger();
        sendProgram(3000);
    }
    // A program on its way to the simulated module, caught halfway.
    if (args.contains(u"--transfer"_s))
        sendProgram(1200);
    if (args.contains(u"--editor"_s)) {
        // A program in the editor, with a search for PRINT so the other matches are marked.
        auto* editor = form->findChild<CodeEditor*>(u"SynEdit1"_s);
        editor->setText(u"' 温度を送る\r\n10 A=0 'カウンタ\r\n20 PRINT \"TEMP=\";ADC(1)\r\n"
                        u"30 IF A>10 THEN GOTO 60\r\n40 A=A+1:PRINT A\r\n50 GOTO 20\r\n"
                        u"60 TXD 1,\"DONE\"\r\n70 print \"unterminated\r\n80 END"_s);
        ScriptedEditorDialogs dialogs;
        SearchSettings search;
        search.searchText = valueOf(u"--search"_s, u"PRINT"_s);
        dialogs.searchAnswers << search;
        form->findChild<QAction*>(u"N34"_s)->trigger();
        const int shape = int(args.indexOf(u"--caret"_s));
        if (shape > 0 && shape + 1 < args.size()) {
            editor->setInsertCaret(args[shape + 1].toInt());
            editor->setCursorPosition(3, 5); // no selection hides the caret
        }
        form->activateWindow();
        editor->setFocus();
        settle(300);
    }
    if (args.contains(u"--popup"_s)) {
        // The keyword candidates for "PRI" with the sample manual's excerpt, as F2 shows them.
        QFile manual(QStringLiteral(VESSIK_BIN_DIR
                                    "/Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt"));
        const QStringList lines =
            manual.open(QIODevice::ReadOnly) ? refTextLines(manual.readAll()) : QStringList();
        const KeywordCandidates candidates = keywordCandidates(u"PRI"_s);
        TkWordForm popup(form);
        popup.fill(candidates.entries, int(candidates.selected), candidates.scrollToSelected,
                   [&](const QString& entry) { return refExcerpt(lines, entry); });
        popup.show();
        settle(300);
        popup.grab().save(args[1]);
        delete form;
        return 0;
    }
    const int frameAt = int(args.indexOf(u"--frame"_s));
    if (frameAt > 0 && frameAt + 1 < args.size()) {
        const QStringList edges = args[frameAt + 1].split(u',');
        if (edges.size() == 4)
            setFrame(*form,
                     QRect(edges[0].toInt(), edges[1].toInt(), edges[2].toInt(), edges[3].toInt()));
        settle(300);
    }
    auto printFrame = [](const char* what, const QWidget& window) {
        const QRect frame = window.windowHandle()->frameGeometry();
        const QRect client = window.geometry();
        std::printf("%s frame %d,%d %dx%d client %d,%d %dx%d\n", what, frame.x(), frame.y(),
                    frame.width(), frame.height(), client.x(), client.y(), client.width(),
                    client.height());
    };
    auto wholeScreen = [] {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    };
    // Takes the screen a moment after the modal window that open() leads to is on it, so it has
    // painted itself, then closes that window as cancelled.
    auto screenWhileModal = [&](const std::function<void()>& open) {
        int lookedAt = 0;
        QImage shot;
        ModalAnswer answer([&](QWidget& modal) {
            if (!modal.windowHandle() || !modal.windowHandle()->isExposed() || ++lookedAt < 40)
                return false;
            printFrame("main window", *form);
            printFrame(qPrintable(modal.objectName()), modal);
            shot = wholeScreen();
            qobject_cast<QDialog*>(&modal)->reject();
            return true;
        });
        open();
        shot.save(args[1]);
        delete form;
        return answer.done() ? 0 : 1;
    };
    const int dialogAt = int(args.indexOf(u"--dialog"_s));
    if (dialogAt > 0 && dialogAt + 1 < args.size()) {
        return screenWhileModal([&] {
            // With the editor's text selected, as the subscript shift wants it.
            auto* editor = form->findChild<CodeEditor*>(u"SynEdit1"_s);
            editor->selectAll();
            editor->setFocus();
            if (auto* item = form->findChild<QAction*>(args[dialogAt + 1]))
                item->trigger();
        });
    }
    // A file dropped on the editor, and the box it leads to: why it is no program, or the
    // question about the editor's unsaved text (with --editor).
    const int dropAt = int(args.indexOf(u"--drop"_s));
    if (dropAt > 0 && dropAt + 1 < args.size())
        return screenWhileModal([&] { form->files().dropFiles({args[dropAt + 1]}); });
    if (args.contains(u"--screen"_s)) {
        printFrame("main window", *form);
        wholeScreen().save(args[1]);
        delete form;
        return 0;
    }
    QImage image = form->grab().toImage();
    const int menuAt = int(args.indexOf(u"--menu"_s));
    if (menuAt > 0 && menuAt + 1 < args.size()) {
        auto* menu = form->findChild<QMenu*>(args[menuAt + 1]);
        if (menu) {
            menu->popup(form->mapToGlobal(QPoint(10, 30)));
            settle(200);
            image = menu->grab().toImage();
        }
    }
    image.save(args[1]);
    delete form;
    return 0;
}
