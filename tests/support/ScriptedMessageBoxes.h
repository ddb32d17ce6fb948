#pragma once
// Message boxes that tests answer in advance: each box asked takes the next answer given with
// setNextAnswer (its escape button when none is left) and is recorded. Set it on the memory API
// (TMemAPIBasic::setMessageBoxes) before the code under test asks.

#include "memory/api/IMessageBoxes.h"

#include <deque>
#include <vector>

class CScriptedMessageBoxes final : public IMessageBoxes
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

    QMessageBox::StandardButton ask(QWidget*, QMessageBox::Icon icon, const QString& caption, const QString& text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                    QMessageBox::StandardButton escapeButton) override
    {
        asked.push_back({icon, caption, text, buttons, defaultButton, escapeButton});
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
