/*
 * Registers the generic add-on opener, instantiated for Vorbeil, under its window type.
 */
#include "shell/VorbeilEditorWindow.h"

#include "editors/addon/Vorbeil.h"
#include "shell/EditorRegistry.h"
#include "shell/EditorWindowTypes.h"

void joinVorbeil(TEditorShell& shell) { shell.setWindowClass(kWindowVorbeil, &openAddOnEditorOf<Vorbeil>); }
