/*
 * The manual viewer's main window. Text in the search box filters the index grid, and a click or
 * key move in the grid scrolls the manual list to that entry's heading. Full-text search selects
 * every matching line of the manual and steps through the hits with ＜ and ＞, keeping them in
 * zenbunIndexAry with zenbunIndex as the current hit. createControls builds and wires the widgets,
 * and FormCreate then reads the manual and sets up the work area's highlighter. FormCreate needs
 * the widgets, because reading the manual fills the list and may run the first search.
 */
#include <viewer/vessik2form.h>

#include <core/basic/keywordset.h>
#include <core/manual/reffile.h>
#include <core/manual/refindexmodel.h>
#include <core/manual/viewersearch.h>
#include <ui/basiclexer.h>
#include <ui/codeeditor.h>
#include <ui/datafiles.h>
#include <ui/fonts.h>
#include <ui/link/windowlink.h>
#include <ui/messageboxes.h>
#include <ui/named.h>
#include <viewer/captionbutton.h>
#include <viewer/indexgrid.h>
#include <viewer/rowheightdelegate.h>
#include <viewer/vessik2pinform.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Property under which each category button keeps its term in the source language, read back by
// SpeedButton5Click whatever the caption shows.
constexpr char kCategoryTerm[] = "categoryTerm";

QString viewerTitle() {
    return u"Vessik2 (2023/04/13)"_s;
}

} // namespace

TVessik2_Form::TVessik2_Form(const ViewerOptions& options, QWidget* parent)
    : QMainWindow(parent)
    , options_(options) {
    setObjectName(u"TVessik2_Form"_s);
    // With no folder in the options the executable's own folder is used, and findRefFile looks for
    // the manual there.
    programFolder_ = options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                     : options.programFolder;
    // The controls must exist before FormCreate, which fills and configures them.
    createControls();
    resize(634, 389);
    FormCreate();
}

TVessik2_Form::~TVessik2_Form() = default;

