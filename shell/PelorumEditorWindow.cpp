/*
 * Registers the add-on editor opener, instantiated for Pelorum, as the shell's handler of
 * kWindowPelorum.
 */
#include "shell/PelorumEditorWindow.h"

#include "editors/addon/Pelorum.h"
#include "shell/EditorRegistry.h"
#include "shell/EditorWindowTypes.h"

void joinPelorum(TEditorShell& shell) { shell.setWindowClass(kWindowPelorum, &openAddOnEditorOf<Pelorum>); }
