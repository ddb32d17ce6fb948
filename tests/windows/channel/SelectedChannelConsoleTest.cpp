// The Selected Channel window against the console emulator: it follows a channel selected at
// the console, its edits reach the console's memory as bytes on the wire, and a fader moved at
// the console moves the window's.

#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/api/document/TSessionOptions.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/SelectedChannelWindow.h"
#include "shell/TEditorShell.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/COnOffButton.h"
#include "windows/channel/SelectedChannel.h"

#include <QMdiArea>
#include <QTest>

namespace {

constexpr int kInput5 = 4;
constexpr int kAux1 = 48;

class SelectedChannelConsoleTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        ConsoleControlTest::SetUp();
        api->sessionOptions().setValue(kSessionChSelectFromConsole, 1);
        api->setWorkspace(&workspace);
        shell = std::make_unique<TEditorShell>(*api);
        joinSelectedChannel(*shell);
    }
    void TearDown() override
    {
        shell.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ConsoleControlTest::TearDown();
    }

    // The console selects a channel and the window shows it, rebound.
    bool consoleSelects(SelectedChannel* window, int channel)
    {
        console().setValueAtConsole(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, channel);
        return shows([&] {
            return window->editedChannel() == channel && fader(window)->base() + fader(window)->channel() == channel;
        });
    }
    SelectedChannel* open() { return qobject_cast<SelectedChannel*>(shell->editor_selectedChannel()); }
    static CFader* fader(SelectedChannel* window) { return window->findChild<CFader*>(QStringLiteral("Fader")); }

    QMdiArea workspace;
    std::unique_ptr<TEditorShell> shell;
};

TEST_F(SelectedChannelConsoleTest, AChannelSelectedAtTheConsoleMovesTheFollowingWindow)
{
    SelectedChannel* window = open();
    ASSERT_NE(window, nullptr);
    console().setValueAtConsole(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, 12);
    EXPECT_TRUE(shows([&] { return window->editedChannel() == 12 && fader(window)->channel() == 12; }));
    EXPECT_EQ(fader(window)->cellElement(), kInputFader);
    console().setValueAtConsole(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, kAux1 + 1);
    EXPECT_TRUE(shows([&] { return window->editedChannel() == kAux1 + 1 && window->size() == QSize(614, 578); }));
    EXPECT_EQ(fader(window)->cellElement(), kAUXFader);
}

TEST_F(SelectedChannelConsoleTest, WindowEditsReachTheConsolesMemoryAndItsFaderComesBack)
{
    SelectedChannel* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(consoleSelects(window, kInput5));

    // A fader dragged to the bottom: the console's fader is at its minimum.
    console().setValueAtConsole(kInputFader, 0, kInput5, 800);
    ASSERT_TRUE(shows([&] { return api->getValue(kInputFader, 0, kInput5) == 800; }));
    CFader* f = fader(window);
    const QPoint grip = f->handleRect().center();
    gestures::drag(f, {grip, grip + QPoint(0, 60), QPoint(grip.x(), f->height() + 20)});
    EXPECT_TRUE(consoleHolds(kInputFader, 0, kInput5, 0));

    // A fader moved at the console moves the window's.
    QCoreApplication::processEvents();
    const int bottom = f->handlePosition();
    console().setValueAtConsole(kInputFader, 0, kInput5, 1023);
    EXPECT_TRUE(shows([&] { return f->handlePosition() < bottom; }));

    // AUX 1's solo switch is the solo master of its place in the console's master order.
    console().setValueAtConsole(kSetupSolo, SoloParam::kSoloSolo, 0, 1);
    ASSERT_TRUE(shows([&] { return api->getValue(kSetupSolo, SoloParam::kSoloSolo, 0) == 1; }));
    ASSERT_TRUE(consoleSelects(window, kAux1));
    auto* solo = window->findChild<COnOffButton*>(QStringLiteral("soloButton"));
    ASSERT_TRUE(solo->isVisibleTo(window));
    QTest::mouseClick(solo, Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kSetupSoloMasterOn, SoloOnParam::kOn, SoloOnParam::kAuxMasterChannel, 1));
    EXPECT_EQ(SoloOnParam::kAuxMasterChannel, 8);
}

} // namespace
