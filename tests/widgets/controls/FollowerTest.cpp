// CHardwareWidget: following the console's selection (remote strips and, with onlyInputs,
// outputs left alone), the steps in the console's pair order, the locked view, the names, the
// surround editor bound to the followed channel, the calls from other threads, and the online
// watchdog on the memory API's clock.

#include "tests/support/ControlFixture.h"

#include "memory/api/cells/TApiClock.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CHardwareWidget.h"
#include "widgets/controls/CSurround.h"

#include <QSignalSpy>

#include <thread>

namespace {

// A window the follower looks for among its ancestors.
class SurroundEditor : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// The follower and the API both use the fixture's clock, which is destroyed before the base class
// and its API. The destructor therefore deletes the follower first and then takes the clock away
// from the API, so that neither is left with a pointer to a dead clock. Deleting a child early is
// fine in Qt, as it removes itself from its parent, and a test that made no follower deletes null.
class FollowerTest : public ControlTest
{
protected:
    FollowerTest() { f.api->setApiClock(&clock); }
    ~FollowerTest() override
    {
        delete follower;
        f.api->setApiClock(nullptr);
    }

    CHardwareWidget* makeFollower(QWidget* parent = nullptr)
    {
        follower = new CHardwareWidget(parent ? parent : &window, "hardware");
        return follower;
    }
    // Reads the first argument of each recorded signal. The watchdog and thread tests use it for
    // connectionChanged too, where 1 means online and 0 absent.
    static std::vector<int> channels(const QSignalSpy& spy)
    {
        std::vector<int> out;
        for (const QList<QVariant>& call : spy)
            out.push_back(call.at(0).toInt());
        return out;
    }
    // Settles after the selection, so that the follower has reacted by the time a test looks at
    // it.
    void select(int strip)
    {
        f.api->setSelectedChannel(strip);
        f.settle();
    }

