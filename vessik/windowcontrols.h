#pragma once

#include <QString>
#include <QStringList>

class ColourPanel;
class QComboBox;
class QPushButton;

// Controls of the main window made the one way its parts make them, each with its name.

QPushButton* namedButton(const QString& name, const QString& caption);

// The button fills the panel but for a narrow frame in the panel's colour.
ColourPanel* panelAround(const QString& name, QPushButton* filling, int width);

// A line parameter box: the items to pick from, and any text typed.
QComboBox* lineParameterBox(const QString& name, const QStringList& items, const QString& text);

// A button that gives up its margins down to its caption when its row runs short of room.
void shrinkableToCaption(QPushButton* button);
