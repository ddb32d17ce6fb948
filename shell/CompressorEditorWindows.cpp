/*
 * Registers openAddOnEditorOf<T> as the opener of four window types, so effectChanged runs on each
 * window after it is opened or raised.
 */
#include "shell/CompressorEditorWindows.h"

#include "editors/addon/Grellor.h"
#include "editors/addon/Lorkan.h"
#include "shell/EditorRegistry.h"

void joinCompressorEditors(TEditorShell& shell)
{
    shell.setWindowClass(kWindowLorkan, &openAddOnEditorOf<Lorkan>);
    shell.setWindowClass(kWindowLorkanSingle, &openAddOnEditorOf<LorkanSingle>);
    shell.setWindowClass(kWindowGrellor, &openAddOnEditorOf<Grellor>);
    shell.setWindowClass(kWindowGrellors, &openAddOnEditorOf<Grellors>);
}
