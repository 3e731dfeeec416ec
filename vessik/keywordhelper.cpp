/*
 * Routes keyword-help requests to one of two outcomes: the external viewer opened at a looked-up
 * keyword, or the candidates popup, whose choice replaces text in the editor. Keys come in through
 * key(), double clicks through the editor's SCN_DOUBLECLICK signal, and menu items through the
 * actions built by the two add…MenuItems methods; all of them end in show(). The checked states of
 * N58, N61 and AutoOff are the only store of the options. Those pointers stay null until the
 * menu-building methods run, so those methods must come before applySettings, collectSettings,
 * editorDoubleClicked or closeViewerWithWorkbench. The manual's text file is found by findManual,
 * read lazily by manualLines and cached against its size and modification time.
 */
#include <vessik/keywordhelper.h>

#include <core/basic/keywordcandidates.h>
#include <core/basic/wordatcaret.h>
#include <core/manual/refexcerpt.h>
#include <core/manual/reffile.h>
#include <core/settings/vessiksettings.h>
#include <ui/codeeditor.h>
#include <ui/datafiles.h>
#include <ui/pdfextractor.h>
#include <ui/statuspanels.h>
#include <vessik/editordialogs.h>
#include <vessik/filedialogs.h>
#include <vessik/menuitems.h>
#include <vessik/viewerlookup.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

KeywordHelper::KeywordHelper(CodeEditor& editor, StatusPanels& statusPanels,
                             const QString& viewerClass, const QString& programFolder,
                             QWidget* window)
    : QObject(window)
    , editor_(editor)
    , statusPanels_(statusPanels)
    , viewerClass_(viewerClass)
    , programFolder_(programFolder)
    , window_(window) {
    setObjectName(u"KeywordHelper"_s);
    // The double click's position arguments are dropped; editorDoubleClicked reads the editor's
    // selection instead.
    connect(&editor_, &QsciScintillaBase::SCN_DOUBLECLICK, this,
            [this](int, int, int) { editorDoubleClicked(); });
}

void KeywordHelper::addEditorMenuItems(QMenu* editorMenu) {
    // F2 itself works wherever the keyword help keys do; the item shows it and does the same.
    QAction* candidates = menuItem(editorMenu, u"KeywordCandidates"_s, tr("キーワード候補"));
    candidates->setShortcut(QKeySequence(Qt::Key_F2));
    // Qt::WidgetShortcut keeps the shortcut from acting window-wide, so F2 pressed elsewhere still
    // reaches the parts' key handlers that feed key().
    candidates->setShortcutContext(Qt::WidgetShortcut);
    connect(candidates, &QAction::triggered, this, [this] { show(false); });
    QAction *candidatesOn = nullptr, *candidatesOff = nullptr;
    // onOffOption is handed the addresses of candidatesOn and candidatesOff to fill; the returned
    // action's checked state is the option itself, and the two items are connected below.
    N58 = onOffOption(editorMenu, u"N58"_s, tr("ダブルクリックで入力候補を表示"), &candidatesOn,
                      u"N59"_s, tr("する"), &candidatesOff, u"N60"_s, tr("しない"));
    QAction *lookupOn = nullptr, *lookupOff = nullptr;
    N61 = onOffOption(editorMenu, u"N61"_s, tr("ダブルクリックでマニュアル検索を表示"), &lookupOn,
                      u"N62"_s, tr("する"), &lookupOff, u"N63"_s, tr("しない"));
    // The items go through the setters, so turning one double-click option on turns the other off.
    connect(candidatesOn, &QAction::triggered, this, [this] { setDoubleClickCandidates(true); });
    connect(candidatesOff, &QAction::triggered, this, [this] { setDoubleClickCandidates(false); });
    connect(lookupOn, &QAction::triggered, this, [this] { setDoubleClickLookup(true); });
    connect(lookupOff, &QAction::triggered, this, [this] { setDoubleClickLookup(false); });
}

