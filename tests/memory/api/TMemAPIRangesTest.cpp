/*
 * Checks the limits, defaults and nominal positions the memory API reports for its cells, and how
 * it hands effect, clipboard and library calls to its helpers. One fixture swaps in fakes through
 * the service factories, whose answers encode what was asked or refuse one chosen item; the other
 * keeps the API's own effect catalogue. The API creates the fakes itself, so they record into
 * static members that tests reset before counting. Return codes are compared as signed numbers,
 * where 0 is success.
 */
#include "ApiTestDoubles.h"
#include "FakeAutomixLibrary.h"

#include "effects/EffectControls.h"
#include "effects/EffectParamInfo.h"
#include "effects/EffectStatus.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/com/ComBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {

// Narrowing to sixteen bits and widening again keeps the sign the API's results carry: low bits of
// 0xFFFB come out as -5.
int statusOf(ModelStatus status) { return int16_t(status); }

// A catalogue that answers every field of a slot with a number saying which unit, control and
// field were asked, and serves no fixed control. Cells map onto controls by the effect tables.
class FakeCatalogue : public IEffectCatalogue
{
public:
    // Fills only the fields named in the mask, so a caller that forgets a bit keeps whatever its
    // info already held. The maximum of control 9 in unit 1, for example, is 1000 + 900 + 2 =
    // 1902.
    int getInfo(int unit, int control, EffectParamInfo& info, uint32_t mask) override
    {
        // Refusing the fixed controls lets a test see the API fall back to the element's own cell.
        if (control >= kFirstFixedControl)
            return kEffectResultNotSupported;
        const int32_t asked = unit * 1000 + control * 100;
        if (mask & EffectMask::kValue)
            info.value = asked + 1;
        if (mask & EffectMask::kMax)
            info.max = asked + 2;
        if (mask & EffectMask::kMin)
            info.min = asked + 4;
        if (mask & EffectMask::kDefault)
            info.defaultValue = asked + 77;
        // Control 5 is the single one reported as not valid, which gives queryEffectParam two
        // different answers to show.
        if (mask & EffectMask::kValid)
            info.valid = control == 5 ? 0 : 1;
        return kEffectResultOk;
    }
    int setValue(int unit, int control, int32_t value, uint32_t) override
    {
        // Records the control the API chose, so a test can check the mapping from parameter to
        // control on writes too.
        writes.push_back({unit, control, value});
        return kEffectResultOk;
    }
    int mark(int, int, uint32_t) override { return kEffectResultOk; }
    void refreshAllEffectUnits() override { ++refreshes; }
    int effectTitleText(int, char* text) override
    {
        // The double space is deliberate: the display name is expected with a single one. The
        // caller's buffer needs thirteen bytes, terminator included.
        std::strcpy(text, "Reverb  Hall");
        return kEffectResultOk;
    }
    int unitConflictText(int, int, int, int, char*) override { return 0; }

    struct Write
    {
        int unit, control, value;
    };
    // Static because tests never hold the catalogue instance. Entries outlive a test, so clear
    // them before counting.
    inline static std::vector<Write> writes;
    inline static int refreshes = 0;
};

// A clipboard whose strip 3 is protected.
class FakeClipboard : public IChannelClipboard
{
public:
    bool hasData() const override { return hasCopy; }
    ModelStatus copy(int, uint32_t) override
    {
        hasCopy = true;
        return kStatusOk;
    }
    // Answers by strip alone and does not look at hasCopy; refusing a paste without a copy is left
    // to the API.
    ModelStatus paste(int strip, int, uint32_t) override { return strip == 3 ? kStatusProtected : kStatusOk; }

    // Shared by every clipboard instance, so a test has to reset it before it relies on an empty
    // clipboard.
    inline static bool hasCopy = false;
};

