#include "memory/model/ChannelParams.h"
#include "memory/store/StoreStatus.h"
#include "tests/memory/store/SceneMemoryFixture.h"

#include <cstring>
#include <ostream>

namespace {

using SceneRecall = SceneMemoryTest;

struct Bookkeeping
{
    int32_t now, last, edited, undoKind, undoNum;
    bool operator==(const Bookkeeping&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Bookkeeping& b)
{
    return out << "Now " << b.now << " Last " << b.last << " EditFlag " << b.edited << " UndoKind " << b.undoKind
               << " UndoNum " << b.undoNum;
}

class SceneSequence : public SceneMemoryTest
{
protected:
    Bookkeeping bookkeeping() const
    {
        return {backup(BackupMemoryParam::kNow), backup(BackupMemoryParam::kLast), backup(BackupMemoryParam::kEditFlag),
                backup(BackupMemoryParam::kUndoKind), backup(BackupMemoryParam::kUndoNum)};
    }
};

TEST_F(SceneSequence, StoreEditRecallUndoUndoKeepsTheBookkeepingOfEachStep)
{
    setFader(0, 100);
    ASSERT_EQ(store(5), kStatusOk);
    EXPECT_EQ(bookkeeping(), (Bookkeeping{5, 5, 0, kUndoStore, 5}));

    setFader(0, 200); // an edit of scene 5
    EXPECT_EQ(bookkeeping(), (Bookkeeping{5, 5, 1, kUndoStore, 5}));

    ASSERT_EQ(recall(5), kStatusOk);
    EXPECT_EQ(fader(0), 100);
    EXPECT_EQ(bookkeeping(), (Bookkeeping{5, 5, 0, kUndoRecall, 5}));
    EXPECT_EQ(title(0), title(5));

    ASSERT_EQ(undo(), kStatusOk); // back to the edit
    EXPECT_EQ(fader(0), 200);
    // The undone recall was of scene 5, and the state it returned to differs from scene 5.
    EXPECT_EQ(bookkeeping(), (Bookkeeping{0, 0, 1, kUndoRecallUndo, 0}));

    ASSERT_EQ(undo(), kStatusOk); // and the undo undone
    EXPECT_EQ(fader(0), 100);
    EXPECT_EQ(bookkeeping(), (Bookkeeping{0, 0, 0, kUndoRecallUndo, 0}));
}

TEST_F(SceneSequence, StoringOverAStoredSceneKeepsTheOldOneForTheUndo)
{
    setLiveTitle("First take      ");
    setFader(1, 300);
    ASSERT_EQ(store(7), kStatusOk);
    EXPECT_FALSE(scenes().hasData(0));
    setLiveTitle("Second take     ");
    setFader(1, 400);
    ASSERT_EQ(store(7), kStatusOk);
    EXPECT_EQ(title(0), "First take      ");
    EXPECT_EQ(slotFader(7, 1), 400);
    ASSERT_EQ(undo(), kStatusOk);
    EXPECT_EQ(fader(1), 300);
    EXPECT_EQ(liveTitle(), "First take      ");
    // The slot keeps the second take; the undo slot now holds the state before the undo.
    EXPECT_EQ(title(7), "Second take     ");
    EXPECT_EQ(title(0), "Second take     ");
}

TEST_F(SceneRecall, RecallsOfNothingChangeNothing)
{
    setFader(2, 321);
    const Bytes before = live();
    EXPECT_EQ(recall(9), kStatusNoData);
    EXPECT_EQ(recall(101), kStatusBadIndex);
    EXPECT_EQ(undo(), kStatusNotInitialised);
    EXPECT_EQ(live(), before);
    EXPECT_FALSE(scenes().hasData(0));
    EXPECT_EQ(scenes().recallVia(0, 0, 0, memory.secondImageStart()), kStatusBadIndex);
}

TEST_F(SceneRecall, ASceneThatCannotBeReadChangesNothingLinksIncluded)
{
    setFader(3, 111);
    ASSERT_EQ(store(4), kStatusOk);
    ASSERT_EQ(scenes().setInPatchLink(4, 5, kFlagsAll), kStatusOk);
    // The file is damaged after it was stored: the checksum holds, the stream does not.
    Bytes stored = item(4);
    stored[26] ^= 0xFF;
    stored[27] ^= 0xFF;
    fixChecksum(stored.data(), uint32_t(stored.size()));
    ASSERT_EQ(scenes().writeFile(scenes().itemFile(4), uint32_t(stored.size()), stored.data()), kStatusOk);
    setFader(3, 222);
    scenes().setCurrentInLink(9);
    ASSERT_EQ(store(6), kStatusOk);
    const Bytes liveBefore = live();
    const Bytes undoBefore = item(0);
    const int32_t last = backup(BackupMemoryParam::kLast);
    const int32_t now = backup(BackupMemoryParam::kNow);
    EXPECT_EQ(recall(4), kStatusNoData);
    EXPECT_EQ(live(), liveBefore);
    EXPECT_EQ(item(0), undoBefore);
    EXPECT_EQ(scenes().currentInLink(), 9);
    EXPECT_EQ(backup(BackupMemoryParam::kLast), last);
    EXPECT_EQ(backup(BackupMemoryParam::kNow), now);
}

// Recall safe in whole-channel mode for input `channel`. The per-scene switches are scene
// parameters: the scene that is recalled brings its own.
void makeInputSafe(CMixerMemory& memory, uint32_t channel)
{
    memory.element(kSceneRecallSafeEnable)->setValue(0, 0, 1, kFlagsAll); // kRecallSafeEnable
    memory.element(kSceneRecallSafeEnable)->setValue(0, 1, 1, kFlagsAll); // kRecallSafeMode: whole channel
    memory.element(kSceneRecallSafeIn)->setValue(channel, 0, 1, kFlagsAll);
}

TEST_F(SceneRecall, SceneZeroBringsEveryInputFaderToZeroDecibelsWithPreferenceFifteenUnlessSafe)
{
    setPreference(PreferenceChannel::kInitialFaders, 1);
    ASSERT_EQ(recall(1), kStatusOk);
    for (uint32_t c : {0u, 1u, 5u, 47u})
        EXPECT_EQ(fader(c), kInitialFaderLevel) << c;
    // Global recall safe (preference 43) is no scene parameter: it holds across scene 00.
    setFader(0, 5);
    setFader(5, 6);
    setPreference(43, 1);
    el(kGlobalRecallSafeEnable)->setValue(0, 0, 1, kFlagsAll);
    el(kGlobalRecallSafeEnable)->setValue(0, 1, 1, kFlagsAll);
    el(kGlobalRecallSafeIn)->setValue(5, 0, 1, kFlagsAll);
    ASSERT_EQ(recall(1), kStatusOk);
    for (uint32_t c : {0u, 1u, 47u})
        EXPECT_EQ(fader(c), kInitialFaderLevel) << c;
    EXPECT_EQ(fader(5), 6);
}

TEST_F(SceneRecall, ARecallSafeInputChannelKeepsItsCells)
{
    makeInputSafe(memory, 5);
    setFader(5, 700);
    setFader(6, 700);
    ASSERT_EQ(store(3), kStatusOk);
    setFader(5, 50);
    setFader(6, 50);
    ASSERT_EQ(recall(3), kStatusOk);
    EXPECT_EQ(fader(5), 50);
    EXPECT_EQ(fader(6), 700);
    // The filter is the recall's only: a later write of the same cell from an image passes.
    EXPECT_EQ(scenes().recallFilter(), nullptr);
}

TEST_F(SceneRecall, AnEditAfterARecallMarksTheSceneEditedButTheRecallsOwnChangesDoNot)
{
    // Solo release on: the recall switches solo off where faders are up, without an edit.
    el(kSetupSolo)->setValue(0, SoloParam::kSoloSolo, 1, kFlagsAll);
    el(kSetupSolo)->setValue(0, SoloParam::kSoloFaderRelease, 1, kFlagsAll);
    setFader(8, 500);
    setFader(9, 0);
    ASSERT_EQ(store(2), kStatusOk);
    // Solos the rules would refuse now, as a console that had them before its release switch.
    el(kSetupSoloChOn)->storeRaw(8, SoloOnParam::kOn, 1, false);
    el(kSetupSoloChOn)->storeRaw(9, SoloOnParam::kOn, 1, false);
    ASSERT_EQ(recall(2), kStatusOk);
    EXPECT_EQ(el(kSetupSoloChOn)->getValue(8, SoloOnParam::kOn), 0);
    EXPECT_EQ(el(kSetupSoloChOn)->getValue(9, SoloOnParam::kOn), 1); // its fader is down
    EXPECT_EQ(backup(BackupMemoryParam::kEditFlag), 0);
    setFader(8, 501);
    EXPECT_EQ(backup(BackupMemoryParam::kEditFlag), 1);
}

TEST_F(SceneRecall, PanLinkedAuxPairsTakeTheChannelPansOfTheRecalledScene)
{
    el(kScenePanLink)->setValue(0, 2, 1, kFlagsAll);
    el(kInputChannelPan)->setValue(4, 0, 3, kFlagsAll);
    ASSERT_EQ(store(2), kStatusOk);
    el(kInputAUXPan)->setValue(4, 2, 20, kFlagsAll);
    ASSERT_EQ(recall(2), kStatusOk);
    EXPECT_EQ(el(kInputAUXPan)->getValue(4, 2), el(kInputChannelPan)->getValue(4, 0));
}

TEST_F(SceneRecall, TheSurroundModesOwnRuleRunsOnlyWhenARecallChangesTheMode)
{
    CElement* mode = el(kSceneSurroundMode);
    CElement* monitor = el(kSetupSurrMonitor);
    CElement* monitorBus = el(kSetupSurrMoniBus);
    ASSERT_EQ(mode->setValue(0, 0, SurroundMode::k51, kFlagsAll), kStatusOk);
    const int32_t matrix51 = monitor->getValue(0, SurrMonitorParam::kMonitorMatrix);
    ASSERT_EQ(store(2), kStatusOk);
    ASSERT_EQ(mode->setValue(0, 0, SurroundMode::kStereo, kFlagsAll), kStatusOk);
    ASSERT_NE(monitor->getValue(0, SurrMonitorParam::kMonitorMatrix), matrix51);
    monitorBus->storeRaw(1, MonitorBusParam::kMonitorBusOn, 0, false);

    ASSERT_EQ(recall(2), kStatusOk);
    EXPECT_EQ(mode->getValue(0, 0), SurroundMode::k51);
    EXPECT_EQ(monitor->getValue(0, SurrMonitorParam::kMonitorMatrix), matrix51);
    EXPECT_EQ(monitorBus->getValue(1, MonitorBusParam::kMonitorBusOn), 1);
    EXPECT_EQ(backup(BackupMemoryParam::kEditFlag), 0);

    // The same mode again: the monitor is left as the user set it.
    monitorBus->storeRaw(1, MonitorBusParam::kMonitorBusOn, 0, false);
    ASSERT_EQ(recall(2), kStatusOk);
    EXPECT_EQ(monitorBus->getValue(1, MonitorBusParam::kMonitorBusOn), 0);
}

TEST_F(SceneRecall, ARecallReleasesThePanLinkKeyAndTheRemoteFaderMasters)
{
    // Scene 2: channel pans ganged, the fader-group masters of both sides enabled.
    ASSERT_EQ(el(kScenePanMode)->setValue(0, PanModeParam::kPanModeChannel, PanModeParam::kGang, kFlagsAll), kStatusOk);
    el(kSceneInputGroup)->storeRaw(0, SceneInGroupParam::kFaderGrpMasterEnable, 1, false);
    el(kSceneOutputGroup)->storeRaw(0, SceneOutGroupParam::kFaderGrpMasterEnable, 1, false);
    ASSERT_EQ(store(2), kStatusOk);
    // The pan-link key held down, and the remotes driving the fader-group masters.
    el(kBackupKeySelect)->storeRaw(0, KeySelectParam::kKeySelectPanLink, 1, false);
    el(kSetupRemoteFunc)->storeRaw(0, 0, 7, false);

    ASSERT_EQ(recall(2), kStatusOk);
    EXPECT_EQ(el(kBackupKeySelect)->getValue(0, KeySelectParam::kKeySelectPanLink), 0);
    EXPECT_EQ(el(kSceneInputGroup)->getValue(0, SceneInGroupParam::kFaderGrpMasterEnable), 0);
    EXPECT_EQ(el(kSceneOutputGroup)->getValue(0, SceneOutGroupParam::kFaderGrpMasterEnable), 0);
    EXPECT_EQ(backup(BackupMemoryParam::kEditFlag), 0);

    // Independent pans and another remote function leave both alone.
    ASSERT_EQ(el(kScenePanMode)->setValue(0, PanModeParam::kPanModeChannel, PanModeParam::kIndependent, kFlagsAll),
              kStatusOk);
    el(kSceneInputGroup)->storeRaw(0, SceneInGroupParam::kFaderGrpMasterEnable, 1, false);
    ASSERT_EQ(store(3), kStatusOk);
    el(kBackupKeySelect)->storeRaw(0, KeySelectParam::kKeySelectPanLink, 1, false);
    el(kSetupRemoteFunc)->storeRaw(0, 0, 6, false);
    ASSERT_EQ(recall(3), kStatusOk);
    EXPECT_EQ(el(kBackupKeySelect)->getValue(0, KeySelectParam::kKeySelectPanLink), 1);
    EXPECT_EQ(el(kSceneInputGroup)->getValue(0, SceneInGroupParam::kFaderGrpMasterEnable), 1);
}

TEST_F(SceneRecall, ARecallTakesTheRecalledScenesPatchLinksAsTheCurrentOnes)
{
    ASSERT_EQ(store(2), kStatusOk);
    ASSERT_EQ(scenes().setInPatchLink(2, 12, kFlagsAll), kStatusOk);
    ASSERT_EQ(scenes().setOutPatchLink(2, 3, kFlagsAll), kStatusOk);
    ASSERT_EQ(recall(2), kStatusOk);
    EXPECT_EQ(scenes().currentInLink(), 12);
    EXPECT_EQ(scenes().currentOutLink(), 3);
    ASSERT_EQ(store(3), kStatusOk); // the current links go into the next stored scene
    uint8_t in = 0;
    scenes().inPatchLink(3, in);
    EXPECT_EQ(in, 12);
}

TEST_F(SceneRecall, AStoreWithoutRoomKeepsTheSlotAndTheUndoSlot)
{
    setLiveTitle("Kept scene      ");
    ASSERT_EQ(store(2), kStatusOk);
    setLiveTitle("Undo content    ");
    ASSERT_EQ(store(3), kStatusOk);
    ASSERT_EQ(store(3), kStatusOk); // the undo slot holds "Undo content"
    // Fill the store with blocks nobody will free, then try to store over scene 2.
    CMemFile& blocks = const_cast<CMemFile&>(scenes().store());
    const std::vector<uint8_t> filler(scenes().freeBytes() - 512, 0x55);
    blocks.open(150, kMemFileWrite);
    uint32_t length = uint32_t(filler.size());
    ASSERT_EQ(blocks.write(150, length, filler.data()), kStatusOk);
    blocks.close(150);
    setLiveTitle("Does not fit    ");
    const Bytes scene2 = item(2);
    const Bytes undo = item(0);
    const ModelStatus status = store(2);
    EXPECT_TRUE(status == kStatusOutOfMemory || status == kMemFileNoSpace) << status;
    EXPECT_EQ(item(2), scene2);
    EXPECT_EQ(item(0), undo);
    EXPECT_EQ(title(2), "Kept scene      ");
}

// A scene memory whose copy into the second copies fails, to show what a store leaves then.
class FailingSecondCopy : public CSceneMemory
{
public:
    using CSceneMemory::CSceneMemory;
    bool failCopies = false;
    ModelStatus copyFile(uint32_t from, uint32_t to) override
    {
        return failCopies && to > kSceneSecondCopyOffset ? kMemFileNoSpace : CSceneMemory::copyFile(from, to);
    }
};

class FailingSecondCopyServices : public CStoreServices
{
public:
    std::unique_ptr<IMemorySceneMemory> createSceneMemory(CMixerMemory& owner, uint8_t* image) override
    {
        auto scenes = std::make_unique<FailingSecondCopy>(owner);
        scenes->setCurrentImage(image);
        return scenes;
    }
};

TEST(SceneStoreFailure, AFailedSecondCopyLeavesTheSlotAndTheUndoSlotAsTheyWere)
{
    FailingSecondCopyServices services;
    CMixerMemory memory{allowEveryPlacement()};
    memory.setServices(&services);
    memory.init();
    memory.resetAll();
    auto& scenes = *static_cast<FailingSecondCopy*>(memory.sceneMemory());
    const auto itemOf = [&](uint32_t item) {
        const uint8_t* data = nullptr;
        uint32_t length = 0;
        scenes.getItem(item, data, length);
        return std::vector<uint8_t>(data, data + length);
    };
    memory.element(kSetupPreference)->setValue(PreferenceChannel::kSecondSceneBank, 0, 1, kFlagsAll);
    memory.element(kInputFader)->setValue(0, 0, 10, kFlagsAll);
    ASSERT_EQ(scenes.store(0, 0, 2, kFlagsAll), kStatusOk);
    memory.element(kInputFader)->setValue(0, 0, 20, kFlagsAll);
    ASSERT_EQ(scenes.store(0, 0, 3, kFlagsAll), kStatusOk);
    ASSERT_EQ(scenes.store(0, 0, 3, kFlagsAll), kStatusOk); // the undo slot holds a scene
    const auto slotBefore = itemOf(2);
    const auto undoBefore = itemOf(0);
    const int32_t undoNumber = memory.element(kBackupMemoryScene)->getValue(0, BackupMemoryParam::kUndoNum);

    scenes.failCopies = true;
    memory.element(kInputFader)->setValue(0, 0, 30, kFlagsAll);
    EXPECT_EQ(scenes.store(0, 0, 2, kFlagsAll), kMemFileNoSpace);
    EXPECT_EQ(itemOf(2), slotBefore);
    EXPECT_EQ(itemOf(0), undoBefore);
    EXPECT_EQ(memory.element(kBackupMemoryScene)->getValue(0, BackupMemoryParam::kUndoNum), undoNumber);
    // Into an empty slot: the slot stays empty.
    EXPECT_EQ(scenes.store(0, 0, 9, kFlagsAll), kMemFileNoSpace);
    EXPECT_FALSE(scenes.hasData(9));
}

TEST_F(SceneRecall, ClearPutsTheClearedSceneIntoTheUndoSlot)
{
    setLiveTitle("To be cleared   ");
    ASSERT_EQ(store(8), kStatusOk);
    ASSERT_EQ(scenes().clear(8, kFlagsAll), kStatusOk);
    EXPECT_FALSE(scenes().hasData(8));
    EXPECT_EQ(title(0), "To be cleared   ");
    EXPECT_EQ(backup(BackupMemoryParam::kUndoKind), kUndoClear);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoNum), 8);
    EXPECT_EQ(scenes().clear(8, kFlagsAll), kStatusNoData);
    EXPECT_EQ(scenes().clear(1, kFlagsAll), kStatusReadOnly);
    ASSERT_EQ(store(9), kStatusOk);
    ASSERT_EQ(scenes().setProtect(9, true, kFlagsAll), kStatusOk);
    EXPECT_EQ(scenes().clear(9, kFlagsAll), kStatusProtected);
}

