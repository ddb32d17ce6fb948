#include "memory/api/IMessageBoxes.h"

namespace {

class CModalMessageBoxes final : public IMessageBoxes
{
public:
    QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton,
                                    QMessageBox::StandardButton escapeButton) override
    {
        QMessageBox box(icon, caption, text, buttons, parent);
        box.setDefaultButton(defaultButton);
        box.setEscapeButton(escapeButton);
        const auto chosen = QMessageBox::StandardButton(box.exec());
        return buttons.testFlag(chosen) ? chosen : escapeButton;
    }
};

} // namespace

IMessageBoxes& modalMessageBoxes()
{
    static CModalMessageBoxes boxes;
    return boxes;
}
