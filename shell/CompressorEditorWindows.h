#pragma once
// The compressor add-on editors join the shell: Lorkan (type 16) and LorkanSingle (17) for the
// Brask41 compressor, Grellor (14) and Grellors (15) for the Dolvin53. The Effect Editor menu's
// unit items, the effect library's recall (in the editor or at the console) and the window-state
// block open the one of the effect loaded in a unit, bound to that unit.

class TEditorShell;

void joinCompressorEditors(TEditorShell& shell);
