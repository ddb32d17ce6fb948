// Started by HostEndTest: the stand-in host as its program runs it (hostapp/HostWindowRun.h: the
// window with the editor's page, the console's meters moving, the start-up synchronisation once
// the page has painted, the page taken down after the event loop), left by the user once the
// start-up has synchronised. The first argument says how: "quit" (Project > Quit) or "close" (the
// window's close, as its close button does). The second names a file into which it writes, as its
// end begins, the time of the system's monotonic clock in nanoseconds and how many threads of the
// background picture fill run then; the third gives a number of threads that spin at the normal
// priority on the core the host runs on from then on. A fourth, "every-window", has the user open
// every window of the Windows menu first, with a fader moved at the console so that the session
// has changed, and answer Discard when asked whether to save it. It ends with the event loop's
// status, or 3 when the start-up fails or does not end in time.

#include "hostapp/CHostLog.h"
#include "hostapp/CHostWindow.h"
#include "hostapp/CStandInHost.h"
#include "hostapp/HostCommandLine.h"
#include "hostapp/HostWindowRun.h"
#include "emulator/CConsoleEmulator.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ModelStatus.h"
#include "tests/plugin/PictureThreads.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ProcessEnd.h"
#include "tests/support/ShownBoxAnswers.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The font library keeps caches it never frees, filled when Qt first needs a font; they are not
// the host's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

namespace {

constexpr int kStartUpGiveUpMs = 120000;

// Each item of the menu and its submenus that opens a window, chosen as the user does.
void openEveryWindow(QMenu* menu)
{
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            openEveryWindow(action->menu());
            continue;
        }
        const QString text = action->text();
        if (action->isSeparator() || text.startsWith(QLatin1String("Close")) || text == QLatin1String("Tile") ||
            text == QLatin1String("Cascade"))
            continue;
        action->trigger();
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s quit|close end-time-file busy-threads [every-window]\n", argv[0]);
        return 2;
    }
    const bool quits = std::strcmp(argv[1], "quit") == 0;
    const char* endFile = argv[2];
    const int busyThreads = std::atoi(argv[3]);
    const bool everyWindow = argc > 4 && std::strcmp(argv[4], "every-window") == 0;
    // As the program does: the user's lines reach the log from the start.
    CHostLog hostLog;
    QApplication app(argc, argv);
    HostCommandLine options;
    options.alsaPorts = false;
    CStandInHost host({options.modulePath, true, options.alsaPorts, 0});
    CHostWindow window(host);
    hostLog.showIn(&window);
    QString error;
    if (!host.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    QTimer::singleShot(kStartUpGiveUpMs, &app, [] {
        std::fprintf(stderr, "the start-up did not end within %d ms\n", kStartUpGiveUpMs);
        std::_Exit(3);
    });
    preparePageAndStartUp(host, window, options, [&](const QString& outcome) {
        // A failure's box would be up: the user would leave from within it.
        if (outcome != QLatin1String("synchronize from console: 0x00000000")) {
            std::fprintf(stderr, "the start-up failed: %s\n", qPrintable(outcome));
            std::_Exit(3);
        }
        const auto leave = [&] {
            noteEndBegins(endFile, busyThreads, pictureThreads());
            if (quits)
                menuItem(window.menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"))->trigger();
            else
                window.close();
        };
        if (!everyWindow) {
            // From the event loop, as the user's click comes, not from within the start-up's step.
            QTimer::singleShot(0, &window, leave);
            return;
        }
        if (QMenu* windows = topMenu(window.menuBar(), QStringLiteral("&Windows")))
            openEveryWindow(windows);
        if (host.emulator().setValueAtConsole(kInputFader, 0, 2, 600) != kStatusOk) {
            std::fprintf(stderr, "the console took no fader move\n");
            std::_Exit(3);
        }
        // Once the move has reached the session: the user is asked, and discards it.
        auto* changed = new QTimer(&window);
        QObject::connect(changed, &QTimer::timeout, &window, [&host, changed, leave] {
            if (!host.isEditorModified())
                return;
            changed->stop();
            new ShownBoxAnswers(QStringLiteral("Discard"));
            leave();
        });
        changed->start(5);
    });
    if (!window.page())
        return 2;
    return runHostWindow(host, window);
}
