/*
 * Runs find and replace in the program editor. find, findNext and findPrevious hand the search to
 * the console when it has the focus. Otherwise openSearchDialog lets the dialog update the shared
 * settings and then calls searchOrReplace. That method builds a SearchRun from the settings and
 * the editor's caret and selection, and picks the plain or the regular-expression engine. It
 * installs the chosen engine in the editor, whose matches it paints, and runs searchReplace with
 * confirmReplace as the per-match question. fromCaret_ is shared state: the dialog sets it, and
 * after any run with a search text, later runs go on from the caret.
 */
#include <vessik/editorsearch.h>

#include <core/search/searchreplace.h>
#include <core/search/searchsettings.h>
#include <ui/codeeditor.h>
#include <ui/editorsearchtarget.h>
#include <ui/statuspanels.h>
#include <vessik/consolepane.h>
#include <vessik/editordialogs.h>
#include <vessik/editorpane.h>
#include <vessik/menuitems.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <ui/consoleview.h>

using namespace Qt::Literals::StringLiterals;

EditorSearch::EditorSearch(EditorPane& editor, ConsolePane& console, SearchSettings& searchSettings,
                           StatusPanels& statusPanels, QWidget* window)
    : QObject(window)
    , editor_(editor)
    , console_(console)
    , searchSettings_(searchSettings)
    , statusPanels_(statusPanels)
    , window_(window) {
    setObjectName(u"EditorSearch"_s);
}

void EditorSearch::addMenuItems(QMenu* editorMenu) {
    QAction* findItem =
        menuItem(editorMenu, u"N34"_s, tr("検索..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* replaceItem =
        menuItem(editorMenu, u"N35"_s, tr("置換..."), QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(findItem, &QAction::triggered, this, &EditorSearch::find);
    connect(replaceItem, &QAction::triggered, this, &EditorSearch::replace);
}

bool EditorSearch::consoleFocused() const {
    // True only when the window's focus widget is the console's view itself.
    return window_->focusWidget() == console_.console();
}

// With the console focused, the search runs there.
void EditorSearch::find() {
    if (consoleFocused()) {
        console_.find();
        return;
    }
    openSearchDialog(false);
}

void EditorSearch::replace() {
    openSearchDialog(true);
}

void EditorSearch::openSearchDialog(bool replace) {
    // Any earlier "not found" or replacement count is cleared before the dialog opens.
    statusPanels_.panel(2)->clear();
    if (!editorDialogs().askSearch(window_, searchSettings_, replace))
        return;
    // The dialog's choice decides only the first run; once a search has run, "find next" continues
    // from the caret.
    fromCaret_ = searchSettings_.fromCaret;
    // With an empty search text nothing runs, but the editor is still repainted.
    if (!searchSettings_.searchText.isEmpty()) {
        searchOrReplace(replace, searchSettings_.searchBackwards);
        fromCaret_ = true;
    }
    editor_.editor()->viewport()->update();
}

void EditorSearch::searchOrReplace(bool replace, bool backwards) {
    CodeEditor* editor = editor_.editor();
    statusPanels_.panel(2)->clear();
    SearchRun run;
    run.searchText = searchSettings_.searchText;
    run.replaceText = searchSettings_.replaceText;
    run.replace = replace;
    // Replacing always means replacing all, with a prompt for each occurrence through the callback
    // below.
    run.replaceAll = replace;
    run.prompt = replace;
    run.backwards = backwards;
    run.entireScope = !fromCaret_;
    run.selectionOnly = searchSettings_.selectionOnly;
    // The anchor may lie before or after the caret, so min and max give the selection's start and
    // end. With anchor 40 and caret 25, the selection starts at 25 and ends at 40.
    long anchor = long(editor->SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
    long caret = long(editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    int caretLine = 0;
    run.caret.column = editor->columnOf(caret, &caretLine);
    run.caret.line = caretLine;
    int line = 0;
    const qsizetype startColumn = editor->columnOf(std::min(anchor, caret), &line);
    run.selectionStart = {line, startColumn};
    const qsizetype endColumn = editor->columnOf(std::max(anchor, caret), &line);
    run.selectionEnd = {line, endColumn};

    // The engine chosen stays the editor's: the marks are painted with its pattern.
    SearchEngine& engine = searchSettings_.useRegex ? static_cast<SearchEngine&>(regexSearch_)
                                                    : static_cast<SearchEngine&>(plainSearch_);
    engine.setOptions({searchSettings_.matchCase, searchSettings_.wholeWord});
    engine.setPattern(searchSettings_.searchText);
    currentEngine_ = &engine;
    // The editor keeps this pointer to paint marks; both engines are members, so it stays valid as
    // long as this object.
    editor->setSearchEngine(&engine);

    EditorSearchTarget target(*editor);
    // All replacements of one run form a single undo step.
    editor->beginUndoAction();
    const int found = searchReplace(target, engine, run, [this](TextPosition at) {
        return confirmReplace(searchSettings_.searchText, searchSettings_.replaceText, at.line,
                              int(at.column));
    });
    editor->endUndoAction();
    // After a successful find the message panel stays clear; after replacing, it shows the count.
    if (found > 0) {
        if (replace)
            statusPanels_.panel(2)->setText(replacementsText(target.replacements()));
        return;
    }
    // When nothing was found, the selection collapses to its end in the direction searched, or to
    // its start when searching backwards.
    QApplication::beep();
    statusPanels_.panel(2)->setText(u"Text not found"_s);
    anchor = long(editor->SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
    caret = long(editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const long point = backwards ? std::min(anchor, caret) : std::max(anchor, caret);
    editor->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION,
                          static_cast<unsigned long>(point));
}

ReplaceAnswer EditorSearch::confirmReplace(const QString& search, const QString& replace, int line,
                                           int column) {
    // Identical search and replacement text is skipped without asking.
    if (search == replace)
        return ReplaceAnswer::Skip;
    CodeEditor* editor = editor_.editor();
    // The match's pixel point is in viewport coordinates; mapped to global, it becomes the
    // dialog's bottom left corner.
    const long position = editor->positionOf(line, column);
    const int x =
        int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y =
        int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
    return editorDialogs().confirmReplace(window_, editor->viewport()->mapToGlobal(QPoint(x, y)));
}

void EditorSearch::findNext() {
    if (consoleFocused())
        console_.search(false);
    else
        searchOrReplace(false, false);
}

void EditorSearch::findPrevious() {
    if (consoleFocused())
        console_.search(true);
    else
        searchOrReplace(false, true);
}

void EditorSearch::closeSearch() {
    // Without a search text no marks were made, so nothing is cleared.
    if (searchSettings_.searchText.isEmpty())
        return;
    // The engine stays installed in the editor; its empty pattern simply marks nothing.
    if (currentEngine_)
        currentEngine_->setPattern(QString());
    editor_.editor()->viewport()->update();
}
