#include "memory/api/gui/IDialogRunner.h"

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

QMessageBox::StandardButton askMessageBox(IDialogRunner& runner, QWidget* parent, QMessageBox::Icon icon,
                                          const QString& caption, const QString& text,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton,
                                          QMessageBox::StandardButton escapeButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(escapeButton);
    return QMessageBox::StandardButton(runner.exec(box));
}
