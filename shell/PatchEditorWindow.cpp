/*
 * Registers the shell's opener for kWindowPatch: the request goes to openEditor for a wrapped
 * PatchMatrix, and initTabs(0) runs afterwards, but only when a window came back.
 */
#include "shell/PatchEditorWindow.h"

#include "shell/EditorRegistry.h"
#include "shell/PrivateDataHelpers.h"
#include "widgets/composite/CHXTabWidget.h"
#include "windows/console/PatchMatrix.h"

namespace {

using PatchEditor = PatchMatrixHelper<PatchMatrix, CHXTabWidget>;

QWidget* openPatchEditor(TEditorShell& shell, const TEditorRequest& request)
{
    PatchEditor* window = openEditor<PatchEditor>(shell, request);
    if (window)
        window->initTabs(0);
    return window;
}

} // namespace

void joinPatchEditor(TEditorShell& shell) { shell.setWindowClass(kWindowPatch, &openPatchEditor); }
