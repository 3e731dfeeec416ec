/*
 * Gives assistive tools a text interface to CodeEditor. Offsets in UTF-16 units become editor
 * positions through positionOf and go back through textOffsetOf, and the work itself is done by
 * Scintilla messages. makeAccessible installs, once per process, a factory that makes an
 * EditorAccessible for CodeEditor objects. For each editor it connects signals that send caret and
 * text change events while an accessibility client is active.
 */
#include <ui/editoraccessible.h>

#include <ui/codeeditor.h>

#include <QAccessible>

namespace {

// Matches the class name first, then checks the object with qobject_cast. Any other class gets
// nullptr and is left to the framework.
QAccessibleInterface* editorInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(CodeEditor::staticMetaObject.className())) {
        if (auto* editor = qobject_cast<CodeEditor*>(object))
            return new EditorAccessible(editor);
    }
    return nullptr;
}

} // namespace

EditorAccessible::EditorAccessible(CodeEditor* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

CodeEditor* EditorAccessible::editor() const {
    return static_cast<CodeEditor*>(widget());
}

// The object inherits from several bases, so static_cast hands out the pointer to the base
// subobject that was asked for.
void* EditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString EditorAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return editor()->text();
    return QAccessibleWidget::text(kind);
}

void EditorAccessible::setText(QAccessible::Text kind, const QString& text) {
    // A read-only editor's value cannot be set here; the request goes to the base class instead.
    if (kind == QAccessible::Value && !editor()->isReadOnly())
        editor()->setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State EditorAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !editor()->isReadOnly();
    s.readOnly = editor()->isReadOnly();
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

// An offset between the two halves of a character outside the Basic Multilingual Plane stands for
// that character.
long EditorAccessible::positionOf(int offset) const {
    // For example, with "a😀b", offset 2 is the low half of the emoji and becomes 1, the emoji's
    // start. Offsets 0 and the text's end are not checked.
    const QString text = editor()->text();
    if (offset > 0 && offset < text.size() && text.at(offset).isLowSurrogate())
        --offset;
    return editor()->positionOfTextOffset(offset);
}

void EditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // At most one selection exists: any other index, or no selection, reads as the empty range
    // 0–0.
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = int(editor()->textOffsetOf(
        long(editor()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART))));
    *endOffset = int(editor()->textOffsetOf(
        long(editor()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND))));
}

int EditorAccessible::selectionCount() const {
    return editor()->hasSelectedText() ? 1 : 0;
}

void EditorAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditorAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    // The selection collapses onto the caret, and the caret stays where it was.
    const long caret = long(editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    editor()->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION,
                            static_cast<unsigned long>(caret));
}

void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    // SCI_SETSEL takes the anchor first, so startOffset becomes the anchor and endOffset the
    // caret.
    editor()->SendScintilla(QsciScintillaBase::SCI_SETSEL,
                            static_cast<unsigned long>(positionOf(startOffset)),
                            positionOf(endOffset));
}

int EditorAccessible::cursorPosition() const {
    return int(editor()->textOffsetOf(
        long(editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS))));
}

void EditorAccessible::setCursorPosition(int position) {
    editor()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                            static_cast<unsigned long>(positionOf(position)));
}

QString EditorAccessible::text(int startOffset, int endOffset) const {
    // A reversed range gives empty text; otherwise QString::mid clips to the text.
    if (startOffset > endOffset)
        return {};
    return editor()->text().mid(startOffset, endOffset - startOffset);
}

int EditorAccessible::characterCount() const {
    return int(editor()->text().size());
}

// Cells are whole pixels, each from where its character's (fractional) start falls to where the
// next one's does, so neighbouring cells neither overlap nor leave a gap.
QRect EditorAccessible::cellAt(long position) const {
    // For example, if this character starts at x 10.4 and the next at 18.7, whole-pixel xs of 10
    // and 18 give a width of 8, and the next cell begins at 18.
    CodeEditor* e = editor();
    const int line = int(e->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                          static_cast<unsigned long>(position)));
    const long lineEnd = long(e->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION,
                                               static_cast<unsigned long>(line)));
    const int x = int(e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = int(e->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
    const int height =
        int(e->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    int width = 0;
    if (position < lineEnd) {
        const long next = long(e->SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER,
                                                static_cast<unsigned long>(position)));
        width = int(e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, next)) - x;
    } else {
        // A line break takes the cell of a blank after the line's last character.
        width = int(e->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                     static_cast<unsigned long>(QsciScintillaBase::STYLE_DEFAULT),
                                     " "));
    }
    // The width is never below one pixel, so a zero-width character still has a cell that can hold
    // a point.
    return {x, y, std::max(width, 1), height};
}

