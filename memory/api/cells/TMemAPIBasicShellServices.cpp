// What the windows and controls use of the editor shell's half of the memory API: the caption
// of the message boxes, and the shared blink timer.

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPIBasic.h"

#include <QTimer>
#include <QWidget>

// Tries the shell's caption first and the top-level window around the workspace only when there is
// no shell. An empty caption from either source ends in the console model name, so an empty shell
// caption does not lead to the workspace being tried.
QString TMemAPIBasic::windowTitle() const
{
    QString title;
    if (IEditorShell* shell = editorShell())
        title = shell->windowTitle();
    else if (QWidget* workspace = m_workspace.data())
        title = workspace->window()->windowTitle();
    return title.isEmpty() ? QString::fromLatin1(kConsoleModelName) : title;
}

void TMemAPIBasic::editor_InPatchLibrary(int)
{
    if (IEditorShell* shell = editorShell())
        shell->openPatchLibrary(true);
}

void TMemAPIBasic::editor_OutPatchLibrary(int)
{
    if (IEditorShell* shell = editorShell())
        shell->openPatchLibrary(false);
}

void TMemAPIBasic::editor_EffectLibrary(int)
{
    if (IEditorShell* shell = editorShell())
        shell->openLibraryPage(kLibraryEffect);
}

QTimer* TMemAPIBasic::startAutomixBlink()
{
    std::lock_guard lock(m_mutex);
    // A repeat call gets the existing timer. Once closing has begun no new one is made, so the
    // result can be null.
    if (m_blinkTimer || isClosing())
        return m_blinkTimer;
    m_blinkTimer = new QTimer(this);
    // Slots run in the order they were connected, so the blink phase has already flipped when the
    // shell is told to toggle.
    connect(m_blinkTimer, &QTimer::timeout, this, &TMemAPIBasic::toggleBlinkOnOffState);
    connect(m_blinkTimer, &QTimer::timeout, this, &TMemAPIBasic::toggleAutomixOnOffState);
    m_blinkTimer->start(kBlinkIntervalMs);
    return m_blinkTimer;
}

void TMemAPIBasic::toggleBlinkOnOffState()
{
    // The load and the store are separate steps, so the flip relies on one writer at a time.
    m_blinkPhase.store(!m_blinkPhase.load(std::memory_order_acquire), std::memory_order_release);
}

void TMemAPIBasic::toggleAutomixOnOffState()
{
    if (IEditorShell* shell = editorShell())
        shell->toggleAutomixOnOffState();
}

void TMemAPIBasic::deleteBlinkTimer()
{
    QTimer* timer = nullptr;
    {
        std::lock_guard lock(m_mutex);
        // Taking the pointer out under the lock means a second call finds null and the timer is
        // deleted only once, outside the lock.
        std::swap(timer, m_blinkTimer);
    }
    if (!timer)
        return;
    // A timer goes on the thread it lives on.
    if (isGuiThread())
        delete timer;
    else
        timer->deleteLater();
}
