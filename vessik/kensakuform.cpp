/*
 * Builds the search-and-replace dialog: it shows SearchSettings in its controls, writes them back,
 * and keeps a search history in the first box. The caller fills it with fillFrom, choosing search
 * or replace mode, runs it, then reads it with storeInto. Every way to accept (実行, F3 or Shift+F3)
 * passes through accept, which updates the history first. An event filter on both text boxes turns
 * Enter into a step of the focus toward 実行 instead of closing the form at once.
 */
#include <vessik/kensakuform.h>

#include <ui/fonts.h>
#include <ui/named.h>
#include <ui/radiogroup.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Makes one editable search or replace box. The 32 characters set its minimum width.
QComboBox* textBox(const QString& name, QWidget* parent) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    // The history is kept by the form itself, on OK only.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Completing from the history would turn a search for "ab" into one for "abc" on Enter.
    box->setCompleter(nullptr);
    box->setMinimumContentsLength(32);
    return box;
}

// Both the main Return key and the keypad Enter count.
bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

// The two shortcut actions have no text; they only carry F3 and Shift+F3.
TkensakuForm::TkensakuForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , Label1(named(new QLabel(tr("検索文字列"), this), u"Label1"_s))
    , ComboBox1(textBox(u"ComboBox1"_s, this))
    , Label2(named(new QLabel(tr("置換文字列"), this), u"Label2"_s))
    , ComboBox2(textBox(u"ComboBox2"_s, this))
    , GroupBox1(named(new QGroupBox(this), u"GroupBox1"_s))
    , CheckBox1(named(new QCheckBox(tr("大文字/小文字を区別"), GroupBox1), u"CheckBox1"_s))
    , CheckBox2(named(new QCheckBox(tr("単語単位で検索"), GroupBox1), u"CheckBox2"_s))
    , CheckBox3(named(new QCheckBox(tr("カーソル位置から検索"), GroupBox1), u"CheckBox3"_s))
    , CheckBox4(named(new QCheckBox(tr("選択部分のみ検索"), GroupBox1), u"CheckBox4"_s))
    , CheckBox5(named(new QCheckBox(tr("正規表現"), GroupBox1), u"CheckBox5"_s))
    , RadioGroup1(named(new RadioGroup({tr("前方検索 (F3)"), tr("後方検索 (Shift + F3)")}, this),
                        u"RadioGroup1"_s))
    , Button1(named(new QPushButton(tr("実行"), this), u"Button1"_s))
    , Button2(named(new QPushButton(tr("中止"), this), u"Button2"_s))
    , SearchF3(named(new QAction(this), u"SearchF3"_s))
    , SEarchShiftF3(named(new QAction(this), u"SEarchShiftF3"_s)) {
    setObjectName(u"TkensakuForm"_s);
    setWindowTitle(tr("検索"));
    setFont(windowFont());

    auto* texts = new QGridLayout();
    texts->addWidget(Label1, 0, 0);
    texts->addWidget(ComboBox1, 0, 1);
    texts->addWidget(Label2, 1, 0);
    texts->addWidget(ComboBox2, 1, 1);

    auto* options = new QVBoxLayout(GroupBox1);
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        options->addWidget(box);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* right = new QVBoxLayout();
    right->addWidget(RadioGroup1);
    right->addStretch(1);
    right->addLayout(buttons);

    auto* lower = new QHBoxLayout();
    lower->addWidget(GroupBox1);
    lower->addLayout(right, 1);

    auto* rows = new QVBoxLayout(this);
    rows->addLayout(texts);
    rows->addLayout(lower);
    rows->setSizeConstraint(QLayout::SetFixedSize);

    // Forward search stays chosen until fillFrom sets the direction from the settings.
    RadioGroup1->setItemIndex(0);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TkensakuForm::accept);
    connect(Button2, &QPushButton::clicked, this, &TkensakuForm::reject);

    SearchF3->setShortcut(QKeySequence(Qt::Key_F3));
    SEarchShiftF3->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    // WindowShortcut makes the keys act only while this dialog's window is active, and an action's
    // shortcut works only once the action is added to a widget.
    for (QAction* action : {SearchF3, SEarchShiftF3}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(SearchF3, &QAction::triggered, this, &TkensakuForm::SearchF3Execute);
    connect(SEarchShiftF3, &QAction::triggered, this, &TkensakuForm::SEarchShiftF3Execute);

    // Enter must not reach the form's default button. The keys go to the boxes, which hold the
    // focus for their line edits and pass the keys on to them, and what the line edit leaves
    // comes back to the box: so the box is where Enter is caught.
    ComboBox1->installEventFilter(this);
    ComboBox2->installEventFilter(this);
}

