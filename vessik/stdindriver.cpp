/*
 * Implements the command handling behind StdinDriver. StdinCommands hands each command and its
 * argument to run, which finds the window's widgets by their object names and acts on them as a
 * user would. Dialogs and EditorBoxes take the place of the window's file and editor dialogs. A
 * command that ends in a file dialog first queues its path in Dialogs, then triggers the item, and
 * the dialog hands that path out once. Each handled command reports "done", except those that
 * report a result of their own.
 */
#include <vessik/stdindriver.h>

#include <core/device/transfertexts.h>
#include <ui/codeeditor.h>
#include <ui/consoleview.h>
#include <ui/messageboxes.h>
#include <vessik/connectionbar.h>
#include <vessik/editordialogs.h>
#include <vessik/filedialogs.h>
#include <vessik/graphform.h>
#include <vessik/keywordhelper.h>
#include <vessik/mainform.h>
#include <vessik/programfiles.h>
#include <vessik/transferbar.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <deque>

using namespace Qt::Literals::StringLiterals;

class StdinDriver::Dialogs : public FileDialogs {
public:
    // Opening and saving a program always decline here.
    std::optional<QString> openProgram(QWidget*, const QString&) override { return {}; }
    std::optional<SaveChoice> saveProgram(QWidget*, const QString&, const QString&, int) override {
        return {};
    }
    // std::exchange returns the queued path and empties it, so each path answers one dialog and
    // any later one declines.
    std::optional<QString> openPdf(QWidget*) override { return std::exchange(pdf, {}); }
    std::optional<QString> saveConsoleText(QWidget*, const QString&) override {
        return std::exchange(consoleText, {});
    }
    std::optional<QString> chooseConsoleLog(QWidget*, const QString&) override {
        return std::exchange(log, {});
    }
    std::optional<QString> saveGraphPicture(QWidget*, const QString&) override {
        return std::exchange(picture, {});
    }
    std::optional<QString> saveGraphTable(QWidget*, const QString&) override {
        return std::exchange(table, {});
    }
    void showAbout(QWidget*) override {}
    std::optional<QString> pdf;
    std::optional<QString> log;
    std::optional<QString> picture;
    std::optional<QString> table;
    std::optional<QString> consoleText;
};

// The editor's dialogs are declined; the keyword popup reports what it would offer.
class StdinDriver::EditorBoxes : public EditorDialogs {
public:
    std::optional<EditorColours> chooseColours(QWidget*, const EditorColours&) override {
        return {};
    }
    bool askSearch(QWidget*, SearchSettings&, bool) override { return false; }
    ReplaceAnswer confirmReplace(QWidget*, QPoint) override { return ReplaceAnswer::Cancel; }
    std::optional<ArrayConversionChoice> askArrayConversion(QWidget*) override { return {}; }
    std::optional<SubscriptShiftChoice> askSubscriptShift(QWidget*) override { return {}; }
    std::optional<int> askHeldLines(QWidget*, int, int, int) override { return {}; }
    std::optional<QString> chooseKeyword(QWidget*, const KeywordChoice& choice) override {
        // value() yields an empty string when the selected index is out of range, and the excerpt
        // count is 0 when no excerpt function is given. The popup itself is declined.
        const QString entry = choice.candidates.value(choice.selected);
        reportLine(u"popup %1 %2 excerpt %3"_s.arg(choice.candidates.size())
                       .arg(entry)
                       .arg(choice.excerpt ? choice.excerpt(entry).size() : 0));
        return {};
    }
};

StdinDriver::StdinDriver()
    : boxes_(std::make_unique<ReportedMessageBoxes>())
    , dialogs_(std::make_unique<Dialogs>())
    , editorBoxes_(std::make_unique<EditorBoxes>()) {
    // The destructor clears these registrations in its body, before the members they point to are
    // destroyed.
    setMessageBoxes(boxes_.get());
    setFileDialogs(dialogs_.get());
    setEditorDialogs(editorBoxes_.get());
}

void StdinDriver::attach(TVessik_MainForm& form) {
    form_ = &form;
    // run dereferences form_, so commands are dispatched only once this has been created in
    // attach.
    commands_ = std::make_unique<StdinCommands>(
        [this](const QString& command, const QString& argument) { run(command, argument); });
}

StdinDriver::~StdinDriver() {
    setMessageBoxes(nullptr);
    setFileDialogs(nullptr);
    setEditorDialogs(nullptr);
}

