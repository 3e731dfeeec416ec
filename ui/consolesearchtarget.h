#pragma once

#include <core/search/searchreplace.h>

class QPlainTextEdit;

// A search run's view of the console: its lines as text, the found text selected and scrolled
// into view. The console is the module's record, so nothing is ever replaced in it.
class ConsoleSearchTarget final : public SearchTarget {
public:
    explicit ConsoleSearchTarget(QPlainTextEdit& console)
        : console_(console) {}

    int lineCount() const override;
    QString lineText(int line) const override;
    void replace(int, qsizetype, qsizetype, const QString&) override {}
    void select(TextPosition from, TextPosition to) override;

    // Where the console's caret and selection stand, as a search run takes them.
    TextPosition caret() const;
    TextPosition selectionStart() const;
    TextPosition selectionEnd() const;

private:
    TextPosition positionOf(int offset) const;

    QPlainTextEdit& console_;
};
