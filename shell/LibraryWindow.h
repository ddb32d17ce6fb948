#pragma once
// The Library window joins the shell as the window of every library type (scene ... automix):
// the Library menu, the console's library window key, the library keys of the strips, the
// Selected Channel, the effect editors and the patch editor open or raise the one window and
// show the type's tab; the window-state block reopens it on the tab it showed.

class TEditorShell;

void joinLibraryWindow(TEditorShell& shell);
