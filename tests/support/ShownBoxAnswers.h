#pragma once
// Message boxes shown for real, as a user sees them (a modal box in its own event loop), answered
// with the button of a given text as soon as each comes up; the boxes' texts are kept. A box
// without that button is closed as by Escape. GUI thread.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class ShownBoxAnswers
{
public:
    explicit ShownBoxAnswers(const QString& button) : m_button(button)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(5);
    }
    QStringList asked;

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked << box->text();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == m_button) {
                button->click();
                return;
            }
        }
        box->reject();
    }

    QString m_button;
    QTimer m_timer;
};