void StdinDriver::run(const QString& command, const QString& argument) {
    auto* editor = form_->findChild<CodeEditor*>(u"SynEdit1"_s);
    auto* console = form_->findChild<ConsoleView*>(u"Memo2"_s);
    if (command == u"ping") {
        reportLine(u"pong"_s);
        return;
    }
    if (command == u"open" || command == u"close") {
        if (command == u"open") {
            auto* ports = form_->findChild<QComboBox*>(u"ComboBox4"_s);
            // Picks the first entry whose text contains the argument, so "ttyUSB0" matches a
            // longer listed name; no match gives index -1 and clears the choice.
            ports->setCurrentIndex(ports->findText(argument, Qt::MatchContains));
        }
        // Toggles only when the port is not already in the wanted state. "open" with the port
        // closed compares false with false and toggles; "open" with it open does nothing.
        if (form_->session().isOpen() == (command == u"close"))
            form_->connectionBar().openOrClose();
    } else if (command == u"load") {
        form_->files().dropFiles({argument});
    } else if (command == u"append") {
        // The leading newline puts the text on a line of its own after the editor's last one.
        editor->append(u"\n"_s + argument);
    } else if (command == u"save") {
        form_->files().save();
    } else if (command == u"send") {
        form_->transferBar().sendOrAbort();
    } else if (command == u"sn") {
        form_->transferBar().askSerialNumber();
    } else if (command == u"list") {
        form_->transferBar().askListing();
    } else if (command == u"answer") {
        // Any argument other than "yes" or "no" queues Cancel.
        const MessageBoxes::Answer answer = argument == u"yes"  ? MessageBoxes::Answer::Yes
                                            : argument == u"no" ? MessageBoxes::Answer::No
                                                                : MessageBoxes::Answer::Cancel;
        boxes_->answers.push_back(answer);
    } else if (command == u"pdf") {
        // Queued before extractPdf, so the PDF dialog it opens receives this path.
        dialogs_->pdf = argument;
        form_->keywordHelper().extractPdf();
    } else if (command == u"grab") {
        // The window as it looks now, to a PNG file.
        form_->grab().save(argument);
    } else if (command == u"trigger") {
        // A menu item by its name, as a click on it.
        if (auto* action = form_->findChild<QAction*>(argument))
            action->trigger();
    } else if (command == u"log") {
        // Starts the console's log into PATH, or stops it when it runs.
        dialogs_->log = argument;
        // With no such item the queued path waits for the next log dialog, and the command still
        // reports done.
        if (auto* item = form_->findChild<QAction*>(u"ConsoleLog"_s))
            item->trigger();
    } else if (command == u"consolesave") {
        // The console's "保存" into PATH: every line of the session.
        dialogs_->consoleText = argument;
        if (auto* item = form_->findChild<QAction*>(u"ConsoleSave"_s))
            item->trigger();
    } else if (command == u"popup") {
        form_->keywordHelper().show(false, argument);
    } else if (command == u"lookup") {
        form_->keywordHelper().show(true, argument);
    } else if (command == u"type") {
        // Typed at the console's caret, wherever the window left it, then Enter.
        console->setFocus();
        for (const QChar c : argument) {
            // Each character goes as a key press with no key code, only its text; Enter then
            // carries Key_Return with "\r".
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(console, &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        QCoreApplication::sendEvent(console, &enter);
    } else if (command == u"text") {
        // Reports the editor's text as its UTF-8 byte count and SHA-1 in hex, so a test compares
        // content without the text crossing standard output.
        const QByteArray bytes = editor->text().toUtf8();
        reportLine(u"text %1 %2"_s.arg(bytes.size())
                       .arg(QString::fromLatin1(
                           QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex())));
        return;
    } else if (command == u"state") {
        const auto* button = form_->findChild<QPushButton*>(u"SpeedButton4"_s);
        const auto* progress = form_->findChild<QLabel*>(u"Label3"_s);
        reportLine(
            u"state open=%1 sending=%2 progress=%3 lines=%4"_s.arg(int(form_->session().isOpen()))
                .arg(int(button->text() != TransferTexts::kSendCaption.text()))
                .arg(progress->text().isEmpty() ? u"-"_s : progress->text().remove(u' '))
                .arg(console->blockCount()));
        return;
    } else if (command == u"console") {
        const qsizetype last = console->blockCount() - 1;
        // A trailing empty line, as after a newline, is skipped: with blocks "a", "b", "" the
        // report is "console b". A single empty block reports an empty line.
        reportLine(u"console "_s + (console->lineText(last).isEmpty() && last > 0
                                        ? console->lineText(last - 1)
                                        : console->lineText(last)));
        return;
    } else if (command == u"title") {
        reportLine(u"title "_s + form_->windowTitle());
        return;
    } else if (command == u"manual") {
        reportLine(u"manual "_s + form_->refFileName());
        return;
    } else if (command == u"click") {
        // A button by its name, in the main window or one of its own windows, as a click on it.
        if (auto* button = form_->findChild<QAbstractButton*>(argument))
            button->click();
    } else if (command == u"graph") {
        reportGraph();
        return;
    } else if (command == u"graphgrab" || command == u"graphpng" || command == u"graphcsv") {
        auto* graph = form_->findChild<GraphForm*>();
        // The plot window may not exist yet; these commands then report unknown rather than done.
        if (!graph) {
            reportLine(u"unknown "_s + command);
            return;
        }
        if (command == u"graphgrab") {
            graph->grab().save(argument);
        } else if (command == u"graphpng") {
            dialogs_->picture = argument;
            graph->SavePictureButtonClick();
        } else {
            dialogs_->table = argument;
            graph->SaveTableButtonClick();
        }
    } else if (command == u"quit") {
        form_->close();
    } else {
        reportLine(u"unknown "_s + command);
        return;
    }
    reportLine(u"done "_s + command);
}

// "graph 501 1=501:500 2=501:500": the lines counted, then each series' points and last value.
void StdinDriver::reportGraph() {
    auto* graph = form_->findChild<GraphForm*>();
    if (!graph) {
        reportLine(u"graph none"_s);
        return;
    }
    const SeriesStore& store = graph->store();
    QString text = u"graph "_s + QString::number(store.lineCount());
    for (qsizetype s = 0; s < store.seriesCount(); ++s) {
        const PlotSeries& series = store.series(s);
        // An empty series gives "name=0:"; the last value is written with up to 10 significant
        // digits.
        text += u' ' + series.name() + u'=' + QString::number(series.size()) + u':' +
                (series.isEmpty() ? QString() : QString::number(series.last().value, 'g', 10));
    }
    reportLine(text);
}