// An automix library whose item 9 is read only.
class FakeAutomix : public FakeAutomixLibrary
{
public:
    ModelStatus getItem(int, uint8_t*, uint32_t) override { return kStatusOk; }
    ModelStatus putItem(int, const uint8_t*, uint32_t, int, bool) override { return kStatusOk; }
    // Refusing here rather than in clear() shows whether the API lifts the protection before it
    // clears an item.
    ModelStatus setProtect(int item, bool) override { return item == 9 ? kStatusReadOnly : kStatusOk; }
    ModelStatus clear(int) override
    {
        ++clears;
        return kStatusOk;
    }
    bool hasData(int slot) const override { return slot == 1; }
    void clearAll() override {}

    inline static int clears = 0;
};

class Ranges : public ::testing::Test
{
protected:
    // The factories must be in place before the fixture builds its API, so they are set on a value
    // that initialises services.
    static FakeApiServices rangeServices()
    {
        FakeApiServices services;
        services.makeEffectCatalogue = FakeApiServices::plain<FakeCatalogue>();
        services.makeChannelClipboard = FakeApiServices::plain<FakeClipboard>();
        services.makeAutomixLibrary = FakeApiServices::plain<FakeAutomix>();
        return services;
    }

    // Has to stay above f, which takes its address while being constructed.
    FakeApiServices services = rangeServices();
    ApiFixture f{true, &services};
    TMemAPI& api = *f.api;
};

TEST_F(Ranges, FixedMaxima)
{
    EXPECT_EQ(api.getMax(kBackupEffect, kEffectVUAdjust, 0), 20);
    // A negative index gives the same answer, so this maximum does not depend on which unit is
    // asked.
    EXPECT_EQ(api.getMax(kBackupEffect, kEffectVUAdjust, -3), 20);
    for (int compressor : {kInputComp, kBusComp, kAUXComp, kStereoComp}) {
        SCOPED_TRACE(compressor);
        const int elementMax = api.memory()->element(uint32_t(compressor))->maxValue(kCompKnee);
        for (int type : {0, 1, 2}) {
            // The knee's maximum follows the compressor type stored for the same channel: types 0
            // and 1 get the hard knee limit, type 2 the element's own maximum.
            api.setValue(compressor, kCompType, 1, type, TMemAPIBasic::allCellFlags(), 1);
            // Stops the test if the type was not stored, since the maximum below would then be
            // judged against the wrong type.
            ASSERT_EQ(api.getValue(compressor, kCompType, 1), type);
            EXPECT_EQ(api.getMax(compressor, kCompKnee, 1), type < 2 ? kCompKneeMaxHard : elementMax);
        }
    }
    EXPECT_EQ(api.getMax(kInputFader, 0, 0), 1023);
    EXPECT_EQ(api.getMin(kInputFader, 0, 0), 0);
}

