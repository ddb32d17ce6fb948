/*
 * Checks how a solo edit spreads through the parameter memory: a test puts starting values into
 * cells, issues an edit() and reads back the cells that the solo rules changed along with it. The
 * tests share the state in kBackupSolo, where kSoloInOutLocal reads 0 for input solos, 1 for
 * output solos, 2 for no solo, 3 for input group masters and 4 for output group masters.
 * kStatusUnchanged does not prove that nothing was written, because a rule may store the value
 * itself and still return it, so the cells are read as well as the status.
 */
#include "LinkRuleFixture.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"

namespace {

using namespace SoloParam;
using namespace SoloOnParam;
using namespace SoloStateParam;

class SoloRules : public LinkRuleFixture
{
protected:
    // Starts with the solo function on, fader release off and no solo of either kind (local state
    // 2, local flag 0). The base setup has to run first, as these cells are written on top of it.
    void SetUp() override
    {
        LinkRuleFixture::SetUp();
        put(kSetupSolo, 0, kSoloSolo, 1);
        put(kSetupSolo, 0, kSoloFaderRelease, 0);
        put(kBackupSolo, 0, kSoloInOutLocal, 2);
        put(kBackupSolo, 0, kSoloLocal, 0);
    }
    int32_t state(uint32_t param) { return get(kBackupSolo, 0, param); }
    int32_t inputSolo(uint32_t input) { return get(kSetupSoloChOn, input, kOn); }
    // The total differs from the input's own switch: it also rises when a group master solos the
    // input, while kOn stays 0.
    int32_t inputTotal(uint32_t input) { return get(kSetupSoloChOn, input, kTotal); }
};

TEST_F(SoloRules, ExclusiveSoloCancelsTheOtherSolosOfItsKind)
{
    struct Case
    {
        const char* what;
        int32_t exclusive;
        int32_t firstStaysSoloed;
    };
    for (const Case c : {Case{"exclusive cancels", 1, 0}, Case{"mixing keeps", 0, 1}}) {
        SCOPED_TRACE(c.what);
        // Run again for each case, so that the solos left by the exclusive case do not leak into
        // the mixing case.
        SetUp();
        put(kSetupSolo, 0, kSoloSel, c.exclusive);
        ASSERT_EQ(edit(kSetupSoloChOn, 0, kOn, 1), kStatusOk);
        EXPECT_EQ(state(kSoloInOutLocal), 0);
        EXPECT_EQ(state(kSoloLocal), 1);
        // The second solo decides the case: with kSoloSel at 1 input 0 drops to 0 in both cells,
        // with 0 it stays at 1 next to input 2.
        ASSERT_EQ(edit(kSetupSoloChOn, 2, kOn, 1), kStatusOk);
        EXPECT_EQ(inputSolo(0), c.firstStaysSoloed);
        EXPECT_EQ(inputTotal(0), c.firstStaysSoloed);
        EXPECT_EQ(inputSolo(2), 1);
        EXPECT_EQ(inputTotal(2), 1);
    }
}

TEST_F(SoloRules, NoSoloWhileTheSoloFunctionIsOff)
{
    put(kSetupSolo, 0, kSoloSolo, 0);
    EXPECT_EQ(edit(kSetupSoloChOn, 4, kOn, 1), kStatusUnchanged);
    EXPECT_EQ(inputSolo(4), 0);
}

TEST_F(SoloRules, OutputSolosWaitInTheirBackupsWhileInputsAreSoloed)
{
    ASSERT_EQ(edit(kSetupSoloMasterOn, 1, kOn, 1), kStatusOk); // bus 2
    EXPECT_EQ(state(kSoloInOutLocal), 1);
    EXPECT_EQ(get(kSetupSoloMasterOn, 1, kTotal), 1);

    // An input solo displaces the bus solo without losing it: kOn goes from 1 to 0 and kBackup
    // takes the 1, while the local state moves from outputs (1) to inputs (0).
    ASSERT_EQ(edit(kSetupSoloChOn, 5, kOn, 1), kStatusOk);
    EXPECT_EQ(get(kSetupSoloMasterOn, 1, kOn), 0);
    EXPECT_EQ(get(kSetupSoloMasterOn, 1, kBackup), 1);
    EXPECT_EQ(state(kSoloInOutLocal), 0);

    ASSERT_EQ(edit(kSetupSoloChOn, 5, kOn, 0), kStatusOk);
    EXPECT_EQ(state(kSoloInOutLocal), 2);
    EXPECT_EQ(state(kSoloLocal), 1); // a backup is waiting

    // The global kind returning to the output masters restores bus 2 and empties the backup.
    put(kBackupSolo, 0, kSoloInOutGlobal, 0);
    // The rule stores the 1 itself, which is why the edit reports no change although the state and
    // the bus cells below have moved.
    EXPECT_EQ(edit(kBackupSolo, 0, kSoloInOutGlobal, 1), kStatusUnchanged);
    EXPECT_EQ(state(kSoloInOutGlobal), 1);
    EXPECT_EQ(get(kSetupSoloMasterOn, 1, kOn), 1);
    EXPECT_EQ(get(kSetupSoloMasterOn, 1, kTotal), 1);
    EXPECT_EQ(get(kSetupSoloMasterOn, 1, kBackup), 0);
    EXPECT_EQ(state(kSoloInOutLocal), 1);
    EXPECT_EQ(state(kSoloLocal), 1);
}

TEST_F(SoloRules, SoloingABusClearsTheInputSolos)
{
    // This is the reverse order of the test above: an output solo made after an input solo
    // switches the input off, in its total as well.
    ASSERT_EQ(edit(kSetupSoloChOn, 0, kOn, 1), kStatusOk);
    ASSERT_EQ(edit(kSetupSoloMasterOn, 1, kOn, 1), kStatusOk);
    EXPECT_EQ(inputSolo(0), 0);
    EXPECT_EQ(inputTotal(0), 0);
    EXPECT_EQ(state(kSoloInOutLocal), 1);
    EXPECT_EQ(state(kSoloLocal), 1);
}

TEST_F(SoloRules, GlobalSoloStateIsWrittenByTheRuleAndRefused)
{
    struct Case
    {
        const char* what;
        int32_t from;
        // A row edits the global state from one value to another; stored is what must be in the
        // cell afterwards, equal to from only when the edit is refused.
        int32_t to;
        int32_t stored;
        bool groupMarked;
    };
    const Case cases[] = {
        {"between the output kinds, no group mark", 1, 4, 4, false},
        {"between the input kinds", 0, 3, 3, false},
        {"back between the input kinds", 3, 0, 0, false},
        {"output kind to input kind marks the group", 1, 0, 0, true},
        {"none is refused and not written", 1, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(kBackupSolo, 0, kSoloInOutGlobal, c.from);
        // The state cells share one group: with the backup already at 4 only the final write
        // can set the group mark.
        put(kBackupSolo, 0, kSoloInOutGlobalBK, 4);
        // Marks left by the puts and by the previous row would hide the result, so they go before
        // the edit.
        el(kBackupSolo)->clearAllFlags(kFlagsAll);
        EXPECT_EQ(edit(kBackupSolo, 0, kSoloInOutGlobal, c.to, kFlagsAll), kStatusUnchanged);
        EXPECT_EQ(state(kSoloInOutGlobal), c.stored);
        EXPECT_EQ(el(kBackupSolo)->testFlags(0, kSoloInOutGlobal, kFlagGroup, false), c.groupMarked);
        // The transmit mark shows whether the rule wrote: for 1 to 4 stored equals to and the mark
        // is set, for 1 to 2 the cell stays at 1 and there is no mark.
        EXPECT_EQ(el(kBackupSolo)->testFlags(0, kSoloInOutGlobal, kFlagTransmit, false), c.stored == c.to);
    }
    EXPECT_EQ(edit(kBackupSolo, 0, kSoloInOutGlobalBK, 3), kStatusUnchanged);
}

TEST_F(SoloRules, APairedInputSolosItsPartnerOnlyWithTheThirdLinkSwitch)
{
    // Both partners carry the pair switch, so inputs 6 and 7 form the pair.
    put(kInputPair, 6, 0, 1);
    put(kInputPair, 7, 0, 1);
    ASSERT_EQ(edit(kSetupSoloChOn, 6, kOn, 1), kStatusOk);
    EXPECT_EQ(inputSolo(7), 1);
    ASSERT_EQ(edit(kSetupSoloChOn, 6, kOn, 0), kStatusOk);
    EXPECT_EQ(inputSolo(7), 0);

    // Input 7 is already off here, so a 1 after the next edit could only come from the link.
    el(0)->setLinkSwitch3(false);
    ASSERT_EQ(edit(kSetupSoloChOn, 6, kOn, 1), kStatusOk);
    EXPECT_EQ(inputSolo(7), 0);
}

TEST_F(SoloRules, FaderReleaseRefusesASoloAgainstARaisedFader)
{
    put(kSetupSolo, 0, kSoloFaderRelease, 1);
    put(kSetupSolo, 0, kSoloStatus, 0);
    put(kInputFader, 3, 0, 1);
    EXPECT_EQ(edit(kSetupSoloChOn, 3, kOn, 1), kStatusUnchanged);
    put(kInputFader, 3, 0, 0);
    EXPECT_EQ(edit(kSetupSoloChOn, 3, kOn, 1), kStatusOk);
}

TEST_F(SoloRules, SwitchingTheSoloFunctionOffClearsEverySolo)
{
    ASSERT_EQ(edit(kSetupSoloChOn, 1, kOn, 1), kStatusOk);
    // A waiting backup is planted on an output that has no active solo, to show that the clearing
    // reaches backups as well as active solos.
    put(kSetupSoloMasterOn, 9, kBackup, 1);
    ASSERT_EQ(edit(kSetupSolo, 0, kSoloSolo, 0), kStatusOk);
    EXPECT_EQ(inputSolo(1), 0);
    EXPECT_EQ(inputTotal(1), 0);
    EXPECT_EQ(get(kSetupSoloMasterOn, 9, kBackup), 0);
    EXPECT_EQ(state(kSoloLocal), 0);
    EXPECT_EQ(state(kSoloInOutLocal), 2);
    EXPECT_EQ(state(kSoloInOutGlobal), 1);
}

TEST_F(SoloRules, AnInputGroupMasterSolosTheInputsAssignedToIt)
{
    constexpr uint32_t kMaster = 2;
    // The assignment counts masters from one, so master index 2 is stored as 3 and 0 leaves the
    // input unassigned. Inputs 4 and 11 follow the master, input 5 is the control.
    for (uint32_t input = 0; input < 48; ++input)
        put(kInputGroup, input, InGroupParam::kMasterFaderAsgn, input == 4 || input == 11 ? kMaster + 1 : 0);
    ASSERT_EQ(edit(kSetupGroupSoloChOn, kMaster, kOn, 1), kStatusOk);
    EXPECT_EQ(state(kSoloInOutLocal), 3);
    for (uint32_t input : {4u, 11u, 5u}) {
        SCOPED_TRACE(input);
        EXPECT_EQ(inputTotal(input), input == 5 ? 0 : 1);
        EXPECT_EQ(inputSolo(input), 0); // the input's own solo stays off
    }
    ASSERT_EQ(edit(kSetupGroupSoloChOn, kMaster, kOn, 0), kStatusOk);
    EXPECT_EQ(inputTotal(4), 0);
    EXPECT_EQ(inputTotal(11), 0);
    EXPECT_EQ(state(kSoloInOutLocal), 2);
}

TEST_F(SoloRules, AMasterLeavingTheUserLayersLosesItsSolo)
{
    constexpr int32_t kOutputMaster2 = 134;
    // All 64 strips are emptied first, so that strip 3 of layer 0 is the only place where the
    // master is shown.
    for (uint32_t layer = 0; layer < 4; ++layer)
        for (uint32_t strip = 0; strip < 16; ++strip)
            put(kUserAssignableLayer, layer, strip, 0);
    put(kUserAssignableLayer, 0, 3, kOutputMaster2);
    ASSERT_EQ(edit(kSetupGroupSoloMasterOn, 1, kOn, 1), kStatusOk);
    EXPECT_EQ(state(kSoloInOutLocal), 4);

    // Moving the master to strip 5 of the same layer clears strip 3; it is still shown.
    ASSERT_EQ(edit(kUserAssignableLayer, 0, 5, kOutputMaster2), kStatusOk);
    EXPECT_EQ(get(kUserAssignableLayer, 0, 3), 0);
    EXPECT_EQ(get(kSetupGroupSoloMasterOn, 1, kOn), 1);

    // Replacing it on its last strip takes its solo away.
    ASSERT_EQ(edit(kUserAssignableLayer, 0, 5, 1), kStatusOk);
    EXPECT_EQ(get(kSetupGroupSoloMasterOn, 1, kOn), 0);
    EXPECT_EQ(state(kSoloInOutLocal), 2);

    // Not every number may be put on a strip: these are turned down, while 1 and 134 were accepted
    // above.
    for (int32_t refused : {-1, 49, 96, 113, 124, 137})
        EXPECT_EQ(edit(kUserAssignableLayer, 1, 0, refused), kStatusUnchanged) << refused;
}

} // namespace
