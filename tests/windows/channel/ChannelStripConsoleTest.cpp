// The channel strip against the console emulator: a strip of the mixer layer follows a change
// made at the console, and an edit on the strip reaches the console's memory.

#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/model/ElementIndex.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/COnOffButton.h"
#include "windows/channel/ChannelStrip.h"

#include <QTest>

namespace {

constexpr int kPosition = 6;

class ChannelStripConsoleTest : public ConsoleControlTest
{
protected:
    ChannelStrip* strip(int layer)
    {
        auto* s = new ChannelStrip(window.get(), "ChannelStrip6");
        s->setStripType(2);
        s->postInitialize(api.get());
        s->setPosition(kPosition);
        s->show();
        s->layerChanged(layer);
        EXPECT_TRUE(shows([&] { return s->currentChannel() >= 0 && s->pendingLayerEvents() == 0; }));
        return s;
    }
};

TEST_F(ChannelStripConsoleTest, AFaderMovedAtTheConsoleMovesTheStripsFader)
{
    ChannelStrip* s = strip(1);
    const int channel = 16 + kPosition;
    auto* fader = s->findChild<CFader*>(QStringLiteral("fader"));
    console().setValueAtConsole(kInputFader, 0, channel, 1);
    ASSERT_TRUE(shows([&] { return api->getValue(kInputFader, 0, channel) == 1; }));
    QCoreApplication::processEvents();
    const int bottom = fader->handlePosition();
    console().setValueAtConsole(kInputFader, 0, channel, 1023);
    // Values run upwards: the handle climbs to the top.
    EXPECT_TRUE(shows([&] { return fader->handlePosition() < bottom; }));
    EXPECT_EQ(api->getValue(kInputFader, 0, channel), 1023);
}

TEST_F(ChannelStripConsoleTest, AStripEditReachesTheConsolesMemory)
{
    ChannelStrip* s = strip(0);
    console().setValueAtConsole(kInputChannelOn, 0, kPosition, 1);
    auto* on = s->findChild<COnOffButton*>(QStringLiteral("on"));
    ASSERT_TRUE(shows([&] { return on->isOn(); }));
    QTest::mouseClick(on, Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kInputChannelOn, 0, kPosition, 0));

    auto* fader = s->findChild<CFader*>(QStringLiteral("fader"));
    const QPoint grip = fader->handleRect().center();
    gestures::drag(fader, {grip, grip + QPoint(0, 60), QPoint(grip.x(), fader->height() + 20)});
    EXPECT_TRUE(consoleHolds(kInputFader, 0, kPosition, 0));
}

} // namespace
