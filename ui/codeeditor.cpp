#include <ui/codeeditor.h>

#include <core/search/searchengine.h>
#include <core/settings/colourcontrast.h>
#include <ui/colourvalues.h>
#include <ui/editoraccessible.h>
#include <ui/fonts.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {
// Character height 15 pixels.
constexpr int kFontPixels = 15;
constexpr int kRightEdgeColumn = 256;
// Indicators of our own, clear of the IME's and of those QScintilla hands out from the top.
constexpr unsigned long kMarkFill = QsciScintillaBase::INDIC_CONTAINER;
constexpr unsigned long kMarkText = QsciScintillaBase::INDIC_CONTAINER + 1;
} // namespace

CodeEditor::CodeEditor(QWidget* parent)
    : QsciScintilla(parent) {
    // Scintilla takes sizes in points; the editor's font is laid out for 96 dots per inch.
    QFont font = fixedJapaneseFont(11);
    font.setPointSizeF(kFontPixels * 72.0 / 96.0);
    setFont(font);
    // The edge column is measured in the default style's blanks, so that style gets the font too.
    SendScintilla(SCI_STYLESETFONT, static_cast<unsigned long>(STYLE_DEFAULT),
                  font.family().toUtf8().constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, static_cast<unsigned long>(STYLE_DEFAULT),
                  static_cast<long>(font.pointSizeF() * int(SC_FONT_SIZE_MULTIPLIER)));
    setUtf8(true);
    setPaper(Qt::black);
    setColor(Qt::white);
    setCaretForegroundColor(Qt::white);
    setSelectionForegroundColor(Qt::white);
    setSelectionBackgroundColor(palette().color(QPalette::Highlight));
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    setMarginsBackgroundColor(Qt::black);
    setFolding(QsciScintilla::NoFoldStyle);
    setWrapMode(QsciScintilla::WrapNone);
    setEdgeMode(QsciScintilla::EdgeLine);
    setEdgeColumn(kRightEdgeColumn);
    setEdgeColor(QColor(64, 64, 64));
    setAutoIndent(true);
    setTabWidth(4);
    setIndentationsUseTabs(true);
    setTabIndents(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SendScintilla(SCI_SETHSCROLLBAR, 0UL, 0L);
    setFocusPolicy(Qt::ClickFocus); // the Tab key never moves the focus into the editor
    setWhitespaceForegroundColor(QColor(96, 96, 96));

    // A search mark is an opaque fill under the text, whose characters take a colour that stands
    // out from the fill: blending the fill over coloured words lost some of them.
    SendScintilla(SCI_INDICSETSTYLE, kMarkFill, long(INDIC_FULLBOX));
    SendScintilla(SCI_INDICSETUNDER, kMarkFill, 1L);
    SendScintilla(SCI_INDICSETALPHA, kMarkFill, 255L);
    SendScintilla(SCI_INDICSETOUTLINEALPHA, kMarkFill, 255L);
    SendScintilla(SCI_INDICSETSTYLE, kMarkText, long(INDIC_TEXTFORE));
    connect(this, &QsciScintilla::textChanged, this, [this] { marksPlaced_ = false; });
    makeAccessible(*this);

    blink_.setInterval(
        int(SendScintilla(SCI_GETCARETPERIOD)) > 0 ? int(SendScintilla(SCI_GETCARETPERIOD)) : 500);
    connect(&blink_, &QTimer::timeout, this, &CodeEditor::blink);
    // A painted caret must follow the real one wherever it goes, virtual space included.
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, viewport(), [this](int) {
        caretVisible_ = true;
        if (paintsOwnCaret())
            viewport()->update();
    });
}

void CodeEditor::setShowSpecialChars(bool show) {
    showSpecialChars_ = show;
    setWhitespaceVisibility(show ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
    setEolVisibility(show);
}

void CodeEditor::setFreeCursor(bool free) {
    freeCursor_ = free;
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS,
                  free ? static_cast<unsigned long>(SCVS_USERACCESSIBLE | SCVS_RECTANGULARSELECTION)
                       : static_cast<unsigned long>(SCVS_RECTANGULARSELECTION),
                  0L);
    if (!free) {
        // Leaving the free cursor puts a caret that floats past the line end back on the text.
        const long position = long(SendScintilla(SCI_GETCURRENTPOS));
        SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(position));
    }
}

void CodeEditor::setInsertCaret(int shape) {
    caretShape_ = (shape >= VerticalLine && shape <= Block) ? shape : VerticalLine;
    switch (caretShape_) {
    case VerticalLine:
        SendScintilla(SCI_SETCARETSTYLE, static_cast<unsigned long>(CARETSTYLE_LINE));
        break;
    case Block:
        SendScintilla(SCI_SETCARETSTYLE, static_cast<unsigned long>(CARETSTYLE_BLOCK));
        break;
    default:
        // Scintilla has no underline or half-block caret: it is painted over the text instead.
        SendScintilla(SCI_SETCARETSTYLE, static_cast<unsigned long>(CARETSTYLE_INVISIBLE));
        break;
    }
    if (paintsOwnCaret() && hasFocus())
        blink_.start();
    else
        blink_.stop();
    viewport()->update();
}

bool CodeEditor::paintsOwnCaret() const {
    return caretShape_ == HorizontalLine || caretShape_ == LowerHalfBlock;
}

