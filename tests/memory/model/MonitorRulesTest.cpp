/*
 * Checks the rules around the monitor section: bass management presets, the dim count, the matrix
 * limits, bus solo, and the control-room and standard sources. Their state is spread over setup,
 * backup and scene elements, so a test first stores the cells a rule consults and then edits one
 * to set it off. Several tests go on from the state that their earlier edits left, so their steps
 * cannot be reordered. Refused edits show as kStatusUnchanged, while adjusted ones return
 * kStatusOk and must be read back.
 */
#include "LinkRuleFixture.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/MonitorRules.h"

#include <iterator>

namespace {

using namespace SurrMonitorParam;
using namespace MonitorParam;

class MonitorRules : public LinkRuleFixture
{
protected:
    int32_t surr(uint32_t param) { return get(kSetupSurrMonitor, 0, param); }
    int32_t monitor(uint32_t param) { return get(kBackupMonitor, 0, param); }
    // The number of sources now holding the dim, kept in a cell of its own beside the dim switch.
    int32_t dimCount() { return get(kBackupDimmBack, 0, 0); }
    int32_t busOnBK(uint32_t bus) { return get(kSetupSurrMoniBus, bus, MonitorBusParam::kMonitorBusOnBK); }
};

// Choosing a pattern writes its eight settings at once, even with bass management switched off.
TEST_F(MonitorRules, BassManagementPatternWritesItsPreset)
{
    put(kSetupSurrMonitor, 0, kBassManageOn, 0);
    put(kSetupSurrMonitor, 0, kBassManagePattern, 0);
    // Starts away from the preset's 0, so the check on this cell proves that it was written.
    put(kSetupSurrMonitor, 0, kBassManageAMP, 10);
    ASSERT_EQ(edit(kSetupSurrMonitor, 0, kBassManagePattern, 4), kStatusOk);
    const uint32_t params[] = {kBassManageHPF, kBassManageLPF1, kBassManageLPF2, kBassManageATT,
                               kBassManageAMP, kBassManageHPF2, kBassManageHPF3, kBassManageATT2};
    const int32_t expected[] = {0, 0, 3, 0, 0, 0, 0, 0};
    for (uint32_t i = 0; i < std::size(params); ++i)
        EXPECT_EQ(surr(params[i]), expected[i]) << params[i];
}

// Switching bass management on under pattern 6 loads the preset, and from then on an edit that
// departs from it is refused.
TEST_F(MonitorRules, AFixedPresetLocksTheBassSettings)
{
    put(kSetupSurrMonitor, 0, kBassManagePattern, 6);
    put(kSetupSurrMonitor, 0, kBassManageOn, 0);
    put(kSetupSurrMonitor, 0, kBassManageAMP, 0);
    ASSERT_EQ(edit(kSetupSurrMonitor, 0, kBassManageOn, 1), kStatusOk);
    EXPECT_EQ(surr(kBassManageATT), -3);
    EXPECT_EQ(surr(kBassManageAMP), 10);

    EXPECT_EQ(edit(kSetupSurrMonitor, 0, kBassManageHPF, 0), kStatusUnchanged);
    EXPECT_EQ(edit(kSetupSurrMonitor, 0, kBassManageAMP, 9), kStatusUnchanged);
    // An edit to the preset's own value, 10, is still accepted. The raw 5 makes it a real change,
    // which the status would not show if the cell already held 10.
    put(kSetupSurrMonitor, 0, kBassManageAMP, 5);
    EXPECT_EQ(edit(kSetupSurrMonitor, 0, kBassManageAMP, 10), kStatusOk);

    // During a library recall the values are stored as they come.
    memory.setItemRecall(true);
    EXPECT_EQ(edit(kSetupSurrMonitor, 0, kBassManageHPF, 0), kStatusOk);
    memory.setItemRecall(false);
}

// The dim lifts when its last source lets go, not when any one of them does. Slate and talkback
// bring the count to 2, slate off leaves 1, and talkback off gives 0 and clears the dim.
TEST_F(MonitorRules, DimCountsTheSourcesHoldingIt)
{
    put(kBackupOscSetting, 0, 0, 0);
    put(kBackupMonitor, 0, kMonitorTalkBack, 0);
    put(kBackupMonitor, 0, kMonitorSlate, 0);
    put(kBackupMonitor, 0, kMonitorCrDim, 0);
    put(kBackupDimmBack, 0, 0, 0);
    struct Step
    {
        const char* what;
        uint32_t param;
        int32_t value;
        int32_t count;
        int32_t dim;
    };
    // The steps run in order on one image, each starting from the count the step before left.
    // Switching the dim off by hand while talkback holds it returns kStatusOk but changes neither
    // the count nor the dim.
    const Step steps[] = {
        {"slate on dims", kMonitorSlate, 1, 1, 1},
        {"talkback on adds a source", kMonitorTalkBack, 1, 2, 1},
        {"slate off leaves talkback", kMonitorSlate, 0, 1, 1},
        {"dim off is held on by talkback", kMonitorCrDim, 0, 1, 1},
        {"talkback off lifts the dim", kMonitorTalkBack, 0, 0, 0},
        {"dim on by hand", kMonitorCrDim, 1, 1, 1},
        {"dim off by hand", kMonitorCrDim, 0, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(edit(kBackupMonitor, 0, s.param, s.value), kStatusOk);
        EXPECT_EQ(dimCount(), s.count);
        EXPECT_EQ(monitor(kMonitorCrDim), s.dim);
    }
    // The oscillator counts as a source too.
    ASSERT_EQ(edit(kBackupOscSetting, 0, 0, 1), kStatusOk);
    EXPECT_EQ(dimCount(), 1);
    EXPECT_EQ(monitor(kMonitorCrDim), 1);
    ASSERT_EQ(edit(kBackupOscSetting, 0, 0, 0), kStatusOk);
    EXPECT_EQ(dimCount(), 0);
    EXPECT_EQ(monitor(kMonitorCrDim), 0);
}

// A matrix that the format does not allow is replaced, not refused by status: 5.1 asked for 3 ends
// at 0, and stereo ends at 2 whatever is written.
TEST_F(MonitorRules, TheSurroundFormatLimitsTheMonitorMatrix)
{
    struct Case
    {
        const char* what;
        int32_t mode;
        int32_t written;
        int32_t stored;
    };
    const Case cases[] = {
        {"stereo always gets matrix 2", SurroundMode::kStereo, 0, 2},
        {"3-1 refuses matrix 3", SurroundMode::k31, 3, 1},
        {"3-1 takes matrix 2", SurroundMode::k31, 2, 2},
        {"5.1 refuses matrix 3", SurroundMode::k51, 3, 0},
        {"6.1 takes matrix 3", SurroundMode::k61, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(kSceneSurroundMode, 0, 0, c.mode);
        // Starts from a value other than the written one, so that the edit is not a write of what
        // is already there.
        put(kSetupSurrMonitor, 0, kMonitorMatrix, c.written == 1 ? 0 : 1);
        EXPECT_EQ(edit(kSetupSurrMonitor, 0, kMonitorMatrix, c.written), kStatusOk);
        EXPECT_EQ(surr(kMonitorMatrix), c.stored);
    }
}

// Switching solo on sets the buses that the format uses, six for 5.1, and clears the other two.
TEST_F(MonitorRules, MonitorBusSoloMovesAndLeaves)
{
    put(kSceneSurroundMode, 0, 0, SurroundMode::k51);
    put(kSetupSurrMonitor, 0, kMonitorBusSolo, 0);
    ASSERT_EQ(edit(kSetupSurrMonitor, 0, kMonitorBusSolo, 1), kStatusOk);
    for (uint32_t bus = 0; bus < 8; ++bus)
        EXPECT_EQ(busOnBK(bus), bus < 6 ? 1 : 0) << bus;

    // Buses 0 and 1 stay on from the step before, so the edit of bus 3 has to turn them off for
    // the solo to move.
    for (uint32_t bus = 2; bus < 8; ++bus)
        put(kSetupSurrMoniBus, bus, MonitorBusParam::kMonitorBusOnBK, 0);
    ASSERT_EQ(edit(kSetupSurrMoniBus, 3, MonitorBusParam::kMonitorBusOnBK, 1), kStatusOk);
    for (uint32_t bus = 0; bus < 8; ++bus)
        EXPECT_EQ(busOnBK(bus), bus == 3 ? 1 : 0) << bus;

    // Bus 3 is the last one on; turning it off brings back all eight, including the two that 5.1
    // does not use.
    ASSERT_EQ(edit(kSetupSurrMoniBus, 3, MonitorBusParam::kMonitorBusOnBK, 0), kStatusOk);
    for (uint32_t bus = 0; bus < 8; ++bus)
        EXPECT_EQ(busOnBK(bus), 1) << bus;
}

// Whether a control-room source may be chosen depends on the two-track input cell and the flip
// together. With the input at 1 and no flip, sources 1 and 3 are both refused; at 3, source 1 is
// accepted.
TEST_F(MonitorRules, ControlRoomSourcesNeedTheirTwoTrackInput)
{
    put(kBackupMonitor, 0, kMonitorCrMoni, 0);
    put(kBackupMonitor, 0, kMonitor2TrFlip1, 0);
    put(kBackupD2TrIn, 0, 0, 1);
    EXPECT_EQ(edit(kBackupMonitor, 0, kMonitorCrMoni, 1), kStatusUnchanged);
    EXPECT_EQ(edit(kBackupMonitor, 0, kMonitorCrMoni, 3), kStatusUnchanged);
    put(kBackupD2TrIn, 0, 0, 3);
    EXPECT_EQ(edit(kBackupMonitor, 0, kMonitorCrMoni, 1), kStatusOk);

    // Flipping the input makes source 1 invalid: the control room falls back to source 0.
    ASSERT_EQ(edit(kBackupMonitor, 0, kMonitor2TrFlip1, 1), kStatusOk);
    // The flip does not only bar later choices: a source already selected is dropped at once, and
    // source 3 becomes available in its place.
    EXPECT_EQ(monitor(kMonitorCrMoni), 0);
    EXPECT_EQ(edit(kBackupMonitor, 0, kMonitorCrMoni, 3), kStatusOk);
}

// The control-room mode and the standard sources exclude each other. Entering the mode stores the
// sources in backup cells and clears them; choosing a source leaves the mode and restores the
// rest.
TEST_F(MonitorRules, StandardSourcesAndTheirBackups)
{
    put(kAUXPair, 6, PairParam::kPair, 0); // AUX 7-8 unpaired: AUX 11 and 12 independent
    put(kBackupMonitor, 0, kMonitorStdCr, 0);
    // One source on and one off of each kind of start, so that a restore can be told from simply
    // setting or clearing everything.
    put(kBackupMonitor, 0, kMonitorStdStOut, 1);
    put(kBackupMonitor, 0, kMonitorStdAUX11, 0);
    put(kBackupMonitor, 0, kMonitorStdAUX12, 1);
    ASSERT_EQ(edit(kBackupMonitor, 0, kMonitorStdCr, 1), kStatusOk);
    EXPECT_EQ(monitor(kMonitorStdStOut), 0);
    EXPECT_EQ(monitor(kMonitorStdAUX12), 0);
    EXPECT_EQ(monitor(kMonitorStdStOutBak), 1);
    // The backup is written without a notify mark, so observers are not told of this bookkeeping.
    EXPECT_FALSE(el(kBackupMonitor)->testFlags(0, kMonitorStdStOutBak, kFlagNotify, false));

    // Choosing a standard source leaves the control-room mode and brings the others back.
    ASSERT_EQ(edit(kBackupMonitor, 0, kMonitorStdAUX11, 1), kStatusOk);
    EXPECT_EQ(monitor(kMonitorStdCr), 0);
    // Stereo out and AUX 12 return from their backups, while AUX 11 was off before and is on
    // because it was just chosen.
    EXPECT_EQ(monitor(kMonitorStdStOut), 1);
    EXPECT_EQ(monitor(kMonitorStdAUX11), 1);
    EXPECT_EQ(monitor(kMonitorStdAUX12), 1);
}

} // namespace
