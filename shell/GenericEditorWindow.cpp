/*
 * Tags genericEditor with its window role at compile time and registers its opener with the shell.
 */
#include "shell/GenericEditorWindow.h"

#include "editors/effect/genericEditor.h"
#include "shell/EditorRegistry.h"

template <>
inline constexpr EEditorWindowRole kEditorWindowRole<genericEditor> = EEditorWindowRole::kGenericEditor;

void joinGenericEditor(TEditorShell& shell)
{
    shell.setWindowClass(kWindowGenericEditor, &openWindowOf<genericEditor>);
}