// In search mode the replace box is emptied and disabled, so Enter in the search box skips
// straight to 実行. The search text is selected, so typing replaces it.
void TkensakuForm::fillFrom(const SearchSettings& settings, bool replace) {
    replacing_ = replace;
    RadioGroup1->setItemIndex(settings.searchBackwards ? 1 : 0);
    CheckBox1->setChecked(settings.matchCase);
    CheckBox2->setChecked(settings.wholeWord);
    CheckBox3->setChecked(settings.fromCaret);
    CheckBox4->setChecked(settings.selectionOnly);
    ComboBox1->setEditText(settings.searchText);
    ComboBox2->setEditText(replace ? settings.replaceText : QString());
    ComboBox2->setEnabled(replace);
    Label2->setEnabled(replace);
    setWindowTitle(replace ? tr("置換") : tr("検索"));
    ComboBox1->setFocus();
    ComboBox1->lineEdit()->selectAll();
}

// replacing_ comes from the last fillFrom. In search mode the stored replace text is left as it
// was.
void TkensakuForm::storeInto(SearchSettings& settings) const {
    settings.searchBackwards = RadioGroup1->itemIndex() == 1;
    settings.matchCase = CheckBox1->isChecked();
    settings.wholeWord = CheckBox2->isChecked();
    settings.fromCaret = CheckBox3->isChecked();
    settings.selectionOnly = CheckBox4->isChecked();
    settings.useRegex = CheckBox5->isChecked();
    settings.searchText = ComboBox1->currentText();
    if (replacing_)
        settings.replaceText = ComboBox2->currentText();
}

// The history is updated before closing, so a cancel with 中止 leaves it untouched.
void TkensakuForm::accept() {
    updateHistory();
    QDialog::accept();
}

// F3 forces forward search and accepts as 実行 would, so storeInto stores the direction the key
// names. Shift+F3 below does the same for a backward search.
void TkensakuForm::SearchF3Execute() {
    RadioGroup1->setItemIndex(0);
    accept();
}

void TkensakuForm::SEarchShiftF3Execute() {
    RadioGroup1->setItemIndex(1);
    accept();
}

// Returning true swallows Enter, so the dialog's default button never sees it. In replace mode the
// focus moves on to the replace box, otherwise to 実行.
bool TkensakuForm::ComboBox1KeyPress(QKeyEvent* event) {
    if (!isEnter(event))
        return false;
    if (ComboBox2->isEnabled())
        ComboBox2->setFocus();
    else
        Button1->setFocus();
    return true;
}

bool TkensakuForm::ComboBox2KeyPress(QKeyEvent* event) {
    if (!isEnter(event))
        return false;
    Button1->setFocus();
    return true;
}

// Only key presses on the two boxes are examined. Every other event goes the usual way, and a key
// other than Enter returns false so the box handles it.
bool TkensakuForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == ComboBox1)
            return ComboBox1KeyPress(key);
        if (watched == ComboBox2)
            return ComboBox2KeyPress(key);
    }
    return QDialog::eventFilter(watched, event);
}

// Empty text is never recorded.
void TkensakuForm::updateHistory() {
    const QString text = ComboBox1->currentText();
    if (text.isEmpty())
        return;
    // One entry per text whatever its letter case; the spelling used last is the one kept.
    for (int index = ComboBox1->count() - 1; index >= 0; --index) {
        // Walking backwards lets removeItem run without shifting indexes still to be visited. With
        // items "Abc", "x", "abc" and the text "ABC", indexes 2 and 0 are removed and "ABC" is
        // inserted first, leaving "ABC", "x".
        if (ComboBox1->itemText(index).compare(text, Qt::CaseInsensitive) == 0)
            ComboBox1->removeItem(index);
    }
    // The new text goes first and becomes the current item, so the box still shows it.
    ComboBox1->insertItem(0, text);
    ComboBox1->setCurrentIndex(0);
}
