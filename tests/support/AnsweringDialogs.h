#pragma once
// The dialog seam as tests answer it: every dialog the code under test runs modally comes here
// instead of into a nested event loop. Each run takes the next queued answer, which sees the
// real dialog (to read its texts, click its buttons, render it into the gallery) and returns
// the result exec() would have given. Without a queued answer a progress dialog is run as the
// user would watch it (shown, events delivered until it hides) and any other dialog is
// rejected, as by Escape; a message box fails the test where told so (failUnexpectedBoxes).
// GUI thread.
//
//     CAnsweringDialogs dialogs;
//     api.setDialogRunner(&dialogs);
//     dialogs.setNextAnswer([](QDialog& d) { ...; return QDialog::Accepted; });

#include "memory/api/gui/IDialogRunner.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

class CAnsweringDialogs final : public IDialogRunner
{
public:
    using Answer = std::function<int(QDialog&)>;

    // What one run saw when it started.
    struct Run
    {
        QString className;
        QString title;
        QStringList labels; // the texts of the dialog's labels, in child order
        int result = 0;
    };

    void setNextAnswer(Answer answer) { m_answers.push_back(std::move(answer)); }
    void setNextAnswer(int result)
    {
        m_answers.push_back([result](QDialog&) { return result; });
    }
    // Clicks the dialog's button with this text (a push button or a radio button), then answers
    // with what the click made of the dialog: its result once it has closed, else result.
    void setNextClick(const QString& buttonText, int result = QDialog::Rejected)
    {
        m_answers.push_back([buttonText, result](QDialog& dialog) {
            QAbstractButton* button = findButton(dialog, buttonText);
            if (!button)
                return result;
            dialog.show();
            button->click();
            return dialog.isVisible() ? result : dialog.result();
        });
    }
    int pendingAnswers() const { return int(m_answers.size()); }
    // What passes between deliveries while a progress dialog runs without a queued answer (a test
    // whose console's wire is paced moves the console's clock there); empty for nothing.
    void setProgressTurn(std::function<void()> eachTurn) { m_progressTurn = std::move(eachTurn); }
    // From now on a message box that comes without a queued answer fails the test: a question
    // nobody expected is a fault, not a user's Escape.
    void failUnexpectedBoxes() { m_failUnexpectedBoxes = true; }
    const std::vector<Run>& runs() const { return m_runs; }

    int exec(QDialog& dialog) override
    {
        Run run{QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle(), labelsOf(dialog), 0};
        Answer answer;
        if (!m_answers.empty()) {
            answer = std::move(m_answers.front());
            m_answers.pop_front();
        }
        if (answer)
            run.result = answer(dialog);
        else if (qobject_cast<QProgressDialog*>(&dialog))
            run.result = runUntilHidden(dialog, m_progressTurn);
        else
            run.result = QDialog::Rejected;
        if (!answer && m_failUnexpectedBoxes && qobject_cast<QMessageBox*>(&dialog))
            ADD_FAILURE() << "a message box nobody expected: " << run.labels.join(QLatin1Char('|')).toStdString();
        dialog.hide();
        m_runs.push_back(run);
        return run.result;
    }

    // Shows the dialog and delivers events until it hides, as its modal loop would; eachTurn runs
    // between deliveries. Gives up after limitMs of wall time (cancelling a progress dialog, then
    // rejecting), so a dialog that never closes fails its test instead of hanging it.
    static int runUntilHidden(QDialog& dialog, const std::function<void()>& eachTurn = {}, int limitMs = 20000)
    {
        dialog.show();
        QElapsedTimer wall;
        wall.start();
        while (dialog.isVisible()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (eachTurn)
                eachTurn();
            if (wall.elapsed() > limitMs) {
                // A progress dialog is cancelled, so that its transfer ends too.
                if (auto* progress = qobject_cast<QProgressDialog*>(&dialog))
                    progress->cancel();
                dialog.hide();
                ADD_FAILURE() << "the dialog did not close";
                return QDialog::Rejected;
            }
            QThread::usleep(200);
        }
        return dialog.result();
    }

    static QAbstractButton* findButton(QDialog& dialog, const QString& text)
    {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (QString(button->text()).remove(QLatin1Char('&')) == text)
                return button;
        }
        return nullptr;
    }

    // As the user reads them: the zero-width break chances that let a long file name wrap are
    // left out, so a path compares whole wherever the build folder lies.
    static QStringList labelsOf(QDialog& dialog)
    {
        QStringList texts;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                texts.append(QString(label->text()).remove(QChar(0x200B)));
        }
        return texts;
    }

private:
    std::deque<Answer> m_answers;
    std::vector<Run> m_runs;
    bool m_failUnexpectedBoxes = false;
    std::function<void()> m_progressTurn;
};
