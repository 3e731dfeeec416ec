#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A framed column of mutually exclusive choices, read and set by the index of the chosen item,
// so a window stores which item is chosen rather than a caption.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(const QStringList& items, QWidget* parent = nullptr);

    // -1 while no item is chosen.
    int itemIndex() const;
    void setItemIndex(int index);

    QRadioButton* item(int index) const;
    int count() const;

private:
    QButtonGroup* group_;
};
