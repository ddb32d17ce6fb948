/*
 * Tests what happens around the pairing switches: which cells a pair, mid-side, link or AUX type
 * change resets, copies or refuses. The starting state is placed with put, which leaves
 * neighbouring cells alone, and the step under test goes through edit, which runs the rules. Input
 * sends are addressed by a parameter number made of three per AUX, in the order on, pre, level,
 * while AUX pans and pan links have one number per AUX pair. Tests that loop over cases call SetUp
 * again, since pairings left from one case would change the result of the next.
 */
#include "LinkRuleFixture.h"

#include "memory/model/ChannelParams.h"

#include <vector>

namespace {

using namespace PairParam;
using CompParam::kCompLink;
using GateParam::kGateLink;

// The hook is a plain function with no context argument, so its calls are collected at namespace
// level. The list outlives a test case and has to be cleared before each use.
std::vector<uint16_t> g_hookCalls;
void recordHook(uint16_t value) { g_hookCalls.push_back(value); }

class PairingRulesTest : public LinkRuleFixture
{
protected:
    // Sets the pair flag on both channels directly, so none of the side effects of pairing take
    // place. The argument must be the even channel, as the partner is taken to be the next one.
    void pairInputs(uint32_t even)
    {
        for (uint32_t c : {even, even + 1})
            put(kInputPair, c, kPair, 1);
    }
};

// Unpairing through one channel clears the pair, mid-side, gate link and compressor link cells of
// both. A link left on would keep the two channels tied after the pair is gone.
TEST_F(PairingRulesTest, UnpairingUnlinksBothChannels)
{
    pairInputs(0);
    for (uint32_t c : {0u, 1u}) {
        put(kInputPair, c, kPairMS, 1);
        put(kInputGate, c, kGateLink, 1);
        put(kInputComp, c, kCompLink, 1);
    }
    ASSERT_EQ(edit(kInputPair, 0, kPair, 0), kStatusOk);
    for (uint32_t c : {0u, 1u}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(get(kInputPair, c, kPair), 0);
        EXPECT_EQ(get(kInputPair, c, kPairMS), 0);
        EXPECT_EQ(get(kInputGate, c, kGateLink), 0);
        EXPECT_EQ(get(kInputComp, c, kCompLink), 0);
    }
}

TEST_F(PairingRulesTest, PairingSetsThePartnerAndTellsTheOwner)
{
    struct Case
    {
        uint32_t element;
        uint32_t channel;
        // The setter is held as a member pointer, so one loop can install the same recorder in the
        // hook that belongs to each kind of pair.
        void (CMixerMemory::*install)(MemoryHook);
    };
    const Case cases[] = {
        {kInputPair, 5, &CMixerMemory::setHookA},
        {kBusPair, 3, &CMixerMemory::setHookB},
        {kAUXPair, 7, &CMixerMemory::setHookC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        SetUp();
        g_hookCalls.clear();
        (memory.*c.install)(recordHook);
        ASSERT_EQ(edit(c.element, c.channel, kPair, 1), kStatusOk);
        EXPECT_EQ(get(c.element, c.channel ^ 1, kPair), 1);
        // The owner is told exactly once, and with the even channel of the pair although the odd
        // one was edited: changing channel 5 reports 4. Comparing the whole vector also catches a
        // second call.
        EXPECT_EQ(g_hookCalls, std::vector<uint16_t>{uint16_t(c.channel & ~1u)});
    }
}

// The direction of the copy is fixed: the even channel is the source even when the switch is
// turned off on the odd one. The fader 700 and group level 650 of channel 2 must replace the 100
// and 50 of channel 3, never the reverse.
TEST_F(PairingRulesTest, MidSideOffCopiesTheEvenChannelWhicheverWasChanged)
{
    for (uint32_t changed : {2u, 3u}) {
        SCOPED_TRACE(changed);
        SetUp();
        pairInputs(2);
        put(kInputPair, 2, kPairMS, 1);
        put(kInputPair, 3, kPairMS, 1);
        put(kInputFader, 2, 0, 700);
        put(kInputFader, 3, 0, 100);
        put(kInputGroup, 2, InGroupParam::kLevel, 650);
        put(kInputGroup, 3, InGroupParam::kLevel, 50);
        ASSERT_EQ(edit(kInputPair, changed, kPairMS, 0), kStatusOk);
        EXPECT_EQ(get(kInputPair, changed ^ 1, kPairMS), 0);
        EXPECT_EQ(get(kInputFader, 3, 0), 700);
        EXPECT_EQ(get(kInputGroup, 3, InGroupParam::kLevel), 650);
        EXPECT_EQ(get(kInputFader, 2, 0), 700);
    }
}

TEST_F(PairingRulesTest, MidSideOnCentresThePansOfLinkedAuxPairs)
{
    pairInputs(8);
    // Pan link number 1 is on and number 2 is left off, which is why AUX pan 1 is centred below
    // while AUX pan 2 keeps its -20.
    put(kScenePanLink, 0, 1, 1);
    for (uint32_t c : {8u, 9u}) {
        // The pans start at opposite ends, so a result of 0 on both channels shows centring and
        // not a copy from one to the other.
        put(kInputChannelPan, c, 0, c == 8 ? -63 : 63);
        put(kInputAUXPan, c, 1, -20);
        put(kInputAUXPan, c, 2, -20);
    }
    ASSERT_EQ(edit(kInputPair, 8, kPairMS, 1), kStatusOk);
    for (uint32_t c : {8u, 9u}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(get(kInputPair, c, kPairMS), 1);
        EXPECT_EQ(get(kInputChannelPan, c, 0), 0);
        EXPECT_EQ(get(kInputAUXPan, c, 1), 0);
        EXPECT_EQ(get(kInputAUXPan, c, 2), -20);
    }
}

// A refusal has to leave both the edited cell and its partner as they were, so that no half-done
// mirror remains. One common set-up meets the conditions of all the rows, and each row then tries
// a single forbidden edit.
TEST_F(PairingRulesTest, RefusalsWriteNothing)
{
    struct Case
    {
        const char* what;
        uint32_t element;
        uint32_t channel;
        uint32_t param;
        int32_t value;
    };
    const Case cases[] = {
        {"second channel of the pair mode", kScenePairMode, 1, 0, 1},
        {"unlinking the gate of a paired input", kInputGate, 0, kGateLink, 0},
        {"unlinking the compressor of a paired input", kInputComp, 1, kCompLink, 0},
        {"unpairing a front-surround AUX pair", kAUXPair, 0, kPair, 0},
        {"front-surround pairing in stereo mode", kAUXPair, 2, kPairFS, 1},
        {"level of a send to a fixed AUX", kInputAUX, 4, 3 * 2 + 2, 500},
        {"pre of a send to a fixed AUX", kInputAUX, 4, 3 * 2 + 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        pairInputs(0);
        // The links and the front-surround pair are placed as on, so the rows asking for 0 request
        // a real change and cannot be reported as unchanged merely for being equal.
        put(kInputGate, 0, kGateLink, 1);
        put(kInputComp, 1, kCompLink, 1);
        put(kAUXPair, 0, kPair, 1);
        put(kAUXPair, 1, kPair, 1);
        put(kAUXPair, 0, kPairFS, 1);
        // Type 1 makes AUX number 2 fixed. Its sends start at parameter 3 * 2, so the last two
        // rows address its level, 8, and its pre, 7.
        put(kAUXType, 2, 0, 1);
        const int32_t before = get(c.element, c.channel, c.param);
        const int32_t partnerBefore = get(c.element, c.channel ^ 1, c.param);
        EXPECT_EQ(edit(c.element, c.channel, c.param, c.value), kStatusUnchanged);
        EXPECT_EQ(get(c.element, c.channel, c.param), before);
        EXPECT_EQ(get(c.element, c.channel ^ 1, c.param), partnerBefore);
    }
    // The pair mode is refused on its second channel only; the first takes the same kind of edit.
    SetUp();
    EXPECT_EQ(edit(kScenePairMode, 0, 0, otherValue(kScenePairMode, 0, 0)), kStatusOk);
}

// The surround mode decides how many AUX channels may form front-surround pairs, counted from 0.
// In mode 2 the count is 6, so an edit on channel 5 also sets channel 4, while channel 6 is
// refused and 7 stays clear.
TEST_F(PairingRulesTest, FrontSurroundPairsFollowTheSurroundMode)
{
    struct Case
    {
        int32_t surroundMode;
        uint32_t auxCount;
    };
    const Case cases[] = {{0, 0}, {1, 4}, {2, 6}, {3, 8}};
    for (const Case& c : cases) {
        for (uint32_t aux = 0; aux < 8; ++aux) {
            SCOPED_TRACE(testing::Message() << "mode " << c.surroundMode << " AUX channel " << aux);
            SetUp();
            put(kSceneSurroundMode, 0, 0, c.surroundMode);
            const bool allowed = aux < c.auxCount;
            EXPECT_EQ(edit(kAUXPair, aux, kPairFS, 1), allowed ? kStatusOk : kStatusUnchanged);
            EXPECT_EQ(get(kAUXPair, aux ^ 1, kPairFS), allowed ? 1 : 0);
        }
    }
}

TEST_F(PairingRulesTest, AuxTypeResetsEveryInputsSend)
{
    constexpr uint32_t kAux3 = 2;
    // For AUX number 2 this gives on = 6, pre = 7 and level = 8.
    constexpr uint32_t kOn = 3 * kAux3, kPre = kOn + 1, kLevel = kOn + 2;
    // Changing the type rewrites the send of all 48 inputs. Fixed gives off, pre off and level
    // 823; going back gives on, pre off and level 0.
    ASSERT_EQ(edit(kAUXType, kAux3, 0, 1), kStatusOk);
    for (uint32_t i = 0; i < 48; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(get(kInputAUX, i, kOn), 0);
        ASSERT_EQ(get(kInputAUX, i, kPre), 0);
        ASSERT_EQ(get(kInputAUX, i, kLevel), 823);
    }
    // A fixed AUX takes its sends on and off but nothing else.
    EXPECT_EQ(edit(kInputAUX, 7, kOn, 1), kStatusOk);
    EXPECT_EQ(edit(kInputAUX, 7, kLevel, 400), kStatusUnchanged);

    // Placed past the refusal for a fixed AUX, so the pre check after the switch back has a cell
    // that really needs resetting.
    put(kInputAUX, 9, kPre, 1);
    ASSERT_EQ(edit(kAUXType, kAux3, 0, 0), kStatusOk);
    for (uint32_t i = 0; i < 48; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(get(kInputAUX, i, kOn), 1);
        EXPECT_EQ(get(kInputAUX, i, kPre), 0);
        EXPECT_EQ(get(kInputAUX, i, kLevel), 0);
    }
}

// The type is changed on the odd AUX of a pair. The even one takes the same type, and the sends of
// both are reset, seen here at parameters 14 and 17 of one sample input.
TEST_F(PairingRulesTest, AuxTypeOfAPairedAuxChangesBoth)
{
    put(kAUXPair, 4, kPair, 1);
    put(kAUXPair, 5, kPair, 1);
    ASSERT_EQ(edit(kAUXType, 5, 0, 1), kStatusOk);
    EXPECT_EQ(get(kAUXType, 4, 0), 1);
    EXPECT_EQ(get(kInputAUX, 30, 3 * 4 + 2), 823);
    EXPECT_EQ(get(kInputAUX, 30, 3 * 5 + 2), 823);
}

// An edited send can reach four cells: two inputs by two AUX. Input pairing carries it to the
// other input, AUX pairing to the other AUX, and the cell that differs in both needs both
// pairings.
TEST_F(PairingRulesTest, SendsFollowPairedInputsAndPairedAux)
{
    struct Case
    {
        const char* what;
        bool inputPaired;
        bool auxPaired;
    };
    const Case cases[] = {
        {"single input, single AUX", false, false},
        {"paired input", true, false},
        {"paired AUX", false, true},
        {"both paired", true, true},
    };
    constexpr uint32_t kAux2Level = 3 * 1 + 2; // AUX 2 is the odd AUX of the pair AUX 1-2
    // One AUX back is three parameters back: level 5 belongs to the second AUX and level 2 to the
    // first.
    constexpr uint32_t kAux1Level = kAux2Level - 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.inputPaired)
            pairInputs(10);
        if (c.auxPaired) {
            put(kAUXPair, 0, kPair, 1);
            put(kAUXPair, 1, kPair, 1);
        }
        ASSERT_EQ(edit(kInputAUX, 10, kAux2Level, 600), kStatusOk);
        EXPECT_EQ(get(kInputAUX, 11, kAux2Level), c.inputPaired ? 600 : 0);
        EXPECT_EQ(get(kInputAUX, 10, kAux1Level), c.auxPaired ? 600 : 0);
        EXPECT_EQ(get(kInputAUX, 11, kAux1Level), c.inputPaired && c.auxPaired ? 600 : 0);
    }
}

TEST_F(PairingRulesTest, AuxPairFollowsAndCopiesChannelPansIntoLinkedAuxPans)
{
    put(kScenePanLink, 0, 1, 1);
    put(kInputChannelPan, 12, 0, -30);
    put(kInputChannelPan, 13, 0, 25);
    // AUX channels 2 and 3 share pan number 1. As its pan link is on, forming the pair takes over
    // the channel pans, -30 and 25, instead of keeping what the AUX pans held before.
    ASSERT_EQ(edit(kAUXPair, 3, kPair, 1), kStatusOk);
    EXPECT_EQ(get(kAUXPair, 2, kPair), 1);
    EXPECT_EQ(get(kInputAUXPan, 12, 1), -30);
    EXPECT_EQ(get(kInputAUXPan, 13, 1), 25);

    put(kAUXComp, 2, kCompLink, 1);
    put(kAUXComp, 3, kCompLink, 1);
    ASSERT_EQ(edit(kAUXPair, 2, kPair, 0), kStatusOk);
    EXPECT_EQ(get(kAUXPair, 3, kPair), 0);
    EXPECT_EQ(get(kAUXComp, 2, kCompLink), 0);
    EXPECT_EQ(get(kAUXComp, 3, kCompLink), 0);
}

// Bus pairs drop their compressor links when separated, like input pairs, here from the odd side.
// Stereo pairing is checked just for the partner following.
TEST_F(PairingRulesTest, OutputPairsAndStereoInserts)
{
    put(kBusPair, 6, kPair, 1);
    put(kBusPair, 7, kPair, 1);
    put(kBusComp, 6, kCompLink, 1);
    put(kBusComp, 7, kCompLink, 1);
    ASSERT_EQ(edit(kBusPair, 7, kPair, 0), kStatusOk);
    EXPECT_EQ(get(kBusPair, 6, kPair), 0);
    EXPECT_EQ(get(kBusComp, 6, kCompLink), 0);
    EXPECT_EQ(get(kBusComp, 7, kCompLink), 0);

    ASSERT_EQ(edit(kStereoPair, 0, kPair, 1), kStatusOk);
    EXPECT_EQ(get(kStereoPair, 1, kPair), 1);

    // The two stereo channels share one insert, paired or not.
    put(kStereoPair, 0, kPair, 0);
    for (uint32_t p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const int32_t value = otherValue(kStereoInsert, 1, p);
        ASSERT_EQ(edit(kStereoInsert, 1, p, value), kStatusOk);
        EXPECT_EQ(get(kStereoInsert, 0, p), value);
    }
}

TEST_F(PairingRulesTest, GateLinkKeepsPairedGatesEqual)
{
    constexpr uint32_t kGateThreshold = 10;
    constexpr uint32_t kGateAttack = 6;
    // The attacks are made to differ, 9 against 3, before the threshold is edited. The partner
    // ends with attack 9, so an edit on a linked gate brings other settings along and not just the
    // changed one.
    pairInputs(20);
    put(kInputGate, 20, kGateLink, 1);
    put(kInputGate, 21, kGateLink, 1);
    put(kInputGate, 20, kGateAttack, 9);
    put(kInputGate, 21, kGateAttack, 3);
    const int32_t threshold = otherValue(kInputGate, 20, kGateThreshold);
    ASSERT_EQ(edit(kInputGate, 20, kGateThreshold, threshold), kStatusOk);
    EXPECT_EQ(get(kInputGate, 21, kGateThreshold), threshold);
    EXPECT_EQ(get(kInputGate, 21, kGateAttack), 9);

    // Linking an unpaired gate hands its settings to the neighbour.
    SetUp();
    put(kInputGate, 30, kGateAttack, 7);
    // Here the link switch itself is the edit and the inputs are not paired. Channel 31 gets both
    // the link and the attack of 7, so the two gates are equal from the moment they are linked.
    ASSERT_EQ(edit(kInputGate, 30, kGateLink, 1), kStatusOk);
    EXPECT_EQ(get(kInputGate, 31, kGateLink), 1);
    EXPECT_EQ(get(kInputGate, 31, kGateAttack), 7);
}

} // namespace