void TVessik2_Form::createControls() {
    setFont(windowFont());
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(4, 4, 4, 2);
    rows->setSpacing(3);

    Label2 = named(new QLabel(tr("検索")), u"Label2"_s);
    // The search box is the window's first edit: the other program finds it by that.
    Edit1 = named(new QLineEdit(), u"Edit1"_s);
    Edit1->setFixedWidth(117);
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, true);
    SpeedButton3 = named(new CaptionButton(tr("全文検索")), u"SpeedButton3"_s);
    SpeedButton12 = named(new CaptionButton(u"＜"_s), u"SpeedButton12"_s);
    SpeedButton4 = named(new CaptionButton(u"＞"_s), u"SpeedButton4"_s);
    // The step buttons stay disabled until a full-text search finds at least one hit.
    SpeedButton12->setEnabled(false);
    SpeedButton4->setEnabled(false);
    Label3 = named(new QLabel(u"(0/0)"_s), u"Label3"_s);
    SpeedButton15 = named(new CaptionButton(u"PDF"_s), u"SpeedButton15"_s);
    SpeedButton1 = named(new CaptionButton(tr("評価ボード PIN 配置")), u"SpeedButton1"_s);
    SpeedButton2 = named(new CaptionButton(tr("ウィンドウ整列")), u"SpeedButton2"_s);
    auto* top = new QHBoxLayout();
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton12),
                       static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(Label3)})
        top->addWidget(w);
    // The stretch pushes the PDF, pin and arrange buttons to the right edge.
    top->addStretch(1);
    top->addWidget(SpeedButton15);
    top->addWidget(SpeedButton1);
    top->addWidget(SpeedButton2);
    rows->addLayout(top);

    // Each button searches the manual's index for its category's word, which stays the manual's
    // own whatever language the caption is in.
    const QList<std::pair<QString, const char*>> categories = {
        {u"SpeedButton5"_s, QT_TR_NOOP("代入文")},
        {u"SpeedButton6"_s, QT_TR_NOOP("ビット演算子")},
        {u"SpeedButton7"_s, QT_TR_NOOP("単項演算子")},
        {u"SpeedButton8"_s, QT_TR_NOOP("比較演算子")},
        {u"SpeedButton9"_s, QT_TR_NOOP("算術演算子")},
        {u"SpeedButton10"_s, QT_TR_NOOP("論理演算子")},
        {u"SpeedButton14"_s, QT_TR_NOOP("シフト演算子")},
        {u"SpeedButton11"_s, QT_TR_NOOP("定数")},
        {u"SpeedButton13"_s, QT_TR_NOOP("外部ピン")},
    };
    auto* categoryRow = new QHBoxLayout();
    // All category buttons share one slot, which tells them apart by sender and reads the term
    // from the property. tr gives only the caption, while QT_TR_NOOP leaves the stored term
    // untranslated.
    for (const auto& [name, term] : categories) {
        auto* button = named(new CaptionButton(tr(term)), name);
        button->setProperty(kCategoryTerm, QString::fromUtf8(term));
        connect(button, &QPushButton::clicked, this, &TVessik2_Form::SpeedButton5Click);
        categoryButtons << button;
        categoryRow->addWidget(button);
    }
    categoryRow->addStretch(1);
    rows->addLayout(categoryRow);

    // Not passed through named: IndexGrid sets its own object name from the name it is given.
    StringGrid1 = new IndexGrid(u"StringGrid1"_s);
    StringGrid1->setFixedHeight(99);
    StringGrid1->setStyleSheet(u"QTableView { background: white; }"_s);
    rows->addWidget(StringGrid1);

    PageControl1 = named(new QTabWidget(), u"PageControl1"_s);
    TabSheet1 = named(new QWidget(), u"TabSheet1"_s);
    ListBox1 = named(new QListWidget(TabSheet1), u"ListBox1"_s);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setUniformItemSizes(true);
    QFont listFont = fixedJapaneseFont(11);
    // The pixel size overrides the font's 11-point size, so rows and glyphs match the 15 given to
    // the delegate.
    listFont.setPixelSize(15);
    ListBox1->setFont(listFont);
    // Rows as high as the font's pixel size, as in the manual's design, not its line spacing.
    ListBox1->setItemDelegate(new RowHeightDelegate(15, ListBox1));
    ListBox1->setStyleSheet(u"QListWidget { background: black; color: white; }"_s);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses in the list pass through eventFilter first, which is where Ctrl+C reaches
    // N1Click.
    ListBox1->installEventFilter(this);
    auto* listLayout = new QVBoxLayout(TabSheet1);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(ListBox1);
    PageControl1->addTab(TabSheet1, tr("ソフトウェアリファレンスマニュアル"));

    TabSheet2 = named(new QWidget(), u"TabSheet2"_s);
    SynEdit1 = named(new CodeEditor(TabSheet2), u"SynEdit1"_s);
    auto* workLayout = new QVBoxLayout(TabSheet2);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->addWidget(SynEdit1);
    PageControl1->addTab(TabSheet2, tr("作業エリア"));
    // Runs only once SynEdit1 and its tab exist.
    setUpWorkArea();
    rows->addWidget(PageControl1, 1);

    PopupMenu1 = named(new QMenu(this), u"PopupMenu1"_s);
    auto* copy = named(new QAction(tr("コピー"), PopupMenu1), u"N1"_s);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    PopupMenu1->addAction(copy);
    connect(copy, &QAction::triggered, this, &TVessik2_Form::N1Click);
    // A scroll area reports the menu position in its viewport's coordinates, so it is mapped from
    // the viewport, not from the list widget.
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(at)); });

    StatusBar1 = named(new QStatusBar(), u"StatusBar1"_s);
    // A label rather than a status message: hovering a menu item would wipe a message.
    statusText_ = named(new QLabel(StatusBar1), u"SimpleText"_s);
    StatusBar1->addWidget(statusText_, 1);
    setStatusBar(StatusBar1);

    // Made once and kept hidden; its button shows it.
    Vessik2_PIN_Form = new TVessik2_PIN_Form(this);

    connect(Edit1, &QLineEdit::textChanged, this, &TVessik2_Form::Edit1Change);
    connect(StringGrid1, &QAbstractItemView::clicked, this, &TVessik2_Form::StringGrid1Click);
    // A key move in the grid is handled exactly as a click.
    connect(StringGrid1, &IndexGrid::movedByKey, this, &TVessik2_Form::StringGrid1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TVessik2_Form::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TVessik2_Form::SpeedButton4Click);
    // Both step buttons share one slot, and SpeedButton4Click picks the direction from which of
    // them sent the click.
    connect(SpeedButton12, &QPushButton::clicked, this, &TVessik2_Form::SpeedButton4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TVessik2_Form::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TVessik2_Form::SpeedButton2Click);
    connect(SpeedButton15, &QPushButton::clicked, this, &TVessik2_Form::SpeedButton15Click);
}

