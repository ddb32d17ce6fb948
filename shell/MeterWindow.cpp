/*
 * Registers the opener of KR7KMeterWindow, wrapped in MeterWindowHelper, under the meter window
 * type.
 */
#include "shell/MeterWindow.h"

#include "shell/EditorRegistry.h"
#include "shell/PrivateDataHelpers.h"
#include "windows/console/KR7KMeterWindow.h"

void joinMeterWindow(TEditorShell& shell)
{
    shell.setWindowClass(kWindowMeter, &openWindowOf<MeterWindowHelper<KR7KMeterWindow>>);
}
