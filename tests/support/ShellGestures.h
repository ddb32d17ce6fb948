#pragma once
// The gestures the running editor gives every control of the windows the shell opens, as the
// plug-in installs them: a Ctrl+click sets the control's default as one undo step.

#include "shell/TEditorEventFilter.h"
#include "shell/TEditorMenus.h"

class ShellGestures
{
public:
    ShellGestures(TMemAPIBasic& api, TEditorShell& shell) : m_menus(api, shell), m_events(api, shell, m_menus) {}

private:
    TEditorMenus m_menus;
    TEditorEventFilter m_events;
};
