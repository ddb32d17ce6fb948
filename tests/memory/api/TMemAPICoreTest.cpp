/*
 * Drives TMemAPI through its write calls and checks what ends up in memory, at the observers and
 * at the port. A write stores the value and leaves notify and transmit flags on cells; a worker
 * scans these and passes the values on, so tests wait with settle before they judge. Batch and
 * deferral counts, a stopped worker and a shutdown hold that path back or cut it, and work posted
 * to the test's thread runs only when its events are processed. The later tests cover the API's
 * own notifiers, which follow console writes to keep the layer and the undo stacks in step.
 */
#include "ApiTestDoubles.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/EffectPlacementCheck.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class MemAPICore : public ::testing::Test
{
protected:
    ApiFixture f;
    // Bound to the object inside f, so f has to be declared first: members are initialised in the
    // order of declaration.
    TMemAPI& api = *f.api;
};

TEST_F(MemAPICore, FreshEditorIsAt48kHzAndUnmodified)
{
    EXPECT_EQ(api.getValue(kBackupCurrentFs, kCurrentFs, 0), kCurrentFs48k);
    EXPECT_FALSE(api.isModified());
    EXPECT_EQ(api.elementCount(), 416);
    EXPECT_EQ(api.channelCount(kInputFader), 48);
    EXPECT_EQ(api.parameterCount(kInputFader), 2);
}

TEST_F(MemAPICore, EffectPlacementFollowsTheCatalogueRule)
{
    // An eight-channel reverb in unit 0 takes units 1-3 over; its own unit stays free.
    constexpr uint8_t octaReverbInUnit0[4] = {44, 44, 0, 0};
    EXPECT_EQ(checkEffectTypeInImage(*api.memory(), 2, octaReverbInUnit0), kStatusUnitOccupied);
    EXPECT_EQ(checkEffectTypeInImage(*api.memory(), 0, octaReverbInUnit0), kStatusOk);
}