QRect EditorAccessible::characterRect(int offset) const {
    // The end of the text has no character but a cell all the same: the caret's there.
    const QString text = editor()->text();
    // Offsets from 0 up to and including the text's size are accepted; anything else gets an empty
    // rectangle.
    if (offset < 0 || offset > text.size())
        return {};
    // The two characters of a CR LF are one line break, with one cell.
    if (offset > 0 && offset < text.size() && text.at(offset) == u'\n' &&
        text.at(offset - 1) == u'\r')
        --offset;
    const QRect cell = cellAt(positionOf(offset));
    // The cell is in viewport coordinates, so its corner is mapped to the screen.
    return {editor()->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

int EditorAccessible::offsetAtPoint(const QPoint& point) const {
    CodeEditor* e = editor();
    const QPoint local = e->viewport()->mapFromGlobal(point);
    // A point outside the editor's viewport holds no character.
    if (!e->viewport()->rect().contains(local))
        return -1;
    // The editor's nearest character, moved to the one whose cell holds the point.
    long position = long(e->SendScintilla(QsciScintillaBase::SCI_CHARPOSITIONFROMPOINT,
                                          static_cast<unsigned long>(local.x()), long(local.y())));
    const int line = int(e->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                          static_cast<unsigned long>(position)));
    const long lineStart = long(e->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                 static_cast<unsigned long>(line)));
    const long lineEnd = long(e->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION,
                                               static_cast<unsigned long>(line)));
    // The two loops stay within the line, walking left while the point lies before the cell and
    // right while it lies after it. The checks use the same cellAt as characterRect, so both agree
    // on which cell holds a point.
    while (position > lineStart && local.x() < cellAt(position).left())
        position = long(e->SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE,
                                         static_cast<unsigned long>(position)));
    while (position < lineEnd && local.x() > cellAt(position).right())
        position = long(e->SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER,
                                         static_cast<unsigned long>(position)));
    const long length = long(e->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    // The point can still miss: it may sit at the text's end, or lie between lines or beyond the
    // line break's cell. In these cases the result is -1.
    if (position >= length || !cellAt(position).contains(local))
        return -1;
    return int(e->textOffsetOf(position));
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The start is passed as Scintilla's primary position, so it is the end kept in view when the
    // whole range does not fit.
    editor()->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE,
                            static_cast<unsigned long>(positionOf(endIndex)),
                            positionOf(startIndex));
}

QString EditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void EditorAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void EditorAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// Insertion is a replacement of an empty range, and deletion a replacement with empty text. The
// new text is sent as UTF-8 bytes with their byte count. A read-only editor ignores all three.
void EditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (editor()->isReadOnly())
        return;
    const QByteArray bytes = text.toUtf8();
    editor()->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE,
                            static_cast<unsigned long>(positionOf(startOffset)),
                            positionOf(endOffset));
    editor()->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                            static_cast<unsigned long>(bytes.size()), bytes.constData());
}

void makeAccessible(CodeEditor& editor) {
    // The static initializer runs once, however many editors are made accessible, so the factory
    // is installed only once.
    static const bool installed = [] {
        QAccessible::installFactory(editorInterface);
        return true;
    }();
    Q_UNUSED(installed);

    // The notices cost a look at the whole text, so they are only made while a tool listens.
    QObject::connect(&editor, &QsciScintillaBase::SCN_UPDATEUI, &editor, [&editor](int updated) {
        // Only updates that include a selection change announce the caret.
        if (!QAccessible::isActive() || !(updated & QsciScintillaBase::SC_UPDATE_SELECTION))
            return;
        const long caret = long(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
        QAccessibleTextCursorEvent moved(&editor, int(editor.textOffsetOf(caret)));
        QAccessible::updateAccessibility(&moved);
    });
    QObject::connect(&editor, &QsciScintillaBase::SCN_MODIFIED, &editor,
                     [&editor](int position, int type, const char* text, int length, int, int, int,
                               int, int, int) {
                         // Changes that come without text are not announced. The text is converted
                         // with its given length, then reported as an insertion or a removal at
                         // its offset.
                         if (!QAccessible::isActive() || !text)
                             return;
                         const int offset = int(editor.textOffsetOf(position));
                         const QString changed = QString::fromUtf8(text, length);
                         if (type & QsciScintillaBase::SC_MOD_INSERTTEXT) {
                             QAccessibleTextInsertEvent inserted(&editor, offset, changed);
                             QAccessible::updateAccessibility(&inserted);
                         } else if (type & QsciScintillaBase::SC_MOD_DELETETEXT) {
                             QAccessibleTextRemoveEvent removed(&editor, offset, changed);
                             QAccessible::updateAccessibility(&removed);
                         }
                     });
}