TEST_F(SceneRecall, RecallIntoAnotherImageLeavesTheLiveMemoryAlone)
{
    setFader(4, 612);
    ASSERT_EQ(store(2), kStatusOk);
    setFader(4, 13);
    const Bytes before = live();
    Bytes image(kSceneImageBytes);
    std::memcpy(image.data(), memory.sceneImageStart(), image.size());
    ASSERT_EQ(scenes().recallVia(0, 0, 2, image.data()), kStatusOk);
    EXPECT_EQ(live(), before);
    uint32_t offset, width, bit;
    el(kInputFader)->sceneImageOffset(4, 0, offset, width, bit);
    EXPECT_EQ(readWord(image.data() + offset), 612);
    setPreference(PreferenceChannel::kInitialFaders, 1);
    ASSERT_EQ(scenes().recallVia(0, 0, 1, image.data()), kStatusOk);
    EXPECT_EQ(readWord(image.data() + offset), kInitialFaderLevel);
    EXPECT_EQ(fader(4), 13);
}

TEST_F(SceneRecall, TheCurrentSceneTravelsInStoredFormAndComesBackAsARecall)
{
    setFader(7, 640);
    Bytes stored(kSceneWorkBufferBytes);
    uint32_t length = uint32_t(stored.size());
    ASSERT_EQ(scenes().readCurrentCompressed(0, 0, stored.data(), length), kStatusOk);
    stored.resize(length);
    uint32_t tooSmall = length - 1;
    EXPECT_EQ(scenes().readCurrentCompressed(0, 0, stored.data(), tooSmall), kStatusBufferTooSmall);
    setFader(7, 1);
    std::vector<uint16_t> kinds;
    scenes().setCallback(kCallbackAlways, [&](uint16_t kind, LibraryChangeRecord) { kinds.push_back(kind); });
    ASSERT_EQ(scenes().writeCurrentCompressed(0, 0, kFlagsAll, stored.data(), length, true), kStatusOk);
    EXPECT_EQ(fader(7), 640);
    // The undo slot changed, then the current scene was written.
    EXPECT_EQ(kinds, (std::vector<uint16_t>{kChangeTitle, kChangeRecalled}));
    EXPECT_EQ(backup(BackupMemoryParam::kUndoKind), kUndoRecall);
    ASSERT_EQ(undo(), kStatusOk);
    EXPECT_EQ(fader(7), 1);
    stored[30] ^= 1;
    EXPECT_EQ(scenes().writeCurrentCompressed(0, 0, kFlagsAll, stored.data(), length, true), kStatusNoData);
}

