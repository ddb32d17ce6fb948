#pragma once
// The Patch Editor joins the shell as the window of type 25 (PatchMatrixHelper, whose private
// data is the tab shown): the Windows menu and the console's patch window key open it, and a
// window that opens or is raised gives the first grid of its first page the focus.

class TEditorShell;

void joinPatchEditor(TEditorShell& shell);
