/*
 * Checks what effect units tell the display and how the upkeep keeps derived cells in step with a
 * unit's type and parameters. The first tests put a type and a usable flag into the memory and
 * read titles, channel counts, conflict texts and routing from free functions. The later ones
 * change a unit by a library recall or by raw writes, let the upkeep run through its hook or by a
 * direct call, and read the usable flags, the derived cells and the scene's edit flag. Tests that
 * write raw call the upkeep themselves.
 */
#include "effects/CEffectUnitUpkeep.h"
#include "effects/EffectStatus.h"
#include "effects/EffectUnitTexts.h"
#include "memory/model/ConsoleParams.h"
#include "tests/effects/EffectTestMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EffectUnits : public testing::Test
{
protected:
    // The upkeep works on this memory and its catalogue for its whole life, so m is declared first
    // and outlives it.
    EffectTestMemory m;
    CEffectUnitUpkeep upkeep{m.memory(), m.catalogue()};
    CElement* const* elements = m.memory().elements();

    void setSurroundMode(int mode) { m.memory().element(kSceneSurroundMode)->storeRaw(0, 0, mode, false); }
    void setUsable(int unit, int usable) { m.storeRaw(unit, EffectParam::kEffectUtility, usable); }
    std::string title(int unit)
    {
        // Titles are padded with blanks to twelve characters, so a trailing blank counts in the
        // comparisons.
        char text[kEffectTitleLength + 1] = {};
        EXPECT_EQ(effectTitleText(elements, unit, text), kEffectResultOk);
        return text;
    }
    std::string counts(int type)
    {
        char text[9] = {};
        EXPECT_EQ(ioConfigText(elements, type, text), kEffectResultOk);
        return text;
    }
    std::vector<int> labels(const std::uint8_t (&row)[kRoutingChannels]) { return {std::begin(row), std::end(row)}; }
    std::vector<int> usable()
    {
        std::vector<int> out;
        for (int unit = 0; unit < kEffectUnitCount; ++unit)
            out.push_back(m.effect()->getValue(std::uint32_t(unit), EffectParam::kEffectUtility));
        return out;
    }
    bool sceneEdited()
    {
        return m.memory().element(kBackupMemoryScene)->getValue(0, BackupMemoryParam::kEditFlag) != 0;
    }
    void clearSceneEdited()
    {
        m.memory().element(kBackupMemoryScene)->storeRaw(0, BackupMemoryParam::kEditFlag, 0, false);
    }
};


} // namespace

TEST_F(EffectUnits, TitlesNameTheTypeOrSayTheUnitCannotWork)
{
    m.loadType(1, 0);
    setUsable(1, 1);
    EXPECT_EQ(title(1), "REVERB HALL ");
    m.loadType(2, 45);
    setUsable(2, 1);
    EXPECT_EQ(title(2), "AUTO PAN 5.1");
    setUsable(2, 0);
    EXPECT_EQ(title(2), "Not Work !! ");
    char text[kEffectTitleLength + 1] = {};
    EXPECT_EQ(effectTitleText(elements, 4, text), kEffectResultNotUsed);
}

