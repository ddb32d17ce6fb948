#pragma once
// The Pelorum editor joins the shell: the Effect menu, a double click on effect unit 0 and the
// console's effect window key open it for a unit holding the Pelorum effect.

class TEditorShell;

void joinPelorum(TEditorShell& shell);
