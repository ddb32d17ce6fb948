#pragma once
// The editor's menu items as a user finds them in a main window's menu bar: by the texts of the
// menu, the submenu and the item. Null when there is none.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

// A top-level menu ("&Windows").
inline QMenu* topMenu(const QMenuBar* bar, const QString& menu)
{
    for (QAction* top : bar->actions()) {
        if (top->text() == menu && top->menu())
            return top->menu();
    }
    return nullptr;
}

// An item of a top-level menu ("&Windows", "Surround Editor").
inline QAction* menuItem(const QMenuBar* bar, const QString& menu, const QString& item)
{
    if (QMenu* top = topMenu(bar, menu)) {
        for (QAction* action : top->actions()) {
            if (action->text() == item)
                return action;
        }
    }
    return nullptr;
}

// An item of a submenu ("&Windows", "Selected Channel", "Additional View").
inline QAction* menuItem(const QMenuBar* bar, const QString& menu, const QString& sub, const QString& item)
{
    QAction* submenu = menuItem(bar, menu, sub);
    if (!submenu || !submenu->menu())
        return nullptr;
    for (QAction* leaf : submenu->menu()->actions()) {
        if (leaf->text() == item)
            return leaf;
    }
    return nullptr;
}

// The item of an effect unit (0-3) in the Windows menu's "Effect Editor" submenu, filled as
// when the user opens it; null when there is none.
inline QAction* effectEditorMenuItem(const QMenuBar* bar, int unit)
{
    QAction* editors = menuItem(bar, QStringLiteral("&Windows"), QStringLiteral("Effect Editor"));
    if (!editors || !editors->menu())
        return nullptr;
    emit editors->menu()->aboutToShow();
    const QString prefix = QStringLiteral("%1 - ").arg(unit + 1);
    for (QAction* item : editors->menu()->actions()) {
        if (item->text().startsWith(prefix))
            return item;
    }
    return nullptr;
}
