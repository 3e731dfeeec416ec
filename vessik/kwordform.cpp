/*
 * Builds the candidates popup: a list above a fixed-height, read-only excerpt pane, closing
 * through accept or reject. fill must come first, because it stores the excerpt source that every
 * change of row calls and selects the starting row. chosen reads the current row once the dialog
 * has closed.
 */
#include <vessik/kwordform.h>

#include <ui/fonts.h>
#include <ui/named.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TkWordForm::TkWordForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(u"TkWordForm"_s);
    setWindowTitle(tr("入力候補"));
    resize(480, 230);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    ListBox1 = named(new QListWidget(this), u"ListBox1"_s);
    QFont listFont = windowFont();
    listFont.setPixelSize(15);
    ListBox1->setFont(listFont);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Memo1 = named(new QPlainTextEdit(this), u"Memo1"_s);
    Memo1->setReadOnly(true);
    // The memo takes focus only when clicked, so the list keeps the keyboard when the popup opens.
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setFixedHeight(105);
    QFont memoFont = fixedJapaneseFont(10);
    memoFont.setPixelSize(13);
    Memo1->setFont(memoFont);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rows->addWidget(ListBox1, 1);
    rows->addWidget(Memo1);
    ListBox1->installEventFilter(this);
    Memo1->installEventFilter(this);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TkWordForm::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TkWordForm::ListBox1DblClick);
    // Switching to another program closes the popup and inserts nothing.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (isVisible() && state != Qt::ApplicationActive)
                    reject();
            });
}

void TkWordForm::fill(const QStringList& candidates, int selected, bool scrollToTop,
                      ExcerptSource excerpt) {
    excerpt_ = std::move(excerpt);
    // Signals are blocked while the list is rebuilt, so clear and setCurrentRow do not call
    // ListBox1Click on a half-filled list; it is called once at the end.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(candidates);
    // A row out of range, such as -1, leaves no current item; chosen then returns an empty string,
    // and the memo stays empty.
    ListBox1->setCurrentRow(selected);
    if (scrollToTop)
        ListBox1->scrollToItem(ListBox1->currentItem(), QAbstractItemView::PositionAtTop);
    ListBox1Click();
}

void TkWordForm::placeBeside(QPoint caretCell, int screenWidth) {
    // Example: the caret at x 1700 on a 1920-pixel screen, with the popup 480 wide. Then 1720 +
    // 480 = 2200 > 1920, so left becomes 1440.
    int left = caretCell.x() + 20;
    if (left + width() > screenWidth)
        left = screenWidth - width();
    move(left, caretCell.y() - height() - 20);
}

QString TkWordForm::chosen() const {
    const QListWidgetItem* item = ListBox1->currentItem();
    return item ? item->text() : QString();
}

void TkWordForm::ListBox1Click() {
    // The memo is cleared first, so a row with no item or no excerpt source shows nothing rather
    // than the previous excerpt.
    Memo1->clear();
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !excerpt_)
        return;
    Memo1->setPlainText(excerpt_(item->text()).join(u'\n'));
}

void TkWordForm::ListBox1DblClick() {
    accept();
}

bool TkWordForm::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ListBox1 || watched == Memo1) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter with no current item is still consumed and does nothing, so the popup stays open.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (ListBox1->currentItem())
                accept();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
