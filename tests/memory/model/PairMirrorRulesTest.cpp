/*
 * Tests the rules that carry a parameter change over to the neighbouring channel, whose number is
 * the edited one with the lowest bit flipped. A test places its starting state with put, makes one
 * change through edit or setValue so that the element's link rule runs, and reads both channels
 * back with get. The expectations cover plain copies, relative moves that stop at the partner's
 * limit, opposite moves and outright refusals. The table-driven tests call SetUp again for each
 * case, because pair flags and recall states held by the shared memory object would otherwise
 * reach the next case.
 */
#include "LinkRuleFixture.h"

#include "memory/model/ConsoleParams.h"
#include "memory/model/LinkRuleTable.h"

#include <set>

namespace {

class PairMirrorRulesTest : public LinkRuleFixture
{};

// Ties the rule table to the live elements: each row must name a different element, and that
// element must report the rule of its row. The fixed total catches a row that was dropped or added
// without this test being updated.
TEST_F(PairMirrorRulesTest, EveryChannelRuleIsInstalledOncePerElement)
{
    std::set<uint64_t> seen;
    for (const LinkRuleEntry& entry : channelLinkRules()) {
        SCOPED_TRACE(entry.element);
        // insert returns false in second when the element is already in the set, so a duplicate
        // row fails here with its element number in the trace.
        EXPECT_TRUE(seen.insert(entry.element).second);
        EXPECT_EQ(el(uint32_t(entry.element))->linkRule(), entry.rule);
    }
    EXPECT_EQ(seen.size(), 84u);
}

// Each row runs twice, first single and then paired, so the same edit proves both that the partner
// follows and that it stays put without the flag.
TEST_F(PairMirrorRulesTest, PairedChannelsMirrorWholeElements)
{
    struct Case
    {
        uint32_t element;
        uint32_t pairElement;
        uint32_t channel;
        uint32_t param;
    };
    const Case cases[] = {
        {kInputInsert, kInputPair, 4, 0},           {kSceneRecallSafeIn, kInputPair, 7, 0},
        {kGlobalInputFadeTime, kInputPair, 10, 0},  {kBusInsert, kBusPair, 2, 2},
        {kGlobalPasteBus, kBusPair, 5, 0},          {kAUXInsert, kAUXPair, 1, 1},
        {kAuxSendPrePoint, kAUXPair, 6, 0},         {kStereoAttenuator, kStereoPair, 0, 0},
        {kGlobalStereoFadeTime, kStereoPair, 1, 0},
    };
    for (const Case& c : cases) {
        for (bool paired : {false, true}) {
            SCOPED_TRACE(testing::Message() << "element " << c.element << (paired ? " paired" : " single"));
            SetUp();
            // Only the edited channel's pair cell is written, also for odd channels such as 7, so
            // the rule has to find the pairing from the side that was edited.
            put(c.pairElement, c.channel, 0, paired ? 1 : 0);
            // Flipping the lowest bit gives the partner from either side: 4 becomes 5, and 7
            // becomes 6.
            const uint32_t partner = c.channel ^ 1;
            const int32_t before = get(c.element, partner, c.param);
            // The new value has to differ from the present one, otherwise the edit would not count
            // as a change and the paired check would prove nothing.
            const int32_t value = otherValue(c.element, c.channel, c.param);
            ASSERT_EQ(edit(c.element, c.channel, c.param, value), kStatusOk);
            EXPECT_EQ(get(c.element, c.channel, c.param), value);
            EXPECT_EQ(get(c.element, partner, c.param), paired ? value : before);
        }
    }
}

// A mirrored cell takes over the kind of the change that caused it. An edit marks the partner for
// notification only, while a change made with kFlagsAll marks it for transmission too.
TEST_F(PairMirrorRulesTest, LinkedCellsAreSentOnlyWhenTheChangeIsSent)
{
    put(kInputPair, 4, 0, 1);
    ASSERT_EQ(edit(kInputInsert, 4, 0, 1), kStatusOk);
    EXPECT_TRUE(notified(kInputInsert, 5, 0));
    EXPECT_FALSE(transmitted(kInputInsert, 5, 0));

    // The first edit already left a notify mark on channel 5, so without clearing, the next notify
    // check would pass by itself.
    clearMarks();
    // The edit above left the cell at 1, so writing 0 is a real change that has to reach channel 5
    // again.
    ASSERT_EQ(el(kInputInsert)->setValue(4, 0, 0, kFlagsAll), kStatusOk);
    EXPECT_TRUE(notified(kInputInsert, 5, 0));
    EXPECT_TRUE(transmitted(kInputInsert, 5, 0));

    // The surround pad writes its coordinates with every kind, so the linked partner's
    // position is sent as well.
    using namespace SurroundParam;
    for (uint32_t c : {8u, 9u}) {
        put(kInputSurround, c, kSurroundLink, 1);
        put(kInputSurround, c, kSurroundPattLink, 6);
    }
    // With pattern 6 the even channel's point (20, -10) lands on the partner as (-10, -20). One X
    // edit therefore changes both partner coordinates, and both are checked.
    put(kInputSurround, 8, kSurroundY, -10);
    clearMarks();
    ASSERT_EQ(el(kInputSurround)->setValue(8, kSurroundX, 20, kFlagsAll), kStatusOk);
    for (uint32_t param : {kSurroundX, kSurroundY}) {
        SCOPED_TRACE(param);
        EXPECT_TRUE(notified(kInputSurround, 9, param));
        EXPECT_TRUE(transmitted(kInputSurround, 9, param));
    }
}

TEST_F(PairMirrorRulesTest, ChangesFromTheConsoleAreStoredAsTheyCome)
{
    put(kInputPair, 4, 0, 1);
    // While the memory is not ready, a value is stored without running the mirror. Channel 4 is
    // paired, so the same change in the ready state would also have set channel 5 to 1.
    memory.setReady(false);
    ASSERT_EQ(el(kInputInsert)->setValue(4, 0, 1, kFlagsAllButTransmit), kStatusOk);
    memory.setReady(true);
    EXPECT_EQ(get(kInputInsert, 4, 0), 1);
    EXPECT_EQ(get(kInputInsert, 5, 0), 0);
}

// Some elements mirror a subset of their parameters, or mirror under a condition. Stereo routing
// follows only with the preference set and outside a scene recall; the pan of the bus to stereo
// send stays independent even though the buses are paired.
TEST_F(PairMirrorRulesTest, PartialMirrorsCopyOnlyTheirParameters)
{
    struct Case
    {
        const char* what;
        uint32_t element;
        uint32_t param;
        bool pairRoutingPreference;
        bool sceneRecall;
        bool mirrored;
    };
    const Case cases[] = {
        {"bus to stereo on", kBusToStereo, 0, false, false, true},
        {"bus to stereo level", kBusToStereo, 1, false, false, true},
        {"bus to stereo pan stays", kBusToStereo, 2, false, false, false},
        {"stereo routing with the preference", kInputRouting, 0, true, false, true},
        {"stereo routing without the preference", kInputRouting, 0, false, false, false},
        {"stereo routing during a scene recall", kInputRouting, 0, true, true, false},
        {"bus routing never", kInputRouting, 3, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Both pairings are on in every case, so a partner that stays put is due to the parameter,
        // the preference or the recall and not to a missing pair.
        put(kBusPair, 2, 0, 1);
        put(kInputPair, 2, 0, 1);
        put(kSetupPreference, 46, 0, c.pairRoutingPreference ? 1 : 0);
        // The recall state is written in every case, false included, so the case after the scene
        // recall one does not depend on what that left behind.
        memory.setSceneRecall(c.sceneRecall);
        const int32_t before = get(c.element, 3, c.param);
        const int32_t value = otherValue(c.element, 2, c.param);
        ASSERT_EQ(edit(c.element, 2, c.param, value), kStatusOk);
        EXPECT_EQ(get(c.element, 3, c.param), c.mirrored ? value : before);
    }
}

// Paired attenuators keep their difference. The requested move is shortened to what the partner
// can still do, and a move shortened to nothing is reported as unchanged. For example, +10 with
// the partner 4 below its maximum becomes +4 for both.
TEST_F(PairMirrorRulesTest, AttenuatorsMoveTogetherWithinRange)
{
    const CElement* att = el(kInputAttenuator);
    const int32_t min = att->minValue(0);
    const int32_t max = att->maxValue(0);
    // The cases use offsets of up to 15 from one end of the range; a narrower range would push
    // them past the other end and change their meaning.
    ASSERT_GE(max - min, 20);
    struct Case
    {
        const char* what;
        int32_t channelValue;
        int32_t partnerValue;
        int32_t requested;
        bool paired;
        bool itemRecall;
        ModelStatus status;
        int32_t channelAfter;
        int32_t partnerAfter;
    };
    const Case cases[] = {
        {"+10 with the partner 4 below max", min, max - 4, min + 10, true, false, kStatusOk, min + 4, max},
        {"partner at max refuses", min + 5, max, min + 15, true, false, kStatusUnchanged, min + 5, max},
        {"-10 with the partner 3 above min", max, min + 3, max - 10, true, false, kStatusOk, max - 3, min},
        {"in range moves both by the same amount", min + 2, min + 8, min + 7, true, false, kStatusOk, min + 7,
         min + 13},
        {"single channel moves alone", min, max, min + 10, false, false, kStatusOk, min + 10, max},
        {"recall stores as it comes", min, max, min + 10, true, true, kStatusOk, min + 10, max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put(kInputPair, 6, 0, c.paired ? 1 : 0);
        put(kInputAttenuator, 6, 0, c.channelValue);
        put(kInputAttenuator, 7, 0, c.partnerValue);
        // Item recall is on just for the edit. A recalled value is stored as given, with no
        // shortening and no move of the partner, since the partner's value comes with the recall
        // as well.
        memory.setItemRecall(c.itemRecall);
        EXPECT_EQ(edit(kInputAttenuator, 6, 0, c.requested), c.status);
        memory.setItemRecall(false);
        EXPECT_EQ(get(kInputAttenuator, 6, 0), c.channelAfter);
        EXPECT_EQ(get(kInputAttenuator, 7, 0), c.partnerAfter);
    }
}

// Delay times move by the same amount instead of becoming equal. The edited cell starts at 0, so
// setting 40 is a move of +40 and takes the partner from 100 to 140.
TEST_F(PairMirrorRulesTest, DelayTimesFollowOnlyInLinkedDelayModeAndNotDuringRecall)
{
    struct Case
    {
        const char* what;
        int32_t delayMode;
        bool itemRecall;
        bool follows;
    };
    const Case cases[] = {
        {"delay mode off", 0, false, false},
        {"delay mode on", 1, false, true},
        {"delay mode on during an item recall", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put(kSceneDelayMode, 0, 0, c.delayMode);
        put(kInputPair, 0, 0, 1);
        put(kBusPair, 4, 0, 1);
        put(kInputDelay, 1, 3, 100);
        put(kBusDelay, 5, 1, 100);
        // The third case has the same pairing and delay mode as the second, so the recall alone
        // accounts for the partner staying at 100.
        memory.setItemRecall(c.itemRecall);
        ASSERT_EQ(edit(kInputDelay, 0, 3, 40), kStatusOk);
        ASSERT_EQ(edit(kBusDelay, 4, 1, 40), kStatusOk);
        memory.setItemRecall(false);
        EXPECT_EQ(get(kInputDelay, 0, 3), 40);
        EXPECT_EQ(get(kInputDelay, 1, 3), c.follows ? 140 : 100);
        EXPECT_EQ(get(kBusDelay, 5, 1), c.follows ? 140 : 100);
        // The delay on switch is not a relative parameter.
        ASSERT_EQ(edit(kInputDelay, 0, 0, 1), kStatusOk);
        EXPECT_EQ(get(kInputDelay, 1, 0), 0);
    }
}

// The two balances are tied without a pair flag being set here. What one gains the other loses,
// and the move is cut to the partner's remaining room: asking for 5 when the partner is 2 above
// its minimum gives 2 and the minimum, still with an OK status.
TEST_F(PairMirrorRulesTest, StereoBalancesMoveInOppositeDirections)
{
    const int32_t max = el(kStereoBalance)->maxValue(0);
    const int32_t min = el(kStereoBalance)->minValue(0);
    struct Case
    {
        const char* what;
        int32_t channel0;
        int32_t channel1;
        int32_t requested;
        int32_t channel0After;
        int32_t channel1After;
    };
    const Case cases[] = {
        {"up by 5", 0, 0, 5, 5, -5},
        {"cut at the partner's minimum", 0, min + 2, 5, 2, min},
        {"down, cut at the partner's maximum", 0, max - 1, -4, -1, max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        put(kStereoBalance, 0, 0, c.channel0);
        put(kStereoBalance, 1, 0, c.channel1);
        EXPECT_EQ(edit(kStereoBalance, 0, 0, c.requested), kStatusOk);
        EXPECT_EQ(get(kStereoBalance, 0, 0), c.channel0After);
        EXPECT_EQ(get(kStereoBalance, 1, 0), c.channel1After);
    }
}

TEST_F(PairMirrorRulesTest, RuleOnlyCellsRefuseEveryEditAndOthersAcceptIt)
{
    for (uint32_t element : {kInputChannelDSPOn, kBusChannelDSPOn, kAUXChannelDSPOn, kStereoChannelDSPOn}) {
        SCOPED_TRACE(element);
        const int32_t before = get(element, 1, 0);
        // The request is the opposite of the stored switch value, so the unchanged status can only
        // come from the refusal and not from writing the same value twice.
        EXPECT_EQ(edit(element, 1, 0, before ? 0 : 1), kStatusUnchanged);
        EXPECT_EQ(get(element, 1, 0), before);
    }
    // The counterpart of the refusals: this element takes an ordinary edit and stores it.
    const int32_t value = otherValue(kEsamMachine, 3, 0);
    EXPECT_EQ(edit(kEsamMachine, 3, 0, value), kStatusOk);
    EXPECT_EQ(get(kEsamMachine, 3, 0), value);
}

} // namespace
