/*
 * Checks the rules that let an edit of one compressor or EQ cell change or mark others: limits set
 * by the compressor type, groups, the compressor link, pairs and display marks. Each test stores
 * its starting state raw with put, so no rule runs early, then makes one change with edit and
 * reads the cells around it. Tests that loop over cases call SetUp themselves, since the framework
 * runs it once per test and the state of one case would leak into the next.
 */
#include "LinkRuleFixture.h"

#include "memory/model/ChannelParams.h"

#include <algorithm>
#include <vector>

namespace {

using namespace CompParam;
using namespace EqParam;

class LinkedModuleRulesTest : public LinkRuleFixture
{};

// The type bounds the other two settings whichever of the three is edited. An edit that breaks a
// bound is pulled back to it and still returns kStatusOk.
TEST_F(LinkedModuleRulesTest, CompressorTypeLimitsRatioAndKnee)
{
    // Ratio 15 and knee 9 must lie inside the plain parameter ranges; otherwise the range, and not
    // the type, could be what limits them.
    ASSERT_GE(el(kInputComp)->maxValue(kCompRatio), 15);
    ASSERT_GE(el(kInputComp)->maxValue(kCompKnee), 9);
    struct Case
    {
        const char* what;
        int32_t type;
        int32_t ratio;
        int32_t knee;
        uint32_t param;
        int32_t value;
        int32_t typeAfter;
        int32_t ratioAfter;
        int32_t kneeAfter;
    };
    // Types 2 and 3 hold the ratio to 14 where type 1 takes 15. Types 0 and 1 hold the knee to 5
    // where type 2 takes 9.
    const Case cases[] = {
        {"type 2 with ratio 15", 0, 15, 2, kCompType, 2, 2, 14, 2},
        {"ratio 15 under type 3", 3, 10, 2, kCompRatio, 15, 3, 14, 2},
        {"ratio 15 under type 1", 1, 10, 2, kCompRatio, 15, 1, 15, 2},
        {"type 1 with knee 9", 2, 10, 9, kCompType, 1, 1, 10, 5},
        {"knee 9 under type 0", 0, 10, 2, kCompKnee, 9, 0, 10, 5},
        {"knee 9 under type 2", 2, 10, 2, kCompKnee, 9, 2, 10, 9},
    };
    for (const Case& c : cases) {
        for (uint32_t element : {kInputComp, kBusComp, kStereoComp}) {
            SCOPED_TRACE(testing::Message() << c.what << ", element " << element);
            SetUp();
            put(element, 1, kCompType, c.type);
            put(element, 1, kCompRatio, c.ratio);
            put(element, 1, kCompKnee, c.knee);
            ASSERT_EQ(edit(element, 1, c.param, c.value), kStatusOk);
            EXPECT_EQ(get(element, 1, kCompType), c.typeAfter);
            EXPECT_EQ(get(element, 1, kCompRatio), c.ratioAfter);
            EXPECT_EQ(get(element, 1, kCompKnee), c.kneeAfter);
        }
    }
}

// The three inputs belong to groups 2 and 3, and group 3 is enabled in both cases. With group 2
// disabled nothing spreads, so the search stops at the first membership and does not go on to an
// enabled one.
TEST_F(LinkedModuleRulesTest, DynamicsGroupsReachOnlyTheFirstEnabledMembership)
{
    constexpr uint32_t kGroup2 = InGroupParam::kDynamics1 + 1;
    constexpr uint32_t kGroup3 = InGroupParam::kDynamics1 + 2;
    struct Case
    {
        const char* what;
        bool group2Enabled;
        bool propagates;
    };
    const Case cases[] = {{"first membership disabled", false, false}, {"first membership enabled", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // A group needs two things: the scene cell that enables it, and a membership cell on each
        // input.
        put(kSceneInputGroup, 0, SceneInGroupParam::kDynamicsGroup1 + 1, c.group2Enabled ? 1 : 0);
        put(kSceneInputGroup, 0, SceneInGroupParam::kDynamicsGroup1 + 2, 1);
        for (uint32_t input : {0u, 5u, 9u}) {
            put(kInputGroup, input, kGroup2, 1);
            put(kInputGroup, input, kGroup3, 1);
        }
        // The ratios differ before the edit, so input 5 ending with 7 can only come from a copy of
        // the mover's setting; the edit itself touches just kCompOn.
        put(kInputComp, 0, kCompRatio, 7);
        put(kInputComp, 5, kCompRatio, 2);
        // Input 9 stands for the factory value of all three inputs, so writing its opposite to
        // input 0 is a real change.
        const int32_t before = get(kInputComp, 9, kCompOn);
        ASSERT_EQ(edit(kInputComp, 0, kCompOn, before ? 0 : 1), kStatusOk);
        for (uint32_t member : {5u, 9u}) {
            SCOPED_TRACE(member);
            EXPECT_EQ(get(kInputComp, member, kCompOn), c.propagates ? !before : before);
            // Members take the mover's whole setting, not only the moved parameter.
            if (member == 5) {
                EXPECT_EQ(get(kInputComp, member, kCompRatio), c.propagates ? 7 : 2);
            }
        }
        // The location of the compressor is not shared by a group.
        ASSERT_EQ(edit(kInputComp, 0, kCompLocComp, otherValue(kInputComp, 0, kCompLocComp)), kStatusOk);
        EXPECT_EQ(get(kInputComp, 5, kCompLocComp), el(kInputComp)->defaultValue(kCompLocComp));
    }
}

// Switching the link on copies from the edited channel to its partner, here 16 to 17. The copy
// takes in the compressor setting and the dynamics group memberships.
TEST_F(LinkedModuleRulesTest, CompLinkHandsSettingsAndGroupsToThePartner)
{
    put(kInputGroup, 16, InGroupParam::kDynamics1 + 3, 1);
    put(kInputGroup, 17, InGroupParam::kDynamics1, 1);
    put(kInputComp, 16, kCompRatio, 11);
    ASSERT_EQ(edit(kInputComp, 16, kCompLink, 1), kStatusOk);
    EXPECT_EQ(get(kInputComp, 17, kCompLink), 1);
    EXPECT_EQ(get(kInputComp, 17, kCompRatio), 11);
    // The partner's memberships are replaced, not merged: 17 leaves its own group and joins the
    // one that 16 is in.
    EXPECT_EQ(get(kInputGroup, 17, InGroupParam::kDynamics1), 0);
    EXPECT_EQ(get(kInputGroup, 17, InGroupParam::kDynamics1 + 3), 1);

    // Linked but not paired: changes travel both ways, and the link can be undone.
    put(kInputComp, 16, kCompLink, 1);
    ASSERT_EQ(edit(kInputComp, 17, kCompRatio, 4), kStatusOk);
    EXPECT_EQ(get(kInputComp, 16, kCompRatio), 4);
    ASSERT_EQ(edit(kInputComp, 16, kCompLink, 0), kStatusOk);
    EXPECT_EQ(get(kInputComp, 17, kCompLink), 0);
}

// One output EQ group reaches buses, AUX and stereo outputs alike. A scene recall stops the spread
// through the group but not the copy to the pair partner.
TEST_F(LinkedModuleRulesTest, OutputEqGroupsSpanTheOutputKinds)
{
    constexpr uint32_t kEQHiF = 12;
    for (bool sceneRecall : {false, true}) {
        SCOPED_TRACE(sceneRecall ? "scene recall" : "edit");
        SetUp();
        put(kSceneOutputGroup, 0, SceneOutGroupParam::kEQGroup1, 1);
        put(kBusOutGroup, 2, OutGroupParam::kEQ1, 1);
        put(kBusOutGroup, 6, OutGroupParam::kEQ1, 1);
        put(kAUXOutGroup, 2, OutGroupParam::kEQ1, 1);
        put(kStereoOutGroup, 1, OutGroupParam::kEQ1, 1);
        // Bus 3 is paired with bus 2 but is not a member of the group, so what it receives comes
        // through the pair alone.
        put(kBusPair, 2, 0, 1);
        memory.setSceneRecall(sceneRecall);
        const int32_t value = otherValue(kBusEQ, 2, kEQHiF);
        ASSERT_EQ(edit(kBusEQ, 2, kEQHiF, value), kStatusOk);
        // During a recall the group members must still hold the factory value; the default of the
        // bus EQ serves for the AUX and stereo cells too.
        const int32_t groupValue = sceneRecall ? el(kBusEQ)->defaultValue(kEQHiF) : value;
        EXPECT_EQ(get(kBusEQ, 3, kEQHiF), value);
        EXPECT_EQ(get(kBusEQ, 6, kEQHiF), groupValue);
        EXPECT_EQ(get(kAUXEQ, 2, kEQHiF), groupValue);
        EXPECT_EQ(get(kStereoEQ, 1, kEQHiF), groupValue);
        // AUX 3 is neither a member nor a partner of anything edited, so it stays at its default
        // in both passes.
        EXPECT_EQ(get(kAUXEQ, 3, kEQHiF), el(kAUXEQ)->defaultValue(kEQHiF));
    }
}

// One transition of an EQ parameter, from stored to value, with the other parameters that must be
// notified because of it. An empty list means that no other cell may be marked.
struct MarkCase
{
    const char* what;
    uint32_t param;
    int32_t stored;
    int32_t value;
    std::vector<uint32_t> marked;
};

class EqDisplayMarksTest : public LinkRuleFixture
{
protected:
    // The edited channel, its pair partner and a member of its EQ group each mark the cells
    // whose display depends on the change, for the observers only.
    void check(const MarkCase& c)
    {
        SCOPED_TRACE(c.what);
        SetUp();
        // The pair cell of 40 joins it with 41, while input 7 is reached through the group only.
        put(kInputPair, 40, 0, 1);
        put(kSceneInputGroup, 0, SceneInGroupParam::kEQGroup1, 1);
        for (uint32_t channel : {40u, 41u, 7u}) {
            put(kInputGroup, channel, InGroupParam::kEQ1, 1);
            // The marks depend on the old value as well as the new one, so the three channels
            // start from the same position.
            put(kInputEQ, channel, c.param, c.stored);
        }
        ASSERT_EQ(get(kInputEQ, 7, c.param), c.stored);
        ASSERT_EQ(edit(kInputEQ, 40, c.param, c.value), kStatusOk);
        for (uint32_t channel : {40u, 41u, 7u}) {
            EXPECT_EQ(get(kInputEQ, channel, c.param), c.value);
            for (uint32_t p = 0; p <= kEQLast; ++p) {
                // The edited parameter gets marks from the change itself; the other cells are the
                // ones that show the dependents.
                if (p == c.param)
                    continue;
                SCOPED_TRACE(testing::Message() << "channel " << channel << " parameter " << p);
                const bool expected = std::find(c.marked.begin(), c.marked.end(), p) != c.marked.end();
                EXPECT_EQ(notified(kInputEQ, channel, p), expected);
                // The edit passes no transmit flag, and the rules must not add one to the
                // dependent cells.
                EXPECT_FALSE(transmitted(kInputEQ, channel, p));
            }
        }
    }
};

// For high Q, 43 is the low-pass position. Entering it marks the filter switch, leaving it marks
// kEQHiG, and a move such as 10 to 20 that touches it at neither end marks nothing.
TEST_F(EqDisplayMarksTest, HighQAndModeMarkTheirDependents)
{
    const MarkCase cases[] = {
        {"high Q to the low-pass position", kEQHiQ, 10, 43, {kEQLPFOn}},
        {"high Q away from the low-pass position", kEQHiQ, 43, 20, {kEQHiG}},
        {"high Q between ordinary positions", kEQHiQ, 10, 20, {}},
        {"mode", kEQMode, 0, 1, {kEQLowG, kEQLowMidG, kEQHiMidG, kEQHiG}},
    };
    for (const MarkCase& c : cases)
        check(c);
}

// Low Q has two filter positions at the top of its range, 43 for low-pass and 44 for high-pass,
// and each marks its own switch when entered.
TEST_F(EqDisplayMarksTest, LowQFilterPositionsMarkTheirDependents)
{
    // The table takes 44 as the last position, so a change of range must stop the test here.
    ASSERT_EQ(el(kInputEQ)->maxValue(kEQLowQ), 44);
    const MarkCase cases[] = {
        {"low Q to the high-pass position", kEQLowQ, 10, 44, {kEQHPFOn}},
        {"low Q to the low-pass position", kEQLowQ, 10, 43, {kEQLPFOn}},
        {"low Q away from the high-pass position", kEQLowQ, 44, 20, {kEQLowG}},
        {"low Q between ordinary positions", kEQLowQ, 10, 20, {}},
    };
    for (const MarkCase& c : cases)
        check(c);
}

} // namespace
