#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"
#include "memory/store/RecallSafe.h"
#include "tests/memory/store/MemoryImageTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint32_t kEnable = 0, kMode = 1, kMask = 2;
constexpr uint32_t kGroupMode = 0, kWholeChannelMode = 1;
constexpr uint32_t kFaderGroupBit = 1u << 0;

class RecallSafeTest : public MemoryImageTest
{
protected:
    // Scene recall safe on, in the given mode and group mask.
    void sceneSafe(int32_t mode, int32_t mask)
    {
        set(kSceneRecallSafeEnable, kEnable, 0, 1);
        set(kSceneRecallSafeEnable, kMode, 0, mode);
        set(kSceneRecallSafeEnable, kMask, 0, mask);
    }
    bool written(uint32_t element, uint32_t param, uint32_t channel) const
    {
        return recallSafeFilter(memory.elements(), element, param, channel, 0, kFlagsAll);
    }
    bool pasted(uint32_t element, uint32_t param, uint32_t channel) const
    {
        return globalPasteFilter(memory.elements(), element, param, channel);
    }
};

TEST_F(RecallSafeTest, TheTableFindsTheFirstRowOfEveryScenePart)
{
    struct Case
    {
        const char* what;
        uint32_t element;
        uint32_t param;
        bool found;
        uint8_t group;
    };
    const Case kCases[] = {
        {"fader", kInputFader, 0, true, RecallSafeGroup::kFaders},
        {"fader-group membership", kInputGroup, 7, true, RecallSafeGroup::kFaders},
        {"mute-group membership", kInputGroup, 8, true, RecallSafeGroup::kChannelOn},
        {"dynamics-group membership", kInputGroup, 19, true, RecallSafeGroup::kComp},
        {"group level is no part of any group", kInputGroup, 24, false, 0},
        {"send on of AUX 12", kInputAUX, 33, true, RecallSafeGroup::kSendOn},
        {"send level of AUX 12", kInputAUX, 35, true, RecallSafeGroup::kSendLevel},
        {"gate link", kInputGate, 1, false, 0},
        {"compressor link", kInputComp, 2, false, 0},
        {"surround link", kInputSurround, 1, false, 0},
        {"bus to matrix 8 level", kBusToMatrix, 15, true, RecallSafeGroup::kSendLevel},
        {"stereo balance", kStereoBalance, 0, true, RecallSafeGroup::kPan},
        {"effect mix", kEffect, 48, true, RecallSafeGroup::kFlagOnly},
        {"output mute master enable", kSceneOutputGroup, 18, true, RecallSafeGroup::kFlagOnly},
        {"scene title", kSceneTitle, 0, false, 0},
    };
    EXPECT_EQ(kRecallSafeRows.size(), 161u);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const RecallSafeRow* row = findRecallSafeRow(c.element, c.param);
        ASSERT_EQ(row != nullptr, c.found);
        if (row) {
            EXPECT_EQ(row->group, c.group);
        }
    }
}

TEST_F(RecallSafeTest, SwitchedOffEveryCellIsWritten)
{
    set(kSceneRecallSafeIn, 0, 5, 1);
    set(kSceneRecallSafeEnable, kMode, 0, kWholeChannelMode);
    EXPECT_TRUE(written(kInputFader, 0, 5));
    EXPECT_TRUE(written(kInputPhase, 0, 5));
    set(kSceneRecallSafeEnable, kEnable, 0, 1);
    EXPECT_FALSE(written(kInputFader, 0, 5));
}

