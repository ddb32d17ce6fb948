// The host's window as a user leaves it: Project > Quit and closing the window ask the editor
// whether its session changed since the project was saved, and only then the user whether to save;
// a session started with File > New Session and left alone is no change, even while the console
// answers the editor's questions about its running state.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/MenuItems.h"

#include "emulator/CConsoleEmulator.h"
#include "hostapp/CHostWindow.h"
#include "memory/model/ElementIndex.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using SessionCloseHost = HostPageTest;

// Answers every message box that comes up with the button of the given text, as a user would,
// and keeps the boxes' texts.
class BoxAnswers
{
public:
    explicit BoxAnswers(const QString& button) : m_button(button)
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

// The host window with the editor's page, once the editor has heard the console.
QMdiArea* showHostPage(CStandInHost& host, CHostWindow& window)
{
    window.resize(1400, 1000);
    window.show();
    EXPECT_EQ(host.activatePage(handleOf(&window)), S_OK);
    EXPECT_TRUE(processUntil([&] {
        QAction* resync =
            menuItem(window.menuBar(), QStringLiteral("&Synchronization"), QStringLiteral("Re-Synchronize..."));
        if (resync)
            emit qobject_cast<QMenu*>(resync->parent())->aboutToShow();
        return resync && resync->isEnabled();
    }));
    return qobject_cast<QMdiArea*>(window.centralWidget());
}

} // namespace

TEST_F(SessionCloseHost, QuitAndCloseAskOnlyWhenTheSessionChanged)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    ASSERT_NE(showHostPage(host, window), nullptr);
    QAction* quit = menuItem(window.menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"));
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    QCoreApplication::processEvents();
    ASSERT_FALSE(host.isEditorModified()) << "an editor that only heard the console has nothing to save";

    // A fader moved at the console reaches the editor's session.
    ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 2, 600), kStatusOk);
    ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));
    {
        BoxAnswers answers(QStringLiteral("Cancel"));
        quit->trigger();
        ASSERT_EQ(answers.asked.size(), 1);
        EXPECT_TRUE(answers.asked.front().contains(QStringLiteral("changed"))) << answers.asked.front().toStdString();
        EXPECT_TRUE(window.isVisible()) << "Cancel keeps the host and its session";
    }
    {
        BoxAnswers answers(QStringLiteral("Cancel"));
        EXPECT_FALSE(window.close()) << "the window's close button asks the same";
        EXPECT_EQ(answers.asked.size(), 1);
    }
    // Saved, the session has nothing left to lose: the window closes without a word.
    ASSERT_EQ(host.saveProject(path("saved.krproj")), S_OK);
    EXPECT_FALSE(host.isEditorModified());
    {
        BoxAnswers answers(QStringLiteral("Cancel"));
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join(QLatin1Char('|')).toStdString();
    }
    host.deactivatePage();
}

TEST_F(SessionCloseHost, DiscardClosesTheWindowAndAnUntouchedNewSessionIsNoChange)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    ASSERT_NE(showHostPage(host, window), nullptr);
    ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 5, 300), kStatusOk);
    ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));

    // File > New Session, declining to save: the editor asks the console for its running state
    // again, and its answers are no change of the new session.
    QAction* newSession = menuItem(window.menuBar(), QStringLiteral("&File"), QStringLiteral("&New Session"));
    ASSERT_NE(newSession, nullptr);
    const int before = host.emulator().receivedCount();
    {
        BoxAnswers answers(QStringLiteral("No"));
        newSession->trigger();
        EXPECT_EQ(answers.asked, QStringList{QStringLiteral("Save changes?")});
    }
    ASSERT_TRUE(processUntil([&] { return host.emulator().receivedCount() >= before + 2; }));
    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(host.isEditorModified()) << "nobody changed the new session";
    {
        BoxAnswers answers(QStringLiteral("Cancel"));
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join(QLatin1Char('|')).toStdString();
    }

    // Changed again and closed with Discard: the window goes, nothing is written.
    window.show();
    ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 5, 400), kStatusOk);
    ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));
    BoxAnswers answers(QStringLiteral("Discard"));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(answers.asked.size(), 1);
    EXPECT_FALSE(window.isVisible());
    host.deactivatePage();
}
