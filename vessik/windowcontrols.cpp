/*
 * Builds the main window's controls the same way each time: every control gets its object name
 * through named, a panel wraps one button at a fixed height of 28 pixels, and a parameter box
 * takes typed text without adding it to its list.
 */
#include <vessik/windowcontrols.h>

#include <ui/colourpanel.h>
#include <ui/named.h>

#include <QComboBox>
#include <QPushButton>

QPushButton* namedButton(const QString& name, const QString& caption) {
    return named(new QPushButton(caption), name);
}

ColourPanel* panelAround(const QString& name, QPushButton* filling, int width) {
    auto* panel = named(new ColourPanel(), name);
    panel->addControl(filling);
    panel->setFixedSize(width, 28);
    return panel;
}

QComboBox* lineParameterBox(const QString& name, const QStringList& items, const QString& text) {
    auto* box = named(new QComboBox(), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentText(text);
    return box;
}

void shrinkableToCaption(QPushButton* button) {
    button->setSizePolicy(QSizePolicy::Preferred, button->sizePolicy().verticalPolicy());
    // Twelve pixels beyond the caption's advance leave room for the frame, so a caption 40 pixels
    // wide lets the button shrink to 52.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 12);
}
