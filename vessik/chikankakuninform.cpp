/*
 * Asks whether to replace one occurrence, with four buttons, and keeps the choice in answer_ for
 * the caller to read once the dialog closes. Each showing resets the answer to Cancel, so a dialog
 * reused for the next occurrence never reports the last one's choice. Y, N and A click the
 * matching buttons.
 */
#include <vessik/chikankakuninform.h>

#include <core/desktop/windowplacement.h>
#include <ui/fonts.h>
#include <ui/windowframe.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(name);
    return created;
}

} // namespace

TchikanKakuninForm::TchikanKakuninForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , Button1(button(u"Button1"_s, tr("置換する (&Y)"), this))
    , Button2(button(u"Button2"_s, tr("しない (&N)"), this))
    , Button3(button(u"Button3"_s, tr("中止 (ESC)"), this))
    , Button4(button(u"Button4"_s, tr("すべて置換 (&A)"), this)) {
    setObjectName(u"TchikanKakuninForm"_s);
    setWindowTitle(tr("置換確認"));
    setFont(windowFont());

    auto* row = new QHBoxLayout(this);
    for (QPushButton* each : {Button1, Button2, Button3, Button4})
        row->addWidget(each);
    // With SetFixedSize the dialog is held at exactly the buttons' combined size and cannot be
    // resized.
    row->setSizeConstraint(QLayout::SetFixedSize);

    // As the default button, Button1 replaces when Enter is pressed.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { answerWith(ReplaceAnswer::Replace); });
    connect(Button2, &QPushButton::clicked, this, [this] { answerWith(ReplaceAnswer::Skip); });
    // Button3 goes through reject, the same path as Esc, so the answer stays Cancel.
    connect(Button3, &QPushButton::clicked, this, &TchikanKakuninForm::reject);
    connect(Button4, &QPushButton::clicked, this,
            [this] { answerWith(ReplaceAnswer::ReplaceAll); });
}

// Its own frame counts, not its owner's: a box of fixed size may lack the resizing border at
// the bottom that the owner has.
void TchikanKakuninForm::placeAbove(QPoint aboveAt) {
    // Sized first, so frameOf measures the size the buttons need rather than a stale one.
    adjustSize();
    moveFrameTo(*this, standingOn(aboveAt, frameOf(*this).size()));
}

void TchikanKakuninForm::reject() {
    answer_ = ReplaceAnswer::Cancel;
    QDialog::reject();
}

void TchikanKakuninForm::showEvent(QShowEvent* event) {
    answer_ = ReplaceAnswer::Cancel;
    Button1->setFocus();
    QDialog::showEvent(event);
}

void TchikanKakuninForm::keyPressEvent(QKeyEvent* event) {
    // Nothing here takes typed text, so the underlined letter answers with or without Alt.
    const Qt::KeyboardModifiers held =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier);
    // Alt+Y has Alt removed, leaves NoModifier and clicks Button1; Ctrl+Y keeps Control and goes
    // to the dialog's own handling.
    if (held == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Y:
            Button1->click();
            return;
        case Qt::Key_N:
            Button2->click();
            return;
        case Qt::Key_A:
            Button4->click();
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void TchikanKakuninForm::answerWith(ReplaceAnswer answer) {
    // Set before accept, so a caller reading answer() once exec returns already sees it.
    answer_ = answer;
    QDialog::accept();
}
