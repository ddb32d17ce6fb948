#pragma once
// The two setup dialogs join the shell: the File menu's "System Setup..." runs SystemSetup over
// the host's ports listed afresh, and "Console Setup..." runs consoleSetup.

class TEditorShell;

void joinSetupDialogs(TEditorShell& shell);
