#pragma once
// The editor shell over a memory API, its workspace in a shown host main window and a window
// counter the user sets; the shell tests and the shell benchmark stand on it and join their own
// window classes. Build and destroy it on the GUI thread with the application running.

#include "memory/api/cells/TMemAPI.h"
#include "platform/host/CAppServer.h"
#include "shell/INativeWindowCounter.h"
#include "shell/TEditorShell.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>

#include <memory>

class FixedWindowCounter final : public INativeWindowCounter
{
public:
    int nativeWindowCount() override { return count; }
    int count = 100;
};

// Runs the deletions that closes and deleteLater left for the event loop.
inline void deliverDeletes()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

struct ShellRig
{
    ShellRig()
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr));
        // The change worker starts on the GUI thread.
        QCoreApplication::processEvents();
        area = new QMdiArea;
        host.setCentralWidget(area);
        host.resize(996, 716);
        host.show();
        api->setWorkspace(area);
        shell = std::make_unique<TEditorShell>(*api);
        shell->setWindowCounter(&counter);
    }
    ~ShellRig()
    {
        shell.reset();
        deliverDeletes();
        api.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }
    ShellRig(const ShellRig&) = delete;
    ShellRig& operator=(const ShellRig&) = delete;

    QMainWindow host;
    QMdiArea* area = nullptr;
    std::unique_ptr<TMemAPI> api;
    std::unique_ptr<TEditorShell> shell;
    FixedWindowCounter counter;
};
