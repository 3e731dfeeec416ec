#pragma once

#include <vessik/editorcolours.h>

#include <QDialog>

#include <array>

class ColourChooser;
class QFrame;
class QPushButton;

// The editor's colours, each shown as the editor shows it: the four text colours as captions drawn
// on the editor's black background, the search colour as a mark's fill behind its caption. A click
// on a sample lets the user pick its colour. Closing with OK hands all five over at once.
class TsetColorForm : public QDialog {
    Q_OBJECT
public:
    explicit TsetColorForm(QWidget* parent);

    // Shown on the samples; what the user picks there is only taken with OK.
    void setColours(const EditorColours& colours);
    EditorColours colours() const { return colours_; }

    // Not owned; the system colour dialog unless a test puts in its own.
    void setColourChooser(ColourChooser* chooser);

    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    QFrame* Panel4;
    QFrame* Panel5;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton4;
    QPushButton* SpeedButton5;
    QPushButton* Button1;
    QPushButton* Button2;

public Q_SLOTS:
    void FormCreate();
    // Shared by the five samples: the one clicked is the sender.
    void SpeedButton1Click();

private:
    void showColour(std::size_t index);

    std::array<QFrame*, 5> panels_;
    std::array<QPushButton*, 5> samples_;
    EditorColours colours_{};
    ColourChooser* ColorDialog1;
};
