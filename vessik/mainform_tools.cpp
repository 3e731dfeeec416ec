/*
 * Editor tools that rewrite the program text: line numbers, indentation, array-data conversion,
 * subscript shifting and the list of used variables. They read the editor through editorLines and
 * mostly write back through replaceEditorLines, which keeps the whole change as one undo step.
 * Indentation is the exception: it resets the text and empties the undo history. The console
 * receives the variable list.
 */
#include <vessik/mainform.h>

#include <vessik/consolepane.h>

#include <core/appinfo.h>
#include <core/basic/arrayconversion.h>
#include <core/basic/indentformatter.h>
#include <core/basic/linenumbers.h>
#include <core/basic/subscriptshift.h>
#include <core/basic/usedvariables.h>
#include <core/files/programfile.h>
#include <ui/codeeditor.h>
#include <ui/messageboxes.h>
#include <vessik/editordialogs.h>

#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

// The editor's lines as the tools see them: an empty editor holds none, and an empty last line
// (after a final line end) is a line of its own.
QStringList TVessik_MainForm::editorLines() const {
    QStringList lines;
    // An empty editor returns no lines, so each tool that checks for an empty list does nothing.
    if (SynEdit1->length() == 0)
        return lines;
    for (int line = 0; line < SynEdit1->lines(); ++line)
        lines << SynEdit1->lineText(line);
    return lines;
}

// A tool's result replaces the text as one undo step; the caret keeps its line and column as far
// as the new text allows.
void TVessik_MainForm::replaceEditorLines(const QStringList& lines) {
    int line = 0, index = 0;
    // The caret is read before the text is replaced, so it can be restored afterward.
    SynEdit1->getCursorPosition(&line, &index);
    SynEdit1->beginUndoAction();
    SynEdit1->selectAll();
    SynEdit1->replaceSelectedText(lines.join(u"\r\n"_s));
    SynEdit1->endUndoAction();
    line = std::min(line, SynEdit1->lines() - 1);
    index = std::min(index, int(SynEdit1->lineText(line).size()));
    SynEdit1->setCursorPosition(line, index);
}

// SpeedButton6 removes line numbers and SpeedButton5 adds them, starting from the number taken
// from Edit1's text.
void TVessik_MainForm::SpeedButton6Click() {
    const QStringList lines = editorLines();
    if (!lines.isEmpty())
        replaceEditorLines(removeLineNumbers(lines));
}

void TVessik_MainForm::SpeedButton5Click() {
    const QStringList lines = editorLines();
    if (!lines.isEmpty())
        replaceEditorLines(addLineNumbers(lines, firstLineNumber(Edit1->text())));
}

void TVessik_MainForm::N48Click() {
    const QStringList lines = editorLines();
    if (lines.isEmpty())
        return;
    // The question comes first because this change cannot be undone: setText is followed by
    // emptying the undo buffer.
    if (messageBoxes().ask(this, indentQuestionText(), MessageBoxes::Buttons::YesNo) !=
        MessageBoxes::Answer::Yes)
        return;
    SynEdit1->setText(formatIndentation(lines).join(u"\r\n"_s));
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    SynEdit1->setCursorPosition(0, 0);
}

void TVessik_MainForm::N26Click() {
    // Each line of the used-variable list is appended to the console, and the console is then
    // shown.
    for (const QString& line : usedVariableLines(editorLines()))
        console_->appendLine(line);
    console_->showLines();
}

void TVessik_MainForm::N28Click() {
    if (SynEdit1->length() == 0)
        return;
    const std::optional<ArrayConversionChoice> choice = editorDialogs().askArrayConversion(this);
    if (!choice)
        return;
    const ArrayConversionResult result =
        convertToArrayData(editorLines().join(u"\r\n"_s), *choice, QLocale());
    // Messages are shown even when the conversion gives no text; in that case the editor is left
    // untouched.
    for (const QString& message : result.messages)
        messageBoxes().showMessage(message);
    if (!result.text)
        return;
    // One undo step brings the data back as it was typed.
    replaceEditorLines(splitProgramText(*result.text));
    // After the conversion the caret goes to the start, not to its clamped old place.
    SynEdit1->setCursorPosition(0, 0);
}

void TVessik_MainForm::N46Click() {
    if (!SynEdit1->hasSelectedText()) {
        messageBoxes().showMessage(subscriptShiftNeedsSelectionMessage());
        return;
    }
    const std::optional<SubscriptShiftChoice> choice = editorDialogs().askSubscriptShift(this);
    if (!choice)
        return;
    // Only the selected text is changed; if the shift gives no result, the selection stays as it
    // was.
    const std::optional<QString> shifted = shiftSubscripts(SynEdit1->selectedText(), *choice);
    if (!shifted)
        return;
    SynEdit1->beginUndoAction();
    SynEdit1->replaceSelectedText(*shifted);
    SynEdit1->endUndoAction();
}
