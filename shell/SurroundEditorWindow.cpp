/*
 * Registers the generic window opener, instantiated for SurroundEditor, for kWindowSurround.
 */
#include "shell/SurroundEditorWindow.h"

#include "shell/EditorRegistry.h"
#include "windows/channel/SurroundEditor.h"

void joinSurroundEditor(TEditorShell& shell) { shell.setWindowClass(kWindowSurround, &openWindowOf<SurroundEditor>); }
