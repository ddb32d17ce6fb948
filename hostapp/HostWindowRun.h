#pragma once
// The stand-in host program's run with a window, from a started host to the page taken down: the
// emulated console's meters and transport as the command line asks, the editor's page shown in
// the host's window, the start-up step (the project given, else the first receive from the
// console) once that page has painted, the event loop, and the page taken down after it. The
// program's main and the test of its end both run it, so the test ends what the program runs.
//
// GUI thread.

#include <QString>

#include <functional>

class CHostWindow;
class CStandInHost;
class QMdiSubWindow;
struct HostCommandLine;

// The first window of the editor's page in the host's window (the mixer layer), if any.
QMdiSubWindow* firstPageWindow(const CHostWindow& window);

// Sets the emulator's meters and transport, logs the module and the ports, shows the page in the
// window (a failure is logged) and arranges the start-up step for once the page's first window
// has painted; ended is told the step's outcome once it is on the screen. Call before the
// window is shown.
void preparePageAndStartUp(CStandInHost& host, CHostWindow& window, const HostCommandLine& options,
                           std::function<void(const QString& outcome)> ended);

// Shows the window, runs the event loop and takes the page down after it; the loop's status.
int runHostWindow(CStandInHost& host, CHostWindow& window);
