#pragma once
// Joins the tape-deck, equaliser and Ambra reverb add-on editors to the shell: the Effect menu,
// a double click on an effect unit and the console's effect window key open them through the
// window classes set here. The equaliser's graph bar and the reverbs' drawer go with the
// session's window state (PrivateDataHelpers.h).

class TEditorShell;

void joinVeq(TEditorShell& shell);
// Hall, Room and Plate.
void joinAmbraReverbs(TEditorShell& shell);
void joinSpoolard(TEditorShell& shell);
