/*
 * Registers four add-on effect editors with the shell, each under its own window type.
 */
#include "shell/ModulationEditors.h"

#include "editors/addon/Ferrowave.h"
#include "editors/addon/Tandrel.h"
#include "editors/addon/Turnsonde.h"
#include "editors/addon/Zintel9.h"
#include "shell/EditorRegistry.h"
#include "shell/EditorWindowTypes.h"

void joinPhaserEditors(TEditorShell& shell)
{
    shell.setWindowClass(kWindowZintel9, &openAddOnEditorOf<Zintel9>);
    shell.setWindowClass(kWindowFerrowave, &openAddOnEditorOf<Ferrowave>);
    shell.setWindowClass(kWindowTandrel, &openAddOnEditorOf<Tandrel>);
}

// Kept apart from the other three: joinPhaserEditors alone leaves kWindowTurnsonde without this
// opener.
void joinTurnsonde(TEditorShell& shell) { shell.setWindowClass(kWindowTurnsonde, &openAddOnEditorOf<Turnsonde>); }