void KeywordHelper::addHelpMenuItems(QMenu* helpMenu) {
    QAction* manualItem = menuItem(helpMenu, u"Dalvo11"_s,
                                   tr("Dalvo1 ソフトウェア リファレンスマニュアル（テキスト版）"));
    helpMenu->addSeparator();
    QAction *closeOn = nullptr, *closeOff = nullptr;
    AutoOff = onOffOption(helpMenu, u"AutoOff"_s, tr("終了時、上記 ↑ を終了"), &closeOn, u"N54"_s,
                          tr("する"), &closeOff, u"N55"_s, tr("しない"));
    // The option starts on; applySettings later replaces this with the stored value.
    AutoOff->setChecked(true);
    helpMenu->addSeparator();
    QAction* pdfItem =
        menuItem(helpMenu, u"PdfToTxtexe1"_s, tr("PDF ファイルから 文字列を抽出 ,,,"));
    connect(manualItem, &QAction::triggered, this, &KeywordHelper::openManual);
    connect(closeOn, &QAction::triggered, this, [this] { setCloseViewerWithWorkbench(true); });
    connect(closeOff, &QAction::triggered, this, [this] { setCloseViewerWithWorkbench(false); });
    connect(pdfItem, &QAction::triggered, this, &KeywordHelper::extractPdf);
}

// keywordHelpForKey maps the key and modifiers, for the given place, to nothing or to the kind of
// help. Only a match is accepted; any other key stays as it came, which
// TVessik_MainForm::keyPressEvent relies on to pass it to QMainWindow.
void KeywordHelper::key(KeywordKeyPlace place, QKeyEvent* event) {
    const std::optional<KeywordHelp> help =
        keywordHelpForKey(place, event->key(), event->modifiers());
    if (!help)
        return;
    show(*help == KeywordHelp::Viewer);
    event->accept();
}

void KeywordHelper::show(bool viewer, const QString& keyword) {
    QString word = keyword;
    // An empty keyword means the word at the caret; a given keyword, such as a double-clicked
    // selection, is used as it is, and keyword.isEmpty() tells showCandidates which text to
    // replace.
    if (word.isEmpty()) {
        int line = 0, index = 0;
        // Only the line is taken from the cursor position; the column is recomputed from the
        // caret's document position, and index is unused.
        editor_.getCursorPosition(&line, &index);
        const long caret = long(editor_.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
        word = wordAtCaret(editor_.lineText(line), editor_.columnOf(caret, nullptr)).text;
    }
    if (viewer) {
        // The viewer gets lookupKeyword(word), not the raw word; the last argument is true here
        // and false in openManual, which opens without a keyword.
        openViewer(window_, viewerClass_, programFolder_, lookupKeyword(word), true);
        return;
    }
    showCandidates(word, keyword.isEmpty());
}

// The candidates popup: the chosen entry takes the place of the word at the caret, or of the
// double-clicked selection, as one undo step.
void KeywordHelper::showCandidates(const QString& word, bool fromCaret) {
    const KeywordCandidates candidates = keywordCandidates(word);
    // No candidates means no popup, and the editor is left untouched.
    if (candidates.entries.isEmpty())
        return;
    int line = 0, index = 0;
    editor_.getCursorPosition(&line, &index);
    const long caret = long(editor_.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    // The caret's word is found again even when word came from a selection, because its start and
    // end columns are needed when fromCaret is set.
    const CaretWord caretWord =
        wordAtCaret(editor_.lineText(line), editor_.columnOf(caret, nullptr));
    // Scintilla gives the caret's point in viewport coordinates; mapToGlobal below turns it into
    // the screen position the popup is placed from.
    const int x = int(editor_.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, caret));
    const int y = int(editor_.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, caret));

    KeywordChoice choice;
    choice.candidates = candidates.entries;
    choice.selected = int(candidates.selected);
    choice.scrollToTop = candidates.scrollToSelected;
    choice.caretCell = editor_.viewport()->mapToGlobal(QPoint(x, y));
    // The excerpt is fetched per selected entry through manualLines, whose cache keeps repeated
    // reads off the disk.
    choice.excerpt = [this](const QString& entry) {
        return refExcerpt(manualLines(), entry);
    };
    const std::optional<QString> chosen = editorDialogs().chooseKeyword(window_, choice);
    if (!chosen)
        return;
    // Between beginUndoAction and endUndoAction, the selection change and the replacement undo as
    // one step.
    editor_.beginUndoAction();
    // For the caret's word, its columns are turned into positions and selected, so
    // replaceSelectedText replaces exactly that word; after a double click, the existing selection
    // is replaced.
    if (fromCaret) {
        const long from = editor_.positionOf(line, caretWord.start);
        const long to = editor_.positionOf(line, caretWord.end);
        editor_.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(from), to);
    }
    editor_.replaceSelectedText(*chosen);
    editor_.endUndoAction();
    editor_.setFocus();
}

