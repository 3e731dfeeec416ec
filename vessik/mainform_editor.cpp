/*
 * Builds the program editor's highlighter and applies the five colours from the settings, routes
 * editor keys to the comment toggle and the keyword help, refreshes the caret and length status
 * panels on paint, and lets the user choose new colours. createHighlighter must run before
 * applyEditorColours, which works on HL. editorKey gives a key to the key-down handling first and
 * passes it on as a character only when nothing accepted it. N29Click writes the chosen colours
 * back into the window's fields and then reapplies all of them.
 */
#include <vessik/mainform.h>

#include <core/editor/editorstatus.h>
#include <ui/basiclexer.h>
#include <ui/codeeditor.h>
#include <ui/colourvalues.h>
#include <ui/commentmarks.h>
#include <ui/statuspanels.h>
#include <vessik/editordialogs.h>

#include <QAction>
#include <QKeyEvent>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

// The highlighter is the editor's lexer; colours from the settings go on its attributes.
void TVessik_MainForm::createHighlighter() {
    // HL is parented to SynEdit1 and takes the editor's current font, so that font has to be set
    // before this call.
    HL = new TSynSampleSyn(BasicKeywordSet::workbench(), SynEdit1);
    HL->setObjectName(u"HL"_s);
    HL->setEditorFont(SynEdit1->font());
    SynEdit1->setLexer(HL);
    // The first colouring happens here; N29Click calls the same method after the user changes
    // colours.
    applyEditorColours();
}

void TVessik_MainForm::applyEditorColours() {
    HL->setAttributeColour(tkKey, toQColor(basicColour));
    HL->setAttributeColour(tkDalvo1, toQColor(reserveColour));
    HL->setAttributeColour(tkComment, toQColor(commentColour));
    HL->setAttributeColour(tkString, toQColor(stringColour));
    SynEdit1->setSearchColour(toQColor(searchColour));
    // recolor comes after all four attribute colours are set, so the text is restyled once with
    // the full set.
    SynEdit1->recolor();
}

bool TVessik_MainForm::editorKey(QKeyEvent* event) {
    // The event starts ignored so that isAccepted shows whether a handler took it; a key taken on
    // key-down, such as Ctrl+/, never reaches the character handler.
    event->ignore();
    SynEdit1KeyDown(event);
    if (!event->isAccepted())
        SynEdit1KeyPress(event);
    return event->isAccepted();
}

void TVessik_MainForm::SynEdit1KeyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    // Ctrl+/ toggles comment marks; every other key goes to the keyword help as a key-down.
    if (ctrl && event->key() == Qt::Key_Slash) {
        toggleCommentMarks(*SynEdit1);
        event->accept();
    } else {
        keywordHelpKey(KeywordKeyPlace::EditorKeyDown, event);
    }
}

void TVessik_MainForm::SynEdit1KeyPress(QKeyEvent* event) {
    keywordHelpKey(KeywordKeyPlace::EditorCharacter, event);
}

// Panel 0 follows the caret; panel 1 the length of the text, counted anew only when it changed.
void TVessik_MainForm::SynEdit1Paint() {
    int line = 0, index = 0;
    SynEdit1->getCursorPosition(&line, &index);
    const long caret = long(SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const long virtualSpace = long(
        SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE,
                                SynEdit1->SendScintilla(QsciScintillaBase::SCI_GETMAINSELECTION)));
    // Virtual space is added to the column, so a caret placed past a line's end with the free
    // cursor counts the empty cells it stands beyond the text.
    const TextPosition at{line, SynEdit1->columnOf(caret, nullptr) + virtualSpace};
    statusPanels->panel(0)->setText(editorCaretText(at, SynEdit1->lines()));
    // The flag is cleared before counting, and this method never sets it, so the length is counted
    // once for each time it is set.
    if (textLengthStale_) {
        textLengthStale_ = false;
        // Built once; any of CRLF, CR or LF ends a line, so texts with mixed line ends split the
        // same way.
        static const QRegularExpression lineBreak(u"\\r\\n|\\r|\\n"_s);
        statusPanels->panel(1)->setText(
            editorLengthText(editorTextLength(SynEdit1->text().split(lineBreak))));
    }
}

void TVessik_MainForm::N51Click() {
    SynEdit1->copy();
}

void TVessik_MainForm::N52Click() {
    SynEdit1->paste();
}

void TVessik_MainForm::CtrlX1Click() {
    SynEdit1->cut();
}

void TVessik_MainForm::N29Click() {
    const EditorColours current = {basicColour, reserveColour, commentColour, stringColour,
                                   searchColour};
    const std::optional<EditorColours> chosen = editorDialogs().chooseColours(this, current);
    if (!chosen)
        return;
    // Take note of the pairing: basicColour holds the reserved-word colour and reserveColour the
    // device-word colour.
    basicColour = colourOf(*chosen, EditorColour::ReservedWords);
    reserveColour = colourOf(*chosen, EditorColour::DeviceWords);
    commentColour = colourOf(*chosen, EditorColour::Comments);
    stringColour = colourOf(*chosen, EditorColour::Strings);
    searchColour = colourOf(*chosen, EditorColour::SearchHits);
    applyEditorColours();
}
