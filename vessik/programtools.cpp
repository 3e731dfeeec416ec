/*
 * ProgramTools owns the first-line-number box and the two line-number buttons, and adds four items
 * to the editor menu. Each handler reads the editor's lines, passes them to a core function and
 * writes the result back through EditorPane::replaceLines. Shifting subscripts is the exception:
 * it replaces only the selection, wrapped in an undo action. Most handlers do nothing on an empty
 * editor, and the number-box text travels to and from VessikSettings.
 */
#include <vessik/programtools.h>

#include <core/appinfo.h>
#include <core/basic/arrayconversion.h>
#include <core/basic/indentformatter.h>
#include <core/basic/linenumbers.h>
#include <core/basic/subscriptshift.h>
#include <core/basic/usedvariables.h>
#include <core/files/programfile.h>
#include <core/settings/vessiksettings.h>
#include <ui/codeeditor.h>
#include <ui/messageboxes.h>
#include <ui/named.h>
#include <vessik/consolepane.h>
#include <vessik/editordialogs.h>
#include <vessik/editorpane.h>
#include <vessik/menuitems.h>
#include <vessik/windowcontrols.h>

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace Qt::Literals::StringLiterals;

// Parented to the window, so Qt deletes it along with the window.
ProgramTools::ProgramTools(EditorPane& editor, ConsolePane& console, QWidget* window)
    : QObject(window)
    , editor_(editor)
    , console_(console)
    , window_(window) {
    setObjectName(u"ProgramTools"_s);
    Edit1 = named(new QLineEdit(u"100"_s), u"Edit1"_s);
    Edit1->setAlignment(Qt::AlignCenter);
    // The pattern allows zero digits, so the box may also be left empty; what an empty or very
    // long number gives is up to firstLineNumber.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), Edit1));
    Edit1->setMaximumWidth(56);
    // Wide enough for five digits plus 12 pixels of frame. For example, an 8-pixel digit asks for
    // at least 52 pixels.
    Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(u"00000"_s) + 12);
    SpeedButton5 = namedButton(u"SpeedButton5"_s, tr("行番号追加"));
    SpeedButton6 = namedButton(u"SpeedButton6"_s, tr("行番号削除"));
    // The window may be made narrower than designed: these buttons give up their margins.
    shrinkableToCaption(SpeedButton5);
    shrinkableToCaption(SpeedButton6);
    connect(SpeedButton5, &QPushButton::clicked, this, &ProgramTools::addLineNumbers);
    connect(SpeedButton6, &QPushButton::clicked, this, &ProgramTools::removeLineNumbers);
}

// The four items go in this order, separated from each other; the editor menu's other items are
// added elsewhere.
void ProgramTools::addMenuItems(QMenu* editorMenu) {
    QAction* variables = menuItem(editorMenu, u"N26"_s, tr("使用変数を表示"));
    editorMenu->addSeparator();
    QAction* subscripts = menuItem(editorMenu, u"N46"_s, tr("選択範囲の配列データの添字を加減算"));
    editorMenu->addSeparator();
    QAction* arrays = menuItem(editorMenu, u"N28"_s, tr("＠[0..255] 配列データに変換"));
    editorMenu->addSeparator();
    QAction* indentation = menuItem(editorMenu, u"N48"_s, tr("コード整形（インデント調整のみ）"));
    connect(variables, &QAction::triggered, this, &ProgramTools::listUsedVariables);
    connect(subscripts, &QAction::triggered, this, &ProgramTools::shiftSubscripts);
    connect(arrays, &QAction::triggered, this, &ProgramTools::convertToArrayData);
    connect(indentation, &QAction::triggered, this, &ProgramTools::formatIndentation);
}

void ProgramTools::removeLineNumbers() {
    const QStringList lines = editor_.lines();
    // An empty editor is left alone, so no replaceLines call and no undo step is made.
    if (!lines.isEmpty())
        editor_.replaceLines(::removeLineNumbers(lines));
}

void ProgramTools::addLineNumbers() {
    const QStringList lines = editor_.lines();
    if (!lines.isEmpty())
        editor_.replaceLines(::addLineNumbers(lines, firstLineNumber(Edit1->text())));
}

void ProgramTools::formatIndentation() {
    const QStringList lines = editor_.lines();
    if (lines.isEmpty())
        return;
    // Any answer but Yes, including closing the box, leaves the text untouched.
    if (messageBoxes().ask(window_, indentQuestionText(), MessageBoxes::Buttons::YesNo) !=
        MessageBoxes::Answer::Yes)
        return;
    // One undo step brings the program back as it was indented before.
    editor_.replaceLines(::formatIndentation(lines));
    // The whole text was replaced, so the cursor goes back to the start rather than to a place in
    // the old text.
    editor_.editor()->setCursorPosition(0, 0);
}

// The listing is appended below what the console already shows, and the console is then brought
// into view.
void ProgramTools::listUsedVariables() {
    for (const QString& line : usedVariableLines(editor_.lines()))
        console_.appendLine(line);
    console_.showLines();
}

void ProgramTools::convertToArrayData() {
    if (editor_.editor()->length() == 0)
        return;
    const std::optional<ArrayConversionChoice> choice = editorDialogs().askArrayConversion(window_);
    if (!choice)
        return;
    // The lines are joined with CR LF so the converter sees the text as a file would hold it; the
    // current locale goes along with it.
    const ArrayConversionResult result =
        ::convertToArrayData(editor_.lines().join(u"\r\n"_s), *choice, QLocale());
    // Messages are shown before the result is checked, so a conversion that yields no text can
    // still say why.
    for (const QString& message : result.messages)
        messageBoxes().showMessage(message);
    if (!result.text)
        return;
    // One undo step brings the data back as it was typed.
    editor_.replaceLines(splitProgramText(*result.text));
    editor_.editor()->setCursorPosition(0, 0);
}

void ProgramTools::shiftSubscripts() {
    CodeEditor* editor = editor_.editor();
    // Without a selection there is nothing to shift, and the user is told instead of being shown
    // the dialog.
    if (!editor->hasSelectedText()) {
        messageBoxes().showMessage(subscriptShiftNeedsSelectionMessage());
        return;
    }
    const std::optional<SubscriptShiftChoice> choice = editorDialogs().askSubscriptShift(window_);
    if (!choice)
        return;
    const std::optional<QString> shifted = ::shiftSubscripts(editor->selectedText(), *choice);
    // No result leaves the selection as it was.
    if (!shifted)
        return;
    // Bracketed so that undo restores the whole selection in one step.
    editor->beginUndoAction();
    editor->replaceSelectedText(*shifted);
    editor->endUndoAction();
}

void ProgramTools::applySettings(const VessikSettings& s) {
    // The box text round-trips through the settings unchanged, with no check that it is a number.
    Edit1->setText(s.number);
}

void ProgramTools::collectSettings(VessikSettings& s) const {
    s.number = Edit1->text();
}
