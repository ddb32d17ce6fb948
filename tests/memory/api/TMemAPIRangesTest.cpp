#include "ApiTestDoubles.h"
#include "FakeAutomixLibrary.h"

#include "memory/api/ApiCells.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "platform/com/ComBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {

int statusOf(ModelStatus status) { return int16_t(status); }

// A catalogue for one effect type: parameter 16 is control 0, parameters 17 and 18 share
// control 1 (17 its own) and control 2; every other parameter belongs to no control.
class FakeCatalogue : public IEffectCatalogue
{
public:
    uint8_t getInfo(int, int, EffectParamInfo*, uint32_t) override { return 1; }
    int32_t infoField(int unit, int control, uint32_t mask) override
    {
        if (mask == kEffectMaskValid)
            return control == 5 ? 0 : 1;
        return unit * 1000 + control * 100 + int32_t(mask & 0xFF) + (mask == kEffectMaskDefault ? 77 : 0);
    }
    int setValue(int unit, int control, int32_t value, uint32_t) override
    {
        writes.push_back({unit, control, value});
        return 1;
    }
    void mark(int, int, uint32_t) override {}
    bool paramToControl(int, int element, int param, uint8_t controls[2]) override
    {
        if (element != kEffect)
            return false;
        if (param == 16) {
            controls[0] = 0;
            controls[1] = kNoSecondControl;
            return true;
        }
        if (param == 17 || param == 18) {
            controls[0] = 1;
            controls[1] = 2;
            return true;
        }
        return false;
    }
    void controlToParam(int, int control, int& element, int& param) override
    {
        element = kEffect;
        param = control == 0 ? 16 : 17;
    }
    void refreshAllEffectUnits() override { ++refreshes; }
    int effectTitleText(int, char* text) override
    {
        std::strcpy(text, "Reverb  Hall");
        return 0;
    }
    int effectTypeUsability(int unit, int) override { return unit == 3 ? 1 : 0; }
    int unitConflictText(int, int, int, int, char*) override { return 0; }

    struct Write
    {
        int unit, control, value;
    };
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
    ModelStatus paste(int strip, int, uint32_t) override { return strip == 3 ? kStatusProtected : kStatusOk; }

    inline static bool hasCopy = false;
};

// An automix library whose item 9 is read only.
class FakeAutomix : public FakeAutomixLibrary
{
public:
    ModelStatus getItem(int, uint8_t*, uint32_t) override { return kStatusOk; }
    ModelStatus putItem(int, const uint8_t*, uint32_t, int, bool) override { return kStatusOk; }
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
    static FakeApiServices rangeServices()
    {
        FakeApiServices services;
        services.makeEffectCatalogue = FakeApiServices::plain<FakeCatalogue>();
        services.makeChannelClipboard = FakeApiServices::plain<FakeClipboard>();
        services.makeAutomixLibrary = FakeApiServices::plain<FakeAutomix>();
        return services;
    }

    FakeApiServices services = rangeServices();
    ApiFixture f{true, &services};
    TMemAPI& api = *f.api;
};