QRect CodeEditor::caretCell() const {
    auto* self = const_cast<CodeEditor*>(this);
    const long position = long(self->SendScintilla(SCI_GETCURRENTPOS));
    const long virtualSpace = long(self->SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE,
                                                       self->SendScintilla(SCI_GETMAINSELECTION)));
    const int x = int(self->SendScintilla(SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = int(self->SendScintilla(SCI_POINTYFROMPOSITION, 0UL, position));
    const int lineHeight = int(self->SendScintilla(SCI_TEXTHEIGHT, 0UL, 0L));
    const int spaceWidth =
        int(self->SendScintilla(SCI_TEXTWIDTH, static_cast<unsigned long>(STYLE_DEFAULT), " "));
    return {x + int(virtualSpace) * spaceWidth, y, spaceWidth, lineHeight};
}

void CodeEditor::setSearchEngine(const SearchEngine* engine) {
    searchEngine_ = engine;
    viewport()->update();
}

void CodeEditor::setSearchColour(const QColor& colour) {
    searchColour_ = colour;
    if (colour.isValid()) {
        SendScintilla(SCI_INDICSETFORE, kMarkFill, colour);
        SendScintilla(SCI_INDICSETFORE, kMarkText, toQColor(textColourOn(toColourValue(colour))));
    }
    viewport()->update();
}

QString CodeEditor::lineText(int line) const {
    QString text = this->text(line);
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

long CodeEditor::positionOf(int line, qsizetype column) const {
    auto* self = const_cast<CodeEditor*>(this);
    const long start =
        long(self->SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
    return start + long(lineText(line).left(column).toUtf8().size());
}

qsizetype CodeEditor::columnOf(long position, int* line) const {
    auto* self = const_cast<CodeEditor*>(this);
    const int at =
        int(self->SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
    const long start =
        long(self->SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(at)));
    if (line)
        *line = at;
    const QByteArray bytes = lineText(at).toUtf8();
    return QString::fromUtf8(bytes.left(position - start)).size();
}

qsizetype CodeEditor::textOffsetOf(long position) const {
    return QString::fromUtf8(text().toUtf8().left(position)).size();
}

long CodeEditor::positionOfTextOffset(qsizetype offset) const {
    return long(text().left(offset).toUtf8().size());
}

// The marks of the lines in view are set just before each paint, which then shows them: the
// pattern and its options live in the engine and change without the editor being told.
void CodeEditor::placeSearchMarks() {
    QList<std::pair<long, long>> marks; // (position, length) in the editor's own units
    if (searchEngine_ && !searchEngine_->pattern().isEmpty() && searchColour_.isValid()) {
        const int first = firstVisibleLine();
        const int last = std::min(lines() - 1, first + int(SendScintilla(SCI_LINESONSCREEN)) + 1);
        const long selectionStart = long(SendScintilla(SCI_GETSELECTIONSTART));
        for (int line = first; line <= last; ++line) {
            const QString text = lineText(line);
            const long lineStart =
                long(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
            for (const SearchMatch& match : searchEngine_->findAll(text)) {
                const long from =
                    lineStart + long(QStringView(text).left(match.start).toUtf8().size());
                // The one found shows as the selection.
                if (from == selectionStart)
                    continue;
                marks.append(
                    {from, long(QStringView(text).mid(match.start, match.length).toUtf8().size())});
            }
        }
    }
    if (marksPlaced_ && marks == marks_)
        return;
    // Edits move marks placed before, so all of them go, not just those remembered.
    const long length = long(SendScintilla(SCI_GETLENGTH));
    for (const unsigned long indicator : {kMarkFill, kMarkText}) {
        SendScintilla(SCI_SETINDICATORCURRENT, indicator);
        SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, length);
        for (const auto& [from, size] : marks)
            SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from), size);
    }
    marks_ = marks;
    marksPlaced_ = true;
}

void CodeEditor::paintEvent(QPaintEvent* event) {
    placeSearchMarks();
    QsciScintilla::paintEvent(event);
    if (!paintsOwnCaret() || !hasFocus() || !caretVisible_)
        return;
    const QRect cell = caretCell();
    QPainter painter(viewport());
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const int height = caretShape_ == HorizontalLine ? 2 : cell.height() / 2;
    painter.fillRect(QRect(cell.left(), cell.bottom() - height + 1, cell.width(), height),
                     Qt::white);
}

namespace {

QStringList droppedFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

// Files dropped on the editor are opened, not inserted as text; the window decides what to do
// with them (one file opens, several are ignored).
void CodeEditor::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QsciScintilla::dragEnterEvent(event);
}

void CodeEditor::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QsciScintilla::dragMoveEvent(event);
}

void CodeEditor::dropEvent(QDropEvent* event) {
    const QStringList paths = droppedFiles(event->mimeData());
    if (paths.isEmpty()) {
        QsciScintilla::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    Q_EMIT filesDropped(paths);
}

void CodeEditor::focusInEvent(QFocusEvent* event) {
    QsciScintilla::focusInEvent(event);
    caretVisible_ = true;
    if (paintsOwnCaret())
        blink_.start();
}

void CodeEditor::focusOutEvent(QFocusEvent* event) {
    QsciScintilla::focusOutEvent(event);
    blink_.stop();
    viewport()->update();
}

void CodeEditor::blink() {
    caretVisible_ = !caretVisible_;
    viewport()->update(caretCell().adjusted(-1, -1, 1, 1));
}