TEST_F(MemAPICore, UnchangedValueStoresMarksAndNotifiesNothing)
{
    const Cell fader{kInputFader, 0, 5};
    // Without an observer on the cell, a total of 0 notifications would prove nothing.
    f.registry->observe(fader);
    const int current = api.getValue(kInputFader, 0, 5);

    EXPECT_EQ(api.setValue(kInputFader, 0, 5, current, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(f.settle());

    EXPECT_FALSE(api.isModified());
    EXPECT_EQ(f.registry->total(), 0);
    EXPECT_TRUE(f.port->sent().empty());
}

TEST_F(MemAPICore, OnlyTheEditedCellIsSentItsRulePartnerIsShown)
{
    // The rule copies a write to the neighbouring channel, so the edit of channel 2 also sets
    // channel 3 to 500. The port must still see channel 2 alone.
    api.memory()->element(kInputFader)->setLinkRule(&mirrorToPartner);
    const Cell edited{kInputFader, 0, 2};
    const Cell partner{kInputFader, 0, 3};
    f.registry->observe(edited);
    f.registry->observe(partner);

    EXPECT_EQ(api.setValue(kInputFader, 0, 2, 500, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(f.settle());

    EXPECT_EQ(api.getValue(kInputFader, 0, 3), 500);
    EXPECT_TRUE(api.isModified());
    const auto sent = f.port->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].cell, edited);
    EXPECT_EQ(sent[0].value, 500);
    EXPECT_GE(f.registry->count(edited), 1);
    EXPECT_GE(f.registry->count(partner), 1);
    // Once the scan is through, no flag may be left on either cell; a leftover one would be passed
    // on again by a later scan.
    for (uint32_t flag : {TMemAPIBasic::notifyFlag(), TMemAPIBasic::transmitFlag()}) {
        EXPECT_FALSE(api.testAndClearFlags(kInputFader, 0, 2, flag, false));
        EXPECT_FALSE(api.testAndClearFlags(kInputFader, 0, 3, flag, false));
    }
}

TEST_F(MemAPICore, EveryObserverHearsOnceOfOneWrite)
{
    api.memory()->element(kInputFader)->setLinkRule(&mirrorToPartner);
    struct Case
    {
        const char* what;
        bool fromConsole;
        int value;
    };
    const Case cases[] = {
        {"an edit in the editor", false, 410},
        {"a write from the console", true, 420},
        {"another edit", false, 430},
    };
    // Both cells can be reached twice, by the write's own notification and by the worker's scan.
    // That is why the counts below must be exactly 1 and not merely at least 1.
    const Cell written{kInputFader, 0, 4};
    const Cell partner{kInputFader, 0, 5};
    f.registry->observe(written);
    f.registry->observe(partner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts start afresh for each row, and each row writes another value, since an unchanged
        // one would notify nobody.
        f.registry->reset();
        if (c.fromConsole)
            EXPECT_EQ(api.setValueFromConsole(kInputFader, 0, ~4, c.value, TMemAPIBasic::allFlagsButTransmit()), 0);
        else
            EXPECT_EQ(api.setValue(kInputFader, 0, 4, c.value, TMemAPIBasic::allCellFlags(), 1), 0);
        ASSERT_TRUE(f.settle());
        EXPECT_EQ(f.registry->count(written), 1);
        EXPECT_EQ(f.registry->count(partner), 1);
    }
    // An edit the rule refuses changes nothing, yet the editor is told once what the cell holds.
    api.memory()->element(kInputFader)->setLinkRule([](CElement* const*, ChangeRef&, uint32_t) { return false; });
    f.registry->reset();
    api.setValue(kInputFader, 0, 4, 440, TMemAPIBasic::allCellFlags(), 1);
    ASSERT_TRUE(f.settle());
    // 430 is what the last row of the table left; the refused 440 never reached the cell.
    EXPECT_EQ(api.getValue(kInputFader, 0, 4), 430);
    EXPECT_EQ(f.registry->count(written), 1);
    EXPECT_EQ(f.registry->count(partner), 0);
}

TEST_F(MemAPICore, RulePartnerGetsTheNotifyFlagOnly)
{
    api.memory()->element(kInputFader)->setLinkRule(&mirrorToPartner);
    // Held in a batch, the flags stay where the write left them until a scan takes them.
    api.raiseBatchCount();
    // With the worker stopped as well, no scan can take the flags before they are tested.
    api.stopMemAPITask();
    api.setValue(kInputFader, 0, 6, 300, TMemAPIBasic::allCellFlags(), 1);

    EXPECT_TRUE(api.testAndClearFlags(kInputFader, 0, 6, TMemAPIBasic::transmitFlag(), false));
    EXPECT_TRUE(api.testAndClearFlags(kInputFader, 0, 6, TMemAPIBasic::notifyFlag(), false));
    // The partner lacks the transmit flag, which is why a value set by a link rule is shown but
    // not sent.
    EXPECT_FALSE(api.testAndClearFlags(kInputFader, 0, 7, TMemAPIBasic::transmitFlag(), false));
    EXPECT_TRUE(api.testAndClearFlags(kInputFader, 0, 7, TMemAPIBasic::notifyFlag(), false));
    EXPECT_TRUE(api.lowerBatchCount());
}

TEST_F(MemAPICore, SelectionIsSentOnlyWhileItsOptionIsOn)
{
    struct Case
    {
        const char* what;
        int param;
        int optionKey;
    };
    const Case cases[] = {
        {"selected channel", kKeySelectSelCh, 2},
        {"selected layer", kKeySelectLayer, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Cell cell{kBackupKeySelect, c.param, 0};
        f.registry->observe(cell);
        api.sessionOptions().setValue(c.optionKey, 0);
        api.setModified(false); // an option change is an edit; the selection below is not
        // Writes 2 here and 1 further down, so that both writes are real changes; repeating a
        // value would send nothing whatever the option says.
        api.setValue(kBackupKeySelect, c.param, 0, 2, TMemAPIBasic::allCellFlags(), 1);
        ASSERT_TRUE(f.settle());
        EXPECT_EQ(api.getValue(kBackupKeySelect, c.param, 0), 2);
        EXPECT_GE(f.registry->count(cell), 1);
        EXPECT_TRUE(f.port->valuesSentFor(cell).empty());

        api.sessionOptions().setValue(c.optionKey, 1);
        // Turning the option on marked the session modified again. Without this the check after
        // the loop would see the option's edit instead of the selection's.
        api.setModified(false);
        api.setValue(kBackupKeySelect, c.param, 0, 1, TMemAPIBasic::allCellFlags(), 1);
        ASSERT_TRUE(f.settle());
        // Only the 1 is sent: the 2 written while the option was off is not caught up on later.
        EXPECT_EQ(f.port->valuesSentFor(cell), std::vector<int32_t>{1});
    }
    // Selections are not edits of the session.
    EXPECT_FALSE(api.isModified());
}

TEST_F(MemAPICore, EffectPlayAndRecordFlagsAreNeverWritten)
{
    for (int param : {kEffectPlayFlag, kEffectRecFlag}) {
        SCOPED_TRACE(param);
        const int before = api.getValue(kBackupEffect, param, 0);
        // The status is 0 although nothing is stored, so a caller cannot tell from it that the
        // write was ignored. Adding 1 makes sure the write would have been a change.
        EXPECT_EQ(api.setValue(kBackupEffect, param, 0, before + 1, TMemAPIBasic::allCellFlags(), 1), 0);
        ASSERT_TRUE(f.settle());
        EXPECT_EQ(api.getValue(kBackupEffect, param, 0), before);
    }
    EXPECT_TRUE(f.port->sent().empty());
}

TEST_F(MemAPICore, RefusedWriteAnswersTheElementStatus)
{
    EXPECT_EQ(api.setValue(kInputFader, 5, 0, 1, TMemAPIBasic::allCellFlags(), 1), -1); // no parameter 5
    // Indexes run from 0 to 415 with 416 elements, so this is the first one past the end.
    EXPECT_EQ(api.setValue(416, 0, 0, 1, TMemAPIBasic::allCellFlags(), 1), -1);
    // Writing the value the cell already holds gives -4 on the console's side, whereas setValue
    // answers 0 in the same case.
    EXPECT_EQ(api.setValueFromConsole(kInputFader, 0, ~0, api.getValue(kInputFader, 0, 0),
                                      TMemAPIBasic::allFlagsButTransmit()),
              -4);
}

TEST_F(MemAPICore, PairingIsAppliedThenSentAsThePairFunction)
{
    EXPECT_EQ(api.pairChannels(kBusPair, 2, 3, true), 0);
    ASSERT_TRUE(f.settle());
    const auto pairs = f.port->pairs();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_TRUE(pairs[0].resetBoth);
    EXPECT_EQ(pairs[0].source, NS_Sysex::kPairBaseBus + 2);
    EXPECT_EQ(pairs[0].destination, NS_Sysex::kPairBaseBus + 3);
    // Pairing writes are shown, not sent: the pair function carries them.
    EXPECT_TRUE(f.port->sent().empty());
    // A fader element has no pairs, so the call is refused even for neighbouring channels.
    EXPECT_EQ(api.pairChannels(kInputFader, 0, 1, true), -1);
}

// Two channels that are not one pair of a pair element: nothing is copied, nothing is sent (not
// even the marks an earlier edit left waiting), as the console refuses such a pair function.
TEST_F(MemAPICore, APairingOfChannelsThatAreNoPairDoesNothing)
{
    struct Case
    {
        const char* what;
        int element;
        int source;
        int destination;
    };
    // Channels count from 0 and a pair starts at an even one: 0 and 1, 2 and 3. So 0 with 2 skips
    // a channel, 1 with 2 straddles two pairs, and 47 is the last of 48 inputs.
    const Case kCases[] = {
        {"an element that is no pair element", kInputFader, 0, 1},
        {"inputs 1 and 3", kInputPair, 0, 2},
        {"inputs 2 and 3, of two pairs", kInputPair, 1, 2},
        {"input 48 and one past the last", kInputPair, 47, 48},
        {"an input with itself", kInputPair, 4, 4},
        {"matrices, which this console lacks", kMatrixPair, 0, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Lowering the deferral count at the end of a row lets its held edit go out. It has to
        // arrive before the port's log is cleared, or it would count against the next row.
        ASSERT_TRUE(f.settle());
        f.port->clear();
        // Holds the edit below back from the worker, so that a refused pairing which flushed
        // waiting marks would be noticed.
        api.raiseDeferralCount();
        // Adding the destination makes each write to channel 0 a change from the row before: 101,
        // then 102, then 101 in the last row. It also sets the source apart from a different
        // destination, so a copy would show.
        ASSERT_EQ(api.setValue(kInputFader, 0, c.source, 100 + c.destination, TMemAPIBasic::allCellFlags(), 1), 0);
        const int destination = api.getValue(kInputFader, 0, c.destination);
        EXPECT_EQ(api.pairChannels(c.element, c.source, c.destination, false), -1);
        EXPECT_EQ(api.getValue(kInputFader, 0, c.destination), destination);
        EXPECT_TRUE(f.port->pairs().empty());
        EXPECT_TRUE(f.port->sent().empty()) << "the earlier edit still waits for the worker";
        api.lowerDeferralCount();
    }
}

TEST(MemAPIAddressing, ElementIndexAndItsSplit)
{
    // Group 4 starts at index 258, so its element 8 is 258 + 8 = 266. The split reverses this: 414
    // gives element 414 - 258 = 156, while 415 has no address and is refused.
    EXPECT_EQ(TMemAPIBasic::elementIndex(4, 8), 266);
    ParamAddress address;
    EXPECT_FALSE(TMemAPIBasic::splitElementIndex(415, 0, address));
    EXPECT_FALSE(TMemAPIBasic::splitElementIndex(-1, 0, address));
    ASSERT_TRUE(TMemAPIBasic::splitElementIndex(266, 24, address));
    EXPECT_EQ(address.group, 4);
    EXPECT_EQ(address.element, 8);
    EXPECT_EQ(address.param, 24);
    ASSERT_TRUE(TMemAPIBasic::splitElementIndex(414, 0, address));
    EXPECT_EQ(address.group, 4);
    EXPECT_EQ(address.element, 156);
}

TEST_F(MemAPICore, ConsoleWritesAreShownNotSentAndUnchangedOnesNotifyNobody)
{
    const Cell fader{kInputFader, 0, 9};
    const Cell window{kHlvxWindow, 7, 0};
    f.registry->observe(fader);
    f.registry->observe(window);

    // The channel is passed complemented here: ~9 is -10, and the value is read back at channel 9.
    EXPECT_EQ(api.setValueFromConsole(kInputFader, 0, ~9, 700, TMemAPIBasic::allFlagsButTransmit()), 0);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(api.getValue(kInputFader, 0, 9), 700);
    EXPECT_GE(f.registry->count(fader), 1);
    EXPECT_TRUE(f.port->sent().empty());

    f.registry->reset();
    // The second write of 700 is refused as unchanged, and the reset just before makes sure that a
    // notification from it would be seen.
    EXPECT_EQ(api.setValueFromConsole(kInputFader, 0, ~9, 700, TMemAPIBasic::allFlagsButTransmit()), -4);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.registry->count(fader), 0);

    // The same window key pressed twice on the console acts twice.
    api.setValueFromConsole(kHlvxWindow, 7, ~0, 1, TMemAPIBasic::allFlagsButTransmit());
    // Resetting between the two presses leaves only the second one to be counted. The count is
    // read without settling, so the observer has to hear of it within the call.
    f.registry->reset();
    api.setValueFromConsole(kHlvxWindow, 7, ~0, 1, TMemAPIBasic::allFlagsButTransmit());
    EXPECT_EQ(f.registry->count(window), 1);
}

TEST_F(MemAPICore, ConsoleSideWriteWithTheTransmitFlagIsSent)
{
    // The flags passed decide about sending, not the call used: with the transmit flag a write
    // through the console's entry leaves for the port.
    api.setValueFromConsole(kInputFader, 0, 11, 250, TMemAPIBasic::allCellFlags());
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.port->valuesSentFor({kInputFader, 0, 11}), std::vector<int32_t>{250});
}

TEST_F(MemAPICore, ResetClearsFlagsLayerAndSoundMode)
{
    // The batch keeps the write's flags in place while the layer and the sound mode are set.
    api.raiseBatchCount();
    api.setValue(kInputFader, 0, 1, 100, TMemAPIBasic::allCellFlags(), 1);
    api.setInternalLayer(5);
    api.setSoundMode(kSoundSurround);
    api.lowerBatchCount();

    api.resetMemory();
    EXPECT_EQ(api.internalLayer(), 0);
    EXPECT_FALSE(api.sessionOptions().has(kOptionSoundMode));
    // Goes through the elements one by one, since a flag left behind anywhere would let a later
    // scan pass on a value from before the reset.
    for (int element = 0; element < api.elementCount(); ++element)
        ASSERT_FALSE(api.elementHasFlags(element, TMemAPIBasic::notifyFlag())
                     || api.elementHasFlags(element, TMemAPIBasic::transmitFlag()))
            << element;
    EXPECT_EQ(api.getValue(kInputFader, 0, 1), 0);
    ASSERT_TRUE(f.settle());
    // The reset must leave a worker behind, or later writes would have nobody to scan them.
    EXPECT_NE(api.changeDispatcher(), nullptr);

    api.queueExternStoreItem(kLibraryChannel, 3);
    ASSERT_FALSE(api.externStoreQueue().empty());
    api.resetMemory();
    EXPECT_TRUE(api.externStoreQueue().empty());
}

TEST_F(MemAPICore, AWriteBeforeTheWorkerExistsIsScannedWhenItsCreationRuns)
{
    const Cell fader{kInputFader, 0, 13};
    f.registry->observe(fader);
    api.stopMemAPITask();
    api.setValue(kInputFader, 0, 13, 321, TMemAPIBasic::allCellFlags(), 1);
    // The write only posts the worker's creation; until this thread processes events there is no
    // dispatcher and nothing is sent.
    EXPECT_EQ(api.changeDispatcher(), nullptr);
    EXPECT_TRUE(f.port->sent().empty());
    EXPECT_EQ(f.registry->count(fader), 0);

    QCoreApplication::processEvents(); // the posted creation scans the written element
    ASSERT_NE(api.changeDispatcher(), nullptr);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.port->valuesSentFor(fader), std::vector<int32_t>{321});
    // Notified by the scan only: the write's own notification of its cell was skipped.
    EXPECT_EQ(f.registry->count(fader), 1);
}

TEST_F(MemAPICore, NothingIsDispatchedAfterShutdown)
{
    f.registry->observeAll();
    api.shutdown();
    api.setValue(kInputFader, 0, 4, 400, TMemAPIBasic::allCellFlags(), 1);
    // Runs whatever the write may have posted, so that a worker created late would be caught by
    // the checks below.
    QCoreApplication::processEvents();
    EXPECT_EQ(api.changeDispatcher(), nullptr);
    EXPECT_EQ(api.midiPort(), nullptr);
    EXPECT_EQ(f.registry->total(), 0);
    // Memory still takes the value after a shutdown; only the passing on has ended.
    EXPECT_EQ(api.getValue(kInputFader, 0, 4), 400);
}

TEST_F(MemAPICore, DeferredDispatchRunsOnTheGuiThreadAndNotifiesNobody)
{
    const Cell fader{kInputFader, 0, 12};
    f.registry->observe(fader);
    api.raiseDeferralCount();
    api.stopMemAPITask();
    api.setValue(kInputFader, 0, 12, 42, TMemAPIBasic::allCellFlags(), 1);
    EXPECT_TRUE(f.port->sent().empty());
    QCoreApplication::processEvents(); // the posted dispatch starts the worker and scans
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.port->valuesSentFor(fader), std::vector<int32_t>{42});
    // Unlike the write before the worker's creation, which notifies once, a deferred one is sent
    // without its observer hearing of it.
    EXPECT_EQ(f.registry->count(fader), 0);
    EXPECT_TRUE(api.lowerDeferralCount());
}

