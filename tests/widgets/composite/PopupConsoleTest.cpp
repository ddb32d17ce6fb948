// A popup against the console emulator: a choice leaves the editor as a parameter change on the
// wire and the console stores it; a choice whose question is answered No sends nothing.

#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/widgets/composite/FakeFollower.h"
#include "tests/support/ConsoleControlFixture.h"

#include "memory/model/ElementIndex.h"
#include "widgets/composite/CPopup.h"

#include <QTest>

namespace {

constexpr int kPopupConsoleChannel = 4;

class PopupConsoleTest : public ConsoleControlTest
{
protected:
    // The Insert OUT popup of the channel window on CH5: NONE and three slot outputs.
    CPopup* makeInsertOutPopup()
    {
        new CFakeFollower(window.get(), kPopupConsoleChannel);
        auto* popup = new CPopup(window.get(), "insertOut");
        popup->setLabels(QStringLiteral("NONE;OUT1;OUT2;OUT3"));
        popup->setNamedAddress(QStringLiteral("FEkChannelInput/kChannelIn"));
        popup->popupKind = int(PopupKind::kInsertOut);
        api->setDialogRunner(&boxes);
        api->attach(window.get(), kPopupConsoleChannel);
        return popup;
    }
    // A change made at the console, once the editor holds it.
    void consoleChanges(int element, int param, int channel, int value)
    {
        console().setValueAtConsole(uint32_t(element), uint32_t(param), uint32_t(channel), value);
        ASSERT_TRUE(shows([&] { return api->getValue(element, param, channel) == value; }));
    }
    // The channel's Insert OUT is NONE and the three outputs are free.
    void clearPatches()
    {
        consoleChanges(kChannelInput, 0, kPopupConsoleChannel, 0);
        for (int output = 0; output < 3; ++output)
            consoleChanges(kSlotOutput, output, 0, 0);
    }
    void choose(CPopup* popup, int index)
    {
        QTest::mouseClick(popup, Qt::LeftButton);
        ASSERT_NE(popup->popupItem(), nullptr);
        QTest::mouseClick(popup->popupItem()->cell(index), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CScriptedMessageBoxes boxes;
};

TEST_F(PopupConsoleTest, AChosenEntryArrivesOnTheWireAndTheConsoleStoresIt)
{
    clearPatches();
    CPopup* popup = makeInsertOutPopup();
    choose(popup, 3);
    EXPECT_TRUE(boxes.asked.empty());
    EXPECT_TRUE(consoleHolds(kChannelInput, 0, kPopupConsoleChannel, 3));

    // The console's own change comes back to the popup.
    console().setValueAtConsole(kChannelInput, 0, kPopupConsoleChannel, 1);
    EXPECT_TRUE(shows([&] { return popup->currentIndex() == 1; }));
}

TEST_F(PopupConsoleTest, AnAlreadyPatchedQuestionAnsweredNoSendsNothing)
{
    // Slot output 2 is fed by CH3's insert out on the console.
    clearPatches();
    consoleChanges(kSlotOutput, 1, 0, 33);
    CPopup* popup = makeInsertOutPopup();
    const int before = console().receivedCount();
    boxes.setNextAnswer(QMessageBox::No);
    choose(popup, 2);
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_TRUE(boxes.asked[0].text.contains(QStringLiteral("Ins_Out CH3 Already Patched to OUT2")));

    // Yes afterwards: the patch reaches the console, and nothing before it did.
    boxes.setNextAnswer(QMessageBox::Yes);
    choose(popup, 2);
    EXPECT_TRUE(consoleHolds(kChannelInput, 0, kPopupConsoleChannel, 2));
    EXPECT_EQ(console().receivedCount(), before + 1) << "the No sent nothing ahead of it";
}

} // namespace
