#pragma once
// The stereo master panel joins the shell as the window of type 22, docked at the right of the
// main window by its wrapper (TStereoTool): the Windows menu ("Master") and the console's
// master-section window key open it.

class TEditorShell;

void joinStereoPanel(TEditorShell& shell);
