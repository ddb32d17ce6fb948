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


#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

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

// A library file changed in the Library window is asked about before anything of the host
// closes: Project > Quit and the window's close button ask with Yes, No and Cancel while the host
// window and the editor's windows are still up; Cancel keeps them all, No lets them go.
TEST_F(SessionCloseHost, AnUnsavedLibraryFileIsAskedAboutBeforeAnythingCloses)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    // However the test ends, the page goes with its questions answered: it never waits for ever.
    const auto takeDown = qScopeGuard([&] { takeDownPage(host); });
    QMdiArea* area = showHeardPage(host, window);
    ASSERT_NE(area, nullptr);
    QAction* quit = menuItem(window.menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"));
    QAction* scenes =
        menuItem(window.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Library"), QStringLiteral("Scene"));
    ASSERT_TRUE(quit && scenes);
    scenes->trigger();
    QWidget* library = nullptr;
    ASSERT_TRUE(processUntil([&] {
        const QList<QWidget*> found = windowsOf(area, "Library");
        library = found.size() == 1 ? found.first() : nullptr;
        return library && library->isVisible();
    }));
    QWidget* panel = library->findChild<QWidget*>(QStringLiteral("librarypanel_left"));
    auto* file = panel ? panel->findChild<QAbstractScrollArea*>() : nullptr;
    auto* store = library->findChild<QAbstractButton*>(QStringLiteral("store_button"));
    ASSERT_TRUE(file && file->inherits("CLibraryList") && store);

    // The current scene stored into the second row of the library file: a click, STORE, Yes.
    {
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Yes")};
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const int rowHeight = file->fontMetrics().height() + 2;
        QTest::mouseClick(file->viewport(), Qt::LeftButton, {}, QPoint(80, rowHeight + rowHeight / 2));
        QTest::mouseClick(store, Qt::LeftButton);
        ASSERT_TRUE(processUntil([&] { return !dialogs.boxes().isEmpty(); }));
        ASSERT_EQ(dialogs.boxes(), QStringList{QStringLiteral("Storing. - Are you sure ?")});
    }

    // What stood on the screen when each box came up.
    struct Seen
    {
        QString text;
        QStringList buttons;
        bool hostShown;
        bool libraryShown;
    };
    QList<Seen> seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || (!seen.isEmpty() && seen.back().text == box->text()))
            return;
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        seen.append({box->text(), buttons, window.isVisible(), library->isVisible()});
    });
    // Before the answers: the box is seen before it is answered.
    watch.start(5);
    const std::pair<const char*, std::function<bool()>> kCloses[] = {
        {"Project > Quit",
         [&] {
             quit->trigger();
             return !window.isVisible();
         }},
        {"the window's close button", [&] { return window.close(); }},
    };
    for (const auto& [what, close] : kCloses) {
        SCOPED_TRACE(what);
        seen.clear();
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Cancel")};
        EXPECT_FALSE(close()) << "Cancel keeps the program running";
        ASSERT_EQ(seen.size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(seen.front().text.startsWith(QStringLiteral("Save changes"))) << seen.front().text.toStdString();
        EXPECT_EQ(seen.front().buttons.size(), 3);
        for (const char* button : {"Yes", "No", "Cancel"})
            EXPECT_TRUE(seen.front().buttons.contains(QLatin1String(button)))
                << seen.front().buttons.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(seen.front().hostShown && seen.front().libraryShown) << "asked before anything closed";
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(library->isVisible());
    }
    // No: the library file is let go, and the window closes (the session, unchanged, asks nothing).
    seen.clear();
    ShownDialogs dialogs;
    dialogs.buttons = {QStringLiteral("No"), QStringLiteral("Discard")};
    EXPECT_TRUE(window.close());
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(seen.front().text.startsWith(QStringLiteral("Save changes")));
    EXPECT_FALSE(window.isVisible());
    host.deactivatePage();
    EXPECT_EQ(dialogs.boxes().count(seen.front().text), 1) << "the page going away asks no more";
}
