#pragma once
// The editors of the phaser add-ons (Zintel9, Ferrowave, Tandrel) and of Turnsonde join the
// shell: the Effect menu, a unit's double click and the console's effect window key open the
// one of the unit's effect type.

class TEditorShell;

void joinPhaserEditors(TEditorShell& shell);
void joinTurnsonde(TEditorShell& shell);
