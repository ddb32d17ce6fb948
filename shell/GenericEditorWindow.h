#pragma once
// The generic effect editor joins the shell as the window of type 11: the Effect menu ("Generic
// Editor", Ctrl+8), the console's effect window key, the effect openers for every type without
// an add-on editor and the window-state block open it. A request for a fixed unit makes a slave
// window that keeps that unit.

class TEditorShell;

void joinGenericEditor(TEditorShell& shell);
