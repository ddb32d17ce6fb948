#pragma once
// The shell's part of the session document: the records of the window-state block, the
// closing and reopening of editor windows, and the refusals and prompts around a new or an
// opened session. Made by the menus and installed on the memory API for as long as they live.
//
// Owner: TEditorMenus. GUI thread.

#include "memory/api/document/ISessionWindows.h"

#include <QRect>

class TEditorMenus;
class TEditorShell;

class TSessionWindows final : public ISessionWindows
{
public:
    // A restored frame keeps to this: a stored geometry comes from a file.
    static constexpr int kLargestSide = 8192;
    static constexpr int kFarthestCorner = 16384;

    TSessionWindows(TEditorShell& shell, TEditorMenus& menus) : m_shell(shell), m_menus(menus) {}

    QList<QVariant> captureWindowStates() override;
    void restoreWindowStates(const QList<QVariant>& records) override;
    void closeEditorWindows(bool keepLibraryWindow) override;
    bool checkAutomixPlayback() override;
    bool maybeSaveLibraryWindow(bool& libraryOpen) override;
    void openMixerWindow() override;
    void redrawLibraryLists() override;

    // The geometry a stored rect may give a window.
    static QRect boundedGeometry(const QRect& stored);

private:
    TEditorShell& m_shell;
    TEditorMenus& m_menus;
};
