/*
 * Builds and runs the program editor: a CodeEditor whose key presses pass through this object's
 * event filter, and whose UI updates refresh the status bar's caret and length panels. The calls
 * depend on each other. createHighlighter must run before the colour dialog is used, because
 * applyColours writes to HL. addMenuItems must run before showSpecialChars, setFreeCursor,
 * applySettings or collectSettings, which use N11 and N21. colours_ is shared by the settings, the
 * colour dialog and the highlighter. applySettings only stores colours; they reach the highlighter
 * the next time applyColours runs, in createHighlighter or after the colour dialog.
 */
#include <vessik/editorpane.h>

#include <core/basic/keywordset.h>
#include <core/basic/linenumbers.h>
#include <core/editor/editorstatus.h>
#include <core/settings/vessiksettings.h>
#include <ui/basiclexer.h>
#include <ui/codeeditor.h>
#include <ui/colourvalues.h>
#include <ui/commentmarks.h>
#include <ui/named.h>
#include <ui/statuspanels.h>
#include <vessik/editordialogs.h>
#include <vessik/keyhandlers.h>
#include <vessik/menuitems.h>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

// The window is the QObject parent, so the pane lives as long as the window.
EditorPane::EditorPane(StatusPanels& statusPanels, KeywordKeys keywordKeys, QWidget* window)
    : QObject(window)
    , statusPanels_(statusPanels)
    , keywordKeys_(std::move(keywordKeys))
    , window_(window) {
    setObjectName(u"EditorPane"_s);
    SynEdit1 = named(new CodeEditor(), u"SynEdit1"_s);
    SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses reach eventFilter before the editor handles them.
    SynEdit1->installEventFilter(this);
    // Scintilla's UI update notification comes after caret, selection or text changes, so the
    // caret panel is refreshed on each of them.
    connect(SynEdit1, &QsciScintillaBase::SCN_UPDATEUI, this, &EditorPane::showCaretAndLength);
    // The length is only marked stale here; showCaretAndLength recounts it once, on the next
    // update, instead of on every edit.
    connect(SynEdit1, &QsciScintilla::textChanged, this, [this] { textLengthStale_ = true; });
}

void EditorPane::createMenu() {
    PopupMenu2 = new QMenu(window_);
    PopupMenu2->setObjectName(u"PopupMenu2"_s);
    QAction* copyItem = menuItem(PopupMenu2, u"N51"_s, tr("コピー Ctrl+C"));
    QAction* pasteItem = menuItem(PopupMenu2, u"N52"_s, tr("ペースト Ctrl+V"));
    PopupMenu2->addSeparator();
    QAction* cutItem = menuItem(PopupMenu2, u"CtrlX1"_s, tr("カット Ctrl+X"));
    PopupMenu2->addSeparator();
    N39 = menuItem(PopupMenu2, u"N39"_s, tr("現在行をそのまま送信"));
    N40 = menuItem(PopupMenu2, u"N40"_s, tr("選択行をそのまま送信"));
    connect(copyItem, &QAction::triggered, this, &EditorPane::copy);
    connect(pasteItem, &QAction::triggered, this, &EditorPane::paste);
    connect(cutItem, &QAction::triggered, this, &EditorPane::cut);
    // The request's point is in viewport coordinates, so it is mapped from the viewport, not from
    // the editor widget, to place the popup on the screen.
    connect(SynEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(SynEdit1->viewport()->mapToGlobal(at)); });
}

// The editor's everyday commands, so they can be found. Their keys are shown but stay the
// focused control's: Ctrl+C in the console copies from the console.
void EditorPane::addEditingItems(QMenu* editorMenu) {
    // Each item calls the given QsciScintilla member on SynEdit1, then returns the focus to the
    // editor, so typing continues there after a menu click.
    const auto item = [this, editorMenu](const QString& name, const QString& caption,
                                         const QKeySequence& keys, void (QsciScintilla::*act)()) {
        QAction* action = menuItem(editorMenu, name, caption);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, act] {
            (SynEdit1->*act)();
            SynEdit1->setFocus();
        });
        return action;
    };
    item(u"EditUndo"_s, tr("元に戻す"), QKeySequence::Undo, &QsciScintilla::undo);
    item(u"EditRedo"_s, tr("やり直し"), QKeySequence(Qt::CTRL | Qt::Key_Y), &QsciScintilla::redo);
    editorMenu->addSeparator();
    item(u"EditCut"_s, tr("切り取り"), QKeySequence::Cut, &QsciScintilla::cut);
    item(u"EditCopy"_s, tr("コピー"), QKeySequence::Copy, &QsciScintilla::copy);
    item(u"EditPaste"_s, tr("貼り付け"), QKeySequence::Paste, &QsciScintilla::paste);
    // Built by hand instead of through item, with the same widget shortcut context and the same
    // focus return.
    QAction* all = menuItem(editorMenu, u"EditSelectAll"_s, tr("すべて選択"));
    all->setShortcut(QKeySequence::SelectAll);
    all->setShortcutContext(Qt::WidgetShortcut);
    connect(all, &QAction::triggered, this, [this] {
        SynEdit1->selectAll();
        SynEdit1->setFocus();
    });
}

