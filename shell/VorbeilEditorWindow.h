#pragma once
// The Vorbeil editor (effect type 63) joins the shell: the Effect menu, a unit's double click,
// the console's effect window key and an effect recall open it on the unit holding the effect.

class TEditorShell;

void joinVorbeil(TEditorShell& shell);
