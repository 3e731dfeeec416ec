/*
 * Colours BASIC source in a QScintilla editor. The editor calls styleText with a byte range, and
 * each whole line that range touches is scanned again with the core scanner, whose token runs
 * become style runs. The editor counts UTF-8 bytes and the scanner UTF-16 units, so each run's
 * length is converted unit by unit before setStyling. The constructor and setEditorFont give every
 * kind from tkComment to tkUnknown white on black in one font, with comments dark blue and italic
 * and reserved words bold.
 */
#include <ui/basiclexer.h>

#include <Qsci/qsciscintilla.h>

#include <QFontInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// The editor holds UTF-8 and counts bytes; the scanner counts UTF-16 units. This is the one place
// that converts: the UTF-8 length of each UTF-16 unit of a line.
int utf8Length(QChar unit) {
    const char16_t u = unit.unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    // A surrogate pair is four bytes: two for each half.
    if (QChar::isSurrogate(u))
        return 2;
    // Every other unit, such as a kana or a kanji, is three bytes.
    return 3;
}

} // namespace

TSynSampleSyn::TSynSampleSyn(const BasicKeywordSet& keywords, QObject* parent)
    : QsciLexerCustom(parent)
    , scanner_(keywords) {
    setDefaultPaper(Qt::black);
    setDefaultColor(Qt::white);
    // Every style from tkComment to tkUnknown gets black paper and white ink, so a kind with no
    // colour of its own still shows on the black editor.
    for (int style = tkComment; style <= tkUnknown; ++style) {
        setPaper(Qt::black, style);
        setColor(Qt::white, style);
    }
    setColor(QColor(0, 0, 128), tkComment);
}

const char* TSynSampleSyn::language() const {
    return "Dalvo1Basic";
}

QString TSynSampleSyn::description(int style) const {
    switch (style) {
    case tkComment:
        return u"Comment"_s;
    case tkIdentifier:
        return u"Identifier"_s;
    case tkKey:
        return u"Reserved Word"_s;
    case tkDalvo1:
        return u"Dalvo1"_s;
    case tkNull:
        return u"Null"_s;
    case tkSpace:
        return u"Space"_s;
    case tkString:
        return u"String"_s;
    case tkUnknown:
        return u"Unknown"_s;
    default:
        return {};
    }
}

void TSynSampleSyn::setEditorFont(const QFont& requested) {
    // The editor hands style fonts on by family name in Latin-1, which a Japanese family name
    // does not survive: the family actually drawn with has an ASCII name.
    QFont font = requested;
    font.setFamily(QFontInfo(requested).family());
    setDefaultFont(font);
    for (int style = tkComment; style <= tkUnknown; ++style) {
        // Each style starts from a fresh copy of the base font, so the italic or bold of one style
        // never carries into the next.
        QFont styled = font;
        styled.setItalic(style == tkComment);
        styled.setBold(style == tkKey);
        setFont(styled, style);
    }
}

void TSynSampleSyn::setAttributeColour(TtkTokenKind kind, const QColor& colour) {
    setColor(colour, kind);
}

QColor TSynSampleSyn::attributeColour(TtkTokenKind kind) const {
    return color(kind);
}

void TSynSampleSyn::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    if (!ed || start >= end)
        return;
    const long firstLine = ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start);
    // end is one past the last byte to style; using it here would pull in the next line whenever
    // the range ends at a line start.
    const long lastLine = ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, end - 1);
    const long documentEnd = ed->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    // Styling begins at the first line's start rather than at start, since whole lines are
    // scanned; setStyling then moves forward from there, so the runs and the line endings must add
    // up to every byte.
    startStyling(int(ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, firstLine)));
    for (long line = firstLine; line <= lastLine; ++line) {
        const long lineStart = ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
        const long textEnd = ed->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line);
        // The next line's start, or the document end after the last line, so the line ending
        // between textEnd and next is styled too.
        const long next = line + 1 < ed->lines()
                              ? ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line + 1)
                              : documentEnd;
        const auto* bytes = reinterpret_cast<const char*>(
            ed->SendScintilla(QsciScintilla::SCI_GETRANGEPOINTER,
                              static_cast<unsigned long>(lineStart), textEnd - lineStart));
        const QString text = QString::fromUtf8(bytes, textEnd - lineStart);
        runs_.clear();
        // Each line is scanned from rsUnKnown, so no scanner state carries from one line to the
        // next.
        scanner_.scanLine(text, rsUnKnown, runs_);
        for (const TokenRun& run : runs_) {
            int length = 0;
            // A run of two kanji is 2 UTF-16 units but 6 bytes.
            for (qsizetype i = run.offset; i < run.offset + run.length; ++i)
                length += utf8Length(text[i]);
            if (length > 0)
                setStyling(length, run.kind);
        }
        // The line ending, one byte for LF or two for CR LF, is styled as tkSpace.
        if (next > textEnd)
            setStyling(int(next - textEnd), tkSpace);
    }
}
