#pragma once

#include <core/basic/basictoken.h>
#include <core/basic/keywordset.h>
#include <core/basic/scanner.h>

#include <Qsci/qscilexercustom.h>

#include <vector>

// The BASIC colouring of an editor: the core scanner's token kinds become the editor's styles, one
// style per kind, with the six attributes' fonts and colours. Only the lines the editor asks for
// are scanned, so a keystroke in a long program colours one line, not the whole text.
class TSynSampleSyn : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit TSynSampleSyn(const BasicKeywordSet& keywords, QObject* parent = nullptr);

    const char* language() const override;
    QString description(int style) const override;
    void styleText(int start, int end) override;

    // The foreground of a kind's attribute (tkKey, tkDalvo1, tkComment, tkString); the styles of
    // the attributes (italic comments, bold reserved words) stay.
    void setAttributeColour(TtkTokenKind kind, const QColor& colour);
    QColor attributeColour(TtkTokenKind kind) const;

    // The editor's font for every kind, with the attribute's style on top.
    void setEditorFont(const QFont& font);

private:
    BasicScanner scanner_;
    std::vector<TokenRun> runs_;
};