void EditorPane::addMenuItems(QMenu* editorMenu) {
    QAction *specialCharsOn = nullptr, *specialCharsOff = nullptr;
    // onOffOption returns the parent item; the two out-pointers receive its "on" and "off"
    // actions, which are connected below.
    N11 = onOffOption(editorMenu, u"N11"_s, tr("特殊文字を表示"), &specialCharsOn, u"N17"_s,
                      tr("する"), &specialCharsOff, u"N18"_s, tr("しない"));
    QMenu* caret = submenu(editorMenu, u"CaretShape"_s, tr("キャレット形状"));
    // The stored numbers follow the editor's caret types: "四角" is 3, "四角下半分" 2.
    const QList<std::pair<QAction*, int>> shapes = {
        {menuItem(caret, u"N13"_s, tr("垂直線（標準）")), CodeEditor::VerticalLine},
        {menuItem(caret, u"N14"_s, tr("水平線")), CodeEditor::HorizontalLine},
        {menuItem(caret, u"N15"_s, tr("四角")), CodeEditor::Block},
        {menuItem(caret, u"N16"_s, tr("四角下半分")), CodeEditor::LowerHalfBlock},
    };
    QAction *freeCursorOn = nullptr, *freeCursorOff = nullptr;
    N21 = onOffOption(editorMenu, u"N21"_s, tr("フリーカーソル"), &freeCursorOn, u"N23"_s,
                      tr("有効"), &freeCursorOff, u"N22"_s, tr("無効"));
    editorMenu->addSeparator();
    QAction* coloursItem = menuItem(editorMenu, u"N29"_s, tr("文字色設定 ..."));

    connect(specialCharsOn, &QAction::triggered, this, [this] { showSpecialChars(true); });
    connect(specialCharsOff, &QAction::triggered, this, [this] { showSpecialChars(false); });
    // Each connection captures its own copy of the shape number.
    for (const auto& [item, shape] : shapes)
        connect(item, &QAction::triggered, this, [this, s = shape] { setCaretShape(s); });
    connect(freeCursorOn, &QAction::triggered, this, [this] { setFreeCursor(true); });
    connect(freeCursorOff, &QAction::triggered, this, [this] { setFreeCursor(false); });
    connect(coloursItem, &QAction::triggered, this, &EditorPane::chooseColours);
}

void EditorPane::prepare() {
    SynEdit1->setTabWidth(4);
    SynEdit1->setIndentationsUseTabs(true);
    SynEdit1->clear();
}

void EditorPane::createHighlighter() {
    // The highlighter is parented to the editor, and it takes the editor's font before it becomes
    // the lexer.
    HL = new TSynSampleSyn(BasicKeywordSet::workbench(), SynEdit1);
    HL->setObjectName(u"HL"_s);
    HL->setEditorFont(SynEdit1->font());
    SynEdit1->setLexer(HL);
    // colours_ may already hold stored colours from applySettings; this is where they first reach
    // the highlighter.
    applyColours();
}

void EditorPane::applyColours() {
    // Each role goes to one token attribute; the search-hit colour goes to the editor instead.
    HL->setAttributeColour(tkKey, toQColor(colourOf(colours_, EditorColour::ReservedWords)));
    HL->setAttributeColour(tkDalvo1, toQColor(colourOf(colours_, EditorColour::DeviceWords)));
    HL->setAttributeColour(tkComment, toQColor(colourOf(colours_, EditorColour::Comments)));
    HL->setAttributeColour(tkString, toQColor(colourOf(colours_, EditorColour::Strings)));
    SynEdit1->setSearchColour(toQColor(colourOf(colours_, EditorColour::SearchHits)));
    // Text that is already styled only takes the new colours after this restyling.
    SynEdit1->recolor();
}

QStringList EditorPane::lines() const {
    QStringList lines;
    // Scintilla reports at least one line even when the text is empty, so an empty editor is
    // checked by length to return no lines.
    if (SynEdit1->length() == 0)
        return lines;
    for (int line = 0; line < SynEdit1->lines(); ++line)
        lines << SynEdit1->lineText(line);
    return lines;
}

void EditorPane::showLine(int index) {
    SynEdit1->setCursorPosition(index, 0);
    SynEdit1->ensureLineVisible(index);
}

void EditorPane::showProgramLine(qint64 number) {
    const std::optional<int> index = editorLineOfNumber(lines(), number);
    if (!index) {
        statusPanels_.panel(2)->setText(tr("行 %1 はエディターにありません").arg(number));
        return;
    }
    showLine(*index);
    SynEdit1->setFocus();
}

