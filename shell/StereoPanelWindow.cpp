/*
 * Registers the opener of the stereo panel, wrapped in TStereoTool, for kWindowStereo.
 */
#include "shell/StereoPanelWindow.h"

#include "shell/EditorRegistry.h"
#include "shell/StereoTool.h"
#include "windows/console/KR7KStereoPanel.h"

void joinStereoPanel(TEditorShell& shell)
{
    shell.setWindowClass(kWindowStereo, &openWindowOf<TStereoTool<KR7KStereoPanel>>);
}