TEST_F(Ranges, NominalPositions)
{
    struct Case
    {
        const char* what;
        int element, param;
        bool has;
    };
    // Levels and switches share an element: aux parameters 2 and 35 have a nominal position and 3,
    // lying between them, has none, so the element alone cannot decide.
    const Case cases[] = {
        {"input fader", kInputFader, 0, true},
        {"input fader's second value", kInputFader, 1, false},
        {"first aux send level", kInputAUX, 2, true},
        {"last aux send level", kInputAUX, 35, true},
        {"aux send switch", kInputAUX, 3, false},
        {"bus to matrix level", kBusToMatrix, 15, true},
        {"aux to matrix level", kAUXToMatrix, 1, true},
        {"stereo to matrix switch", kStereoToMatrix, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at -1 so that the 0 expected for cells without a nominal position proves the call
        // wrote it.
        int value = -1;
        EXPECT_EQ(api.getNominal(c.element, c.param, 7, value), c.has);
        EXPECT_EQ(value, c.has ? 823 : 0);
    }
}

TEST_F(Ranges, DefaultsFallBackToTheTypeDefaultWithoutPresets)
{
    // The libraries of this memory image hold no presets yet: every default is the type's.
    for (int element : {kInputChannelPan, kInputGate, kInputComp, kInputFader}) {
        SCOPED_TRACE(element);
        // Channel 2 is asked, yet the expected value is the element's default for the parameter,
        // whatever the channel.
        EXPECT_EQ(api.getDefault(element, 0, 2), api.memory()->element(uint32_t(element))->defaultValue(0));
    }
}

TEST_F(Ranges, EffectElementGoesThroughTheCatalogue)
{
    // After the reset units 0-3 hold REVERB HALL, ROOM, STAGE and PLATE; unit 1 gets FREEZE,
    // whose start time is shown by control 5 (its high half) and control 9 (the sample count).
    CElement* effect = api.memory()->element(kEffect);
    effect->storeRaw(1, kEffectType, 41, false);
    // The sums name what was asked: 2101 is the value of control 1 in unit 2, 1902 the maximum of
    // control 9 in unit 1, 1504 the minimum of control 5 in unit 1, and 77 the default of control
    // 0 in unit 0.
    EXPECT_EQ(api.getValue(kEffect, 16, 2), 2000 + 100 + 1); // slot 1 shows parameter 0
    EXPECT_EQ(api.getMax(kEffect, 22, 1), 1000 + 900 + 2);   // not control 5's own: the second control
    EXPECT_EQ(api.getMin(kEffect, 21, 1), 1000 + 500 + 4);
    EXPECT_EQ(api.getDefault(kEffect, 17, 0), 77);
    // An unmapped parameter reads as the element's own cell, minimum 0.
    EXPECT_EQ(api.getValue(kEffect, 31, 1), effect->getValue(1, 31));
    EXPECT_EQ(api.getMax(kEffect, 31, 1), effect->maxValueFor(31, 1));
    EXPECT_EQ(api.getMin(kEffect, 31, 1), 0);
    // So does a control the catalogue cannot serve.
    EXPECT_EQ(api.getValue(kEffect, 48, 0), effect->getValue(0, 48));
    EXPECT_EQ(api.getMax(kEffect, 48, 0), effect->maxValueFor(48, 0));

    // The answer is true for the control the fake marks as not valid and false for control 4,
    // which it marks as valid.
    EXPECT_TRUE(api.queryEffectParam(0, 5));
    EXPECT_FALSE(api.queryEffectParam(0, 4));
    EXPECT_TRUE(api.queryEffectParam(0, 64));
    // Type 43 gives 1 in unit 3 but 2 in unit 0, so the unit matters as much as the type; type 0
    // in unit 2 gives 0.
    EXPECT_EQ(api.effectDependentLookup(3, 43), 1); // a four-unit type only in unit 0
    EXPECT_EQ(api.effectDependentLookup(0, 43), 2);
    EXPECT_EQ(api.effectDependentLookup(2, 0), 0);
    EXPECT_EQ(api.channelDisplayName(1), QStringLiteral("2 - Reverb Hall"));

    FakeCatalogue::writes.clear();
    // Parameter 22 reaches control 9 on writing just as it did when its maximum was read, so both
    // directions share one mapping.
    EXPECT_EQ(api.setValueFromConsole(kEffect, 22, 1, 9, TMemAPIBasic::allFlagsButTransmit()), 0);
    ASSERT_EQ(FakeCatalogue::writes.size(), 1u);
    EXPECT_EQ(FakeCatalogue::writes[0].control, 9);
    // Reading an unmapped parameter falls back to the cell, but writing one is refused with an
    // error.
    EXPECT_EQ(api.setValueFromConsole(kEffect, 31, 1, 9, TMemAPIBasic::allFlagsButTransmit()), -108);
    // Raw writes bypass the catalogue.
    EXPECT_EQ(api.setValueFromConsole(kEffect, 31, ~1, 9, TMemAPIBasic::allFlagsButTransmit()), 0);
    EXPECT_EQ(api.getRawValue(kEffect, 31, 1), 9);
}

// The catalogue the memory API builds for itself.
class EffectElement : public ::testing::Test
{
protected:
    ApiFixture f;
    TMemAPI& api = *f.api;
};

TEST_F(EffectElement, AWideValueIsOneCellToWidgetsAndTwoOnTheWire)
{
    api.memory()->element(kEffect)->storeRaw(2, kEffectType, 7, false); // MONO DELAY
    // 20000 does not fit one cell and is split at 16384: 1 * 16384 + 3616, so parameter 16 carries
    // 1 and parameter 17 carries 3616.
    EXPECT_EQ(api.setValue(kEffect, 16, 2, 20000, TMemAPIBasic::allCellFlags(), 1), 0);
    // Lets pending transmissions finish; the port's record is complete only after that.
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.port->valuesSentFor({kEffect, 16, 2}), std::vector<int32_t>{1});
    EXPECT_EQ(f.port->valuesSentFor({kEffect, 17, 2}), std::vector<int32_t>{3616});
    // Either half answers with the whole value and its range, so a widget may be bound to either
    // parameter; only the raw read below shows a single half.
    for (int param : {16, 17}) {
        SCOPED_TRACE(param);
        EXPECT_EQ(api.getValue(kEffect, param, 2), 20000);
        EXPECT_EQ(api.getMax(kEffect, param, 2), 27300);
        EXPECT_EQ(api.getMin(kEffect, param, 2), 0);
    }
    EXPECT_EQ(api.getRawValue(kEffect, 17, 2), 3616);
    QString text;
    api.valueToText(2, -101, text, nullptr, 0, 0); // control 0
    EXPECT_EQ(text, QStringLiteral("2000.0ms"));
    // The effect library's factory setting of the type: 500.0 ms.
    EXPECT_EQ(api.getDefault(kEffect, 16, 2), 5000);
}

