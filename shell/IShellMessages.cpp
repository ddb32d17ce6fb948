#include "shell/IShellMessages.h"

#include <QMessageBox>

namespace {

class CStandardShellMessages final : public IShellMessages
{
public:
    void warning(QWidget* parent, const QString& caption, const QString& text) override
    {
        QMessageBox::warning(parent, caption, text);
    }
};

} // namespace

IShellMessages& standardShellMessages()
{
    static CStandardShellMessages messages;
    return messages;
}
