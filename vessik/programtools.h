#pragma once

#include <QObject>

class ConsolePane;
class EditorPane;
class QLineEdit;
class QMenu;
class QPushButton;
struct VessikSettings;

// The tools that rework the program in the editor: line numbers added from the number box or
// removed, indentation, the variables used (listed in the console), array data and subscripts.
// Each result replaces the text as one undo step.
class ProgramTools : public QObject {
    Q_OBJECT
public:
    ProgramTools(EditorPane& editor, ConsolePane& console, QWidget* window);

    QLineEdit* firstNumberBox() const { return Edit1; }
    QPushButton* addNumbersButton() const { return SpeedButton5; }
    QPushButton* removeNumbersButton() const { return SpeedButton6; }

    // The variables, subscripts, arrays and indentation, in the editor menu.
    void addMenuItems(QMenu* editorMenu);

    void addLineNumbers();
    void removeLineNumbers();
    void formatIndentation();
    void listUsedVariables();
    void convertToArrayData();
    void shiftSubscripts();

    void applySettings(const VessikSettings& settings);
    void collectSettings(VessikSettings& settings) const;

private:
    EditorPane& editor_;
    ConsolePane& console_;
    QWidget* window_;
    QLineEdit* Edit1 = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QPushButton* SpeedButton6 = nullptr;
};