TEST_F(EffectElement, UnitsAreTitledAndWarnBeforeAWideTypeTakesThemOver)
{
    EXPECT_EQ(api.channelDisplayName(0), QStringLiteral("1 - REVERB HALL"));
    EXPECT_EQ(api.channelDisplayName(3), QStringLiteral("4 - REVERB PLATE"));
    // Sixteen bytes hold the thirteen characters of the unit list and its terminator.
    char text[16] = {};
    EXPECT_EQ(api.effectParamLookup(0, 43, 12, 0, text), 2); // CHORUS -> REVERB 5.1
    EXPECT_STREQ(text, "Effect 2,3,4.");
    EXPECT_EQ(api.effectParamLookup(0, 12, 43, 0, text), 1);
    EXPECT_EQ(api.effectParamLookup(2, 43, 12, 0, text), 8);
    // A unit the type in unit 0 takes over cannot work.
    api.memory()->element(kEffect)->storeRaw(2, EffectParam::kEffectUtility, 0, false);
    EXPECT_EQ(api.channelDisplayName(2), QStringLiteral("3 - Not Work !!"));
}

TEST_F(Ranges, FactoryInputPatch)
{
    // The patch does not simply count up: input 0 starts at 1, input 32 jumps to 121 and input 44
    // returns to 17, so the checks sit at the first and later ranges.
    api.writeCurrentDefaultsInputs();
    EXPECT_EQ(api.getValue(kChannelInput, 0, 0), 1);    // AD1
    EXPECT_EQ(api.getValue(kChannelInput, 0, 32), 121); // FX1-1
    EXPECT_EQ(api.getValue(kChannelInput, 0, 44), 17);  // OMNI-1
    api.writeCurrentDefaultsOutputs();
    EXPECT_EQ(api.getValue(kSlotOutput, 9, 1), 2);
    EXPECT_EQ(api.getValue(kOmniOutput, 0, 11), 166);
    EXPECT_EQ(api.getValue(kDigital2trOut, 0, 3), 30);
}

TEST_F(Ranges, EffectUnitsAreRecomputedByEveryReset)
{
    // The fixture's own API has already refreshed the units by now, so the counter starts again
    // before a second one is built.
    FakeCatalogue::refreshes = 0;
    // Construction alone accounts for one refresh; the explicit reset then adds exactly one more.
    std::unique_ptr<TMemAPI> fresh(createMemAPI(nullptr, &services));
    EXPECT_EQ(FakeCatalogue::refreshes, 1);
    fresh->resetMemory();
    EXPECT_EQ(FakeCatalogue::refreshes, 2);
}

