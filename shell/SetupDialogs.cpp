/*
 * Marks both setup forms with the setup-dialog role, then hands the shell one runner function per
 * form, the system one first, the console one second.
 */
#include "shell/SetupDialogs.h"

#include "shell/EditorRegistry.h"
#include "windows/console/SystemSetup.h"
#include "windows/console/consoleSetup.h"

template <>
inline constexpr EEditorWindowRole kEditorWindowRole<SystemSetup> = EEditorWindowRole::kSetupDialog;
template <>
inline constexpr EEditorWindowRole kEditorWindowRole<consoleSetup> = EEditorWindowRole::kSetupDialog;

void joinSetupDialogs(TEditorShell& shell)
{
    shell.setSetupDialogs(&runSystemSetup<SystemSetup>, &runConsoleSetup<consoleSetup>);
}
