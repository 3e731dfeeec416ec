#include <vessik/editorpane.h>

#include <core/basic/keywordset.h>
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

EditorPane::EditorPane(StatusPanels& statusPanels, KeywordKeys keywordKeys, QWidget* window)
    : QObject(window)
    , statusPanels_(statusPanels)
    , keywordKeys_(std::move(keywordKeys))
    , window_(window) {
    setObjectName(u"EditorPane"_s);
    editor_ = named(new CodeEditor(), u"SynEdit1"_s);
    editor_->setContextMenuPolicy(Qt::CustomContextMenu);
    editor_->installEventFilter(this);
    connect(editor_, &QsciScintillaBase::SCN_UPDATEUI, this, &EditorPane::showCaretAndLength);
    connect(editor_, &QsciScintilla::textChanged, this, [this] { textLengthStale_ = true; });
}

void EditorPane::createMenu() {
    menu_ = new QMenu(window_);
    menu_->setObjectName(u"PopupMenu2"_s);
    QAction* copyItem = menuItem(menu_, u"N51"_s, tr("コピー Ctrl+C"));
    QAction* pasteItem = menuItem(menu_, u"N52"_s, tr("ペースト Ctrl+V"));
    menu_->addSeparator();
    QAction* cutItem = menuItem(menu_, u"CtrlX1"_s, tr("カット Ctrl+X"));
    menu_->addSeparator();
    sendLineItem_ = menuItem(menu_, u"N39"_s, tr("現在行をそのまま送信"));
    sendSelectionItem_ = menuItem(menu_, u"N40"_s, tr("選択行をそのまま送信"));
    connect(copyItem, &QAction::triggered, this, &EditorPane::copy);
    connect(pasteItem, &QAction::triggered, this, &EditorPane::paste);
    connect(cutItem, &QAction::triggered, this, &EditorPane::cut);
    connect(editor_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(editor_->viewport()->mapToGlobal(at)); });
}

void EditorPane::addMenuItems(QMenu* editorMenu) {
    QAction *specialCharsOn = nullptr, *specialCharsOff = nullptr;
    specialCharsItem_ = onOffOption(editorMenu, u"N11"_s, tr("特殊文字を表示"), &specialCharsOn,
                                    u"N17"_s, tr("する"), &specialCharsOff, u"N18"_s, tr("しない"));
    QMenu* caret = submenu(editorMenu, u"CaretShape"_s, tr("キャレット形状"));
    // The stored numbers follow the editor's caret types: "四角" is 3, "四角下半分" 2.
    const QList<std::pair<QAction*, int>> shapes = {
        {menuItem(caret, u"N13"_s, tr("垂直線（標準）")), CodeEditor::VerticalLine},
        {menuItem(caret, u"N14"_s, tr("水平線")), CodeEditor::HorizontalLine},
        {menuItem(caret, u"N15"_s, tr("四角")), CodeEditor::Block},
        {menuItem(caret, u"N16"_s, tr("四角下半分")), CodeEditor::LowerHalfBlock},
    };
    QAction *freeCursorOn = nullptr, *freeCursorOff = nullptr;
    freeCursorItem_ = onOffOption(editorMenu, u"N21"_s, tr("フリーカーソル"), &freeCursorOn,
                                  u"N23"_s, tr("有効"), &freeCursorOff, u"N22"_s, tr("無効"));
    editorMenu->addSeparator();
    QAction* coloursItem = menuItem(editorMenu, u"N29"_s, tr("文字色設定 ..."));

    connect(specialCharsOn, &QAction::triggered, this, [this] { showSpecialChars(true); });
    connect(specialCharsOff, &QAction::triggered, this, [this] { showSpecialChars(false); });
    for (const auto& [item, shape] : shapes)
        connect(item, &QAction::triggered, this, [this, s = shape] { setCaretShape(s); });
    connect(freeCursorOn, &QAction::triggered, this, [this] { setFreeCursor(true); });
    connect(freeCursorOff, &QAction::triggered, this, [this] { setFreeCursor(false); });
    connect(coloursItem, &QAction::triggered, this, &EditorPane::chooseColours);
}

void EditorPane::prepare() {
    editor_->setTabWidth(4);
    editor_->setIndentationsUseTabs(true);
    editor_->clear();
}

void EditorPane::createHighlighter() {
    highlighter_ = new TSynSampleSyn(BasicKeywordSet::workbench(), editor_);
    highlighter_->setObjectName(u"HL"_s);
    highlighter_->setEditorFont(editor_->font());
    editor_->setLexer(highlighter_);
    applyColours();
}

