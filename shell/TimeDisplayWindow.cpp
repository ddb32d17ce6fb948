/*
 * Opens the time window and hands its time widget to the memory API.
 */
#include "shell/TimeDisplayWindow.h"

#include "shell/EditorRegistry.h"
#include "widgets/controls/CTimeDisplay.h"
#include "windows/console/TimeDisplay.h"

namespace {

QWidget* openTimeDisplay(TEditorShell& shell, const TEditorRequest& request)
{
    TimeDisplay* window = openEditor<TimeDisplay>(shell, request);
    if (window) {
        // Runs after every successful openEditor call, so the API is given the widget of the
        // latest window returned.
        shell.api().setTimeDisplay(window->timeDisplay());
        // The repaint period counts from the opening.
        window->timeDisplay()->restartRepaintClock();
    }
    return window;
}

} // namespace

void joinTimeDisplay(TEditorShell& shell) { shell.setWindowClass(kWindowTimecode, &openTimeDisplay); }
