#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

// Menu items made the one way every part of the main window makes them: each carries its name.

QAction* menuItem(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut = {});

// A submenu; its item carries the name, the menu the name with "Menu" after it.
QMenu* submenu(QMenu* parent, const QString& name, const QString& caption);

// An on/off option: the parent item carries the check mark, its two sub-items set and clear it.
// Returns the parent item.
QAction* onOffOption(QMenu* parent, const QString& name, const QString& caption, QAction** on,
                     const QString& onName, const QString& onCaption, QAction** off,
                     const QString& offName, const QString& offCaption);