void EditorPane::applyColours() {
    highlighter_->setAttributeColour(tkKey,
                                     toQColor(colourOf(colours_, EditorColour::ReservedWords)));
    highlighter_->setAttributeColour(tkDalvo1,
                                     toQColor(colourOf(colours_, EditorColour::DeviceWords)));
    highlighter_->setAttributeColour(tkComment,
                                     toQColor(colourOf(colours_, EditorColour::Comments)));
    highlighter_->setAttributeColour(tkString, toQColor(colourOf(colours_, EditorColour::Strings)));
    editor_->setSearchColour(toQColor(colourOf(colours_, EditorColour::SearchHits)));
    editor_->recolor();
}

QStringList EditorPane::lines() const {
    QStringList lines;
    if (editor_->length() == 0)
        return lines;
    for (int line = 0; line < editor_->lines(); ++line)
        lines << editor_->lineText(line);
    return lines;
}

void EditorPane::replaceLines(const QStringList& lines) {
    int line = 0, index = 0;
    editor_->getCursorPosition(&line, &index);
    editor_->beginUndoAction();
    editor_->selectAll();
    editor_->replaceSelectedText(lines.join(u"\r\n"_s));
    editor_->endUndoAction();
    line = std::min(line, editor_->lines() - 1);
    index = std::min(index, int(editor_->lineText(line).size()));
    editor_->setCursorPosition(line, index);
}

bool EditorPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        if (passKeyThroughHandlers(
                static_cast<QKeyEvent*>(event), [this](QKeyEvent* key) { keyDown(key); },
                [this](QKeyEvent* key) { keyPress(key); }))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void EditorPane::keyDown(QKeyEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->key() == Qt::Key_Slash) {
        toggleCommentMarks(*editor_);
        event->accept();
    } else {
        keywordKeys_(KeywordKeyPlace::EditorKeyDown, event);
    }
}

void EditorPane::keyPress(QKeyEvent* event) {
    keywordKeys_(KeywordKeyPlace::EditorCharacter, event);
}

// Panel 0 follows the caret; panel 1 the length of the text, counted anew only when it changed.
void EditorPane::showCaretAndLength() {
    int line = 0, index = 0;
    editor_->getCursorPosition(&line, &index);
    const long caret = long(editor_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const long virtualSpace = long(
        editor_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE,
                               editor_->SendScintilla(QsciScintillaBase::SCI_GETMAINSELECTION)));
    const TextPosition at{line, editor_->columnOf(caret, nullptr) + virtualSpace};
    statusPanels_.panel(0)->setText(editorCaretText(at, editor_->lines()));
    if (textLengthStale_) {
        textLengthStale_ = false;
        static const QRegularExpression lineBreak(u"\\r\\n|\\r|\\n"_s);
        statusPanels_.panel(1)->setText(
            editorLengthText(editorTextLength(editor_->text().split(lineBreak))));
    }
}

void EditorPane::copy() {
    editor_->copy();
}

void EditorPane::paste() {
    editor_->paste();
}

void EditorPane::cut() {
    editor_->cut();
}

void EditorPane::chooseColours() {
    const std::optional<EditorColours> chosen = editorDialogs().chooseColours(window_, colours_);
    if (!chosen)
        return;
    colours_ = *chosen;
    applyColours();
}

void EditorPane::showSpecialChars(bool on) {
    editor_->setShowSpecialChars(on);
    specialCharsItem_->setChecked(on);
}

void EditorPane::setFreeCursor(bool on) {
    editor_->setFreeCursor(on);
    freeCursorItem_->setChecked(on);
}

void EditorPane::setCaretShape(int shape) {
    editor_->setInsertCaret(shape);
}

void EditorPane::applySettings(const VessikSettings& s) {
    if (s.showSpecialChars)
        showSpecialChars(true);
    setCaretShape(s.caretType);
    if (s.freeCursor)
        setFreeCursor(true);
    colourOf(colours_, EditorColour::ReservedWords) = s.basicColour;
    colourOf(colours_, EditorColour::DeviceWords) = s.reserveColour;
    colourOf(colours_, EditorColour::Comments) = s.commentColour;
    colourOf(colours_, EditorColour::Strings) = s.stringColour;
    colourOf(colours_, EditorColour::SearchHits) = s.searchColour;
}

void EditorPane::collectSettings(VessikSettings& s) const {
    s.showSpecialChars = specialCharsItem_->isChecked();
    s.caretType = editor_->insertCaret();
    s.freeCursor = freeCursorItem_->isChecked();
    s.basicColour = colourOf(colours_, EditorColour::ReservedWords);
    s.reserveColour = colourOf(colours_, EditorColour::DeviceWords);
    s.commentColour = colourOf(colours_, EditorColour::Comments);
    s.stringColour = colourOf(colours_, EditorColour::Strings);
    s.searchColour = colourOf(colours_, EditorColour::SearchHits);
}