TEST_F(SceneRecall, TheCurrentSceneCarriesGroupLevelsAndARecallWithoutMastersRetakesThem)
{
    // A member's group level is the fader position its group took as a snapshot. The image
    // carries it as it is; a recall takes the snapshot again from the faders unless the group
    // masters are on, as the console does (so the factory's level 0 under a fader at 1023 comes
    // back as 1023).
    struct Case
    {
        const char* what;
        int32_t mastersOn;
        int32_t level;
    };
    const Case cases[] = {{"masters on: the stored level", 1, 77}, {"masters off: the fader's", 0, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        el(kSceneOutputGroup)->setValueCore(0, SceneOutGroupParam::kFaderGrpMasterEnable, c.mastersOn, kFlagsAll);
        el(kBusFader)->setValueCore(3, 0, 640, kFlagsAll);
        el(kBusOutGroup)->setValueCore(3, OutGroupParam::kLevel, 77, kFlagsAll);
        Bytes stored(kSceneWorkBufferBytes);
        uint32_t length = uint32_t(stored.size());
        ASSERT_EQ(scenes().readCurrentCompressed(0, 0, stored.data(), length), kStatusOk);
        el(kBusOutGroup)->setValueCore(3, OutGroupParam::kLevel, 5, kFlagsAll);
        ASSERT_EQ(scenes().writeCurrentCompressed(0, 0, kFlagsAll, stored.data(), length, true), kStatusOk);
        EXPECT_EQ(el(kBusOutGroup)->getValue(3, OutGroupParam::kLevel), c.level);
    }
}

// What another console holds (a synchronisation, a console file) is taken as it stands: the
// group level the image carries, the recall-safe channels' cells, and the undo slot as it was.
TEST_F(SceneRecall, ASceneTakenAsItsConsoleHoldsItKeepsEveryCellAndTheUndo)
{
    el(kSceneOutputGroup)->setValueCore(0, SceneOutGroupParam::kFaderGrpMasterEnable, 0, kFlagsAll);
    el(kBusFader)->setValueCore(3, 0, 640, kFlagsAll);
    el(kBusOutGroup)->setValueCore(3, OutGroupParam::kLevel, 77, kFlagsAll);
    setFader(7, 640);
    Bytes stored(kSceneWorkBufferBytes);
    uint32_t length = uint32_t(stored.size());
    ASSERT_EQ(scenes().readCurrentCompressed(0, 0, stored.data(), length), kStatusOk);
    stored.resize(length);
    el(kBusOutGroup)->setValueCore(3, OutGroupParam::kLevel, 5, kFlagsAll);
    setFader(7, 1);
    el(kSceneRecallSafeIn)->setValueCore(7, 0, 1, kFlagsAll);
    const int32_t undoKind = backup(BackupMemoryParam::kUndoKind);
    const int32_t undoNumber = backup(BackupMemoryParam::kUndoNum);
    ASSERT_EQ(scenes().writeCurrentCompressed(0, 0, kFlagsAll, stored.data(), length, false), kStatusOk);
    EXPECT_EQ(el(kBusOutGroup)->getValue(3, OutGroupParam::kLevel), 77);
    EXPECT_EQ(fader(7), 640);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoKind), undoKind);
    EXPECT_EQ(backup(BackupMemoryParam::kUndoNum), undoNumber);
    Bytes again(kSceneWorkBufferBytes);
    uint32_t againLength = uint32_t(again.size());
    ASSERT_EQ(scenes().readCurrentCompressed(0, 0, again.data(), againLength), kStatusOk);
    again.resize(againLength);
    EXPECT_EQ(again, stored);
}