// ---- the API's own notifiers

QBuffer* undoStep()
{
    // No test deletes this buffer: it is handed over with the push, so each push needs a new one.
    auto* buffer = new QBuffer;
    buffer->setData(QByteArray(12, '\x01'));
    return buffer;
}

class InternalNotifiers : public ::testing::Test
{
protected:
    ApiFixture f{false};
    TMemAPI& api = *f.api;

    // Writes channel 0 as the console would. Settling comes first, because the worker must have
    // posted its refreshes before this thread can run them. A failed ASSERT leaves only this
    // helper, not the calling test.
    void fromConsole(int element, int param, int value)
    {
        api.setValueFromConsole(element, param, ~0, value, TMemAPIBasic::allFlagsButTransmit());
        ASSERT_TRUE(f.settle());
        QCoreApplication::processEvents(); // refreshes the worker posted
    }
};

TEST_F(InternalNotifiers, InternalLayerFollowsTheConsolesLayerAcrossAReset)
{
    fromConsole(kBackupKeySelect, kKeySelectLayer, 2);
    EXPECT_EQ(api.internalLayer(), 2);
    api.resetMemory();
    EXPECT_EQ(api.internalLayer(), 0);
    // The reset puts the layer back to 0 but must not cut the notifier off: the next console write
    // still has to be followed.
    fromConsole(kBackupKeySelect, kKeySelectLayer, 3);
    EXPECT_EQ(api.internalLayer(), 3);
    EXPECT_EQ(api.keySelectLayerNotifier(), api.keySelectLayerNotifier());
}

