#include "LinkRuleFixture.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/EffectPlacementCheck.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class SetupRules : public LinkRuleFixture
{};

TEST_F(SetupRules, PortCellsTakeOnlyConsoleValuesAndRecalls)
{
    struct Case
    {
        const char* what;
        uint32_t element;
        uint32_t param;
        uint32_t flags;
        bool recall;
        bool stored;
    };
    const Case cases[] = {
        {"MIDI terminal edited in the editor", kSetupMIDIRx, 0, kEditFlags, false, false},
        {"MIDI terminal reported by the console", kSetupMIDIRx, 0, kFlagsAll, false, true},
        {"MIDI port without the console's kind", kSetupMIDIRx, 1, kFlagTransmit, false, false},
        {"MIDI port during a library recall", kSetupMIDIRx, 1, kEditFlags, true, true},
        {"MIDI channel is no port cell", kSetupMIDIRx, 2, kEditFlags, false, true},
        {"remote port edited in the editor", kSetupRemote, SetupRemoteParam::kSetupRemotePortNum, kEditFlags, false,
         false},
        {"remote port reported by the console", kSetupRemote, SetupRemoteParam::kSetupRemotePortNum, kFlagsAll, false,
         true},
        {"time reference port edited in the editor", kSetupTimeReference, 2, kEditFlags, false, false},
        {"time reference edited in the editor", kSetupTimeReference, 0, kEditFlags, false, false},
        {"machine configuration reported by the console", kSetupMachineConfig, 6, kFlagKind4 | kFlagTransmit, false,
         true},
        {"plug-in port edited in the editor", kSetupPluginUDTPort, 1, kEditFlags, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t before = get(c.element, 0, c.param);
        const int32_t value = before == 0 ? 1 : 0;
        memory.setItemRecall(c.recall);
        EXPECT_EQ(edit(c.element, 0, c.param, value, c.flags), c.stored ? kStatusOk : kStatusUnchanged);
        memory.setItemRecall(false);
        EXPECT_EQ(get(c.element, 0, c.param), c.stored ? value : before);
    }
}

TEST_F(SetupRules, GlobalPasteRangeStaysOrderedAndTenWide)
{
    struct Case
    {
        const char* what;
        uint32_t param;
        int32_t min;
        int32_t max;
        int32_t value;
        int32_t minAfter;
        int32_t maxAfter;
    };
    const Case cases[] = {
        {"minimum too far below pulls the maximum down", 2, 30, 60, 40, 40, 49},
        {"minimum above the maximum takes it along", 2, 30, 35, 50, 50, 50},
        {"maximum too far above pulls the minimum up", 3, 30, 35, 80, 71, 80},
        {"maximum below the minimum takes it along", 3, 30, 35, 20, 20, 20},
        {"maximum within reach leaves the minimum", 3, 30, 35, 38, 30, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(kGlobalPasteEnable, 0, 2, c.min);
        put(kGlobalPasteEnable, 0, 3, c.max);
        ASSERT_EQ(edit(kGlobalPasteEnable, 0, c.param, c.value), kStatusOk);
        EXPECT_EQ(get(kGlobalPasteEnable, 0, 2), c.minAfter);
        EXPECT_EQ(get(kGlobalPasteEnable, 0, 3), c.maxAfter);
    }
}

TEST_F(SetupRules, ExactlyOneRecallSafeAndPasteModeIsOn)
{
    for (uint32_t element : {kSceneRecallSafeEnable, kGlobalRecallSafeEnable}) {
        SCOPED_TRACE(element);
        put(element, 0, 1, 1);
        put(element, 0, 2, 0);
        EXPECT_EQ(edit(element, 0, 1, 0), kStatusUnchanged);
        ASSERT_EQ(edit(element, 0, 2, 1), kStatusOk);
        EXPECT_EQ(get(element, 0, 1), 0);
        ASSERT_EQ(edit(element, 0, 2, 0), kStatusOk);
        EXPECT_EQ(get(element, 0, 1), 1);
    }
    put(kGlobalPasteEnable, 0, 0, 1);
    put(kGlobalPasteEnable, 0, 1, 0);
    EXPECT_EQ(edit(kGlobalPasteEnable, 0, 0, 0), kStatusUnchanged);
    ASSERT_EQ(edit(kGlobalPasteEnable, 0, 1, 1), kStatusOk);
    EXPECT_EQ(get(kGlobalPasteEnable, 0, 0), 0);
}

TEST_F(SetupRules, ExclusiveRemoteTargetsBelongToOneRemote)
{
    using namespace SetupRemoteParam;
    struct Case
    {
        const char* what;
        int32_t other;
        int32_t target;
        int32_t otherAfter;
    };
    const Case cases[] = {
        {"exclusive target clears the other's exclusive one", 4, 3, 0},
        {"shared target leaves the other's exclusive one", 4, 1, 4},
        {"other remote without a target", 0, 6, 0},
        {"exclusive target leaves the other's shared one", 1, 2, 1},
        {"exclusive target clears the other's target 6", 6, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(kSetupRemote, 0, kSetupRemoteTarget, c.other);
        put(kSetupRemote, 1, kSetupRemoteTarget, 0);
        ASSERT_EQ(edit(kSetupRemote, 1, kSetupRemoteTarget, c.target), kStatusOk);
        EXPECT_EQ(get(kSetupRemote, 0, kSetupRemoteTarget), c.otherAfter);
        EXPECT_EQ(get(kRemote, 1, RemoteParam::kRemoteTarget), c.target);
    }
    // The target is written through: marked even when the caller's mark switch is off.
    put(kSetupRemote, 1, kSetupRemoteTarget, 0);
    el(kSetupRemote)->clearAllFlags(kFlagsAll);
    ASSERT_EQ(el(kSetupRemote)->setValueCore(1, kSetupRemoteTarget, 3, kEditFlags), kStatusOk);
    EXPECT_TRUE(el(kSetupRemote)->testFlags(1, kSetupRemoteTarget, kFlagNotify, false));
}

TEST_F(SetupRules, RemoteFunctionSevenTakesOverSoloAndGroupMasters)
{
    using namespace SoloParam;
    put(kSetupRemoteFunc, 0, 0, 0);
    put(kSetupSolo, 0, kSoloStatus, 1);
    put(kSetupSolo, 0, kSoloSolo, 0);
    put(kSetupSolo, 0, kSoloListen, 0);
    put(kSetupSolo, 0, kSoloFollowPan, 0);
    put(kSetupSolo, 0, kSoloSel, 1);
    put(kSetupAutomixSetup, 0, AutomixSetupParam::kAutomixAmixEnable, 1);
    put(kSceneInputGroup, 0, SceneInGroupParam::kFaderGrpMasterEnable, 1);
    put(kSceneOutputGroup, 0, SceneOutGroupParam::kFaderGrpMasterEnable, 1);
    put(kSetupSoloChOn, 9, SoloOnParam::kOn, 1);
    put(kSetupSoloChOn, 9, SoloOnParam::kTotal, 1);

    ASSERT_EQ(edit(kSetupRemoteFunc, 0, 0, 7), kStatusOk);
    EXPECT_EQ(get(kSetupRemoteFunc, 0, 0), 7);
    EXPECT_EQ(get(kSetupSolo, 0, kSoloStatus), 0);
    EXPECT_EQ(get(kSetupAutomixSetup, 0, AutomixSetupParam::kAutomixAmixEnable), 0);
    EXPECT_EQ(get(kSceneInputGroup, 0, SceneInGroupParam::kFaderGrpMasterEnable), 0);
    EXPECT_EQ(get(kSceneOutputGroup, 0, SceneOutGroupParam::kFaderGrpMasterEnable), 0);
    for (uint32_t p : {kSoloSolo, kSoloListen, kSoloFollowPan})
        EXPECT_EQ(get(kSetupSolo, 0, p), 1) << p;
    EXPECT_EQ(get(kSetupSolo, 0, kSoloSel), 0);
    EXPECT_EQ(get(kSetupSoloChOn, 9, SoloOnParam::kOn), 0); // kSoloSel going off cleared every solo

    // Under function 7 the automix and the solo status cannot be switched on.
    EXPECT_EQ(edit(kSetupAutomixSetup, 0, AutomixSetupParam::kAutomixAmixEnable, 1), kStatusUnchanged);
    EXPECT_EQ(edit(kSetupSolo, 0, kSoloStatus, 1), kStatusUnchanged);
}

TEST_F(SetupRules, PreferenceTwentyThreeIsOnExactlyWhenNoneOf24To30Is)
{
    for (uint32_t c = 23; c <= 30; ++c)
        put(kSetupPreference, c, 0, c == 23 ? 1 : 0);
    EXPECT_EQ(edit(kSetupPreference, 23, 0, 0), kStatusUnchanged);

    ASSERT_EQ(edit(kSetupPreference, 24, 0, 1), kStatusOk);
    EXPECT_EQ(get(kSetupPreference, 23, 0), 0);
    ASSERT_EQ(edit(kSetupPreference, 26, 0, 1), kStatusOk);
    ASSERT_EQ(edit(kSetupPreference, 24, 0, 0), kStatusOk);
    EXPECT_EQ(get(kSetupPreference, 23, 0), 0); // 26 is still on
    ASSERT_EQ(edit(kSetupPreference, 26, 0, 0), kStatusOk);
    EXPECT_EQ(get(kSetupPreference, 23, 0), 1);

    ASSERT_EQ(edit(kSetupPreference, 25, 0, 1), kStatusOk);
    ASSERT_EQ(edit(kSetupPreference, 23, 0, 1), kStatusOk);
    EXPECT_EQ(get(kSetupPreference, 25, 0), 0);
}

TEST_F(SetupRules, MovingToOrFromTimeReferenceTwoResetsTheAutomixOffset)
{
    using AutomixEditParam::kEditCpToTime;
    struct Case
    {
        const char* what;
        uint32_t flags;
        bool recall;
        int32_t from;
        int32_t to;
        bool stored;
        bool reset;
    };
    const Case cases[] = {
        {"an editor edit never changes the reference", kEditFlags, false, 0, 2, false, false},
        {"the console's report resets the offset", kFlagsAll, false, 0, 2, true, true},
        {"the console's report from 2 resets the offset", kFlagsAll, false, 2, 3, true, true},
        {"the console's report from 1 keeps the offset", kFlagsAll, false, 1, 3, true, false},
        {"a recall moves it and resets the offset", kEditFlags, true, 0, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(kSetupTimeReference, 0, 0, c.from);
        put(kSetupAutomixSetup, 0, AutomixSetupParam::kAutomixOffset, 5000);
        put(kAutomixEdit, 0, kEditCpToTime, 7000);
        memory.setItemRecall(c.recall);
        EXPECT_EQ(edit(kSetupTimeReference, 0, 0, c.to, c.flags), c.stored ? kStatusOk : kStatusUnchanged);
        memory.setItemRecall(false);
        EXPECT_EQ(get(kSetupTimeReference, 0, 0), c.stored ? c.to : c.from);
        EXPECT_EQ(get(kSetupAutomixSetup, 0, AutomixSetupParam::kAutomixOffset), c.reset ? 0 : 5000);
        EXPECT_EQ(get(kAutomixEdit, 0, kEditCpToTime), c.reset ? 0 : 7000);
    }
}

TEST_F(SetupRules, OutputTrimInitIsAOneShot)
{
    for (uint32_t port = 0; port < 48; ++port)
        put(kOutPortTrimLevel, port, 0, port % 3 == 0 ? 0 : 1);
    put(kOutPortTrimParam, 0, 1, 0);
    EXPECT_EQ(edit(kOutPortTrimParam, 0, 1, 1), kStatusOk);
    EXPECT_EQ(get(kOutPortTrimParam, 0, 1), 0);
    for (uint32_t port = 0; port < 48; ++port)
        EXPECT_EQ(get(kOutPortTrimLevel, port, 0), 0) << port;
}

TEST_F(SetupRules, SmallerGuards)
{
    put(kSetupDIOParam, 0, 0, 0);
    EXPECT_EQ(edit(kSetupDIOParam, 0, 0, 5), kStatusUnchanged);
    EXPECT_EQ(edit(kSetupDIOParam, 0, 0, 8), kStatusUnchanged);
    EXPECT_EQ(edit(kSetupDIOParam, 0, 0, 6), kStatusOk);

    EXPECT_EQ(edit(kSetupMachineControl, 0, 33, 1), kStatusUnchanged);

    put(kBackupLCDCursorPos, 4, 0, 1);
    ASSERT_EQ(edit(kBackupLCDCursorPos, 4, 0, 32000), kStatusOk);
    EXPECT_EQ(get(kBackupLCDCursorPos, 4, 0), 0);

    ASSERT_EQ(edit(kBackupEffect, 2, 10, 1), kStatusOk);
    for (uint32_t unit = 0; unit < 4; ++unit)
        EXPECT_EQ(get(kBackupEffect, unit, 10), 1) << unit;

    // A remote layer on an exclusive target owns the LCD.
    put(kBackupKeySelect, 0, KeySelectParam::kKeySelectLayer, 5);
    put(kSetupRemote, 1, SetupRemoteParam::kSetupRemoteTarget, 3);
    put(kBackupLCD, 0, 0, 0);
    EXPECT_EQ(edit(kBackupLCD, 0, 0, 2), kStatusUnchanged);
    put(kSetupRemote, 1, SetupRemoteParam::kSetupRemoteTarget, 5);
    EXPECT_EQ(edit(kBackupLCD, 0, 0, 2), kStatusOk);

    // The plug-in target follows the slot card.
    put(kBackupDIOSlot, 0, 0, 2);
    put(kPlugin, 0, 3, 0);
    EXPECT_EQ(edit(kPlugin, 0, 3, 1), kStatusUnchanged);
    put(kBackupDIOSlot, 0, 0, 9);
    ASSERT_EQ(edit(kPlugin, 0, 3, 2), kStatusOk);
    EXPECT_EQ(get(kPlugin, 0, 3), 1);

    // Knob ranges read 0 to 0 on this console: knob data is held at 0.
    put(kPlugin, 1, 6, 40);
    put(kPlugin, 1, 4, 0);
    ASSERT_EQ(edit(kPlugin, 1, 4, 1), kStatusOk);
    EXPECT_EQ(get(kPlugin, 1, 6), 0);
    put(kPlugin, 1, 8, 30);
    ASSERT_EQ(edit(kPlugin, 1, 8, 50), kStatusOk);
    EXPECT_EQ(get(kPlugin, 1, 8), 0);
}

// The scene memory as the second scene bank needs it: free space, copy and drop.
class FakeSceneMemory : public IMemorySceneMemory
{
public:
    int32_t freePercent = 100;
    ModelStatus copyStatus = kStatusOk;
    std::vector<std::string> calls;

    void init() override {}
    void markItemCells(uint32_t, uint32_t) override {}
    uint32_t slotCount() const override { return 0; }
    ModelStatus clear(uint32_t, uint32_t) override { return kStatusOk; }
    void resetTitles() override {}
    ModelStatus recall(uint32_t, uint32_t, uint32_t, uint32_t) override { return kStatusOk; }
    ModelStatus store(uint32_t, uint32_t, uint32_t, uint32_t) override { return kStatusOk; }
    void setPresetsWritable(bool) override {}
    void markTarget(uint32_t, uint32_t) override {}
    void formatStore() override {}
    void resetOrder() override {}
    void setCurrentInLink(uint8_t) override {}
    void setCurrentOutLink(uint8_t) override {}
    int32_t freeStorePercent() override { return freePercent; }
    ModelStatus copyScenesToSecondBank(bool reverse) override
    {
        calls.push_back(reverse ? "copy back" : "copy");
        return copyStatus;
    }
    void dropSecondBank() override { calls.push_back("drop"); }
};

class SceneMemoryOnly : public IMemoryServices
{
public:
    FakeSceneMemory* scenes = nullptr;

    std::unique_ptr<IMemorySceneMemory> createSceneMemory(CMixerMemory&, uint8_t*) override
    {
        auto made = std::make_unique<FakeSceneMemory>();
        scenes = made.get();
        return made;
    }
    std::unique_ptr<IMemoryLibrary> createLibrary(uint32_t, CMixerMemory&) override { return nullptr; }
    std::unique_ptr<IMemoryCopyBuffer> createChannelCopy(CMixerMemory&) override { return nullptr; }
    std::unique_ptr<IMemoryCopyBuffer> createGlobalCopy(CMixerMemory&) override { return nullptr; }
    std::unique_ptr<IMemoryCollection> createCollection(uint32_t, CMixerMemory&) override { return nullptr; }
};

// A memory image after a reset whose scene memory is the fake.
struct SceneBankMemory
{
    SceneBankMemory()
    {
        memory.setServices(&services);
        memory.init();
        memory.resetAll();
    }
    SceneMemoryOnly services;
    CMixerMemory memory{allowEveryPlacement()};
};

TEST(SecondSceneBank, PreferenceSeventeenCopiesTheScenesWhenHalfTheStoreIsFree)
{
    constexpr uint32_t kSecondBank = 17;
    struct Case
    {
        const char* what;
        int32_t freePercent;
        ModelStatus copyStatus;
        int32_t stored;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"more than half free copies", 60, kStatusOk, 1, {"copy"}},
        {"less than half free refuses", 49, kStatusOk, 0, {}},
        {"store not measured refuses", 0xFFFD, kStatusOk, 0, {}},
        {"failed copy is not switched on", 80, kStatusBadImage, 0, {"copy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneBankMemory bank;
        CElement* preference = bank.memory.element(kSetupPreference);
        preference->storeRaw(kSecondBank, 0, 0, false);
        bank.services.scenes->freePercent = c.freePercent;
        bank.services.scenes->copyStatus = c.copyStatus;
        EXPECT_EQ(preference->setValue(kSecondBank, 0, 1, kEditFlags), kStatusOk);
        EXPECT_EQ(preference->getValue(kSecondBank, 0), c.stored);
        EXPECT_EQ(bank.services.scenes->calls, c.calls);
    }

    SceneBankMemory bank;
    CElement* preference = bank.memory.element(kSetupPreference);
    preference->storeRaw(kSecondBank, 0, 1, false);
    EXPECT_EQ(preference->setValue(kSecondBank, 0, 0, kEditFlags), kStatusOk);
    EXPECT_EQ(bank.services.scenes->calls, std::vector<std::string>{"drop"});
}

TEST_F(SetupRules, NoSecondSceneBankWithoutASceneMemory)
{
    put(kSetupPreference, 17, 0, 0);
    EXPECT_EQ(edit(kSetupPreference, 17, 0, 1), kStatusOk);
    EXPECT_EQ(get(kSetupPreference, 17, 0), 0);
}

// Effect placement: the catalogue's answers for the test.
std::vector<uint32_t> g_placementQuestion;

ModelStatus testPlacement(uint32_t unit, uint32_t type, uint32_t typeInUnit0, uint32_t typeInUnit1, CElement* const*)
{
    g_placementQuestion = {unit, type, typeInUnit0, typeInUnit1};
    if (type == 61)
        return kStatusEffectNotAllowed;
    return type == 30 ? kStatusUnitOccupied : kStatusOk;
}

class EffectPlacementRule : public SetupRules
{};

TEST_F(EffectPlacementRule, OnlyATypeTheUnitCanNeverHoldIsRefused)
{
    put(kEffect, 0, EffectParam::kEffectType, 3);
    put(kEffect, 1, EffectParam::kEffectType, 4);
    put(kEffect, 2, EffectParam::kEffectType, 5);
    EXPECT_EQ(edit(kEffect, 2, EffectParam::kEffectType, 61),
              kStatusOk); // a rule that allows everything: nothing to refuse

    placement.answer = testPlacement;
    struct Case
    {
        const char* what;
        int32_t type;
        ModelStatus status;
    };
    const Case cases[] = {
        {"never placed type refused", 61, kStatusUnchanged},
        {"occupied unit still takes the type", 30, kStatusOk},
        {"allowed type taken", 12, kStatusOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(kEffect, 2, EffectParam::kEffectType, 5);
        el(kEffect)->clearAllFlags(kFlagsAll);
        EXPECT_EQ(edit(kEffect, 2, EffectParam::kEffectType, c.type), c.status);
        EXPECT_EQ(g_placementQuestion, (std::vector<uint32_t>{2, uint32_t(c.type), 3, 4}));
        EXPECT_EQ(el(kEffect)->testFlags(2, EffectParam::kEffectType, 2, false), c.status == kStatusOk);
    }
}

} // namespace
