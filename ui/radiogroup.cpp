/*
 * Builds a group box that holds one radio button per caption in a vertical column. Each button is
 * registered in an exclusive QButtonGroup with its list position as its id, so reading and setting
 * the choice work only through those ids.
 */
#include <ui/radiogroup.h>

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QStringList& items, QWidget* parent)
    : QGroupBox(parent)
    , group_(new QButtonGroup(this)) {
    auto* column = new QVBoxLayout(this);
    for (int index = 0; index < items.size(); ++index) {
        auto* choice = new QRadioButton(items[index], this);
        // Because the id is the index, checkedId and button(index) map straight back to the
        // caption list.
        group_->addButton(choice, index);
        column->addWidget(choice);
    }
}

int RadioGroup::itemIndex() const {
    return group_->checkedId();
}

// An index with no button, such as -1, clears the choice instead of being ignored.
void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* choice = group_->button(index)) {
        choice->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; letting go of exclusivity is the only way back
    // to no choice at all.
    if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

QRadioButton* RadioGroup::item(int index) const {
    return qobject_cast<QRadioButton*>(group_->button(index));
}

int RadioGroup::count() const {
    return int(group_->buttons().size());
}
