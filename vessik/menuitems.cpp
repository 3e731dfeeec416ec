/*
 * Builds menu items that each carry an object name, so they can be found by name. Submenus name
 * both the menu and its item, and an on/off option is a checkable submenu item whose two children
 * are handed back through the out-parameters.
 */
#include <vessik/menuitems.h>

#include <QAction>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

QAction* menuItem(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // An empty sequence leaves the item with no shortcut rather than assigning one.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QMenu* submenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name + u"Menu"_s);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* onOffOption(QMenu* parent, const QString& name, const QString& caption, QAction** on,
                     const QString& onName, const QString& onCaption, QAction** off,
                     const QString& offName, const QString& offCaption) {
    QMenu* menu = submenu(parent, name, caption);
    QAction* holder = menu->menuAction();
    holder->setCheckable(true);
    *on = menuItem(menu, onName, onCaption);
    *off = menuItem(menu, offName, offCaption);
    return holder;
}
