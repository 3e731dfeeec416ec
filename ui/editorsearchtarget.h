#pragma once

#include <core/search/searchreplace.h>

class CodeEditor;

// A search run's view of the program editor: lines as text, replacements as edits, the found
// text selected and scrolled into view.
class EditorSearchTarget final : public SearchTarget {
public:
    explicit EditorSearchTarget(CodeEditor& editor)
        : editor_(editor) {}

    int lineCount() const override;
    QString lineText(int line) const override;
    void replace(int line, qsizetype column, qsizetype length, const QString& text) override;
    void select(TextPosition from, TextPosition to) override;

    // How many occurrences the run replaced.
    int replacements() const { return replacements_; }

private:
    CodeEditor& editor_;
    int replacements_ = 0;
};
