// Edits made in Offline Edit stay in the editor only: going online sends none of them. A transfer
// from the console would replace them, so before it does (Re-Synchronize... towards the PC, or
// the host's Synchronize from Console) the user is asked, with No as the default answer; a
// transfer to the console takes them there, and then nothing is asked any more.

#include "tests/hostapp/HostPageFixture.h"

#include "emulator/CConsoleEmulator.h"
#include "hostapp/CHostWindow.h"
#include "memory/model/ElementIndex.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using OfflineEditsHost = HostPageTest;

constexpr const char* kTwoEdits = "2 edits made offline will be replaced by the console's values. Go on?";

// The ON key of a strip of the page's mixer layer window.
QWidget* onKey(QMdiArea* area, int strip)
{
    const QList<QWidget*> layers = windowsOf(area, "MainMixerLayerWindow");
    QWidget* s = layers.isEmpty() ? nullptr : layers.first()->findChild<QWidget*>(QStringLiteral("ChannelStrip%1").arg(strip));
    return s ? s->findChild<QWidget*>(QStringLiteral("on")) : nullptr;
}

} // namespace

TEST_F(OfflineEditsHost, ATransferFromTheConsoleAsksBeforeItReplacesEditsMadeOffline)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    QMdiArea* area = showHeardPage(host, window);
    ASSERT_NE(area, nullptr);
    QAction* offline = menuItem(window.menuBar(), QStringLiteral("&Synchronization"), QStringLiteral("Offline Edit"));
    QAction* resync = menuItem(window.menuBar(), QStringLiteral("&Synchronization"), QStringLiteral("Re-Synchronize..."));
    QAction* fromConsole = menuItem(window.menuBar(), QStringLiteral("&Editor"), QStringLiteral("Synchronize from Console..."));
    QAction* toConsole = menuItem(window.menuBar(), QStringLiteral("&Editor"), QStringLiteral("Synchronize to Console..."));
    ASSERT_TRUE(offline && resync && fromConsole && toConsole);
    QWidget* first = onKey(area, 0);
    QWidget* second = onKey(area, 1);
    ASSERT_TRUE(first && second);

    // Offline: input 1's ON key twice (one cell, back where it was) and input 2's once.
    offline->trigger();
    const int heard = host.emulator().receivedCount();
    for (QWidget* key : {first, first, second})
        QTest::mouseClick(key, Qt::LeftButton);
    offline->trigger();
    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    EXPECT_EQ(host.emulator().value(kInputChannelOn, 0, 1), 1) << "going online sent nothing";

    struct Step
    {
        const char* what;
        QAction* action;
        const char* direction; // of the chooser, for Re-Synchronize...
        const char* answer;    // to the question, when one is asked
        bool asked;
        bool received;
    };
    const Step kSteps[] = {
        {"the page's Re-Synchronize..., declined with the default answer", resync, "Console -> PC",
         ShownDialogs::kDefaultButton, true, false},
        {"the host's Synchronize from Console, declined", fromConsole, nullptr, "No", true, false},
        {"Re-Synchronize... towards the console asks nothing", resync, "PC -> Console", nullptr, false, false},
        {"after which a transfer from the console has nothing to replace", fromConsole, nullptr, nullptr, false,
         true},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        // The menu sets its items' states as it shows.
        emit qobject_cast<QMenu*>(resync->parent())->aboutToShow();
        const int requests = host.emulator().bulkRequestCount('S');
        ShownDialogs dialogs;
        if (step.direction)
            dialogs.directions = {QString::fromLatin1(step.direction)};
        // The current memory alone: the edits are in it, the libraries would only take longer.
        dialogs.allLibraries = false;
        if (step.answer)
            dialogs.buttons = {QString::fromLatin1(step.answer), QStringLiteral("OK")};
        else
            dialogs.buttons = {QStringLiteral("OK")};
        step.action->trigger();
        EXPECT_EQ(dialogs.boxes().contains(QLatin1String(kTwoEdits)), step.asked)
            << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(host.emulator().bulkRequestCount('S') > requests, step.received)
            << "a declined transfer asks the console for nothing";
    }
    EXPECT_EQ(host.emulator().value(kInputChannelOn, 0, 1), 0) << "the transfer to the console took the edit there";
    EXPECT_GT(host.emulator().receivedCount(), heard);

    // Agreed, the console's values come back, and the keys show them as the console does: an ON
    // key switched off offline lights again, not greyed as a muted channel's would be.
    QWidget* third = onKey(area, 2);
    ASSERT_NE(third, nullptr);
    offline->trigger();
    QTest::mouseClick(third, Qt::LeftButton);
    offline->trigger();
    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    // The page's own command: the host's would leave its marshalled question holding the module.
    emit qobject_cast<QMenu*>(resync->parent())->aboutToShow();
    ShownDialogs dialogs;
    dialogs.directions = {QStringLiteral("Console -> PC")};
    dialogs.allLibraries = false;
    dialogs.buttons = {QStringLiteral("Yes"), QStringLiteral("OK")};
    resync->trigger();
    EXPECT_TRUE(dialogs.boxes().contains(QStringLiteral("1 edit made offline will be replaced by the console's values. Go on?")))
        << dialogs.shown.join(QLatin1Char('|')).toStdString();
    QWidget* greyed = third->parentWidget()->findChild<QWidget*>(QStringLiteral("onGray"));
    ASSERT_NE(greyed, nullptr);
    EXPECT_TRUE(processUntil([&] { return third->isVisible() && !greyed->isVisible(); }));
    takeDownPage(host);
}

