/*
 * Builds the dialog that asks for the scale and the packing of an array conversion, and hands them
 * back as an ArrayConversionChoice. The caller fills it with setChoice, runs it, and reads
 * choice() after 変換 has accepted it. The texts are returned as typed, with no checking here.
 */
#include <vessik/henkanform.h>

#include <ui/fonts.h>
#include <ui/namedbutton.h>
#include <vessik/enterkey.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// Starts with a scale of 100 and packing off. The fixed-size hint and SetFixedSize below keep the
// window at the size its layout asks for.
ThenkanForm::ThenkanForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , Label1(named(new QLabel(tr("整数化倍率"), this), u"Label1"_s))
    , Edit1(named(new QLineEdit(u"100"_s, this), u"Edit1"_s))
    , CheckBox1(named(new QCheckBox(tr(" 16 ビット整数 × 2 で格納する"), this), u"CheckBox1"_s))
    , Label2(named(new QLabel(tr("(0 ～ 65535, -32767～32767）"), this), u"Label2"_s))
    , Button1(namedButton(u"Button1"_s, tr("変換"), this))
    , Button2(namedButton(u"Button2"_s, tr("中止"), this)) {
    setObjectName(u"ThenkanForm"_s);
    setWindowTitle(tr("@[ ] 配列データに変換"));
    setFont(windowFont());

    Edit1->setAlignment(Qt::AlignRight);
    // Only digits go in; a Japanese input method would turn them into full-width ones.
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Label1->setBuddy(Edit1);

    auto* scale = new QHBoxLayout();
    scale->addWidget(Label1);
    scale->addWidget(Edit1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto* rows = new QVBoxLayout(this);
    rows->addLayout(scale);
    rows->addWidget(CheckBox1);
    rows->addWidget(Label2);
    rows->addLayout(buttons);
    rows->setSizeConstraint(QLayout::SetFixedSize);

    // 変換 accepts and 中止 rejects, so the caller tells them apart by exec's result.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    hide();
}

void ThenkanForm::setChoice(const ArrayConversionChoice& choice) {
    Edit1->setText(choice.scaleText);
    CheckBox1->setChecked(choice.packed);
}

ArrayConversionChoice ThenkanForm::choice() const {
    return {Edit1->text(), CheckBox1->isChecked()};
}

// Enter goes to clickFocusedButtonOnEnter first. Only a key it leaves unhandled gets QDialog's own
// handling, such as Esc rejecting the dialog.
void ThenkanForm::keyPressEvent(QKeyEvent* event) {
    if (!clickFocusedButtonOnEnter(*this, event))
        QDialog::keyPressEvent(event);
}
