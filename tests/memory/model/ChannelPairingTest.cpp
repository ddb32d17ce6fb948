/*
 * Exercises the two calls that bring channels to common settings: applyPairing, which joins two of
 * them, and joinLinkGroup, which takes one into a link group. The tests set starting cells with
 * put, make the call on the element that owns the pair or the linked settings, and read the
 * outcome with get, while notified tells whether a cell's change was announced. The bool given to
 * applyPairing picks the way: true resets the pair, false copies the first channel named onto the
 * second.
 */
#include "LinkRuleFixture.h"

#include "memory/model/ChannelParams.h"

namespace {

using CompParam::kCompLink;
using GateParam::kGateLink;

class ChannelPairingTest : public LinkRuleFixture
{};

// The pair is named once from each side, as 2 ^ 1 = 3 and 3 ^ 1 = 2. The even channel must end up
// on the left both times, so the order of the arguments may not decide the pan.
TEST_F(ChannelPairingTest, ResetSpreadsThePairHardLeftAndRight)
{
    for (uint32_t channelA : {2u, 3u}) {
        SCOPED_TRACE(channelA);
        // GoogleTest runs SetUp once per test, so the second round calls it again to avoid
        // starting from the pair that the first one made.
        SetUp();
        put(kInputChannelPan, 2, 0, 10);
        put(kInputChannelPan, 3, 0, 10);
        put(kInputEQ, 2, 12, 90);
        ASSERT_EQ(el(kInputPair)->applyPairing(kInputPair, channelA, channelA ^ 1, true, kFlagsAllButTransmit),
                  kStatusOk);
        EXPECT_EQ(get(kInputChannelPan, 2, 0), -63);
        EXPECT_EQ(get(kInputChannelPan, 3, 0), 63);
        EXPECT_EQ(get(kInputEQ, 2, 12), el(kInputEQ)->defaultValue(12));
        for (uint32_t c : {2u, 3u}) {
            EXPECT_EQ(get(kInputGate, c, kGateLink), 1);
            EXPECT_EQ(get(kInputComp, c, kCompLink), 1);
        }
        EXPECT_FALSE(memory.pairing());
    }
}

// Channel 21 is named first and is the source, although 20 is the lower number. Its send and fader
// were left alone after the reset, so the 612 and 700 stored in channel 20 must fall to 0.
TEST_F(ChannelPairingTest, CopyTakesTheFirstChannelsSettingsAndLeavesItAlone)
{
    constexpr uint32_t kEQHiF = 12;
    constexpr uint32_t kAUX2Level = 5;
    put(kInputEQ, 20, kEQHiF, 90);
    put(kInputEQ, 21, kEQHiF, 30);
    put(kInputAUX, 20, kAUX2Level, 612);
    put(kInputFader, 20, 0, 700);
    put(kInputChannelPan, 20, 0, -5);
    put(kInputChannelPan, 21, 0, 7);
    ASSERT_EQ(el(kInputPair)->applyPairing(kInputPair, 21, 20, false, kFlagsAllButTransmit), kStatusOk);
    EXPECT_EQ(get(kInputEQ, 20, kEQHiF), 30);
    EXPECT_EQ(get(kInputEQ, 21, kEQHiF), 30);
    EXPECT_EQ(get(kInputAUX, 20, kAUX2Level), 0);
    EXPECT_EQ(get(kInputFader, 20, 0), 0);
    // Pans are kept when copying.
    EXPECT_EQ(get(kInputChannelPan, 20, 0), -5);
    EXPECT_EQ(get(kInputChannelPan, 21, 0), 7);
    EXPECT_TRUE(notified(kInputEQ, 20, kEQHiF));
    EXPECT_FALSE(notified(kInputEQ, 21, kEQHiF));
}

// Inputs 4 and 5 are a pair and input 6 is not, which is why a reset spreads the AUX pans of the
// first two and leaves the third at 0. When copying, the send at parameter 5 takes the 500 of the
// send at parameter 2.
TEST_F(ChannelPairingTest, PairedAuxFlagsTheFirstAuxAndResetsItsSends)
{
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        SetUp();
        put(kInputPair, 4, 0, 1);
        put(kInputPair, 5, 0, 1);
        put(kInputAUX, 4, 2, 500);
        put(kInputAUX, 4, 5, 100);
        put(kInputAUXPan, 4, 0, 12);
        put(kScenePanLink, 0, 0, 1);
        ASSERT_EQ(el(kAUXPair)->applyPairing(kAUXPair, 0, 1, reset, kFlagsAllButTransmit), kStatusOk);
        EXPECT_EQ(get(kAUXPair, 0, 0), 1);
        EXPECT_EQ(get(kAUXComp, 0, kCompLink), 1);
        EXPECT_EQ(get(kAUXComp, 1, kCompLink), 1);
        if (reset) {
            EXPECT_EQ(get(kScenePanLink, 0, 0), 0);
            EXPECT_EQ(get(kInputAUX, 4, 2), el(kInputAUX)->defaultValue(2));
            EXPECT_EQ(get(kInputAUX, 4, 5), el(kInputAUX)->defaultValue(2));
            EXPECT_EQ(get(kInputAUXPan, 4, 0), -63);
            EXPECT_EQ(get(kInputAUXPan, 5, 0), 63);
            EXPECT_EQ(get(kInputAUXPan, 6, 0), 0);
        } else {
            EXPECT_EQ(get(kInputAUX, 4, 5), 500);
            EXPECT_EQ(get(kInputAUXPan, 4, 0), 12);
        }
    }
}