    TManualApiClock clock;
    CHardwareWidget* follower = nullptr;
};

TEST_F(FollowerTest, FollowsTheConsoleSelectionButNotRemoteStrips)
{
    makeFollower();
    // The console selects 2 while the window is attached to 0: an unlocked follower takes its
    // channel from the selection, not from the attach.
    select(2);
    attach(0);
    EXPECT_EQ(follower->currentChannel(), 2);
    EXPECT_FALSE(follower->isVisible());
    QSignalSpy changed(follower, &CHardwareWidget::channelChanged);
    QSignalSpy romNames(follower, &CHardwareWidget::channelRomName);
    select(5);
    EXPECT_EQ(channels(changed), std::vector<int>{5});
    ASSERT_EQ(romNames.size(), 1);
    EXPECT_FALSE(romNames.at(0).at(0).toString().isEmpty());

    struct Case
    {
        const char* what;
        int strip;
    };
    const Case ignored[] = {
        {"a remote strip", 70}, {"the first remote strip", 66}, {"no channel", -1}, {"the channel shown already", 5}};
    for (const Case& c : ignored) {
        SCOPED_TRACE(c.what);
        // The signal is emitted directly, so the follower's own filter has to turn the strip away.
        // Strips from 66 up are remote, -1 is no strip, and 5 is already shown and must not be
        // announced twice.
        emit f.api->channelChanged(c.strip);
        EXPECT_EQ(changed.size(), 1);
    }
    // With only inputs, AUX 1 is not followed.
    follower->setOnlyInputs(true);
    emit f.api->channelChanged(48);
    EXPECT_EQ(changed.size(), 1);
    // 47 is the last strip followed with only inputs; its neighbour 48 was refused just above.
    emit f.api->channelChanged(47);
    EXPECT_EQ(channels(changed), (std::vector<int>{5, 47}));
}

// With pairing on, the walk from 0 takes the even strips 2 to 30, then the odd ones 1 to 31, then
// 32 and 33 in plain order. That makes 15 + 16 + 2 = 33 steps, each of which must give exactly one
// signal.
TEST_F(FollowerTest, StepsWalkThePairedInputsEvenFirst)
{
    makeFollower();
    attach(0);
    select(0);
    editorSets(kScenePairMode, int(PairParam::kPair), 0, 1);
    QSignalSpy changed(follower, &CHardwareWidget::channelChanged);
    std::vector<int> expected;
    for (int c = 2; c <= 30; c += 2)
        expected.push_back(c);
    for (int c = 1; c <= 31; c += 2)
        expected.push_back(c);
    expected.push_back(32);
    expected.push_back(33);
    for (size_t i = 0; i < expected.size(); ++i)
        follower->nextChannel();
    EXPECT_EQ(channels(changed), expected);
    EXPECT_EQ(f.api->selectedChannel(), 33) << "each step selects on the console";

    // Backwards the same order, stopping at 0.
    changed.clear();
    // Three steps more than the way back needs: once at 0, further steps must neither wrap round
    // nor signal.
    for (size_t i = 0; i < expected.size() + 3; ++i)
        follower->prevChannel();
    // The walk stands on 33, the last entry, so the way back starts one before it. The list does
    // not contain the starting strip 0, which is added at the end.
    std::vector<int> back(expected.rbegin() + 1, expected.rend());
    back.push_back(0);
    EXPECT_EQ(channels(changed), back);
    EXPECT_EQ(follower->currentChannel(), 0);

    // Unpaired, one by one; no step beyond the last followed strip.
    editorSets(kScenePairMode, int(PairParam::kPair), 0, 0);
    changed.clear();
    follower->nextChannel();
    // 65 is the last strip before the remote ones, so the next step has nowhere to go.
    select(65);
    changed.clear();
    follower->nextChannel();
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(follower->currentChannel(), 65);
}

// The lock is set before the attach, so the channel comes from attach(9) although the console has
// 3 selected. From then on the view moves by its own steps: nextChannel goes from 9 to 10 without
// selecting on the console, unlike an unlocked follower.
TEST_F(FollowerTest, ALockedViewKeepsItsOwnChannel)
{
    makeFollower();
    follower->setLocked(true);
    select(3);
    attach(9);
    EXPECT_EQ(follower->currentChannel(), 9);
    QSignalSpy changed(follower, &CHardwareWidget::channelChanged);
    select(4);
    // Calls the refresh entry directly, since a refresh could also pull in the console's
    // selection, now 4.
    follower->process(nullptr, TMemProxy::kRefresh, 0);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(follower->currentChannel(), 9);
    follower->nextChannel();
    EXPECT_EQ(channels(changed), std::vector<int>{10});
    EXPECT_EQ(follower->currentChannel(), 10);
    EXPECT_EQ(f.api->selectedChannel(), 4) << "the console's selection stays";
    // Locked, it cannot be connected to the selection again.
    follower->setConnectionState(false);
    // Switching the connection off and on must not get round the lock: the selection of 6 that
    // follows leaves the view on 10.
    follower->setConnectionState(true);
    select(6);
    EXPECT_EQ(follower->currentChannel(), 10);
}

// The flag picks the signal: false publishes the long name, true the short one. Blanks go at both
// ends, but the one inside Lead Vox stays.
TEST_F(FollowerTest, NamesArePublishedTrimmed)
{
    makeFollower();
    QSignalSpy longNames(follower, &CHardwareWidget::channelCustomName);
    QSignalSpy shortNames(follower, &CHardwareWidget::channelCustomNameShort);
    follower->handle_nameChange(false, QStringLiteral("  Lead Vox      "));
    follower->handle_nameChange(true, QStringLiteral("Vox "));
    ASSERT_EQ(longNames.size(), 1);
    ASSERT_EQ(shortNames.size(), 1);
    EXPECT_EQ(longNames.at(0).at(0).toString(), QStringLiteral("Lead Vox"));
    EXPECT_EQ(shortNames.at(0).at(0).toString(), QStringLiteral("Vox"));
}

TEST_F(FollowerTest, TheSurroundEditorIsBoundToTheFollowedChannel)
{
    auto* editor = new SurroundEditor(&window);
    // The follower is made inside the editor, not directly in the window, so that it finds the
    // editor among its ancestors.
    makeFollower(editor);
    auto* pad = new CSurround(editor, "pad");
    pad->setNamedAddress(QStringLiteral("FEkInputSurround"));
    select(1);
    f.api->attach(editor, 1);
    EXPECT_EQ(pad->channel(), 1);
    select(14);
    EXPECT_EQ(follower->currentChannel(), 14);
    // The follower has its new channel before this, but the pad is checked after the pending
    // events have run, so the rebinding may be queued.
    runEvents();
    EXPECT_EQ(pad->channel(), 14);
}

TEST_F(FollowerTest, ACallFromAnotherThreadIsCarriedOutOnTheGuiThread)
{
    makeFollower();
    attach(0);
    select(0);
    QSignalSpy changed(follower, &CHardwareWidget::channelChanged);
    QSignalSpy online(follower, &CHardwareWidget::connectionChanged);
    // The lambda captures by reference, which is sound because the thread is joined before any of
    // those locals goes away.
    std::thread midi([&] {
        follower->changeChannel(7);
        follower->setMixerOnline();
    });
    midi.join();
    // Both calls have returned, yet the GUI thread has run no events since. A signal here would
    // mean that the work was done on the calling thread.
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(online.isEmpty());
    runEvents();
    EXPECT_EQ(channels(changed), std::vector<int>{7});
    EXPECT_EQ(channels(online), std::vector<int>{1});
    EXPECT_EQ(f.api->selectedChannel(), 7);
}

TEST_F(FollowerTest, TheWatchdogReportsTheConsoleAbsentEveryTenSeconds)
{
    makeFollower();
    attach(0);
    QSignalSpy online(follower, &CHardwareWidget::connectionChanged);
    emit f.api->mixerOnline();
    EXPECT_EQ(channels(online), std::vector<int>{1});
    EXPECT_TRUE(follower->isConsoleOnline());
    // Stops one millisecond short of the period, then takes the last one, to pin the exact moment
    // of the report.
    clock.advance(CHardwareWidget::kOnlineWatchdogMs - 1);
    EXPECT_EQ(online.size(), 1);
    clock.advance(1);
    EXPECT_EQ(channels(online), (std::vector<int>{1, 0}));
    EXPECT_FALSE(follower->isConsoleOnline());
    // Without a presence message the watchdog keeps running and reports absence again after
    // another full period.
    clock.advance(CHardwareWidget::kOnlineWatchdogMs);
    EXPECT_EQ(channels(online), (std::vector<int>{1, 0, 0}));
    // A presence message in time keeps the console online.
    emit f.api->mixerOnline();
    clock.advance(CHardwareWidget::kOnlineWatchdogMs - 1);
    emit f.api->mixerOnline();
    // Almost two periods have passed since the first of these messages, but the second restarted
    // the wait, so no further 0 appears.
    clock.advance(CHardwareWidget::kOnlineWatchdogMs - 1);
    EXPECT_EQ(channels(online), (std::vector<int>{1, 0, 0, 1, 1}));
    EXPECT_TRUE(follower->isConsoleOnline());
}

} // namespace

#include "FollowerTest.moc"