// The manual is read once and kept until its file changes, so moving through the candidates
// never waits on the disk.
QStringList KeywordHelper::manualLines() {
    const QFileInfo file(refFileName_);
    // With no known file, or a file that has gone, the list is empty and the popup shows no
    // excerpt.
    if (refFileName_.isEmpty() || !file.exists())
        return {};
    // The file's name, size and modification time form the cache key, so a change to any of them,
    // or a new file from findManual, makes it read again.
    const RefFileStamp stamp{refFileName_, file.size(), file.lastModified()};
    if (!manualCache_.holds(stamp)) {
        QFile reading(refFileName_);
        // A file that cannot be opened is kept as an empty list under the same stamp, so it is not
        // retried until the file changes.
        manualCache_.keep(stamp, reading.open(QIODevice::ReadOnly) ? refTextLines(reading.readAll())
                                                                   : QStringList());
    }
    return manualCache_.lines;
}

void KeywordHelper::editorDoubleClicked() {
    const QString selection = editor_.selectedText();
    // N61 wins over N58. The viewer opens even for an empty selection, and show then uses the
    // caret's word; the candidates need a selected word.
    if (N61->isChecked())
        show(true, selection);
    else if (!selection.isEmpty() && N58->isChecked())
        show(false, selection);
}

void KeywordHelper::openManual() {
    openViewer(window_, viewerClass_, programFolder_, QString(), false);
}

void KeywordHelper::findManual() {
    const QString path = findRefFile(programFolder_);
    // When nothing is found, the previous file name and panel 3's text stay as they were.
    if (path.isEmpty())
        return;
    refFileName_ = path;
    statusPanels_.panel(3)->setText(QFileInfo(path).fileName());
}

void KeywordHelper::extractPdf() {
    const std::optional<QString> pdf = fileDialogs().openPdf(window_);
    if (!pdf)
        return;
    // Only a written text file starts a new search for the manual file.
    if (extractPdfToText(*pdf, programFolder_).outcome == PdfExtractionOutcome::Written)
        findManual();
}

void KeywordHelper::closeViewerWithWorkbench() {
    if (AutoOff->isChecked())
        closeViewer(viewerClass_);
}

// The two double-click options exclude each other when set from the menu.
void KeywordHelper::setDoubleClickCandidates(bool on) {
    N58->setChecked(on);
    if (on)
        N61->setChecked(false);
}

void KeywordHelper::setDoubleClickLookup(bool on) {
    // N58 is cleared before N61 is set, so the two are never both checked; turning N61 off leaves
    // N58 as it is.
    if (on)
        N58->setChecked(false);
    N61->setChecked(on);
}

void KeywordHelper::setCloseViewerWithWorkbench(bool on) {
    AutoOff->setChecked(on);
}

// Stored values are set as they are. Unlike the menu setters, nothing here stops both double-click
// options from being checked, and editorDoubleClicked then prefers the look-up.
void KeywordHelper::applySettings(const VessikSettings& s) {
    AutoOff->setChecked(s.autoOff);
    N58->setChecked(s.candidatesOnDoubleClick);
    N61->setChecked(s.manualOnDoubleClick);
}

void KeywordHelper::collectSettings(VessikSettings& s) const {
    s.autoOff = AutoOff->isChecked();
    s.candidatesOnDoubleClick = N58->isChecked();
    s.manualOnDoubleClick = N61->isChecked();
}
