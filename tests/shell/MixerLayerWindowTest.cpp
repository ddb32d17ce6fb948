/*
 * Tests the mixer layer window, a row of sixteen channel strips that shows one layer of channels
 * at a time. The fixture opens a window on the API, sets the layer cell as the console would and
 * reads it back. Tests then compare the window's layer, the channel each strip shows, the saved
 * state and the window's size. The layer is known at once, but strips take their channels in the
 * event loop, so checks on channels wait with runUntil.
 */
#include "ShellApiFixture.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/model/ElementIndex.h"
#include "shell/MainMixerLayerWindow.h"
#include "tests/support/Gallery.h"
#include "windows/channel/ChannelStrip.h"

#include <QScrollBar>
#include <QSignalSpy>

namespace {

class MixerLayerWindowTest : public ShellApiFixture
{
protected:
    // A primary (following) window or an additional view, built as the opener builds it.
    std::unique_ptr<MainMixerLayerWindow> open(bool slave = false)
    {
        auto window = std::make_unique<MainMixerLayerWindow>(nullptr, "KR7310;23");
        // The kind of window is set before postInitialize hands over the API, so the window
        // already knows whether to follow the console's layer when it first reads it.
        window->setSlaveWindow(slave);
        window->postInitialize(*api);
        return window;
    }
    void consoleLayer(int layer)
    {
        api->setValueFromConsole(kBackupKeySelect, kKeySelectLayer, 0, layer, TMemAPIBasic::allFlagsButTransmit());
    }
    int storedLayer() { return api->getValue(kBackupKeySelect, kKeySelectLayer, 0); }
};

TEST_F(MixerLayerWindowTest, BuildsSixteenStripsOnceInCreationOrder)
{
    auto window = open();
    // The second call must add nothing: there are still sixteen strips afterwards, not thirty-two.
    window->postInitialize(*api);
    ChannelGroup* group = window->channelGroup();
    ASSERT_NE(group, nullptr);
    const QList<ChannelStrip*> strips = group->strips();
    ASSERT_EQ(strips.size(), 16);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strips[i]->objectName(), QStringLiteral("ChannelStrip%1").arg(i));
        EXPECT_EQ(strips[i]->stripType(), MainMixerLayerWindow::kStripType);
        EXPECT_EQ(strips[i]->position(), i);
    }
    EXPECT_EQ(group->firstStrip(), strips.first());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Layer"));
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("Main Group")), nullptr);
}