TEST_F(EffectUnits, ChannelCountsFollowTheSurroundMode)
{
    struct Case
    {
        const char* what;
        int type;
        int mode;
        const char* text;
    };
    // Types 62 and 64 change their count with the mode; the others here are asked in stereo only.
    // Type 62 drops one output: the 6 channels of 5.1 leave 5, and the 7 of 6.1 leave 6.
    const Case cases[] = {
        {"mono in, stereo out", 0, SurroundMode::kStereo, "1IN/2OUT"},
        {"5.1 in and out", 45, SurroundMode::kStereo, "6IN/6OUT"},
        {"turnsonde in 6.1", 64, SurroundMode::k61, "7IN/7OUT"},
        {"turnsonde in 3-1", 64, SurroundMode::k31, "4IN/4OUT"},
        {"turnsonde in 5.1", 64, SurroundMode::k51, "6IN/6OUT"},
        {"pelorum without its LFE in 5.1", 62, SurroundMode::k51, "1IN/5OUT"},
        {"pelorum without its LFE in 6.1", 62, SurroundMode::k61, "1IN/6OUT"},
        {"octa reverb", 44, SurroundMode::kStereo, "8IN/8OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSurroundMode(c.mode);
        EXPECT_EQ(counts(c.type), c.text);
    }
    char text[9] = {};
    EXPECT_EQ(ioConfigText(elements, 68, text), kEffectResultBadType);
}

TEST_F(EffectUnits, AWiderTypeInUnitZeroWarnsWhichUnitsItTakes)
{
    // The arguments are the unit, the new type and the old type. The text counts units from 1, so
    // units 1, 2 and 3, which a four-unit type takes, appear as 2,3,4. Going back to a narrower
    // type takes nothing, and units 1 and 3 are refused, the latter even with equal types.
    char text[kUnitConflictTextLength + 1] = {};
    EXPECT_EQ(unitConflictText(0, 43, 12, text), kEffectResultUnitConflict); // CHORUS -> REVERB 5.1
    EXPECT_STREQ(text, "Effect 2,3,4.");
    EXPECT_EQ(unitConflictText(0, 12, 43, text), kEffectResultOk);
    EXPECT_EQ(unitConflictText(0, 0, 12, text), kEffectResultOk);
    EXPECT_EQ(unitConflictText(1, 43, 12, text), kEffectResultNotSupported);
    EXPECT_EQ(unitConflictText(3, 0, 0, text), kEffectResultNotSupported);
}

TEST_F(EffectUnits, RoutingOfPlainAndSurroundTypes)
{
    // REVERB HALL in unit 1: one numbered input, a stereo pair out.
    m.loadType(1, 0);
    setUsable(1, 1);
    // One result object serves every call below, so each call has to overwrite what the previous
    // one left.
    EffectRouting r;
    ASSERT_EQ(unitRouting(elements, 1, r), kEffectResultOk);
    EXPECT_EQ(labels(r.inputLabels), (std::vector<int>{0, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel}));
    EXPECT_EQ(labels(r.inputChannels), (std::vector<int>{0, 1, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel}));
    EXPECT_EQ(labels(r.outputLabels), (std::vector<int>{8, 9, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel}));

    // PELORUM in unit 0, 5.1, not following the assignment: its outputs leave out the LFE.
    m.loadType(0, 62);
    setUsable(0, 1);
    setSurroundMode(SurroundMode::k51);
    ASSERT_EQ(unitRouting(elements, 0, r), kEffectResultOk);
    EXPECT_EQ(labels(r.outputLabels), (std::vector<int>{14, 15, 16, 17, 18, kUnusedRoutingLabel, kUnusedRoutingLabel, kUnusedRoutingLabel}));
    EXPECT_EQ(labels(r.outputChannels), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Following the assignment, each channel is the bus assigned to it.
    m.memory().element(kBackupEffect)->storeRaw(0, BackupEffectParam::kEffectFollowSurr, 1, false);
    // Channel c goes to bus 5 - c, and labels are placed by bus: channel 0 with label 14 lands at
    // index 5, channel 4 with label 18 at index 1. Channel 5 has no label, so index 0 stays
    // unused.
    CElement* assign = m.memory().element(kSetupSurrBusAssign);
    for (int channel = 0; channel < 6; ++channel)
        assign->storeRaw(std::uint32_t(channel), SurrBusAssignParam::kSurr51BusAssign, 5 - channel, false);
    ASSERT_EQ(unitRouting(elements, 0, r), kEffectResultOk);
    EXPECT_EQ(labels(r.outputChannels), (std::vector<int>{5, 4, 3, 2, 1, 0, 6, 7}));
    EXPECT_EQ(labels(r.outputLabels), (std::vector<int>{kUnusedRoutingLabel, 18, 17, 16, 15, 14, kUnusedRoutingLabel, kUnusedRoutingLabel}));

    // A surround layout needs unit 0.
    m.loadType(1, 62);
    EXPECT_EQ(unitRouting(elements, 1, r), kEffectResultBadType);

    // A unit that cannot work routes nothing.
    setUsable(1, 0);
    // Type 62 is still loaded in unit 1, yet the result is now OK: the usable cell decides before
    // the layout's need for unit 0 is looked at.
    ASSERT_EQ(unitRouting(elements, 1, r), kEffectResultOk);
    EXPECT_EQ(labels(r.outputLabels), std::vector<int>(8, kUnusedRoutingLabel));
    EXPECT_EQ(labels(r.inputChannels), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(EffectUnits, AWideTypeInUnitZeroLeavesOnlyItsOwnUnitUsable)
{
    m.loadType(0, 43); // REVERB 5.1, four units wide
    // The raw load leaves the usable cells as they were; this call works them out from the loaded
    // type, in both directions.
    upkeep.updateUnitUsable();
    EXPECT_EQ(usable(), (std::vector<int>{1, 0, 0, 0}));
    m.loadType(0, 0);
    upkeep.updateUnitUsable();
    EXPECT_EQ(usable(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(EffectUnits, AnEffectRecallBringsTheUnitInStep)
{
    upkeep.refreshAllEffectUnits();
    m.memory().element(kBackupCurrentFs)->storeRaw(0, CurrentFsParam::kCurrentFs, CurrentFsParam::k48k, false);
    // The tape deck: the preset's levels are half their range, 570 each.
    ASSERT_EQ(m.effectLibrary().recall(0, 2, presetSlotOfType(57), kFlagsAll), kStatusOk);
    EXPECT_EQ(m.effect()->getValue(2, EffectParam::kEffectType), 57);
    // Cell 28 holds the sum of algorithm parameters 1 and 5. The recall alone brings it up to
    // date, through the upkeep's hook and with no direct call.
    EXPECT_EQ(m.effect()->getValue(2, 28), 570 + 570);
    EXPECT_EQ(m.effect()->getValue(2, 27), 570);
    // The mirror follows the recalled unit.
    EXPECT_EQ(m.memory().element(kBackupEffect)->getValue(2, BackupEffectParam::kEffectTempoBasePrm1 + 1), 570);

    // A wide type recalled into unit 0 takes the other units.
    ASSERT_EQ(m.effectLibrary().recall(0, 0, presetSlotOfType(44), kFlagsAll), kStatusOk);
    EXPECT_EQ(usable(), (std::vector<int>{1, 0, 0, 0}));

    // The equaliser's bands stay within the sampling rate.
    m.loadType(0, 0);
    // The wide type had taken unit 1, so unit 0 goes back to a narrow type before the equaliser is
    // recalled there.
    upkeep.updateUnitUsable();
    ASSERT_EQ(m.effectLibrary().recall(0, 1, presetSlotOfType(56), kFlagsAll), kStatusOk);
    // Index 136 is a band frequency of 40.0kHz, more than the 24 kHz that 48 kHz sampling can
    // carry; a recall notice pulls it down to 124.
    m.storeParam(1, 5, 136);
    upkeep.onEffectTypeChanged(kChangeRecalled, 1);
    EXPECT_EQ(m.storedParam(1, 5), 124);
    // Another kind of change does nothing.
    m.storeParam(1, 5, 136);
    upkeep.onEffectTypeChanged(kChangeTitle, 1);
    EXPECT_EQ(m.storedParam(1, 5), 136);
}

TEST_F(EffectUnits, DerivedWritesNeverMarkTheSceneEdited)
{
    m.loadType(2, 57);
    m.storeParam(2, 1, 100);
    m.storeParam(2, 5, 200);
    // Cleared after the setup writes, so that a flag seen after the upkeep can only come from the
    // upkeep.
    clearSceneEdited();
    upkeep.onEffectTypeChanged(kChangeRecalled, 2);
    EXPECT_EQ(m.effect()->getValue(2, 28), 300);
    EXPECT_FALSE(sceneEdited());
    EXPECT_FALSE(m.memory().sceneEditSuppressed()); // the hold is off again
    // An ordinary edit must still raise the flag; otherwise the check above would also pass with a
    // hold that never ends.
    m.effect()->setValue(2, 28, 5, kFlagsAll);      // what an edit of the cell does
    EXPECT_TRUE(sceneEdited());
}

// The scene memory's hook (the memory image of these tests has no scene memory).
TEST_F(EffectUnits, ASceneRecallBringsEveryUnitInStep)
{
    m.loadType(0, 63); // the moving source: transit and end as offsets from the start
    // Start 100, transit 400 and end 700, each with its high half 0, give offsets of 300 and 600.
    m.storeRaw(0, 32, 0);
    m.storeRaw(0, 33, 100);
    m.storeRaw(0, 34, 0);
    m.storeRaw(0, 35, 400);
    m.storeRaw(0, 36, 0);
    m.storeRaw(0, 37, 700);
    m.loadType(3, 57);
    m.storeParam(3, 1, 10);
    m.storeParam(3, 5, 20);
    clearSceneEdited();
    upkeep.onAllEffectsChanged(kChangeRecalled);
    CElement* additional = m.memory().element(kEffectAdditional);
    EXPECT_EQ(additional->getValue(0, EffectAdditionalParam::kEffectAddParam1), 300);
    EXPECT_EQ(additional->getValue(0, EffectAdditionalParam::kEffectAddParam2), 600);
    EXPECT_EQ(additional->getValue(0, EffectAdditionalParam::kEffectAddParam3), 1);
    EXPECT_EQ(m.effect()->getValue(3, 28), 30);
    EXPECT_EQ(usable(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_FALSE(sceneEdited());
}

// Times are 27-bit tick counts split over a high and a low parameter of 14 bits.
TEST_F(EffectUnits, TheMovingSourceKeepsItsWholeOffsets)
{
    struct Case
    {
        const char* what;
        int start, transit, end;
    };
    // The second case needs both halves: 800000 is 48 and 13568, 80000 is 4 and 14464, so the
    // offset is -44 * 16384 + 896 = -720000. Twenty minutes as 720000 ticks means 600 ticks a
    // second.
    const Case cases[] = {
        {"transit 4000 and end 69000 ticks after the start", 1000, 5000, 70000},
        {"transit 20 minutes before the start", 800000, 80000, 800000},
        {"transit 20 minutes after the start", 1000, 721000, 1000},
    };
    m.loadType(0, 63);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first entry is written as std::pair so that the list's element type can be deduced;
        // the braces after it convert to that type.
        for (const auto& [param, time] : {std::pair{32, c.start}, {34, c.transit}, {36, c.end}}) {
            m.storeRaw(0, param, time >> kParamBits);
            m.storeRaw(0, param + 1, time & kParamMask);
        }
        upkeep.updateVorbeilParams(0);
        const CElement* additional = m.memory().element(kEffectAdditional);
        EXPECT_EQ(additional->getValue(0, EffectAdditionalParam::kEffectAddParam1), c.transit - c.start);
        EXPECT_EQ(additional->getValue(0, EffectAdditionalParam::kEffectAddParam2), c.end - c.start);
    }
}

TEST_F(EffectUnits, TheHooksGoWithTheUpkeep)
{
    {
        // The fixture's upkeep is alive as well. This one takes over the hooks, and its destructor
        // removes them without putting the earlier ones back, which is why the recall below leaves
        // cell 28 at 0 instead of 570 + 570.
        CEffectUnitUpkeep other(m.memory(), m.catalogue());
        other.refreshAllEffectUnits();
    }
    // No hook is left behind: the recall runs no upkeep, and nothing dangles.
    ASSERT_EQ(m.effectLibrary().recall(0, 3, presetSlotOfType(57), kFlagsAll), kStatusOk);
    EXPECT_EQ(m.effect()->getValue(3, 28), 0);
}
