/*
 * Takes a started host through its time with a window. Preparing activates the editor's page and
 * leaves a watcher on paint events; running then shows the window, and its paints trigger the
 * start-up step inside the event loop.
 */
#include "hostapp/HostWindowRun.h"

#include "emulator/CConsoleEmulator.h"
#include "hostapp/CHostWindow.h"
#include "hostapp/CStandInHost.h"
#include "hostapp/HostCommandLine.h"
#include "hostapp/StartUpAfterFirstPaint.h"
#include "platform/win/WinWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <utility>

QMdiSubWindow* firstPageWindow(const CHostWindow& window)
{
    // The cast gives null for a page that is no QMdiArea; on null the watcher asks again at the
    // next paint.
    auto* workspace = qobject_cast<QMdiArea*>(window.page());
    return workspace && !workspace->subWindowList().isEmpty() ? workspace->subWindowList().first() : nullptr;
}

void preparePageAndStartUp(CStandInHost& host, CHostWindow& window, const HostCommandLine& options,
                           std::function<void(const QString& outcome)> ended)
{
    window.log(QStringLiteral("module %1 loaded, registered and connected").arg(host.modulePath()));
    for (const QString& port : host.portList())
        window.log(QStringLiteral("port %1").arg(port));
    host.emulator().setMeterSignal(options.movingMeters ? CConsoleEmulator::MeterSignal::kMoving
                                                        : CConsoleEmulator::MeterSignal::kStill);
    if (options.runTransport)
        host.emulator().startTransport();
    // A failure does not end the run: the watcher's time limit still starts the step. The cast
    // keeps a negative code to eight digits, as 0x80004005 for E_FAIL.
    if (const HRESULT shown = host.activatePage(handleOf(&window)); shown != S_OK)
        window.log(QStringLiteral("the editor's page did not show: 0x%1").arg(quint32(shown), 8, 16, QLatin1Char('0')));
    // Once the window is up, so that the progress and a failure are shown over it, and its page
    // has painted.
    new StartUpAfterFirstPaint(
        &window, [&window] { return static_cast<QWidget*>(firstPageWindow(window)); },
        [&window, openPath = options.openPath, ended = std::move(ended)] { window.startUp(openPath, ended); });
}

int runHostWindow(CStandInHost& host, CHostWindow& window)
{
    window.show();
    const int status = QApplication::exec();
    // Done while the window still exists, since the page was activated with its handle.
    host.deactivatePage();
    return status;
}
