#pragma once
// The shell's own modal dialogs and message boxes, run through the memory API's dialog runner
// (IDialogRunner) so that tests answer them. GUI thread.

#include <QMessageBox>

#include <cstdint>

class QString;
class QWidget;
class TMemAPIBasic;

// A message box owned by parent (may be null); answers the button it ended with (escape when
// it was closed otherwise).
QMessageBox::StandardButton runMessageBox(TMemAPIBasic& api, QMessageBox::Icon icon, QWidget* parent,
                                          const QString& caption, const QString& text,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                          QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The help document: a file in the folder of the editor's module, handed to the desktop.
// The full path of the module file (the running program's for a null handle), as the system
// reports it for a buffer of kModulePathChars wide characters; empty when it did not fit.
inline constexpr int kModulePathChars = 520;
QString moduleFilePath(void* module);
// Hands the document to the desktop to open (never to a shell); false when it could not be
// opened, or its path is longer than the kShellPathChars - 1 characters the shell call takes.
// shellResult, when given, receives the shell call's answer (0 when it was not called).
inline constexpr int kShellPathChars = 264;
bool openDocumentWithShell(const QString& path, QWidget* parent, std::intptr_t* shellResult = nullptr);
// Opens fileName from the module's folder; a warning names the path when it cannot, and says
// so when the document is there but the machine has no program that opens it.
void openHelpDocument(TMemAPIBasic& api, QWidget* parent, const QString& fileName, void* module);
