#pragma once

#include <core/search/searchsettings.h>

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class RadioGroup;

// Asks for the text to find (and its replacement) and the options. Created once, it keeps its
// search history and the state of its "正規表現" box for as long as the program runs.
class TkensakuForm : public QDialog {
    Q_OBJECT
public:
    explicit TkensakuForm(QWidget* parent);

    // Everything but the "正規表現" box, which shows what it showed when the form last closed.
    // The replace box is only offered when replacing.
    void fillFrom(const SearchSettings& settings, bool replace);
    // The replacement is only taken when the form was filled for replacing.
    void storeInto(SearchSettings& settings) const;

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    RadioGroup* RadioGroup1;
    QPushButton* Button1;
    QPushButton* Button2;
    QAction* SearchF3;
    QAction* SEarchShiftF3;

public Q_SLOTS:
    // Every way of closing with OK passes here, so the history always learns the text searched.
    void accept() override;
    void SearchF3Execute();
    void SEarchShiftF3Execute();
    // True when the key is used up.
    bool ComboBox1KeyPress(QKeyEvent* event);
    bool ComboBox2KeyPress(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateHistory();

    bool replacing_ = false;
};