void TVessik2_Form::FormCreate() {
    setWindowTitle(viewerTitle());
    // The viewer is its program's one main window: its boxes bear the same title.
    setMessageBoxCaption(viewerTitle());
    SynEdit1->setTabWidth(4);
    SynEdit1->setIndentationsUseTabs(true);
    Label3->clear();
    PageControl1->setCurrentIndex(0);
    // A first width of the grid minus 40, never under 100; resizeEvent replaces it whenever the
    // window is resized.
    StringGrid1->setColumnWidth(0, std::max(StringGrid1->width() - 40, 100));
    readRefTextFile();
    // Parented to the editor, so it is deleted with it; the colours are set before the lexer is
    // attached.
    HL = new TSynSampleSyn(BasicKeywordSet::viewer(), SynEdit1);
    HL->setEditorFont(SynEdit1->font());
    HL->setAttributeColour(tkKey, QColor(0, 255, 255));
    HL->setAttributeColour(tkDalvo1, QColor(240, 176, 134));
    HL->setAttributeColour(tkComment, QColor(192, 192, 192));
    HL->setAttributeColour(tkString, QColor(0, 255, 0));
    SynEdit1->setLexer(HL);
}

void TVessik2_Form::readRefTextFile() {
    const QString path = findRefFile(programFolder_);
    if (!path.isEmpty())
        RefFileName = path;
    // The tab names the manual in use, and nothing at all when none was found.
    PageControl1->setTabText(0, QFileInfo(RefFileName).fileName());
    bool read = false;
    if (!path.isEmpty()) {
        QFile file(RefFileName);
        if (file.open(QIODevice::ReadOnly)) {
            // Emptied first, so that the keyword put back below searches the new index.
            Edit1->clear();
            contents_ = buildRefContents(refTextLines(file.readAll()));
            // The manual's path replaces the title set in FormCreate once the file has been read.
            setWindowTitle(RefFileName);
            read = true;
        }
    }
    if (read) {
        // The list is replaced only after a successful read, so a failed open keeps whatever it
        // showed before.
        ListBox1->clear();
        ListBox1->addItems(contents_.list);
    }
    // A keyword from the command line runs the search; without one the whole index shows.
    // Without a manual the index keeps the empty rows it started with.
    if (!options_.keyword.isEmpty())
        receiveSearchText(options_.keyword);
    else if (read)
        Edit1Change();
}

// setText emits textChanged only when the text differs. If the box already holds "PRINT" and
// "PRINT" arrives again, Edit1Change is called directly so the search still runs.
void TVessik2_Form::receiveSearchText(const QString& text) {
    if (Edit1->text() == text)
        Edit1Change();
    else
        Edit1->setText(text);
}

// The other program, and a second start of this one, send a request handled here. An empty keyword
// only raises the window and leaves the search as it was.
void TVessik2_Form::showKeyword(const QString& keyword, bool restore) {
    if (restore)
        restoreMinimized(*this);
    bringToFront(*this);
    if (!keyword.isEmpty())
        receiveSearchText(keyword);
}

void TVessik2_Form::showIndexRows(const QList<RefIndexRow>& rows) {
    // The row is read before the model changes. If row 7 was current and three rows now match, row
    // 2 becomes current; a current row of -1 becomes 0.
    const int current = StringGrid1->currentRow();
    RefIndexModel& entries = StringGrid1->entries();
    entries.showEntries(rows);
    // The current row stays where it was, brought back within the rows.
    StringGrid1->setCurrentRow(std::clamp(current, 0, entries.rowCount() - 1));
}

// The hit counter is cleared and the step buttons are disabled, so the hits of an earlier
// full-text search can no longer be stepped through.
void TVessik2_Form::Edit1Change() {
    Label3->clear();
    PageControl1->setCurrentIndex(0);
    SpeedButton4->setEnabled(false);
    SpeedButton12->setEnabled(false);
    showIndexRows(matchingRefRows(contents_.index, Edit1->text()));
    StringGrid1Click();
}

