/*
 * Checks how one edit spreads to other channels through fader, mute, dynamics and EQ groups,
 * channel pairs, group masters and solo. Most fixture tests prepare cells with put, trigger the
 * rules with edit and read the outcome with get; the last two call the refresh, capture and
 * grouped-store functions directly instead. A fader group works from a level snapshot held for
 * each channel, not from the members' current faders. Mute groups deal with two cells, the
 * channel's own switch and its effective state, and a muted group master acts on the second alone.
 */
#include "LinkRuleFixture.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/FaderLevelTable.h"
#include "memory/model/GroupOperations.h"
#include "memory/model/GroupRules.h"

#include <array>
#include <initializer_list>

namespace {

namespace In = InGroupParam;
namespace Out = OutGroupParam;
namespace SceneIn = SceneInGroupParam;
namespace SceneOut = SceneOutGroupParam;

class GroupRulesTest : public LinkRuleFixture
{
protected:
    // An enabled input fader group whose members hold the given faders and level snapshots.
    void inputFaderGroup(uint32_t group, std::initializer_list<std::array<int32_t, 3>> members)
    {
        // Groups count from 0 while the parameter names count from 1, so group 3 is enabled
        // through kFaderGroup1 + 3 and joined through kFader1 + 3.
        put(kSceneInputGroup, 0, SceneIn::kFaderGroup1 + group, 1);
        for (const auto& [channel, fader, level] : members) {
            put(kInputGroup, uint32_t(channel), In::kFader1 + group, 1);
            put(kInputFader, uint32_t(channel), 0, fader);
            put(kInputGroup, uint32_t(channel), In::kLevel, level);
        }
    }
};

TEST(FaderLevelSearch, FindsTheNearestStep)
{
    const LevelTable table = inputLevelTable();
    struct Case
    {
        int32_t level;
        uint32_t step;
    };
    // Levels are in hundredths of a decibel. -2 is 2 away from step 823 (0) and 3 away from step
    // 822 (-5), while -3 is the other way round. -9750 is 150 away from both -9900 and -9600, and
    // step 15 is the louder of the two.
    const Case cases[] = {
        {0, 823},     // exact
        {1000, 1023}, // top
        {5000, 1023}, // above the top
        {-2, 823},    // 0.00 dB is nearer than -0.05 dB
        {-3, 822},    // -0.05 dB is nearer
        {-13800, 1},  // lowest finite level
        {-20000, 1},  // below it, still nearer than minus infinity
        {-32000, 0},  // next to minus infinity
        {-9750, 15},  // a tie between two 3 dB steps takes the higher one
        {-9700, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(nearestLevelStep(c.level, table), c.step);
    }
}

TEST(FaderLevelSearch, GroupLevelRules)
{
    const LevelTable table = inputLevelTable();
    struct Case
    {
        const char* what;
        int32_t L, V, Li;
        int32_t expected;
    };
    // Step 0 is minus infinity, with which no level difference can be formed, so it has fixed
    // results. The last case carries the difference over in decibels: table[900] - table[823] is
    // added to table[700] and the nearest step is taken. Adding 77 steps would not do, as steps
    // differ in size, 0.05 dB just below step 823 but 3 dB near step 15.
    const Case cases[] = {
        {"back at the snapshot", 823, 823, 700, 700},
        {"mover at minus infinity", 823, 0, 700, 0},
        {"same snapshot", 700, 900, 700, 900},
        {"mover raised from minus infinity", 0, 500, 700, 1023},
        {"member at minus infinity stays", 823, 900, 0, 0},
        {"relative move", 823, 900, 700, int32_t(nearestLevelStep(table[900] + table[700] - table[823], table))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(groupLevel(c.L, c.V, c.Li, table), c.expected);
    }
}

TEST_F(GroupRulesTest, FaderGroupMovesRelativeToTheSnapshotAndBack)
{
    const LevelTable table = inputLevelTable();
    // Channel 9 has its fader at 500 but its snapshot at 640, so its result tells whether the rule
    // starts from the snapshot or from the fader.
    inputFaderGroup(0, {{0, 823, 823}, {1, 700, 700}, {2, 0, 0}, {9, 500, 640}});
    ASSERT_EQ(edit(kInputFader, 0, 0, 900), kStatusOk);
    EXPECT_EQ(get(kInputFader, 1, 0), int32_t(nearestLevelStep(table[900] + table[700] - table[823], table)));
    EXPECT_EQ(get(kInputFader, 9, 0), int32_t(nearestLevelStep(table[900] + table[640] - table[823], table)));
    EXPECT_EQ(get(kInputFader, 2, 0), 0);
    EXPECT_NE(get(kInputFader, 1, 0), 700);

    // The detour through 300 shows that rounding does not build up: each result comes from the
    // unchanged snapshots, so the mover's return to 823 gives exactly 700 and 640.
    ASSERT_EQ(edit(kInputFader, 0, 0, 300), kStatusOk);
    ASSERT_EQ(edit(kInputFader, 0, 0, 823), kStatusOk);
    EXPECT_EQ(get(kInputFader, 1, 0), 700);
    EXPECT_EQ(get(kInputFader, 9, 0), 640);
    EXPECT_EQ(get(kInputFader, 2, 0), 0);
}

TEST_F(GroupRulesTest, MemberOfAMoverWithoutSnapshotGoesToTheTop)
{
    // The mover's snapshot is 0, minus infinity, so no distance to it can be kept. Even a raise to
    // just 10 sends the member to the top step, although its snapshot is 300.
    inputFaderGroup(3, {{4, 0, 0}, {5, 200, 300}});
    ASSERT_EQ(edit(kInputFader, 4, 0, 10), kStatusOk);
    EXPECT_EQ(get(kInputFader, 5, 0), 1023);
}

TEST_F(GroupRulesTest, FaderGroupIsBypassedByMastersRecallAndDisabledGroups)
{
    struct Case
    {
        const char* what;
        bool mastersEnabled;
        bool itemRecall;
        bool groupEnabled;
        bool groupLink;
    };
    const Case cases[] = {
        {"fader-group masters enabled", true, false, true, true},
        {"item recall", false, true, true, true},
        {"group disabled", false, false, false, true},
        {"group link off", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again by hand, since gtest runs SetUp once per test and the loop would otherwise
        // carry cells over from the previous case.
        SetUp();
        inputFaderGroup(1, {{10, 823, 823}, {20, 700, 700}});
        // Has to follow inputFaderGroup, which enables the group.
        put(kSceneInputGroup, 0, SceneIn::kFaderGroup1 + 1, c.groupEnabled ? 1 : 0);
        put(kSceneInputGroup, 0, SceneIn::kFaderGrpMasterEnable, c.mastersEnabled ? 1 : 0);
        memory.setItemRecall(c.itemRecall);
        memory.setGroupLink(c.groupLink);
        ASSERT_EQ(edit(kInputFader, 10, 0, 900), kStatusOk);
        EXPECT_EQ(get(kInputFader, 20, 0), 700);
    }
}

TEST_F(GroupRulesTest, PairedFadersFollowUnlessMidSide)
{
    for (int32_t midSide : {0, 1}) {
        SCOPED_TRACE(midSide);
        SetUp();
        put(kInputPair, 14, 0, 1);
        put(kInputPair, 14, 1, midSide);
        ASSERT_EQ(edit(kInputFader, 14, 0, 600), kStatusOk);
        ASSERT_EQ(edit(kInputFader, 14, 1, 120), kStatusOk);
        // Mid-side leaves the partner's fader at 0, but the fade time in parameter 1 follows in
        // both modes.
        EXPECT_EQ(get(kInputFader, 15, 0), midSide ? 0 : 600);
        EXPECT_EQ(get(kInputFader, 15, 1), 120);
    }
    // The fade times of a stereo pair follow each other.
    put(kStereoPair, 1, 0, 1);
    ASSERT_EQ(edit(kStereoFader, 1, 1, 50), kStatusOk);
    EXPECT_EQ(get(kStereoFader, 0, 1), 50);
}

TEST_F(GroupRulesTest, RaisingAFaderReleasesItsSolo)
{
    constexpr uint32_t kSoloSolo = 0, kSoloStatus = 5, kSoloFaderRelease = 9;
    put(kSetupSolo, 0, kSoloSolo, 1);
    put(kSetupSolo, 0, kSoloStatus, 0);
    put(kSetupSolo, 0, kSoloFaderRelease, 1);
    // Both snapshots are 400, so moving channel 0 to 500 takes channel 1 to 500 as well. A member
    // raised by its group has to lose its solo just like the mover.
    inputFaderGroup(0, {{0, 0, 400}, {1, 0, 400}});
    put(kSetupSoloChOn, 0, 0, 1);
    put(kSetupSoloChOn, 1, 0, 1);
    put(kSetupGroupSoloChOn, 2, 0, 1);
    ASSERT_EQ(edit(kInputFader, 0, 0, 500), kStatusOk);
    EXPECT_EQ(get(kSetupSoloChOn, 0, 0), 0);
    EXPECT_EQ(get(kSetupSoloChOn, 1, 0), 0);
    EXPECT_TRUE(notified(kSetupSoloChOn, 1, 0));
    ASSERT_EQ(edit(kInFaderGrpMaster, 2, 0, 900), kStatusOk);
    EXPECT_EQ(get(kSetupGroupSoloChOn, 2, 0), 0);
}

TEST_F(GroupRulesTest, OutputFaderGroupsSpanBusesAuxAndStereo)
{
    const LevelTable table = outputLevelTable();
    put(kSceneOutputGroup, 0, SceneOut::kFaderGroup1, 1);
    struct Member
    {
        uint32_t fader;
        uint32_t group;
        uint32_t channel;
        int32_t level;
    };
    // Each kind of output has its own group element, but the same group number joins them into one
    // group. The snapshot of bus 1 is the top step, so the other members go down by table[1023] -
    // table[950], rounded to the nearest step.
    const Member members[] = {
        {kBusFader, kBusOutGroup, 1, 1023},
        {kBusFader, kBusOutGroup, 4, 900},
        {kAUXFader, kAUXOutGroup, 6, 800},
        {kStereoFader, kStereoOutGroup, 0, 1000},
    };
    for (const Member& m : members) {
        put(m.group, m.channel, Out::kFader1, 1);
        put(m.group, m.channel, Out::kLevel, m.level);
        put(m.fader, m.channel, 0, m.level);
    }
    ASSERT_EQ(edit(kBusFader, 1, 0, 950), kStatusOk);
    for (const Member& m : members) {
        SCOPED_TRACE(testing::Message() << m.fader << "/" << m.channel);
        // Channel numbers repeat between buses, AUX and stereo, so the mover is told by its
        // element as well as its channel.
        const int32_t expected = m.channel == 1 && m.fader == kBusFader
            ? 950
            : int32_t(nearestLevelStep(table[950] + table[uint32_t(m.level)] - table[1023], table));
        EXPECT_EQ(get(m.fader, m.channel, 0), expected);
    }
}

TEST_F(GroupRulesTest, MuteGroupsToggleTheirMembers)
{
    put(kSceneInputGroup, 0, SceneIn::kMuteGroup1, 1);
    put(kInputGroup, 0, In::kMute1, 1);
    put(kInputGroup, 1, In::kMute1, 1);
    put(kInputGroup, 2, In::kMute1, 1);
    // Channel 1 starts off, with its effective state to match. The group inverts each member, so
    // this one comes on while channel 2 goes off; copying the mover's value would leave both off.
    put(kInputChannelOn, 1, 0, 0);
    put(kInputChannelDSPOn, 1, 0, 0);
    ASSERT_EQ(edit(kInputChannelOn, 0, 0, 0), kStatusOk);
    struct Expect
    {
        uint32_t channel;
        int32_t on;
    };
    for (const Expect& e : {Expect{0, 0}, Expect{1, 1}, Expect{2, 0}}) {
        SCOPED_TRACE(e.channel);
        EXPECT_EQ(get(kInputChannelOn, e.channel, 0), e.on);
        EXPECT_EQ(get(kInputChannelDSPOn, e.channel, 0), e.on);
    }
    // Output mute groups reach AUX and stereo members.
    put(kSceneOutputGroup, 0, SceneOut::kMuteGroup1 + 2, 1);
    put(kBusOutGroup, 3, Out::kMute1 + 2, 1);
    put(kAUXOutGroup, 5, Out::kMute1 + 2, 1);
    put(kStereoOutGroup, 1, Out::kMute1 + 2, 1);
    ASSERT_EQ(edit(kBusChannelOn, 3, 0, 0), kStatusOk);
    EXPECT_EQ(get(kAUXChannelOn, 5, 0), 0);
    EXPECT_EQ(get(kStereoChannelOn, 1, 0), 0);
    EXPECT_EQ(get(kStereoChannelDSPOn, 1, 0), 0);
    EXPECT_EQ(get(kStereoChannelOn, 0, 0), 1);
}

TEST_F(GroupRulesTest, OutputMuteGroupMoverOfAnyKindIsNotToggledItself)
{
    struct Member
    {
        uint32_t on;
        uint32_t dspOn;
        uint32_t group;
        uint32_t channel;
    };
    const Member members[] = {
        {kBusChannelOn, kBusChannelDSPOn, kBusOutGroup, 3},
        {kAUXChannelOn, kAUXChannelDSPOn, kAUXOutGroup, 5},
        {kStereoChannelOn, kStereoChannelDSPOn, kStereoOutGroup, 1},
    };
    // Each kind takes its turn as the mover, because the members are spread over three elements
    // and the mover must be skipped in its own. Toggling it along with the rest would turn its 0
    // back into 1.
    for (const Member& mover : members) {
        SCOPED_TRACE(mover.on);
        SetUp();
        put(kSceneOutputGroup, 0, SceneOut::kMuteGroup1 + 1, 1);
        for (const Member& m : members) {
            put(m.group, m.channel, Out::kMute1 + 1, 1);
            put(m.on, m.channel, 0, 1);
            put(m.dspOn, m.channel, 0, 1);
        }
        ASSERT_EQ(edit(mover.on, mover.channel, 0, 0), kStatusOk);
        // Every member goes off with the mover, and each effective state matches its switch.
        for (const Member& m : members) {
            SCOPED_TRACE(m.channel);
            EXPECT_EQ(get(m.on, m.channel, 0), 0);
            EXPECT_EQ(get(m.dspOn, m.channel, 0), 0);
        }
    }
}

TEST_F(GroupRulesTest, MuteMasterSetsTheEffectiveOnStateOnly)
{
    put(kSceneInputGroup, 0, SceneIn::kMuteGrpMasterEnable, 1);
    put(kSceneInputGroup, 0, SceneIn::kMuteGroup1 + 2, 1);
    // Joined through edit so that the rule fills in the master assignment. It holds the group
    // number plus one, so group 2 gives 3, and 0 means no master.
    ASSERT_EQ(edit(kInputGroup, 4, In::kMute1 + 2, 1), kStatusOk);
    ASSERT_EQ(get(kInputGroup, 4, In::kMasterMuteAsgn), 3);

    ASSERT_EQ(edit(kInMuteGrpMaster, 2, 0, 1), kStatusOk);
    EXPECT_EQ(get(kInputChannelDSPOn, 4, 0), 0);
    EXPECT_EQ(get(kInputChannelOn, 4, 0), 1);
    // While muted by its master, switching the channel changes only its own switch.
    ASSERT_EQ(edit(kInputChannelOn, 4, 0, 0), kStatusOk);
    ASSERT_EQ(edit(kInputChannelOn, 4, 0, 1), kStatusOk);
    EXPECT_EQ(get(kInputChannelDSPOn, 4, 0), 0);

    // With the master released, the effective state comes back from the channel's own switch,
    // which the off and on above left at 1.
    ASSERT_EQ(edit(kInMuteGrpMaster, 2, 0, 0), kStatusOk);
    EXPECT_EQ(get(kInputChannelDSPOn, 4, 0), 1);
    EXPECT_EQ(get(kInputChannelOn, 4, 0), 1);
}

TEST_F(GroupRulesTest, JoiningAGroupLeavesTheOtherWithThePartner)
{
    put(kInputPair, 6, 0, 1);
    put(kInputPair, 7, 0, 1);
    put(kSceneInputGroup, 0, SceneIn::kFaderGroup1 + 1, 1);
    put(kInputGroup, 6, In::kFader1, 1);
    put(kInputGroup, 7, In::kFader1, 1);
    // Channel 30 is already in the group that channel 6 joins. The join refreshes the snapshots of
    // the whole group, so its level must read 612 as well.
    put(kInputGroup, 30, In::kFader1 + 1, 1);
    put(kInputFader, 30, 0, 612);
    put(kInputFader, 6, 0, 401);
    put(kInputFader, 7, 0, 402);
    // One edit on channel 6 makes both halves of the pair join the new group, leave the old one
    // and take a snapshot. Their faders differ by 1, so each half must get its own level.
    ASSERT_EQ(edit(kInputGroup, 6, In::kFader1 + 1, 1), kStatusOk);
    for (uint32_t c : {6u, 7u}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(get(kInputGroup, c, In::kFader1), 0);
        EXPECT_EQ(get(kInputGroup, c, In::kFader1 + 1), 1);
        EXPECT_EQ(get(kInputGroup, c, In::kLevel), get(kInputFader, c, 0));
    }
    EXPECT_EQ(get(kInputGroup, 30, In::kLevel), 612);

    // Mute groups too.
    put(kInputGroup, 6, In::kMute1 + 4, 1);
    put(kInputGroup, 7, In::kMute1 + 4, 1);
    ASSERT_EQ(edit(kInputGroup, 7, In::kMute1, 1), kStatusOk);
    EXPECT_EQ(get(kInputGroup, 6, In::kMute1 + 4), 0);
    EXPECT_EQ(get(kInputGroup, 7, In::kMute1 + 4), 0);
    EXPECT_EQ(get(kInputGroup, 6, In::kMute1), 1);
}

TEST_F(GroupRulesTest, DynamicsAndEqJoinersTakeTheFirstMembersSettings)
{
    constexpr uint32_t kCompRatio = CompParam::kCompRatio;
    constexpr uint32_t kEQHiF = 12;
    put(kAUXOutGroup, 5, Out::kDynamics1 + 1, 1);
    put(kAUXComp, 5, kCompRatio, 12);
    put(kAUXComp, 5, CompParam::kCompLocComp, 1);
    put(kStereoOutGroup, 0, Out::kDynamics1 + 1, 1);
    put(kStereoComp, 0, kCompRatio, 3);
    // Two members of group 1 could serve as the source, AUX 5 with ratio 12 and stereo 0 with
    // ratio 3. The AUX member comes first, so bus 2 gets 12. Bus 3 is not in the group and keeps
    // its default.
    ASSERT_EQ(edit(kBusOutGroup, 2, Out::kDynamics1 + 1, 1), kStatusOk);
    EXPECT_EQ(get(kBusComp, 2, kCompRatio), 12);
    EXPECT_EQ(get(kBusComp, 2, CompParam::kCompLocComp), 1);
    EXPECT_EQ(get(kBusComp, 3, kCompRatio), el(kBusComp)->defaultValue(kCompRatio));

    put(kInputPair, 12, 0, 1);
    put(kInputPair, 13, 0, 1);
    put(kInputGroup, 3, In::kEQ1, 1);
    put(kInputEQ, 3, kEQHiF, 90);
    put(kInputGroup, 12, In::kEQ1 + 2, 1);
    // The settings flow from the existing member, channel 3, to the joiner and not the other way.
    // Partner 13 takes the same EQ and membership, so 90 must appear on both.
    ASSERT_EQ(edit(kInputGroup, 12, In::kEQ1, 1), kStatusOk);
    for (uint32_t c : {12u, 13u}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(get(kInputEQ, c, kEQHiF), 90);
        EXPECT_EQ(get(kInputGroup, c, In::kEQ1), 1);
        EXPECT_EQ(get(kInputGroup, c, In::kEQ1 + 2), 0);
    }
}

TEST_F(GroupRulesTest, MasterAssignmentsAreWrittenOnlyByTheRules)
{
    for (uint32_t param : {In::kMasterFaderAsgn, In::kMasterMuteAsgn}) {
        SCOPED_TRACE(param);
        // A direct write to an assignment is turned down as unchanged rather than as an error, and
        // the cell stays 0. The level snapshot in the same element can still be edited.
        EXPECT_EQ(edit(kInputGroup, 0, param, 2), kStatusUnchanged);
        EXPECT_EQ(get(kInputGroup, 0, param), 0);
    }
    EXPECT_EQ(edit(kBusOutGroup, 0, Out::kMasterFaderAsgn, 1), kStatusUnchanged);
    EXPECT_EQ(edit(kInputGroup, 0, In::kLevel, 300), kStatusOk);
}

TEST_F(GroupRulesTest, FaderGroupMastersAssignMembersAndTheirSoloTotals)
{
    constexpr uint32_t kSoloChTotalOn = 2;
    put(kSceneInputGroup, 0, SceneIn::kFaderGroup1 + 4, 1);
    put(kInputGroup, 8, In::kFader1 + 4, 1);
    put(kInputGroup, 9, In::kFader1 + 4, 1);
    put(kInputGroup, 10, In::kFader1 + 5, 1);
    put(kSetupGroupSoloChOn, 4, 0, 1);

    put(kSetupRemoteFunc, 0, 0, kRemoteFunctionExclusive);
    EXPECT_EQ(edit(kSceneInputGroup, 0, SceneIn::kFaderGrpMasterEnable, 1), kStatusUnchanged);
    EXPECT_EQ(get(kInputGroup, 8, In::kMasterFaderAsgn), 0);

    put(kSetupRemoteFunc, 0, 0, 3);
    // Group 4 is enabled and has its group solo on, so its members get assignment 5 and a solo
    // total of 1. Channel 10 is in group 5 and gets neither.
    ASSERT_EQ(edit(kSceneInputGroup, 0, SceneIn::kFaderGrpMasterEnable, 1), kStatusOk);
    for (uint32_t c : {8u, 9u}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(get(kInputGroup, c, In::kMasterFaderAsgn), 5);
        EXPECT_EQ(get(kSetupSoloChOn, c, kSoloChTotalOn), 1);
    }
    // Group 6 is not enabled.
    EXPECT_EQ(get(kInputGroup, 10, In::kMasterFaderAsgn), 0);
    EXPECT_EQ(get(kSetupSoloChOn, 10, kSoloChTotalOn), 0);

    put(kInputFader, 8, 0, 333);
    // Without masters the faders move by the group rule again, which needs current snapshots.
    // Fader 8 has moved to 333 meanwhile, so its level must be taken again here.
    ASSERT_EQ(edit(kSceneInputGroup, 0, SceneIn::kFaderGrpMasterEnable, 0), kStatusOk);
    EXPECT_EQ(get(kInputGroup, 8, In::kMasterFaderAsgn), 0);
    EXPECT_EQ(get(kSetupSoloChOn, 8, kSoloChTotalOn), 0);
    EXPECT_EQ(get(kInputGroup, 8, In::kLevel), 333);
}

TEST_F(GroupRulesTest, EnablingGroupsTakesSnapshotsAndAssignsMasters)
{
    put(kInputGroup, 25, In::kFader1 + 6, 1);
    put(kInputFader, 25, 0, 512);
    ASSERT_EQ(edit(kSceneInputGroup, 0, SceneIn::kFaderGroup1 + 6, 1), kStatusOk);
    EXPECT_EQ(get(kInputGroup, 25, In::kLevel), 512);

    // Output fader-group masters reach the stereo channels too, whose solo cells lie outside
    // the output solo element.
    put(kSceneOutputGroup, 0, SceneOut::kFaderGrpMasterEnable, 1);
    put(kStereoOutGroup, 1, Out::kFader1 + 2, 1);
    put(kAUXOutGroup, 3, Out::kFader1 + 2, 1);
    ASSERT_EQ(edit(kSceneOutputGroup, 0, SceneOut::kFaderGroup1 + 2, 1), kStatusOk);
    EXPECT_EQ(get(kStereoOutGroup, 1, Out::kMasterFaderAsgn), 3);
    EXPECT_EQ(get(kAUXOutGroup, 3, Out::kMasterFaderAsgn), 3);

    put(kSceneOutputGroup, 0, SceneOut::kMuteGrpMasterEnable, 1);
    put(kOutMuteGrpMaster, 0, 0, 1);
    put(kBusOutGroup, 5, Out::kMute1, 1);
    // The master of group 0 is muted before the group is enabled, so enabling it must mute bus 5
    // at once, and disabling it must bring the effective state back.
    ASSERT_EQ(edit(kSceneOutputGroup, 0, SceneOut::kMuteGroup1, 1), kStatusOk);
    EXPECT_EQ(get(kBusOutGroup, 5, Out::kMasterMuteAsgn), 1);
    EXPECT_EQ(get(kBusChannelDSPOn, 5, 0), 0);
    ASSERT_EQ(edit(kSceneOutputGroup, 0, SceneOut::kMuteGroup1, 0), kStatusOk);
    EXPECT_EQ(get(kBusOutGroup, 5, Out::kMasterMuteAsgn), 0);
    EXPECT_EQ(get(kBusChannelDSPOn, 5, 0), 1);
}

TEST_F(GroupRulesTest, RefreshAfterRecallRebuildsAssignmentsAndEffectiveOn)
{
    // A recalled scene: output mute masters on, AUX 2 in mute group 2 whose master is muted.
    put(kSceneOutputGroup, 0, SceneOut::kMuteGrpMasterEnable, 1);
    put(kSceneOutputGroup, 0, SceneOut::kMuteGroup1 + 1, 1);
    put(kAUXOutGroup, 1, Out::kMute1 + 1, 1);
    put(kOutMuteGrpMaster, 1, 0, 1);
    // A left-over assignment on a bus that this test puts in no mute group. The refresh has to
    // clear it, since it works the assignments out again from the membership and enable cells.
    put(kBusOutGroup, 0, Out::kMasterMuteAsgn, 4);
    refreshOutputMuteGroups(elements(), kFlagsAllButTransmit);
    EXPECT_EQ(get(kAUXOutGroup, 1, Out::kMasterMuteAsgn), 2);
    EXPECT_EQ(get(kAUXChannelDSPOn, 1, 0), 0);
    EXPECT_EQ(get(kAUXChannelOn, 1, 0), 1);
    EXPECT_EQ(get(kBusOutGroup, 0, Out::kMasterMuteAsgn), 0);
    EXPECT_TRUE(notified(kAUXChannelDSPOn, 1, 0));

    // Input fader groups without masters take fresh level snapshots.
    put(kInputFader, 22, 0, 456);
    refreshInputFaderGroups(elements(), kFlagsAllButTransmit);
    EXPECT_EQ(get(kInputGroup, 22, In::kLevel), 456);

    // The capture used by copy operations snapshots every member of an output group.
    put(kStereoOutGroup, 1, Out::kFader1 + 3, 1);
    put(kStereoFader, 1, 0, 777);
    // This test does not enable group 3; the capture goes by membership alone.
    captureOutputFaderGroupLevels(elements(), 3, kFlagsAllButTransmit);
    EXPECT_EQ(get(kStereoOutGroup, 1, Out::kLevel), 777);
}

TEST_F(GroupRulesTest, GroupedChannelOnStoreKeepsTheMasterMute)
{
    put(kInputGroup, 11, In::kMasterMuteAsgn, 1);
    put(kInMuteGrpMaster, 0, 0, 1);
    put(kInputChannelDSPOn, 11, 0, 0);
    // The grouped store writes the switch while the effective state stays 0 under the muted
    // master. Storing the same value again reports unchanged.
    ASSERT_EQ(el(kInputChannelOn)->setValueGrouped(11, 0, 0), kStatusOk);
    EXPECT_EQ(get(kInputChannelOn, 11, 0), 0);
    EXPECT_EQ(get(kInputChannelDSPOn, 11, 0), 0);
    EXPECT_EQ(el(kInputChannelOn)->setValueGrouped(11, 0, 0), kStatusUnchanged);

    ASSERT_EQ(el(kBusChannelOn)->setValueGrouped(2, 0, 0), kStatusOk);
    EXPECT_EQ(get(kBusChannelDSPOn, 2, 0), 0);
    EXPECT_TRUE(transmitted(kBusChannelDSPOn, 2, 0));

    // A value above the range is clamped to the top step and leaves no notify mark, while a
    // channel outside the range is refused.
    ASSERT_EQ(el(kInputFader)->setValueGrouped(3, 0, 5000), kStatusOk);
    EXPECT_EQ(get(kInputFader, 3, 0), 1023);
    EXPECT_FALSE(notified(kInputFader, 3, 0));
    EXPECT_EQ(el(kInputFader)->setValueGrouped(48, 0, 1), kStatusBadIndex);

    // Plug-in knob data passes the plug-in rule first, which keeps it inside the knob's range
    // (0 to 0 here: this console has no user-defined knob ranges).
    constexpr uint32_t kPluginKnobData2 = 6;
    el(kPlugin)->setValueGrouped(1, kPluginKnobData2, 50);
    EXPECT_EQ(get(kPlugin, 1, kPluginKnobData2), 0);
    EXPECT_EQ(el(kPlugin)->setValueGrouped(1, 0, 7), kStatusOk);
    EXPECT_EQ(get(kPlugin, 1, 0), 7);
    EXPECT_FALSE(notified(kPlugin, 1, 0));
}

} // namespace
