#pragma once

#include <core/basic/arrayconversion.h>

#include <QDialog>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the scale and the packing of "＠[0..255] 配列データに変換". Created once, it shows what
// the user left in it until the program ends; nothing of it goes to the settings file.
class ThenkanForm : public QDialog {
    Q_OBJECT
public:
    explicit ThenkanForm(QWidget* parent);

    void setChoice(const ArrayConversionChoice& choice);
    // What the form shows; the caller takes it only when "変換" closed the form.
    ArrayConversionChoice choice() const;

    QLabel* Label1;
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;
    QLabel* Label2;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
