#pragma once

#include <core/basic/subscriptshift.h>

#include <QDialog>

#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks how much to add to the subscripts in the selection, and of which array: the button the
// user clicks names it. Created once, it keeps the amount until the program ends.
class TkansanForm : public QDialog {
    Q_OBJECT
public:
    explicit TkansanForm(QWidget* parent);

    void setAmountText(const QString& text);
    // The amount as typed and the array of the button that closed the form; nothing until one of
    // the two array buttons has closed it since it was last shown.
    std::optional<SubscriptShiftChoice> choice() const;

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

public Q_SLOTS:
    // "取り消し" and the close box come here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseArray(SubscriptArray array);

    std::optional<SubscriptArray> chosen_;
};
