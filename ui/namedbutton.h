#pragma once

#include <ui/named.h>

#include <QPushButton>

// A named button that Enter in one of the dialog's boxes never presses: each button of these
// dialogs means something of its own, and the user picks it.
inline QPushButton* namedButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* created = named(new QPushButton(caption, parent), name);
    created->setAutoDefault(false);
    return created;
}
