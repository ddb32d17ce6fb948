#pragma once
// The user's folders as the shell names them, for the file dialogs of the host and the editor:
// a dialog the user has not yet pointed anywhere starts in the user's own folder, never in the
// folder the program happened to be started from (a checkout, say), where accepting the
// proposed name would write the file.

#include <QString>

// The user's documents folder where it exists, else the home folder.
QString personalFolder();
