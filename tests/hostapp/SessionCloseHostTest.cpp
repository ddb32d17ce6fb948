// The host's window as a user leaves it: Project > Quit and closing the window ask the editor
// whether its session changed since the project was saved, and only then the user whether to save;
// a session started with File > New Session and left alone is no change, even while the console
// answers the editor's questions about its running state.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ShownBoxAnswers.h"

#include "emulator/CConsoleEmulator.h"
#include "hostapp/CHostWindow.h"
#include "memory/model/ElementIndex.h"


#include <gtest/gtest.h>

namespace {

using SessionCloseHost = HostPageTest;

} // namespace

TEST_F(SessionCloseHost, QuitAndCloseAskOnlyWhenTheSessionChanged)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    ASSERT_NE(showHeardPage(host, window), nullptr);
    QAction* quit = menuItem(window.menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"));
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    QCoreApplication::processEvents();
    ASSERT_FALSE(host.isEditorModified()) << "an editor that only heard the console has nothing to save";

    // A fader moved at the console reaches the editor's session.
    ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 2, 600), kStatusOk);
    ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));
    {
        ShownBoxAnswers answers(QStringLiteral("Cancel"));
        quit->trigger();
        ASSERT_EQ(answers.asked.size(), 1);
        EXPECT_TRUE(answers.asked.front().contains(QStringLiteral("changed"))) << answers.asked.front().toStdString();
        EXPECT_TRUE(window.isVisible()) << "Cancel keeps the host and its session";
    }
    {
        ShownBoxAnswers answers(QStringLiteral("Cancel"));
        EXPECT_FALSE(window.close()) << "the window's close button asks the same";
        EXPECT_EQ(answers.asked.size(), 1);
    }
    // Saved, the session has nothing left to lose: the window closes without a word.
    ASSERT_EQ(host.saveProject(path("saved.krproj")), S_OK);
    EXPECT_FALSE(host.isEditorModified());
    {
        ShownBoxAnswers answers(QStringLiteral("Cancel"));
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
    ASSERT_NE(showHeardPage(host, window), nullptr);
    ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 5, 300), kStatusOk);
    ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));

    // File > New Session, declining to save: the editor asks the console for its running state
    // again, and its answers are no change of the new session.
    QAction* newSession = menuItem(window.menuBar(), QStringLiteral("&File"), QStringLiteral("&New Session"));
    ASSERT_NE(newSession, nullptr);
    const int before = host.emulator().receivedCount();
    {
        ShownBoxAnswers answers(QStringLiteral("No"));
        newSession->trigger();
        EXPECT_EQ(answers.asked, QStringList{QStringLiteral("Save changes?")});
    }
    ASSERT_TRUE(processUntil([&] { return host.emulator().receivedCount() >= before + 2; }));
    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(host.isEditorModified()) << "nobody changed the new session";
    {
        ShownBoxAnswers answers(QStringLiteral("Cancel"));
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join(QLatin1Char('|')).toStdString();
    }

    // Changed again and closed with Discard: the window goes, nothing is written.
    window.show();
    ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 5, 400), kStatusOk);
    ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));
    ShownBoxAnswers answers(QStringLiteral("Discard"));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(answers.asked.size(), 1);
    EXPECT_FALSE(window.isVisible());
    host.deactivatePage();
}
