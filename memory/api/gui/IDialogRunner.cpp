#include "memory/api/gui/IDialogRunner.h"

#include "platform/host/MessageText.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace {

class CStandardDialogRunner final : public IDialogRunner
{
public:
    int exec(QDialog& dialog) override
    {
        // The dialog takes the keyboard focus, and without a window manager that reactivates the
        // window underneath, nothing gives it back when the dialog closes: a list whose selection
        // the next command acts on would have lost it.
        const QPointer<QWidget> focused = QApplication::focusWidget();
        const int result = dialog.exec();
        if (focused && focused->isVisible() && focused->isEnabled()) {
            focused->activateWindow();
            focused->setFocus(Qt::ActiveWindowFocusReason);
        }
        return result;
    }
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
    QMessageBox box(icon, caption, QString(), buttons, parent);
    setWrappedMessage(box, text);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(escapeButton);
    return QMessageBox::StandardButton(runner.exec(box));
}
