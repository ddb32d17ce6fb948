#pragma once
// Message boxes that tests answer in advance: each message box run takes the next answer given
// with setNextAnswer (its escape button when none is left) and is recorded. It is the dialog
// runner: set it on the memory API (TMemAPIBasic::setDialogRunner) before the code under test
// asks. Any other dialog runs as the standard runner runs it.

#include "memory/api/gui/IDialogRunner.h"

#include <QMessageBox>
#include <QPushButton>

#include <deque>
#include <vector>

class CScriptedMessageBoxes final : public IDialogRunner
{
public:
    struct Asked
    {
        QMessageBox::Icon icon;
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::StandardButton escapeButton;
    };

    void setNextAnswer(QMessageBox::StandardButton answer) { m_answers.push_back(answer); }

    int exec(QDialog& dialog) override
    {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (!box)
            return standardDialogRunner().exec(dialog);
        const QMessageBox::StandardButton escapeButton = box->standardButton(box->escapeButton());
        asked.push_back({box->icon(), box->windowTitle(), box->text(), box->standardButtons(),
                         box->standardButton(box->defaultButton()), escapeButton});
        if (m_answers.empty())
            return escapeButton;
        const QMessageBox::StandardButton answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    std::vector<Asked> asked;

private:
    std::deque<QMessageBox::StandardButton> m_answers;
};