void EditorPane::replaceLines(const QStringList& lines) {
    // The caret is read before the text goes, so it can be put back afterwards.
    int line = 0, index = 0;
    SynEdit1->getCursorPosition(&line, &index);
    // Selecting all and replacing inside one undo action lets a single undo bring back the old
    // text.
    SynEdit1->beginUndoAction();
    SynEdit1->selectAll();
    // The lines are joined with CR LF, so the new text ends without a line break unless the last
    // element is empty.
    SynEdit1->replaceSelectedText(lines.join(u"\r\n"_s));
    SynEdit1->endUndoAction();
    line = std::min(line, SynEdit1->lines() - 1);
    index = std::min(index, int(SynEdit1->lineText(line).size()));
    SynEdit1->setCursorPosition(line, index);
}

bool EditorPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SynEdit1 && event->type() == QEvent::KeyPress) {
        // Only key presses on the editor are offered to the handlers; when passKeyThroughHandlers
        // reports true, the editor never sees the key.
        if (passKeyThroughHandlers(
                static_cast<QKeyEvent*>(event), [this](QKeyEvent* key) { keyDown(key); },
                [this](QKeyEvent* key) { keyPress(key); }))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void EditorPane::keyDown(QKeyEvent* event) {
    // Ctrl+/ toggles comment marks and is accepted; every other key goes to the keyword callback
    // as a key-down.
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->key() == Qt::Key_Slash) {
        toggleCommentMarks(*SynEdit1);
        event->accept();
    } else {
        keywordKeys_(KeywordKeyPlace::EditorKeyDown, event);
    }
}

void EditorPane::keyPress(QKeyEvent* event) {
    // The character stage goes to the same callback, tagged as a character.
    keywordKeys_(KeywordKeyPlace::EditorCharacter, event);
}

// Panel 0 follows the caret; panel 1 the length of the text, counted anew only when it changed.
void EditorPane::showCaretAndLength() {
    int line = 0, index = 0;
    SynEdit1->getCursorPosition(&line, &index);
    // With the free cursor on, the caret can stand past the end of its line. The virtual space of
    // the main selection adds those columns: a caret three columns beyond "AB" gives 2 + 3 = 5.
    const long caret = long(SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const long virtualSpace = long(
        SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE,
                                SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETMAINSELECTION)));
    const TextPosition at{line, SynEdit1->columnOf(caret, nullptr) + virtualSpace};
    statusPanels_.panel(0)->setText(editorCaretText(at, SynEdit1->lines()));
    if (textLengthStale_) {
        textLengthStale_ = false;
        // Built once; CR LF is listed first so a Windows line end counts as one break, not two.
        static const QRegularExpression lineBreak(u"\\r\\n|\\r|\\n"_s);
        statusPanels_.panel(1)->setText(
            editorLengthText(editorTextLength(SynEdit1->text().split(lineBreak))));
    }
}

void EditorPane::copy() {
    SynEdit1->copy();
}

void EditorPane::paste() {
    SynEdit1->paste();
}

void EditorPane::cut() {
    SynEdit1->cut();
}

void EditorPane::chooseColours() {
    // The dialog starts from the current colours; on Cancel nothing changes and nothing is
    // repainted.
    const std::optional<EditorColours> chosen = editorDialogs().chooseColours(window_, colours_);
    if (!chosen)
        return;
    colours_ = *chosen;
    applyColours();
}

void EditorPane::showSpecialChars(bool on) {
    SynEdit1->setShowSpecialChars(on);
    // The menu's check mark follows, and collectSettings reads the option back from it.
    N11->setChecked(on);
}

void EditorPane::setFreeCursor(bool on) {
    SynEdit1->setFreeCursor(on);
    N21->setChecked(on);
}

void EditorPane::setCaretShape(int shape) {
    // The number goes to the editor unchecked; it is expected to be one of the editor's caret
    // types.
    SynEdit1->setInsertCaret(shape);
}

void EditorPane::applySettings(const VessikSettings& s) {
    // A false setting calls nothing, so the option and its item stay as they are.
    if (s.showSpecialChars)
        showSpecialChars(true);
    setCaretShape(s.caretType);
    if (s.freeCursor)
        setFreeCursor(true);
    // Only colours_ changes here; the pairing of setting fields to roles must match
    // collectSettings.
    colourOf(colours_, EditorColour::ReservedWords) = s.basicColour;
    colourOf(colours_, EditorColour::DeviceWords) = s.reserveColour;
    colourOf(colours_, EditorColour::Comments) = s.commentColour;
    colourOf(colours_, EditorColour::Strings) = s.stringColour;
    colourOf(colours_, EditorColour::SearchHits) = s.searchColour;
}

void EditorPane::collectSettings(VessikSettings& s) const {
    // The two options are read from the menu's check marks, so the menu must already exist.
    s.showSpecialChars = N11->isChecked();
    s.caretType = SynEdit1->insertCaret();
    s.freeCursor = N21->isChecked();
    s.basicColour = colourOf(colours_, EditorColour::ReservedWords);
    s.reserveColour = colourOf(colours_, EditorColour::DeviceWords);
    s.commentColour = colourOf(colours_, EditorColour::Comments);
    s.stringColour = colourOf(colours_, EditorColour::Strings);
    s.searchColour = colourOf(colours_, EditorColour::SearchHits);
}