class AutomixSecondCopies : public SceneMemoryTest
{
protected:
    void SetUp() override
    {
        setPreference(PreferenceChannel::kSecondSceneBank, 1);
        setFader(0, 300);
        ASSERT_EQ(store(3), kStatusOk);
        setFader(0, 500);
        ASSERT_EQ(store(5), kStatusOk);
        // Automix plays: the console reports a running sequence.
        el(kAutomixInfo)->setValue(0, 0, 1, kFlagsAll);
    }
    ModelStatus automixRecall(uint32_t slot) { return recall(slot, kFlagsAll | 0x02); }
};

TEST_F(AutomixSecondCopies, EditsOfTheLastSceneGoToItsSecondCopyAndTheNextSceneComesFromItsOwn)
{
    ASSERT_EQ(automixRecall(3), kStatusOk);
    EXPECT_EQ(fader(0), 300);
    setFader(0, 333); // an automix edit of scene 3
    ASSERT_EQ(automixRecall(5), kStatusOk);
    EXPECT_EQ(fader(0), 500);
    EXPECT_EQ(backup(BackupMemoryParam::kEditFlag), 0); // 5's second copy equals 5
    // Scene 3 as stored is unchanged; its second copy holds the edit.
    EXPECT_EQ(slotFader(3, 0), 300);
    ASSERT_EQ(automixRecall(3), kStatusOk);
    EXPECT_EQ(fader(0), 333);
    EXPECT_EQ(backup(BackupMemoryParam::kEditFlag), 1); // the second copy differs from scene 3
    // Committing the second copies makes the edit the stored scene.
    ASSERT_EQ(scenes().copySecondCopies(true), kStatusOk);
    EXPECT_EQ(slotFader(3, 0), 333);
}

TEST_F(AutomixSecondCopies, WithoutAutomixPlayingARecallReadsTheStoredScene)
{
    ASSERT_EQ(automixRecall(3), kStatusOk);
    setFader(0, 333);
    ASSERT_EQ(automixRecall(5), kStatusOk); // saves the edit into 3's second copy
    el(kAutomixInfo)->setValue(0, 0, 0, kFlagsAll);
    ASSERT_EQ(automixRecall(3), kStatusOk);
    EXPECT_EQ(fader(0), 300);
    ASSERT_EQ(scenes().emptySecondCopies(), kStatusOk);
    EXPECT_EQ(scenes().store().fileSize(103), 0u);
}

TEST_F(AutomixSecondCopies, ThePreferenceCopiesEveryScene)
{
    setPreference(PreferenceChannel::kSecondSceneBank, 0);
    ASSERT_EQ(scenes().emptySecondCopies(), kStatusOk);
    EXPECT_EQ(scenes().store().fileSize(105), 0u);
    setPreference(PreferenceChannel::kSecondSceneBank, 1);
    EXPECT_EQ(item(105), item(5));
    EXPECT_EQ(item(101), item(1));
}

} // namespace
