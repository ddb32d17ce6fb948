/*
 * Shows the shell's warnings as message boxes run by the standard dialog runner.
 */
#include "shell/IShellMessages.h"

#include "memory/api/gui/IDialogRunner.h"

namespace {

class CStandardShellMessages final : public IShellMessages
{
public:
    void warning(QWidget* parent, const QString& caption, const QString& text) override
    {
        askMessageBox(standardDialogRunner(), parent, QMessageBox::Warning, caption, text, QMessageBox::Ok,
                      QMessageBox::Ok, QMessageBox::NoButton);
    }
};

} // namespace

IShellMessages& standardShellMessages()
{
    // Built on the first call and shared by later ones; callers hold a reference and never own it.
    static CStandardShellMessages messages;
    return messages;
}
