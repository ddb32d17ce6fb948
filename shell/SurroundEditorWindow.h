#pragma once
// The Surround Editor joins the shell as the window of type 26: the Windows menu ("Surround
// Editor", Ctrl+6), the console's surround window key and the window-state block open it.

class TEditorShell;

void joinSurroundEditor(TEditorShell& shell);