TEST_F(Ranges, FixedMaxima)
{
    EXPECT_EQ(api.getMax(kBackupEffect, kEffectVUAdjust, 0), 20);
    EXPECT_EQ(api.getMax(kBackupEffect, kEffectVUAdjust, -3), 20);
    for (int compressor : {kInputComp, kBusComp, kAUXComp, kStereoComp}) {
        SCOPED_TRACE(compressor);
        const int elementMax = api.memory()->element(uint32_t(compressor))->maxValue(kCompKnee);
        for (int type : {0, 1, 2}) {
            api.setValue(compressor, kCompType, 1, type, TMemAPIBasic::allCellFlags(), 1);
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
        int element, param;
        bool has;
    };
    const Case cases[] = {
        {kInputFader, 0, true}, {kInputFader, 1, false},  {kInputAUX, 2, true},    {kInputAUX, 35, true},
        {kInputAUX, 3, false},  {kBusToMatrix, 15, true}, {kAUXToMatrix, 1, true}, {kStereoToMatrix, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element * 100 + c.param);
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
        EXPECT_EQ(api.getDefault(element, 0, 2), api.memory()->element(uint32_t(element))->defaultValue(0));
    }
}

TEST_F(Ranges, EffectElementGoesThroughTheCatalogue)
{
    EXPECT_EQ(api.getValue(kEffect, 16, 2), 2000 + int(kEffectMaskValue));
    EXPECT_EQ(api.getMax(kEffect, 18, 1), 1000 + 200 + int(kEffectMaskMax)); // not its own: second control
    EXPECT_EQ(api.getMin(kEffect, 17, 1), 1000 + 100 + int(kEffectMaskMin));
    EXPECT_EQ(api.getDefault(kEffect, 16, 0), 77);
    // An unmapped parameter reads as the element's own cell, minimum 0.
    const CElement* effect = api.memory()->element(kEffect);
    EXPECT_EQ(api.getValue(kEffect, 20, 0), effect->getValue(0, 20));
    EXPECT_EQ(api.getMax(kEffect, 20, 0), effect->maxValueFor(20, 0));
    EXPECT_EQ(api.getMin(kEffect, 20, 0), 0);

    EXPECT_TRUE(api.queryEffectParam(0, 5));
    EXPECT_FALSE(api.queryEffectParam(0, 4));
    EXPECT_EQ(api.effectDependentLookup(3, 1), 1);
    EXPECT_EQ(api.channelDisplayName(1), QStringLiteral("2 - Reverb Hall"));

    FakeCatalogue::writes.clear();
    EXPECT_EQ(api.setValueFromConsole(kEffect, 18, 1, 9, TMemAPIBasic::allFlagsButTransmit()), 0);
    ASSERT_EQ(FakeCatalogue::writes.size(), 1u);
    EXPECT_EQ(FakeCatalogue::writes[0].control, 2);
    EXPECT_EQ(api.setValueFromConsole(kEffect, 20, 1, 9, TMemAPIBasic::allFlagsButTransmit()), -108);
    // Raw writes bypass the catalogue.
    EXPECT_EQ(api.setValueFromConsole(kEffect, 20, ~1, 9, TMemAPIBasic::allFlagsButTransmit()), 0);
    EXPECT_EQ(api.getRawValue(kEffect, 20, 1), 9);
}

TEST_F(Ranges, FactoryInputPatch)
{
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
    FakeCatalogue::refreshes = 0;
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
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items;
};

TEST_F(Ranges, ChannelClipboard)
{
    FakeClipboard::hasCopy = false;
    SyncRecordingApi clipboardApi(nullptr, &services);
    clipboardApi.setHardOnline();
    ASSERT_TRUE(clipboardApi.isConsolePresent());
    EXPECT_FALSE(clipboardApi.canPasteChannel(0));
    EXPECT_EQ(clipboardApi.pasteChannel(0), E_FAIL);
    EXPECT_EQ(clipboardApi.copyChannel(0), 0);
    EXPECT_TRUE(clipboardApi.canPasteChannel(0));
    EXPECT_EQ(clipboardApi.pasteChannel(3), -11);
    EXPECT_TRUE(clipboardApi.items.empty());
    // The pasted channel travels as one item of the channel library: AUX 3 is kind 2, index 2.
    EXPECT_EQ(clipboardApi.pasteChannel(50), 0);
    EXPECT_EQ(clipboardApi.items, (std::vector<SyncRecordingApi::Item>{{true, kLibraryChannel, 2, 2, true}}));
    clipboardApi.setOnline(false);
    EXPECT_EQ(clipboardApi.pasteChannel(4), 0);
    EXPECT_EQ(clipboardApi.items.size(), 1u);
}

TEST_F(Ranges, LibraryEntries)
{
    FakeAutomix::clears = 0;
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
    EXPECT_EQ(api.libraryClear(12, 2, 0), -1);
    EXPECT_FALSE(api.isModified());
    EXPECT_EQ(api.libraryWrite(kLibraryAutomix, 2, nullptr, 0, 0, false, false), 0);
    EXPECT_TRUE(api.isModified());
}

} // namespace
