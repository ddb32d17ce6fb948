/*
 * Registers one opener for ten library window types, which then turns the requested type into a
 * tab of the window it gets back.
 */
#include "shell/LibraryWindow.h"

#include "shell/EditorRegistry.h"
#include "shell/PrivateDataHelpers.h"
#include "windows/library/Library.h"

using LibraryWindow = LibraryHelper<Library>;

template <>
inline constexpr EEditorWindowRole kEditorWindowRole<LibraryWindow> = EEditorWindowRole::kLibrary;

namespace {

// The tab of a library window type; -1 for the GEQ library, which has none.
int tabOfType(int typeId)
{
    // Automix needs its own case: GEQ (9) has no tab, so plain subtraction would give 10 - 1 = 9
    // instead of 8. Types 1 to 8 map to tabs 0 to 7.
    if (typeId == kWindowAutomixLibrary)
        return 8;
    if (typeId >= kWindowSceneLibrary && typeId <= kWindowEffectLibrary)
        return typeId - kWindowSceneLibrary;
    return -1;
}

QWidget* openLibraryWindow(TEditorShell& shell, const TEditorRequest& request)
{
    LibraryWindow* window = openEditor<LibraryWindow>(shell, request);
    // A null window is passed on as it is, and a GEQ request leaves the current tab alone.
    if (window && tabOfType(request.typeId) >= 0)
        window->changeTab(tabOfType(request.typeId));
    return window;
}

} // namespace

void joinLibraryWindow(TEditorShell& shell)
{
    for (const int type : {kWindowSceneLibrary, kWindowChannelLibrary, kWindowGateLibrary, kWindowCompLibrary,
                           kWindowEqLibrary, kWindowInPatchLibrary, kWindowOutPatchLibrary, kWindowEffectLibrary,
                           kWindowGEQLibrary, kWindowAutomixLibrary})
        shell.setWindowClass(type, &openLibraryWindow);
}
