#include "memory/api/IDialogRunner.h"

#include <QDialog>

namespace {

class CStandardDialogRunner final : public IDialogRunner
{
public:
    int exec(QDialog& dialog) override { return dialog.exec(); }
};

} // namespace

IDialogRunner& standardDialogRunner()
{
    static CStandardDialogRunner runner;
    return runner;
}
