#pragma once
// Every modal dialog and message box of the editor runs through one small interface, so a test
// can answer it without a nested event loop: it sees the real dialog (its texts, its buttons,
// its picture), sets what a user would set and answers the result exec() would have given.
//
// Set on the memory API (TMemAPIBasic::setDialogRunner); without one the standard runner runs
// the dialog with exec(). GUI thread.

#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

class IDialogRunner
{
public:
    // Runs the dialog modally; its result as QDialog::exec() answers it (for a message box the
    // button it ended with). The dialog may be hidden and gone from view when this returns, but
    // it still exists: its caller deletes it.
    virtual int exec(QDialog& dialog) = 0;

protected:
    ~IDialogRunner() = default;
};

// Runs every dialog with QDialog::exec().
IDialogRunner& standardDialogRunner();

// Asks through the runner in a modal message box with these buttons; a button other than
// NoButton is made the default or the escape button. Answers what the run gave: the button
// chosen, the escape button when the box was closed.
QMessageBox::StandardButton askMessageBox(IDialogRunner& runner, QWidget* parent, QMessageBox::Icon icon,
                                          const QString& caption, const QString& text,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton,
                                          QMessageBox::StandardButton escapeButton);
