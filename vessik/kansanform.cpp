/*
 * Builds the dialog that asks for an amount to add to array subscripts, and for the array, which
 * is named by the button that closes the form. Each array button records its array in chosen_
 * before accepting. Showing the form and rejecting it both clear chosen_, so choice() gives a
 * result only for a run that an array button ended.
 */
#include <vessik/kansanform.h>

#include <ui/fonts.h>
#include <ui/namedbutton.h>
#include <vessik/enterkey.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The amount starts at "0". The two array buttons carry literal captions, and 取り消し goes to reject.
TkansanForm::TkansanForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , Label1(named(new QLabel(tr("加減算数"), this), u"Label1"_s))
    , Edit1(named(new QLineEdit(u"0"_s, this), u"Edit1"_s))
    , Button1(namedButton(u"Button1"_s, u"@ [ ] "_s, this))
    , Button2(namedButton(u"Button2"_s, u"I2cD [ ]"_s, this))
    , Button3(namedButton(u"Button3"_s, tr("取り消し"), this)) {
    setObjectName(u"TkansanForm"_s);
    setWindowTitle(tr("配列変数の添字を加減算"));
    setFont(windowFont());

    Edit1->setAlignment(Qt::AlignRight);
    // Only digits and a sign go in; a Japanese input method would make them full-width.
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Label1->setBuddy(Edit1);

    auto* amount = new QHBoxLayout();
    amount->addWidget(Label1);
    amount->addWidget(Edit1);
    auto* buttons = new QHBoxLayout();
    for (QPushButton* each : {Button1, Button2, Button3})
        buttons->addWidget(each);

    auto* rows = new QVBoxLayout(this);
    rows->addLayout(amount);
    rows->addLayout(buttons);
    rows->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, [this] { chooseArray(SubscriptArray::At); });
    connect(Button2, &QPushButton::clicked, this, [this] { chooseArray(SubscriptArray::I2cd); });
    connect(Button3, &QPushButton::clicked, this, &TkansanForm::reject);
    hide();
}

void TkansanForm::setAmountText(const QString& text) {
    Edit1->setText(text);
}

// A null chosen_ means the form was cancelled, or has not been closed by an array button since it
// last showed.
std::optional<SubscriptShiftChoice> TkansanForm::choice() const {
    if (!chosen_)
        return std::nullopt;
    return SubscriptShiftChoice{Edit1->text(), *chosen_};
}

void TkansanForm::reject() {
    chosen_.reset();
    QDialog::reject();
}

// Cleared on each show, so a choice from an earlier run never survives a later cancel.
void TkansanForm::showEvent(QShowEvent* event) {
    chosen_.reset();
    QDialog::showEvent(event);
}

void TkansanForm::keyPressEvent(QKeyEvent* event) {
    if (clickFocusedButtonOnEnter(*this, event))
        return;
    // No button stands for Esc: the user leaves with "取り消し" or the close box.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

// chosen_ is set before accept, so choice() already holds the array when exec returns.
void TkansanForm::chooseArray(SubscriptArray array) {
    chosen_ = array;
    QDialog::accept();
}