// Records the channel items a paste transfers instead of starting a transfer.
class SyncRecordingApi : public TMemAPI
{
public:
    using TMemAPI::TMemAPI;

    // Returning 0 makes the paste report success although nothing is transferred.
    int syncItem(bool transmit, int library, int channelKind, int index, bool current) override
    {
        items.push_back({transmit, library, channelKind, index, current});
        return 0;
    }

    struct Item
    {
        bool transmit;
        int library, kind, index;
        bool current;
        // Lets the whole list be compared with an expected one, including its length and order.
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items;
};

TEST_F(Ranges, ChannelClipboard)
{
    FakeClipboard::hasCopy = false;
    // Constructed directly, since the override has to be part of the API object itself.
    SyncRecordingApi clipboardApi(nullptr, &services);
    clipboardApi.setHardOnline();
    ASSERT_TRUE(clipboardApi.isConsolePresent());
    EXPECT_FALSE(clipboardApi.canPasteChannel(0));
    // With nothing copied yet the paste fails inside the API, before the clipboard's own answer
    // could matter.
    EXPECT_EQ(clipboardApi.pasteChannel(0), E_FAIL);
    EXPECT_EQ(clipboardApi.copyChannel(0), 0);
    EXPECT_TRUE(clipboardApi.canPasteChannel(0));
    // The clipboard refuses strip 3, and the API must pass that status on without transferring the
    // channel.
    EXPECT_EQ(clipboardApi.pasteChannel(3), -11);
    EXPECT_TRUE(clipboardApi.items.empty());
    // The pasted channel travels as one item of the channel library: AUX 3 is kind 2, index 2.
    EXPECT_EQ(clipboardApi.pasteChannel(50), 0);
    EXPECT_EQ(clipboardApi.items, (std::vector<SyncRecordingApi::Item>{{true, kLibraryChannel, 2, 2, true}}));
    clipboardApi.setOnline(false);
    // Offline the paste still succeeds, but the list keeps its one item: the change stays in
    // memory and is not sent.
    EXPECT_EQ(clipboardApi.pasteChannel(4), 0);
    EXPECT_EQ(clipboardApi.items.size(), 1u);
}

TEST_F(Ranges, LibraryEntries)
{
    FakeAutomix::clears = 0;
    // Item 9 fails when its protection is lifted, so clear() is never reached and the counter
    // stays at 0.
    EXPECT_EQ(api.libraryClear(kLibraryAutomix, 9, 0), -5);
    EXPECT_EQ(FakeAutomix::clears, 0);
    EXPECT_EQ(api.libraryClear(kLibraryAutomix, 2, 0), 0);
    EXPECT_EQ(FakeAutomix::clears, 1);
    EXPECT_TRUE(api.libraryHasData(kLibraryAutomix, 1));
    // The memory image's libraries answer for themselves: a preset holds data and cannot be
    // cleared; the library that is never set up refuses.
    EXPECT_TRUE(api.libraryHasData(kLibraryChannel, 1));
    EXPECT_EQ(api.libraryClear(kLibraryChannel, 2, 0), -5);
    EXPECT_FALSE(api.libraryHasData(kLibraryGEQ, 1));
    EXPECT_EQ(api.libraryClear(kLibraryGEQ, 2, 0), statusOf(kStatusNotInitialised));
    // No library answers to number 12, which gives a plain -1 rather than a library's status.
    EXPECT_EQ(api.libraryClear(12, 2, 0), -1);
    // The successful clear above has not marked the memory as modified; the write below is what
    // does.
    EXPECT_FALSE(api.isModified());
    // Null data with length 0 is accepted here because the fake's putItem looks at none of its
    // arguments.
    EXPECT_EQ(api.libraryWrite(kLibraryAutomix, 2, nullptr, 0, 0, false, false), 0);
    EXPECT_TRUE(api.isModified());
}

} // namespace