TEST_F(RecallSafeTest, GroupModeProtectsOnlyTheChosenGroups)
{
    sceneSafe(kGroupMode, kFaderGroupBit);
    set(kSceneRecallSafeIn, 0, 5, 1);
    struct Case
    {
        const char* what;
        uint32_t element;
        uint32_t param;
        bool written;
    };
    const Case kCases[] = {
        {"fader", kInputFader, 0, false},
        {"fade time", kInputFader, 1, false},
        {"fader-group membership", kInputGroup, 3, false},
        {"EQ", kInputEQ, 3, true},
        {"phase is a whole-channel part", kInputPhase, 0, true},
        {"insert", kInputInsert, 1, true},
        {"attenuator", kInputAttenuator, 0, true},
        {"channel on", kInputChannelOn, 0, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(written(c.element, c.param, 5), c.written);
    }
    // Another, unsafe channel is recalled whole.
    EXPECT_TRUE(written(kInputFader, 0, 6));
}

TEST_F(RecallSafeTest, WholeChannelModeProtectsEveryRowOfTheChannel)
{
    sceneSafe(kWholeChannelMode, 0);
    set(kSceneRecallSafeBus, 0, 2, 1);
    for (uint32_t element : {kBusInsert, kBusFader, kBusEQ, kBusComp, kBusDelay, kBusToMatrix, kBusOutGroup}) {
        SCOPED_TRACE(element);
        EXPECT_FALSE(written(element, 0, 2));
        EXPECT_TRUE(written(element, 0, 3));
    }
    // Cells outside the table are recalled even from a safe channel.
    EXPECT_TRUE(written(kBusComp, 2, 2));
}

TEST_F(RecallSafeTest, UnitsAndGroupMastersCountOnlyTheirSingleFlag)
{
    // Group mode with no group chosen: the channel rows are recalled, the flag-only rows are not.
    sceneSafe(kGroupMode, 0);
    set(kSceneRecallSafeEffect, 0, 0, 1);
    set(kSceneRecallSafeInMasterMute, 0, 0, 1);
    set(kSceneRecallSafeIn, 0, 0, 1);
    EXPECT_FALSE(written(kEffect, 49, 2));
    EXPECT_FALSE(written(kInMuteGrpMaster, 0, 3));
    EXPECT_FALSE(written(kSceneInputGroup, 26, 0));
    EXPECT_TRUE(written(kInFaderGrpMaster, 0, 3));
    EXPECT_TRUE(written(kInputFader, 0, 0));
    sceneSafe(kWholeChannelMode, 0);
    EXPECT_FALSE(written(kEffect, 49, 3));
    EXPECT_FALSE(written(kInputFader, 0, 0));
}

TEST_F(RecallSafeTest, StereoAndMatrixFlagsCoverTheirPair)
{
    sceneSafe(kWholeChannelMode, 0);
    set(kSceneRecallSafeStereo, 0, 0, 1);
    EXPECT_FALSE(written(kStereoFader, 0, 0));
    EXPECT_FALSE(written(kStereoBalance, 0, 1));
}

TEST_F(RecallSafeTest, ASafeChannelProtectsItsPartner)
{
    sceneSafe(kGroupMode, kFaderGroupBit | (1u << 3));
    set(kSceneRecallSafeIn, 0, 5, 1);
    EXPECT_TRUE(written(kInputFader, 0, 4));
    set(kInputPair, 0, 4, 1);
    set(kInputPair, 0, 5, 1);
    EXPECT_FALSE(written(kInputFader, 0, 4));
    EXPECT_FALSE(written(kInputEQ, 0, 4));
    // The partner's dynamics are linked only through the pair or the compressor link.
    set(kSceneRecallSafeEnable, kMask, 0, 1u << 4);
    EXPECT_FALSE(written(kInputComp, 5, 4));
    set(kInputPair, 0, 4, 0);
    set(kInputPair, 0, 5, 0);
    EXPECT_TRUE(written(kInputComp, 5, 4));
    set(kInputComp, 2, 4, 1);
    EXPECT_FALSE(written(kInputComp, 5, 4));
}

TEST_F(RecallSafeTest, PreferenceFortyThreeChoosesTheGlobalSet)
{
    sceneSafe(kWholeChannelMode, 0);
    set(kSceneRecallSafeIn, 0, 1, 1);
    EXPECT_FALSE(written(kInputFader, 0, 1));
    set(kSetupPreference, 0, 43, 1);
    EXPECT_TRUE(written(kInputFader, 0, 1));
    set(kGlobalRecallSafeEnable, kEnable, 0, 1);
    set(kGlobalRecallSafeEnable, kMode, 0, kWholeChannelMode);
    set(kGlobalRecallSafeIn, 0, 2, 1);
    EXPECT_TRUE(written(kInputFader, 0, 1));
    EXPECT_FALSE(written(kInputFader, 0, 2));
    // Neither set was touched by the switch.
    EXPECT_EQ(el(kSceneRecallSafeIn)->getValue(1, 0), 1);
    EXPECT_EQ(el(kGlobalRecallSafeIn)->getValue(1, 0), 0);
}

TEST_F(RecallSafeTest, GlobalPasteSelectsByItsOwnSetWithoutSwitchOrPairs)
{
    EXPECT_FALSE(pasted(kInputFader, 0, 4));
    set(kGlobalPasteIn, 0, 4, 1);
    set(kGlobalPasteEnable, 0, 0, 0);
    set(kGlobalPasteEnable, 1, 0, int32_t(kFaderGroupBit));
    EXPECT_TRUE(pasted(kInputFader, 0, 4));
    EXPECT_FALSE(pasted(kInputEQ, 0, 4));
    EXPECT_FALSE(pasted(kInputPhase, 0, 4));
    // Its whole-channel switch is parameter 0.
    set(kGlobalPasteEnable, 0, 0, 1);
    EXPECT_TRUE(pasted(kInputPhase, 0, 4));
    // A pair does not widen the selection, and a cell outside the table is never selected.
    set(kInputPair, 0, 4, 1);
    set(kInputPair, 0, 5, 1);
    EXPECT_FALSE(pasted(kInputFader, 0, 5));
    EXPECT_FALSE(pasted(kSceneTitle, 0, 0));
}

// The filter installed on an unpack, as a scene recall installs it.
TEST_F(RecallSafeTest, ARecallKeepsAProtectedPairsGroupMembershipsEqual)
{
    static constexpr LayoutEntry kEntries[] = {
        layoutEntry(kSceneTitle, 1, 0, 15, 0x1000),    layoutEntry(kSceneVersion, 1, 0, 0, 0x9000),
        layoutEntry(kSceneAttribute, 1, 0, 0, 0x1000), layoutEntry(kInputFader, 48, 0, 1, 0xC000),
        layoutEntry(kInputGroup, 48, 0, 23, 0xC800),   layoutEntry(kSceneCheckSum, 1, 0, 0, 0x1000),
    };
    static constexpr ItemLayout kLayout{kEntries};
    static constexpr LayoutVariant kVariants[] = {{&kLayout, nullptr}};
    LayoutCollection scene(memory, kVariants, 0, 1, false);
    scene.init();
    scene.setRecallFilter(recallSafeFilter);

    set(kInputPair, 0, 4, 1);
    set(kInputPair, 0, 5, 1);
    // The safe channel's side of the pair leads: channel 4 follows its fader-group membership.
    set(kInputGroup, 2, 4, 0);
    set(kInputGroup, 2, 5, 1);
    std::vector<uint8_t> image(scene.itemSize());
    ASSERT_EQ(scene.readItem(0, 0, image.data(), false), kStatusOk);
    // The scene holds other faders and other fader-group memberships for channels 3, 4 and 5.
    for (uint32_t channel : {3u, 4u, 5u}) {
        ASSERT_EQ(scene.setImageValue(kInputFader, 0, channel, 600, image.data(), uint32_t(image.size())), kStatusOk);
        ASSERT_EQ(scene.setImageValue(kInputGroup, 2, channel, 0, image.data(), uint32_t(image.size())),
                  channel == 5 ? kStatusOk : kStatusUnchanged);
        ASSERT_EQ(scene.setImageValue(kInputGroup, 6, channel, 1, image.data(), uint32_t(image.size())), kStatusOk);
    }
    fixChecksum(image.data(), uint32_t(image.size()));

    sceneSafe(kGroupMode, kFaderGroupBit);
    set(kSceneRecallSafeIn, 0, 5, 1);
    ASSERT_EQ(scene.putItem(0, image.data(), uint32_t(image.size()), kFlagsAllButTransmit, false), kStatusOk);
    for (uint32_t channel : {4u, 5u}) {
        SCOPED_TRACE(channel);
        EXPECT_NE(el(kInputFader)->getValue(channel, 0), 600);
        EXPECT_EQ(el(kInputGroup)->getValue(channel, 2), 1);
        EXPECT_EQ(el(kInputGroup)->getValue(channel, 6), 0);
    }
    EXPECT_EQ(el(kInputFader)->getValue(3, 0), 600);
    EXPECT_EQ(el(kInputGroup)->getValue(3, 6), 1);
}

} // namespace
