// The editor preload: one channel strip built off screen soon after the host connected the
// editor and thrown away again, so that the first strip's construction (with the loading of
// its pictures) has happened before a layer window opens.

#include "memory/api/cells/TMemAPIBasic.h"
#include "platform/host/TMarshallEvent.h"
#include "shell/StereoTool.h"
#include "shell/TEditorShell.h"
#include "windows/channel/ChannelStrip.h"

#include <mutex>

QMainWindow* enclosingMainWindow(QWidget* widget)
{
    for (QWidget* up = widget; up; up = up->parentWidget()) {
        if (auto* main = qobject_cast<QMainWindow*>(up))
            return main;
    }
    return nullptr;
}

void TEditorShell::preloadEditors() { TMarshallEvent::post(this, &TEditorShell::preloadStripCallback); }

void TEditorShell::preloadStripCallback(QObject* target)
{
    auto* shell = qobject_cast<TEditorShell*>(target);
    if (!shell)
        return;
    ChannelStrip* strip = nullptr;
    {
        std::lock_guard lock(shell->m_api);
        strip = new ChannelStrip(nullptr, kPreloadObjectName);
    }
    strip->deleteLater();
}
