#pragma once
// The Timecode Counter joins the shell as the window of type 27: the Windows menu ("Timecode
// Counter", Ctrl+7), the console's time window key and the window-state block open it. Once it
// is open or raised, the memory API repaints its time widget after every refresh it delivers,
// through a guarded pointer that is null once the window is gone.

class TEditorShell;

void joinTimeDisplay(TEditorShell& shell);
