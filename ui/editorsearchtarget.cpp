/*
 * Adapts CodeEditor to SearchTarget: it reads lines from the editor, turns line and column pairs
 * into editor positions with positionOf for replacements and selections, and counts the
 * replacements made in a run.
 */
#include <ui/editorsearchtarget.h>

#include <ui/codeeditor.h>

int EditorSearchTarget::lineCount() const {
    return editor_.lines();
}

QString EditorSearchTarget::lineText(int line) const {
    return editor_.lineText(line);
}

void EditorSearchTarget::replace(int line, qsizetype column, qsizetype length,
                                 const QString& text) {
    // The count goes up once per call, before the edit.
    ++replacements_;
    // Both ends are converted separately, so length is in the same column units positionOf takes.
    const long from = editor_.positionOf(line, column);
    const long to = editor_.positionOf(line, column + length);
    editor_.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(from),
                          to);
    const QByteArray bytes = text.toUtf8();
    editor_.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                          static_cast<unsigned long>(bytes.size()), bytes.constData());
}

void EditorSearchTarget::select(TextPosition from, TextPosition to) {
    const long anchor = editor_.positionOf(from.line, from.column);
    const long caret = editor_.positionOf(to.line, to.column);
    // from becomes the anchor and to the caret, and SCI_SCROLLCARET then brings the caret into
    // view.
    editor_.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    editor_.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
}
