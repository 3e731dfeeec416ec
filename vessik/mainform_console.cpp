#include <vessik/mainform.h>

#include <core/console/consolelog.h>
#include <core/device/controltokens.h>
#include <core/device/transferdialogue.h>
#include <core/files/fileproblem.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>
#include <ui/consolesearchtarget.h>
#include <ui/consoletext.h>
#include <ui/framethrottle.h>
#include <ui/messageboxes.h>
#include <ui/programfileio.h>
#include <ui/statuspanels.h>
#include <vessik/editordialogs.h>
#include <vessik/filedialogs.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>

using namespace Qt::Literals::StringLiterals;

// One console line per received line or prompt. Nothing can look at the console between two
// lines of one block, so a block's lines are laid out together: a flood costs one layout per
// block instead of one per line.
void TVessik_MainForm::appendConsoleLine(const QString& line) {
    consoleText_->append(line);
    if (consoleLog_.isLogging() && !consoleLog_.write(line)) {
        ConsoleLog->setText(kStartLogCaption);
        messageBoxes().showMessage(fileProblemMessage(FileProblemTexts::kLogNotWritten,
                                                      consoleLog_.path(), consoleLog_.errorText()));
    }
}

// A line of the workbench's own, shown at once after what has arrived.
void TVessik_MainForm::showConsoleNote(const QString& text) {
    appendConsoleLine(text);
    showConsoleLines();
}

// The console's text as it stands, lines still waiting for the next frame included.
void TVessik_MainForm::ConsoleSaveClick() {
    consoleFrame_->flush();
    const std::optional<QString> path = fileDialogs().saveConsoleText(
        this, consoleFileName(QDateTime::currentDateTime(), u"txt"_s));
    if (!path || !mayOverwrite(this, *path))
        return;
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(consoleFileText(Memo2->toPlainText())) < 0 ||
        !file.commit())
        messageBoxes().showMessage(
            fileProblemMessage(FileProblemTexts::kNotWritten, *path, file.errorString()));
}

void TVessik_MainForm::ConsoleLogClick() {
    if (consoleLog_.isLogging()) {
        consoleLog_.stop();
        ConsoleLog->setText(kStartLogCaption);
        return;
    }
    const std::optional<QString> path = fileDialogs().chooseConsoleLog(
        this, consoleFileName(QDateTime::currentDateTime(), u"log"_s));
    if (!path)
        return;
    // An existing log is continued, never cut: a field test may span several sessions.
    if (!consoleLog_.start(*path)) {
        messageBoxes().showMessage(
            fileProblemMessage(FileProblemTexts::kLogNotOpened, *path, consoleLog_.errorText()));
        return;
    }
    ConsoleLog->setText(kStopLogCaption);
}

void TVessik_MainForm::ConsoleFindClick() {
    Memo2->setFocus();
    statusPanels->panel(2)->clear();
    if (!editorDialogs().askSearch(this, searchSettings, false))
        return;
    if (!searchSettings.searchText.isEmpty())
        searchConsole(searchSettings.searchBackwards);
}

// The search dialog's engines on the console: from its caret, never replacing.
void TVessik_MainForm::searchConsole(bool backwards) {
    consoleFrame_->flush();
    statusPanels->panel(2)->clear();
    ConsoleSearchTarget target(*Memo2);
    SearchRun run;
    run.searchText = searchSettings.searchText;
    run.backwards = backwards;
    run.caret = target.caret();
    run.selectionStart = target.selectionStart();
    run.selectionEnd = target.selectionEnd();
    SearchEngine& engine = searchSettings.useRegex ? static_cast<SearchEngine&>(consoleRegexSearch_)
                                                   : static_cast<SearchEngine&>(consoleSearch_);
    engine.setOptions({searchSettings.matchCase, searchSettings.wholeWord});
    engine.setPattern(searchSettings.searchText);
    if (searchReplace(target, engine, run, [](TextPosition) { return ReplaceAnswer::Skip; }) > 0)
        return;
    QApplication::beep();
    statusPanels->panel(2)->setText(u"Text not found"_s);
}

void TVessik_MainForm::showConsoleLines() {
    consoleText_->show();
}

void TVessik_MainForm::Memo2KeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return;
    event->accept();
    const QString line = Memo2->textCursor().block().text();
    if (session_->testMode()) {
        consoleText_->keepCaretLine();
    } else {
        // The module echoes what it receives, so the typed line would show twice.
        consoleText_->removeCaretLine();
    }
    if (!session_->isOpen())
        return;
    session_->sendTypedLine(line);
}

void TVessik_MainForm::Memo2KeyDown(QKeyEvent* event) {
    // Both keys work on the word at the editor's caret, not on the console's text.
    keywordHelpKey(KeywordKeyPlace::Console, event);
}

void TVessik_MainForm::N31Click() {
    consoleText_->clear();
    session_->resetGrid();
    session_->clearReceived();
}

void TVessik_MainForm::ComboBox3Change() {
    if (!session_->isOpen()) {
        ComboBox3->setCurrentIndex(-1);
        Memo2->setFocus();
        return;
    }
    const QString item = ComboBox3->currentText();
    session_->sendCommandItem(item);
    Memo2->setFocus();
}

void TVessik_MainForm::SpeedButton7Click() {
    if (session_->sendBreak())
        Memo2->setFocus();
}

void TVessik_MainForm::SpeedButton9Click() {
    if (session_->sendReset())
        Memo2->setFocus();
}

void TVessik_MainForm::STX021Click() {
    const auto* item = qobject_cast<const QAction*>(sender());
    if (!item)
        return;
    const QString token = controlItemToken(item->text());
    QTextCursor cursor = Memo2->textCursor();
    const int column = cursor.position() - cursor.block().position();
    const QString line = insertToken(cursor.block().text(), column, token);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(line);
    cursor.setPosition(cursor.block().position() + column + int(token.size()));
    Memo2->setTextCursor(cursor);
}

// The transfer's display goes back to idle: whatever was running is over.
void TVessik_MainForm::showDialogueIdle() {
    // The error line is on the console before anything else can run.
    showConsoleLines();
    Timer1->stop();
    SpeedButton4->setText(u"送信"_s);
    Panel2->setColour(QColor(Qt::green));
    Label3->clear();
}

void TVessik_MainForm::errorStop(const QString& message) {
    if (N42->isChecked())
        messageBoxes().showMessage(message);
}

void TVessik_MainForm::SpeedButton4Click() {
    if (transfer_->running())
        transfer_->abort();
    else
        transfer_->send();
}

void TVessik_MainForm::SpeedButton8Click() {
    transfer_->askSerialNumber();
}

void TVessik_MainForm::SpeedButton10Click() {
    transfer_->askListing();
}

void TVessik_MainForm::N39Click() {
    int line = 0, index = 0;
    SynEdit1->getCursorPosition(&line, &index);
    transfer_->sendLineAsItIs(SynEdit1->lineText(line));
}

// The selected lines go out one per tick, so the window answers while a long selection is sent.
void TVessik_MainForm::N40Click() {
    int first = 0, index = 0, last = 0;
    SynEdit1->getCursorPosition(&first, &index);
    last = first;
    if (SynEdit1->hasSelectedText()) {
        int lastIndex = 0;
        SynEdit1->getSelection(&first, &index, &last, &lastIndex);
    }
    QStringList lines;
    for (int line = first; line <= last; ++line)
        lines << SynEdit1->lineText(line);
    transfer_->sendLinesAsTheyAre(lines);
}