TEST_F(ChannelPairingTest, OutputPairsResetTheirBalances)
{
    struct Case
    {
        const char* what;
        uint32_t pairElement;
        uint32_t balance;
        uint32_t channelA;
    };
    const Case cases[] = {
        {"buses paired from the odd one", kBusPair, kBusBalance, 5},
        {"aux sends paired from the even one", kAUXPair, kAUXBalance, 2},
        {"stereo pair", kStereoPair, kStereoBalance, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Clearing the lowest bit gives the pair's even channel from either side: 5 becomes 4 and
        // 2 stays 2.
        const uint32_t even = c.channelA & ~1u;
        ASSERT_EQ(
            el(c.pairElement)->applyPairing(c.pairElement, c.channelA, c.channelA ^ 1, true, kFlagsAllButTransmit),
            kStatusOk);
        EXPECT_EQ(get(c.balance, even, 0), el(c.balance)->minValue(0));
        EXPECT_EQ(get(c.balance, even + 1, 0), el(c.balance)->maxValue(0));
    }
    EXPECT_EQ(el(kInputFader)->applyPairing(kInputFader, 0, 1, true, kFlagsAll), kStatusBadIndex);
}

// Group members may belong to another element: AUX 5 hands its ratio to bus 2, but kCompLocComp
// stays at the bus's default.
TEST_F(ChannelPairingTest, JoiningALinkGroupCopiesTheFirstOtherMember)
{
    constexpr uint32_t kCompRatio = CompParam::kCompRatio;
    constexpr uint32_t kCompLocComp = CompParam::kCompLocComp;
    put(kAUXOutGroup, 5, OutGroupParam::kDynamics1, 1);
    put(kAUXComp, 5, kCompRatio, 12);
    put(kAUXComp, 5, kCompLocComp, 1);
    ASSERT_EQ(el(kBusComp)->joinLinkGroup(kBusComp, 2, 0, kFlagsAllButTransmit), kStatusOk);
    EXPECT_EQ(get(kBusComp, 2, kCompRatio), 12);
    EXPECT_EQ(get(kBusComp, 2, kCompLocComp), el(kBusComp)->defaultValue(kCompLocComp));
    EXPECT_TRUE(notified(kBusComp, 2, kCompRatio));

    // Inputs copy every compressor parameter, from the lowest other member, and answer the
    // status of the last store (here the threshold, already equal).
    put(kInputGroup, 9, InGroupParam::kDynamics1 + 2, 1);
    put(kInputGroup, 30, InGroupParam::kDynamics1 + 2, 1);
    put(kInputComp, 9, kCompLocComp, 1);
    put(kInputComp, 30, kCompLocComp, 0);
    ASSERT_EQ(el(kInputComp)->joinLinkGroup(kInputComp, 30, 2, 0), kStatusUnchanged);
    EXPECT_EQ(get(kInputComp, 30, kCompLocComp), 1);
    EXPECT_FALSE(notified(kInputComp, 30, kCompLocComp));

    constexpr uint32_t kEQHiF = 12;
    put(kStereoOutGroup, 1, OutGroupParam::kEQ1 + 3, 1);
    put(kStereoEQ, 1, kEQHiF, 77);
    // Group numbers count from 0, so group 3 finds the stereo member flagged at kEQ1 + 3.
    ASSERT_EQ(el(kAUXEQ)->joinLinkGroup(kAUXEQ, 7, 3, kFlagsAllButTransmit), kStatusOk);
    EXPECT_EQ(get(kAUXEQ, 7, kEQHiF), 77);

    // No other member: nothing changes.
    EXPECT_EQ(el(kInputEQ)->joinLinkGroup(kInputEQ, 0, 1, kFlagsAllButTransmit), kStatusOk);
    EXPECT_EQ(el(kInputEQ)->joinLinkGroup(kInputEQ, 0, 4, kFlagsAllButTransmit), kStatusBadIndex);
    EXPECT_EQ(el(kInputFader)->joinLinkGroup(kInputFader, 0, 0, kFlagsAllButTransmit), kStatusBadIndex);
}

} // namespace