void TVessik2_Form::StringGrid1Click() {
    PageControl1->setCurrentIndex(0);
    // With no current row the first entry is used. An entry without a number leaves the list
    // untouched.
    const QString number =
        StringGrid1->entries().entryAt(std::max(StringGrid1->currentRow(), 0)).number;
    if (number.isEmpty())
        return;
    ListBox1->clearSelection();
    const qsizetype line = refHeadingLine(contents_.list, number);
    // With no heading found, the list's selection is already cleared and nothing is selected in
    // its place.
    if (line < 0)
        return;
    QListWidgetItem* item = ListBox1->item(int(line));
    ListBox1->setCurrentItem(item);
    item->setSelected(true);
    // The heading is scrolled to the top, so the section it opens shows beneath it.
    ListBox1->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void TVessik2_Form::SpeedButton5Click() {
    const auto* button = qobject_cast<const QPushButton*>(sender());
    if (!button)
        return;
    PageControl1->setCurrentIndex(0);
    // setText runs the search through textChanged. When the box already holds the term, nothing
    // new is searched.
    Edit1->setText(button->property(kCategoryTerm).toString());
}

void TVessik2_Form::SpeedButton3Click() {
    PageControl1->setCurrentIndex(0);
    Label3->clear();
    // Earlier hits are dropped first, so a search that finds nothing leaves the step buttons
    // disabled and the counter empty.
    zenbunIndexAry.clear();
    zenbunIndex = -1;
    // Nothing to look for: the lines the user has selected stay selected.
    if (Edit1->text().isEmpty())
        return;
    ListBox1->clearSelection();
    zenbunIndexAry = fullTextHits(contents_.list, Edit1->text());
    if (zenbunIndexAry.isEmpty())
        return;
    for (const int hit : zenbunIndexAry)
        ListBox1->item(hit)->setSelected(true);
    zenbunIndex = 0;
    // NoUpdate moves the current item to the first hit without changing the selection, so every
    // hit stays selected.
    ListBox1->setCurrentItem(ListBox1->item(zenbunIndexAry.first()), QItemSelectionModel::NoUpdate);
    ListBox1->scrollToItem(ListBox1->item(zenbunIndexAry.first()));
    // The counter starts at 1, e.g. "1 / 4" for four matching lines.
    Label3->setText(u"1 / %1"_s.arg(zenbunIndexAry.size()));
    SpeedButton4->setEnabled(true);
    SpeedButton12->setEnabled(true);
}

void TVessik2_Form::SpeedButton4Click() {
    // Every sender other than SpeedButton12 steps forwards.
    stepHit(sender() != SpeedButton12);
}

void TVessik2_Form::stepHit(bool forwards) {
    PageControl1->setCurrentIndex(0);
    ListBox1->clearSelection();
    const int count = int(zenbunIndexAry.size());
    if (count == 0)
        return;
    // The selection was just cleared, so all hits are selected again before the current one moves
    // on.
    for (const int hit : zenbunIndexAry)
        ListBox1->item(hit)->setSelected(true);
    // steppedHit works out the next position from the current one, the hit count and the
    // direction.
    zenbunIndex = steppedHit(zenbunIndex, count, forwards);
    QListWidgetItem* item = ListBox1->item(zenbunIndexAry[zenbunIndex]);
    ListBox1->setCurrentItem(item, QItemSelectionModel::Select);
    ListBox1->scrollToItem(item, QAbstractItemView::PositionAtTop);
    // Shown counting from 1: position 2 of 5 hits reads "3 / 5".
    Label3->setText(u"%1 / %2"_s.arg(zenbunIndex + 1).arg(count));
}

void TVessik2_Form::N1Click() {
    QStringList selected;
    // Selected lines are gathered in list order, whatever order they were selected in.
    for (int i = 0; i < ListBox1->count(); ++i) {
        if (ListBox1->item(i)->isSelected())
            selected << ListBox1->item(i)->text();
    }
    const QString text = copiedManualLines(selected);
    // When copiedManualLines gives nothing, the clipboard keeps what it held.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void TVessik2_Form::ListBox1KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_C && event->modifiers().testFlag(Qt::ControlModifier)) {
        N1Click();
        // Accepting the event makes eventFilter swallow it, so the list does not also handle
        // Ctrl+C.
        event->accept();
    }
}

bool TVessik2_Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SynEdit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Key events arrive already accepted, so they are ignored first; afterwards isAccepted
        // tells only whether the handler took the key.
        key->ignore();
        SynEdit1KeyDown(key);
        if (key->isAccepted())
            return true;
    }
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        key->ignore();
        ListBox1KeyDown(key);
        if (key->isAccepted())
            return true;
    }
    // Keys the handlers leave alone go on to the widget as usual.
    return QMainWindow::eventFilter(watched, event);
}

void TVessik2_Form::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The window's outer width, frame included, so the title column always reaches past the
    // grid's right edge, whatever its scroll bar takes.
    StringGrid1->setColumnWidth(0, frameGeometry().width());
}
