// Started by HostEndTest: the stand-in host as its program runs it (the window with the editor's
// page, the console's meters moving, the start-up synchronisation once the page has painted, the
// page taken down after the event loop), left by the user once the start-up has synchronised. The first argument says how:
// "quit" (Project > Quit) or "close" (the window's close, as its close button does). The second
// names a file into which it writes, as its end begins, the time of the system's monotonic clock
// in nanoseconds and how many threads of the background picture fill run then; the third gives a
// number of threads that spin at the normal priority on the core the host runs on from then on.
// It ends with the event loop's status, or 3 when the start-up fails or does not end in time.

#include "emulator/CConsoleEmulator.h"
#include "hostapp/CHostWindow.h"
#include "hostapp/CStandInHost.h"
#include "hostapp/StartUpAfterFirstPaint.h"
#include "platform/win/WinWindow.h"
#include "tests/plugin/PictureThreads.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ProcessEnd.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The font library keeps caches it never frees, filled when Qt first needs a font; they are not
// the host's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

namespace {

constexpr int kStartUpGiveUpMs = 120000;

// The first window of the editor's page, whose first paint starts the start-up.
QWidget* pageWindow(const CHostWindow& window)
{
    auto* workspace = qobject_cast<QMdiArea*>(window.page());
    return workspace && !workspace->subWindowList().isEmpty() ? workspace->subWindowList().first() : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s quit|close end-time-file busy-threads\n", argv[0]);
        return 2;
    }
    const bool quits = std::strcmp(argv[1], "quit") == 0;
    const char* endFile = argv[2];
    const int busyThreads = std::atoi(argv[3]);
    QApplication app(argc, argv);
    CStandInHost::Options options;
    options.alsaPorts = false;
    CStandInHost host(options);
    CHostWindow window(host);
    QString error;
    if (!host.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    host.emulator().setMeterSignal(CConsoleEmulator::MeterSignal::kMoving);
    if (host.activatePage(handleOf(&window)) != S_OK)
        return 2;
    QTimer::singleShot(kStartUpGiveUpMs, &app, [] {
        std::fprintf(stderr, "the start-up did not end within %d ms\n", kStartUpGiveUpMs);
        std::_Exit(3);
    });
    new StartUpAfterFirstPaint(&window, [&window] { return pageWindow(window); }, [&] {
        window.startUp(QString(), [&](const QString& outcome) {
            // A failure's box would be up: the user would leave from within it.
            if (outcome != QLatin1String("synchronize from console: 0x00000000")) {
                std::fprintf(stderr, "the start-up failed: %s\n", qPrintable(outcome));
                std::_Exit(3);
            }
            // From the event loop, as the user's click comes, not from within the start-up's step.
            QTimer::singleShot(0, &window, [&] {
                noteEndBegins(endFile, busyThreads, pictureThreads());
                if (quits)
                    menuItem(window.menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"))->trigger();
                else
                    window.close();
            });
        });
    });
    window.show();
    const int status = app.exec();
    host.deactivatePage();
    return status;
}
