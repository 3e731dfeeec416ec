/*
 * Search and replace for the program editor, with F3 and Shift+F3 going to the console when it has
 * focus. The dialog fills searchSettings, and searchOrReplace turns them and the editor's
 * selection into a SearchRun for the shared searchReplace routine. The engine that is picked stays
 * installed in the editor, and it is also remembered so that Escape can clear its pattern.
 * FSearchFromCaret is set after the first run, so later runs continue from the caret.
 */
#include <vessik/mainform.h>

#include <vessik/consolepane.h>

#include <QPlainTextEdit>

#include <core/search/searchreplace.h>
#include <ui/codeeditor.h>
#include <ui/editorsearchtarget.h>
#include <ui/statuspanels.h>
#include <vessik/editordialogs.h>

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

// With the console focused, the search runs there.
void TVessik_MainForm::N34Click() {
    if (focusWidget() == Memo2) {
        console_->find();
        return;
    }
    openSearchDialog(false);
}

void TVessik_MainForm::N35Click() {
    openSearchDialog(true);
}

void TVessik_MainForm::openSearchDialog(bool replace) {
    // Clears any earlier "Text not found" in the third panel.
    statusPanels->panel(2)->clear();
    // A cancelled dialog leaves both the settings and the from-caret flag as they were.
    if (!editorDialogs().askSearch(this, searchSettings, replace))
        return;
    FSearchFromCaret = searchSettings.fromCaret;
    // With empty search text the settings are kept, but nothing is searched.
    if (!searchSettings.searchText.isEmpty()) {
        searchOrReplace(replace, searchSettings.searchBackwards);
        FSearchFromCaret = true;
    }
    // The editor is repainted so marks for the new pattern appear at once.
    SynEdit1->viewport()->update();
}

void TVessik_MainForm::searchOrReplace(bool replace, bool backwards) {
    statusPanels->panel(2)->clear();
    SearchRun run;
    run.searchText = searchSettings.searchText;
    run.replaceText = searchSettings.replaceText;
    run.replace = replace;
    // A replace run covers every match and asks about each one through the callback below.
    run.replaceAll = replace;
    run.prompt = replace;
    run.backwards = backwards;
    // The whole scope is searched only when the search does not start from the caret.
    run.entireScope = !FSearchFromCaret;
    run.selectionOnly = searchSettings.selectionOnly;
    long anchor = long(SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
    long caret = long(SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    int caretLine = 0;
    run.caret.column = SynEdit1->columnOf(caret, &caretLine);
    run.caret.line = caretLine;
    int line = 0;
    // Anchor and caret can lie either way round, so the smaller one starts the selection and the
    // larger one ends it: anchor 40, caret 12 give a start at 12 and an end at 40.
    const qsizetype startColumn = SynEdit1->columnOf(std::min(anchor, caret), &line);
    run.selectionStart = {line, startColumn};
    const qsizetype endColumn = SynEdit1->columnOf(std::max(anchor, caret), &line);
    run.selectionEnd = {line, endColumn};

    // The engine chosen stays the editor's: the marks are painted with its pattern.
    SearchEngine& engine = searchSettings.useRegex ? static_cast<SearchEngine&>(SynEditRegexSearch1)
                                                   : static_cast<SearchEngine&>(SynEditSearch1);
    engine.setOptions({searchSettings.matchCase, searchSettings.wholeWord});
    engine.setPattern(searchSettings.searchText);
    // Remembered so that CloseSearhTextExecute can clear the pattern of the engine that painted
    // the marks.
    currentSearchEngine_ = &engine;
    SynEdit1->setSearchEngine(&engine);

    EditorSearchTarget target(*SynEdit1);
    // All replacements of one run are undone as a single step.
    SynEdit1->beginUndoAction();
    const int found = searchReplace(target, engine, run, [this](TextPosition at) {
        return SynEdit1ReplaceText(searchSettings.searchText, searchSettings.replaceText, at.line,
                                   int(at.column));
    });
    SynEdit1->endUndoAction();
    if (found > 0)
        return;
    QApplication::beep();
    statusPanels->panel(2)->setText(u"Text not found"_s);
    anchor = long(SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
    caret = long(SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    // With nothing found, the selection collapses toward the search direction: a selection from 12
    // to 40 leaves the caret at 40 when searching forward and at 12 when searching backward.
    const long point = backwards ? std::min(anchor, caret) : std::max(anchor, caret);
    SynEdit1->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION,
                            static_cast<unsigned long>(point));
}

ReplaceAnswer TVessik_MainForm::SynEdit1ReplaceText(const QString& search, const QString& replace,
                                                    int line, int column) {
    // A replacement equal to the search text would change nothing, so the match is skipped without
    // asking.
    if (search == replace)
        return ReplaceAnswer::Skip;
    // The match's position is turned into a point in viewport coordinates and then into screen
    // coordinates, so the question can appear at the match.
    const long position = SynEdit1->positionOf(line, column);
    const int x =
        int(SynEdit1->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y =
        int(SynEdit1->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
    return editorDialogs().confirmReplace(this, SynEdit1->viewport()->mapToGlobal(QPoint(x, y)));
}

void TVessik_MainForm::SearchNextExecuteExecute() {
    // F3 searches the console when it has focus and otherwise repeats the editor search forward.
    if (focusWidget() == Memo2)
        console_->search(false);
    else
        searchOrReplace(false, false);
}

void TVessik_MainForm::SearchPrevExecuteExecute() {
    if (focusWidget() == Memo2)
        console_->search(true);
    else
        searchOrReplace(false, true);
}

void TVessik_MainForm::CloseSearhTextExecute() {
    // If nothing has been searched, there are no marks to clear.
    if (searchSettings.searchText.isEmpty())
        return;
    if (currentSearchEngine_)
        currentSearchEngine_->setPattern(QString());
    SynEdit1->viewport()->update();
}