TEST_F(MixerLayerWindowTest, APrimaryWindowFollowsTheConsolesLayerBothWays)
{
    consoleLayer(2);
    auto window = open();
    // The layer was set before the window existed, so it is read while the window is built and no
    // event has to run.
    EXPECT_EQ(window->layer(), 2);
    // The strips bind once the event loop runs.
    EXPECT_TRUE(runUntil([&] { return window->channelGroup()->strips()[5]->currentChannel() == 37; }));

    consoleLayer(3);
    ASSERT_TRUE(runUntil([&] { return window->layer() == 3; }));
    // Layer 3: AUX 1-8, then buses 1-8.
    EXPECT_TRUE(runUntil([&] { return window->channelGroup()->strips()[8]->currentChannel() == 56; }));
    EXPECT_EQ(window->channelGroup()->strips()[0]->currentChannel(), 48);

    QSignalSpy changes(window.get(), &MainMixerLayerWindow::layerChanged);
    // Setting the layer already shown emits nothing; a real change emits once and also writes the
    // console's cell.
    window->setLayer(3);
    EXPECT_EQ(changes.count(), 0);
    window->setLayer(1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(storedLayer(), 1);
    // A window that follows the console keeps no layer of its own; the property is found on an
    // additional view.
    EXPECT_FALSE(window->property("layerId").isValid());
}

TEST_F(MixerLayerWindowTest, AnAdditionalViewKeepsItsLayer)
{
    consoleLayer(0);
    auto view = open(true);
    view->setLayer(4);
    EXPECT_EQ(view->property("layerId"), QVariant(4));
    consoleLayer(1);
    auto primary = open();
    // The primary window reaching layer 1 proves that the console's change took effect, so the
    // view's 4 is not just a change yet to arrive.
    ASSERT_TRUE(runUntil([&] { return primary->layer() == 1; }));
    EXPECT_EQ(view->layer(), 4);
    // Layer 4 starts at 66 and not at 4 * 16 = 64, so the rule of sixteen channels to a layer does
    // not hold for it.
    EXPECT_TRUE(runUntil([&] { return view->channelGroup()->strips()[0]->currentChannel() == 66; }));
}

TEST_F(MixerLayerWindowTest, PrivateDataCarriesTheLayerAndTheSectionMask)
{
    consoleLayer(3);
    auto window = open();
    window->channelGroup()->firstStrip()->setState(0x105);
    QVariant saved;
    window->getPrivateData(saved);
    // The layer sits above bit 24 and the section mask in the 24 bits below, here 0x03000105. Only
    // the first strip was given this mask, yet it is the one saved.
    EXPECT_EQ(saved.toUInt(), (3u << 24) | 0x105u);

    QSignalSpy changes(window.get(), &MainMixerLayerWindow::layerChanged);
    // Restoring goes further than saving: the mask is given to all the strips, and the layer
    // changes with a single signal.
    window->setPrivateData(QVariant::fromValue<uint>((2u << 24) | 0xFFFFFFu));
    for (ChannelStrip* strip : window->channelGroup()->strips())
        EXPECT_EQ(strip->getState(), 0xFFFFFFu);
    EXPECT_EQ(window->layer(), 2);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(MixerLayerWindowTest, TheSoundModeSwitchesThePannersOnlyOnAChange)
{
    auto window = open();
    ChannelGroup* group = window->channelGroup();
    EXPECT_FALSE(group->firstStrip()->isSurroundShown());
    // Set on the API and not on the window, so this also shows that the window hears of the change
    // by itself.
    api->setSoundMode(kSoundSurround);
    for (ChannelStrip* strip : group->strips())
        EXPECT_TRUE(strip->isSurroundShown());
    // Already shown: a second announcement leaves a strip that was switched back alone.
    group->strips()[3]->setSurroundShown(false);
    window->setSoundMode(kSoundSurround);
    EXPECT_FALSE(group->strips()[3]->isSurroundShown());
    api->setSoundMode(kSoundStereo);
}

TEST_F(MixerLayerWindowTest, RendersItsLayerIntoTheGallery)
{
    consoleLayer(0);
    auto window = open();
    ChannelGroup* group = window->channelGroup();
    ASSERT_TRUE(runUntil([&] { return group->strips().last()->currentChannel() == 15; }));
    // The strips size the row to their stacked rows, and the window to the row.
    EXPECT_EQ(group->size(), QSize(16 * 37, 620));
    EXPECT_EQ(window->maximumSize(), QSize(16 * 37 + 4, 624));
    // Cut below, the window may take the room of its scroll bar beside the strips; whole, it is
    // no wider than they are, even when asked, so no blank band shows beside them.
    const int bar = window->verticalScrollBar()->sizeHint().width();
    const int tall = window->sizeHint().height();
    window->show();
    // Each row gives the size asked for, the greatest width allowed after it and the size that
    // results. A whole window asked for 16 * 37 + 60 = 652 across is brought back to 596.
    const struct
    {
        const char* what;
        QSize asked;
        int mostAcross;
        QSize given;
    } kSizes[] = {
        {"cut below", {16 * 37 + 4, 300}, 16 * 37 + 4 + bar, {16 * 37 + 4, 300}},
        {"cut below, widened", {16 * 37 + 4 + bar, 300}, 16 * 37 + 4 + bar, {16 * 37 + 4 + bar, 300}},
        {"whole again", {16 * 37 + 4 + bar, 624}, 16 * 37 + 4, {16 * 37 + 4, 624}},
        {"whole, asked wider", {16 * 37 + 60, 624}, 16 * 37 + 4, {16 * 37 + 4, 624}},
        {"cut below again", {16 * 37 + 4, 300}, 16 * 37 + 4 + bar, {16 * 37 + 4, 300}},
        {"as tall as it would like", {16 * 37 + 4 + bar, tall}, 16 * 37 + 4, {16 * 37 + 4, tall}},
    };
    // The rows share one window and build on each other: "whole again" begins at the width left by
    // the widened row and must lose the scroll bar's room. The final size may come only after some
    // events, hence the wait.
    for (const auto& c : kSizes) {
        SCOPED_TRACE(c.what);
        window->resize(c.asked);
        EXPECT_TRUE(runUntil([&] { return window->size() == c.given; }))
            << window->width() << " x " << window->height();
        EXPECT_EQ(window->maximumWidth(), c.mostAcross);
    }
    window->hide();
    CGallerySheet sheet(QStringLiteral("shell/MainMixerLayerWindow"), 1);
    sheet.add(QStringLiteral("layer 1-16"), window.get());
    // EQ, Delay and both AUX rows collapsed; the AUX text goes with the AUX rows.
    window->setPrivateData(QVariant::fromValue<uint>((3u << 24) | 0x3C0u));
    // The last strip of layer 3 shows channel 48 + 15 = 63; waiting for it keeps the old layer out
    // of the picture.
    ASSERT_TRUE(runUntil([&] { return group->strips().last()->currentChannel() == 63; }));
    // The collapsed sections and the AUX text take 131 off the full height of 620, which leaves
    // 489.
    EXPECT_EQ(group->height(), 620 - 36 - 21 - 32 - 32 - 10);
    sheet.add(QStringLiteral("master layer, EQ, Delay and AUX collapsed"), window.get());
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