TEST_F(InternalNotifiers, SamplingFrequencyAndSceneModeChangesEmptyTheUndoStacks)
{
    struct Case
    {
        const char* element;
        const char* param;
        bool empties;
    };
    const Case cases[] = {
        {"kBackupCurrentFs", "kCurrentFs", true},   {"kSceneSurroundMode", "kSurroundMode", true},
        {"kScenePairMode", "kPairMode", true},      {"kScenePanMode", "kPanModeAUX0102", true},
        {"kScenePanMode", "kPanModeAUX1112", true}, {"kScenePanMode", "kPanModeChannel", true},
        {"kSceneDelayMode", "kDelayMode", true},    {"kInputFader", "kFader", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        ParamAddress address;
        ASSERT_TRUE(resolveParamName(address, c.element, c.param));
        const int element = elementIndexOf(address);
        // A fresh step per row, because most rows empty the stack and an empty one could not show
        // whether the write did it.
        api.pushUndoBuffer(undoStep(), true, true, false);
        // Picks a value that differs from the current one: 0 becomes 1, anything else becomes 0.
        // An unchanged value would be refused and reach no notifier.
        const int value = api.getValue(element, address.param, 0) == 0 ? 1 : 0;
        fromConsole(element, address.param, value);
        ASSERT_EQ(api.getValue(element, address.param, 0), value);
        EXPECT_EQ(api.undoStack().empty(), c.empties);
        // The fader row leaves its step on the stack; this clears up whatever the write did not.
        api.killUndo();
    }
}

TEST_F(InternalNotifiers, ShutdownEmptiesTheUndoStacksAndCreatesNoMoreNotifiers)
{
    // Shows that creation works beforehand, so the null after the shutdown is the shutdown's
    // doing.
    EXPECT_NE(api.createInternalNotifiers(), nullptr);
    api.pushUndoBuffer(undoStep(), true, true, false);
    api.shutdown();
    EXPECT_TRUE(api.undoStack().empty());
    EXPECT_EQ(api.keySelectLayerNotifier(), nullptr);
    EXPECT_EQ(api.createInternalNotifiers(), nullptr);
}

TEST_F(InternalNotifiers, RepaintWithoutAWidgetRefreshesEveryBoundObjectFromMemory)
{
    QWidget workspace;
    CSimpleNotifier* notifier = createNotifier(&api, &workspace, QStringLiteral("00kInputFader/kFader"), 0, nullptr);
    QSignalSpy shown(notifier, &CSimpleNotifier::valueChanged);
    // The element is written directly, past the API's own write calls, so the lock is taken here
    // by hand while a worker may be reading.
    api.lock();
    api.memory()->element(kInputFader)->storeRaw(0, 0, 777, false); // stored, nobody told
    api.unlock();

    api.repaintAll(nullptr);
    // Without a widget argument the repaint falls back on the workspace, and as none is set yet
    // the bound object keeps quiet.
    EXPECT_EQ(shown.count(), 0); // no workspace yet
    api.setWorkspace(&workspace);
    api.repaintAll(nullptr);
    ASSERT_EQ(shown.count(), 1);
    // The refresh reads memory anew: 777 was stored without a notification, so the repaint is the
    // only way it can have got here.
    EXPECT_EQ(shown.at(0).at(0).toInt(), 777);
}

} // namespace
