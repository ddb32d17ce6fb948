/*
 * Finds an editor window's workspace frame through its parent widget, and bases the toggle state
 * and the outer window on that one lookup.
 */
#include "shell/WindowUtilities.h"

#include "memory/api/gui/GuiThread.h"
#include "shell/EditorWindowTypes.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

int windowToggleState(int command, QWidget* window, QWidget* workspace)
{
    // Tested before the window, so a null window still gives -1 here.
    if (command == kOpenOrRaise)
        return -1;
    if (!window)
        return 0;
    auto* area = qobject_cast<QMdiArea*>(workspace);
    QMdiSubWindow* frame = editorFrame(window);
    if (!area || !frame || frame->mdiArea() != area)
        return window->isActiveWindow() ? 2 : 1;
    return area->currentSubWindow() == frame ? 2 : 1;
}

bool closeActivePopup()
{
    if (!isGuiThread())
        return false;
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // Asked again because closing a submenu can leave its parent menu open, and a popup may refuse
    // to close.
    return QApplication::activePopupWidget() == nullptr;
}

QMdiSubWindow* editorFrame(QWidget* window)
{
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

QWidget* outerWindow(QWidget* window)
{
    if (QMdiSubWindow* frame = editorFrame(window))
        return frame;
    return window;
}
