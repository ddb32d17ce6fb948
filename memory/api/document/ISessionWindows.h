#pragma once
// What the session document needs of the editor shell, which owns the windows, the File menu's
// refusals and the Library window, and sits above the memory API: the window records of the
// window-state block, the closing and reopening of windows, and the steps around a new or an
// opened session. The shell installs it on the memory API (TMemAPIBasic::setSessionWindows);
// without it no window is recorded or reopened and nothing is refused.
//
// Threads: the GUI thread.

#include <QList>
#include <QVariant>

class QWidget;

class ISessionWindows
{
public:
    // Four values per open editor window in stacking order, the docked master section last:
    // type id (text), frame geometry (rect), private data (invalid when the window keeps
    // none), id (invalid when it has none). Windows explicitly hidden are left out.
    virtual QList<QVariant> captureWindowStates() = 0;
    // Closes every editor window, then opens one window per four values as captured.
    virtual void restoreWindowStates(const QList<QVariant>& records) = 0;
    // Closes every editor window, the Library window kept when asked.
    virtual void closeEditorWindows(bool keepLibraryWindow) = 0;
    // False, after telling the user, while automix playback runs.
    virtual bool checkAutomixPlayback() = 0;
    // Asks an open Library window to offer saving its library file; false when the user
    // cancelled there. libraryOpen tells whether there is one.
    virtual bool maybeSaveLibraryWindow(bool& libraryOpen) = 0;
    // Opens or raises the mixer layer window.
    virtual void openMixerWindow() = 0;
    // Repaints the Library window's lists.
    virtual void redrawLibraryLists() = 0;

protected:
    ~ISessionWindows() = default;
};
