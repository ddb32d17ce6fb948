#pragma once
// Every add-on editor joins the shell, so an effect loaded into a unit opens its own editor.

#include "shell/CompressorEditorWindows.h"
#include "shell/ModulationEditors.h"
#include "shell/PelorumEditorWindow.h"
#include "shell/TapeEqReverbEditors.h"
#include "shell/VorbeilEditorWindow.h"

inline void joinEveryAddOnEditor(TEditorShell& shell)
{
    joinCompressorEditors(shell);
    joinVeq(shell);
    joinSpoolard(shell);
    joinAmbraReverbs(shell);
    joinPelorum(shell);
    joinVorbeil(shell);
    joinTurnsonde(shell);
    joinPhaserEditors(shell);
}
