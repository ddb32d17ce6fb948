/*
 * Tests how channel pans, AUX pans and surround positions drive one another. Values placed with
 * put form the starting state, and one edit then runs the rules, which may pass from a pan to the
 * surround X, on to the linked partner's point and back to the partner's pan. The mirror functions
 * are also called directly, so the geometry is checked apart from the stored cells. The loops here
 * do not call SetUp between cases, so each case must write again the cells it depends on.
 */
#include "LinkRuleFixture.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/PanRules.h"

namespace {

using namespace SurroundParam;
using namespace KeySelectParam;

class PanRules : public LinkRuleFixture
{
protected:
    // Writes both pair flags without running the pairing rules. The argument has to be the even
    // channel.
    void pairInputs(uint32_t even)
    {
        put(kInputPair, even, PairParam::kPair, 1);
        put(kInputPair, even + 1, PairParam::kPair, 1);
    }
    int32_t pan(uint32_t channel) { return get(kInputChannelPan, channel, 0); }
};

// Gang moves the partner by the same amount and inverse by the opposite one, and in both the
// shorter reach of the two decides. With the partner at 50 and the top at 63 there is room for 13,
// so an edit to 20 ends at 13 and 63.
TEST_F(PanRules, PairedPansMoveByGangOrInverseWithinRange)
{
    struct Case
    {
        const char* what;
        int32_t mode;
        int32_t own;
        int32_t partner;
        int32_t edit;
        int32_t ownAfter;
        int32_t partnerAfter;
    };
    const Case cases[] = {
        {"gang partner stops at the top and holds the move back", PanModeParam::kGang, 0, 50, 20, 13, 63},
        {"inverse partner moves the other way", PanModeParam::kInverse, 0, 0, 10, 10, -10},
        {"inverse partner stops at the bottom", PanModeParam::kInverse, 0, -60, 10, 3, -63},
        {"independent partner stays", PanModeParam::kIndependent, 0, 50, 20, 20, 50},
    };
    pairInputs(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Mode and both pans are written afresh for each case; the pair flags set before the loop
        // stay valid for all of them.
        put(kScenePanMode, 0, PanModeParam::kPanModeChannel, c.mode);
        put(kInputChannelPan, 0, 0, c.own);
        put(kInputChannelPan, 1, 0, c.partner);
        EXPECT_EQ(edit(kInputChannelPan, 0, 0, c.edit), kStatusOk);
        EXPECT_EQ(pan(0), c.ownAfter);
        EXPECT_EQ(pan(1), c.partnerAfter);
    }
    // A partner already at the limit refuses the move.
    put(kScenePanMode, 0, PanModeParam::kPanModeChannel, PanModeParam::kGang);
    put(kInputChannelPan, 0, 0, 3);
    put(kInputChannelPan, 1, 0, 63);
    // The gang partner has no room left, so the move shrinks to zero and is refused, and the
    // edited channel keeps its 3 as well.
    EXPECT_EQ(edit(kInputChannelPan, 0, 0, 30), kStatusUnchanged);
    EXPECT_EQ(pan(0), 3);
}

// Pattern 6 turns the point a quarter, one way from the odd channel and the other way from the
// even one. From (20, -10) the odd channel gives (10, 20) and the even one (-10, -20). Because the
// turns are opposite, mirroring (10, 20) back from the even side returns (20, -10), so a linked
// pair agrees whichever channel is edited.
TEST_F(PanRules, LinkPatternSixMirrorsByTheParityOfTheChannel)
{
    struct Case
    {
        const char* what;
        uint32_t channel;
        int32_t partnerX;
        int32_t partnerY;
    };
    for (const Case c : {Case{"odd channel edited", 3, 10, 20}, Case{"even channel edited", 2, -10, -20}}) {
        SCOPED_TRACE(c.what);
        const uint32_t partner = c.channel ^ 1;
        for (uint32_t ch : {c.channel, partner}) {
            put(kInputSurround, ch, kSurroundLink, 1);
            put(kInputSurround, ch, kSurroundPattLink, 6);
        }
        // Y is placed on the edited channel beforehand, because the rule builds the partner's
        // point from both coordinates although only X is edited.
        put(kInputSurround, c.channel, kSurroundY, -10);
        ASSERT_EQ(edit(kInputSurround, c.channel, kSurroundX, 20), kStatusOk);
        EXPECT_EQ(get(kInputSurround, partner, kSurroundX), c.partnerX);
        EXPECT_EQ(get(kInputSurround, partner, kSurroundY), c.partnerY);

        // The function is checked with the same numbers as the stored cells, so a failure shows
        // whether the geometry or its use in the rule is off.
        const SurroundPoint mirrored = mirrorPosition(c.channel, 6, 20, -10);
        EXPECT_EQ(mirrored.x, c.partnerX);
        EXPECT_EQ(mirrored.y, c.partnerY);
    }
}

TEST_F(PanRules, ALinkedPartnersPositionIsSentOnlyWhenTheChangeIsSent)
{
    struct Case
    {
        const char* what;
        uint32_t flags;
        bool partnerSent;
    };
    for (const Case c : {Case{"edit not sent", kEditFlags, false}, Case{"edit sent", kFlagsAll, true}}) {
        SCOPED_TRACE(c.what);
        for (uint32_t ch : {2u, 3u}) {
            put(kInputSurround, ch, kSurroundLink, 1);
            put(kInputSurround, ch, kSurroundPattLink, 0);
            put(kInputSurround, ch, kSurroundX, 0);
            // The partner's Y starts at 0 and not at -10, so both of its coordinates have to
            // change and both can be expected to carry marks.
            put(kInputSurround, ch, kSurroundY, ch == 2 ? -10 : 0);
        }
        // Marks from the set-up or from the previous case would otherwise count as sent, and the
        // second case follows directly on the first.
        el(kInputSurround)->clearAllFlags(kFlagsAll);
        ASSERT_EQ(edit(kInputSurround, 2, kSurroundX, 20, c.flags), kStatusOk);
        EXPECT_EQ(get(kInputSurround, 3, kSurroundX), 20);
        EXPECT_EQ(get(kInputSurround, 3, kSurroundY), -10);
        for (uint32_t param : {kSurroundX, kSurroundY}) {
            EXPECT_TRUE(el(kInputSurround)->testFlags(3, param, kFlagNotify, false)) << param;
            EXPECT_EQ(el(kInputSurround)->testFlags(3, param, kFlagTransmit, false), c.partnerSent) << param;
        }
    }
}

// The pattern number reaches the partner in both cases, but its pan moves only if the surround
// link is on. Pattern 2 mirrors X, so the selected channel's X of 20 becomes a partner pan of -20.
TEST_F(PanRules, APatternChangeMovesThePartnersPanOnlyWhenLinked)
{
    put(kSceneSurroundMode, 0, 0, SurroundMode::k51);
    put(kBackupKeySelect, 0, kKeySelectPanLink, 1);
    put(kBackupKeySelect, 0, kKeySelectEffLink, 0);
    put(kBackupKeySelect, 0, kKeySelectSelCh, 8);
    // Without a channel pair, the pan change on channel 9 can only come through the surround link
    // and not through the paired pan rule.
    put(kInputPair, 8, PairParam::kPair, 0);
    struct Case
    {
        const char* what;
        int32_t linked;
        int32_t partnerPan;
    };
    for (const Case c : {Case{"linked partner pans", 1, -20}, Case{"unlinked partner stays", 0, 0}}) {
        SCOPED_TRACE(c.what);
        for (uint32_t ch : {8u, 9u}) {
            put(kInputSurround, ch, kSurroundLink, c.linked);
            // The pattern goes back to 0 in every case, so the edit to 2 is a change again the
            // second time round.
            put(kInputSurround, ch, kSurroundPattLink, 0);
            put(kInputChannelPan, ch, 0, 0);
        }
        put(kInputSurround, 8, kSurroundX, 20);
        ASSERT_EQ(edit(kInputSurround, 8, kSurroundPattLink, 2), kStatusOk);
        EXPECT_EQ(get(kInputSurround, 9, kSurroundPattLink), 2);
        EXPECT_EQ(pan(9), c.partnerPan);
    }
}

// Checks the transforms without any stored state. A point and a shape follow the same swap of
// axes, but the signs differ: depth changes sign together with Y, while width stays +30 in every
// row, even where X is mirrored.
TEST_F(PanRules, MirrorTransformsOfEveryPattern)
{
    struct Case
    {
        const char* what;
        int32_t pattern;
        uint32_t channel;
        SurroundPoint position;
        SurroundShape shape;
    };
    // (x, y) = (20, -10), direction 4, width 30, depth -40.
    const Case cases[] = {
        {"pattern 0 keeps the place", 0, 1, {20, -10}, {30, -40}},
        {"y mirrored", 1, 1, {20, 10}, {30, 40}},
        {"x mirrored", 2, 1, {-20, -10}, {30, -40}},
        {"x and y swapped", 3, 1, {-10, 20}, {-40, 30}},
        {"x and y swapped and mirrored", 4, 1, {10, -20}, {40, 30}},
        {"both mirrored", 5, 1, {-20, 10}, {30, 40}},
        {"odd channel turned a quarter", 6, 1, {10, 20}, {40, 30}},
        {"even channel turned a quarter back", 6, 0, {-10, -20}, {-40, 30}},
        {"pattern 7 turns a quarter", 7, 0, {10, 20}, {40, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SurroundPoint p = mirrorPosition(c.channel, c.pattern, 20, -10);
        EXPECT_EQ(p.x, c.position.x);
        EXPECT_EQ(p.y, c.position.y);
        const SurroundShape s = mirrorShape(c.channel, c.pattern, 4, 30, -40);
        EXPECT_EQ(s.width, c.shape.width);
        EXPECT_EQ(s.depth, c.shape.depth);
    }
    // Directions have a mapping of their own for each pattern: 6 becomes 3 under pattern 2, and 3
    // becomes 5 under pattern 4.
    EXPECT_EQ(mirrorDirection(6, 2), 3);
    EXPECT_EQ(mirrorDirection(3, 4), 5);
}

// Choosing a surround mode sets the monitor matrix, switches the bus solo off and clears the
// front-surround flags the mode has no room for. The matrix number is a mapping and not the mode
// itself: modes 0, 1, 2 and 3 give 2, 1, 0 and 3.
TEST_F(PanRules, SurroundModeSetsTheMonitorMatrixAndTheFrontSurroundPairs)
{
    struct Case
    {
        const char* what;
        int32_t mode;
        int32_t matrix;
        uint32_t firstClearedAux;
    };
    const Case cases[] = {
        {"5.1 keeps three front-surround pairs", 2, 0, 6},
        {"3-1 keeps two front-surround pairs", 1, 1, 4},
        {"6.1 keeps all four front-surround pairs", 3, 3, 8},
        {"stereo clears every front-surround pair", 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All eight flags are set again for each case, since the previous mode may have cleared
        // some. Only then does a 0 after the edit show where the clearing begins.
        for (uint32_t aux = 0; aux < 8; ++aux)
            put(kAUXPair, aux, PairParam::kPairFS, 1);
        put(kSetupSurrMonitor, 0, SurrMonitorParam::kMonitorBusSolo, 1);
        // The mode before the edit must differ from the one being set, otherwise nothing would
        // change and the rule's effects could not be seen.
        put(kSceneSurroundMode, 0, 0, c.mode == 0 ? 1 : 0);
        ASSERT_EQ(edit(kSceneSurroundMode, 0, 0, c.mode), kStatusOk);
        EXPECT_EQ(get(kSetupSurrMonitor, 0, SurrMonitorParam::kMonitorMatrix), c.matrix);
        for (uint32_t aux = 0; aux < 8; ++aux)
            EXPECT_EQ(get(kAUXPair, aux, PairParam::kPairFS), aux < c.firstClearedAux ? 1 : 0) << aux;
        EXPECT_EQ(get(kSetupSurrMonitor, 0, SurrMonitorParam::kMonitorBusSolo), 0);
        EXPECT_EQ(get(kSetupSurrMoniBus, 7, MonitorBusParam::kMonitorBusOn), 1);
    }
}

TEST_F(PanRules, ALinkedAuxPanEditGoesToTheChannelPan)
{
    put(kAUXPair, 0, PairParam::kPair, 1);
    put(kAUXPair, 0, PairParam::kPairFS, 0);
    put(kScenePanLink, 0, 0, 1);
    put(kInputChannelPan, 4, 0, 0);
    // With the pan link on, the AUX pan and the channel pan are one control. The edit changes the
    // channel pan, which also gets a notify mark, and the AUX pan ends at the same -30.
    ASSERT_EQ(edit(kInputAUXPan, 4, 0, -30), kStatusOk);
    EXPECT_EQ(pan(4), -30);
    EXPECT_EQ(get(kInputAUXPan, 4, 0), -30);
    EXPECT_TRUE(el(kInputChannelPan)->testFlags(4, 0, kFlagNotify, false));

    // An AUX pair that is not paired has no pan.
    put(kAUXPair, 2, PairParam::kPair, 0);
    // AUX pan number 1 belongs to the AUX pair that starts at channel 2, hence the flag cleared
    // just before.
    EXPECT_EQ(edit(kInputAUXPan, 4, 1, 12), kStatusUnchanged);
}

// Follows one pan edit through the whole chain. The pan of 25 becomes the surround X of channel 8,
// pattern 2 mirrors it to X = -25 on channel 9 with Y kept at 15, and the pan of channel 9 then
// follows its own X.
TEST_F(PanRules, ChannelPanDrivesTheSurroundPositionOfTheSelectedChannel)
{
    put(kSceneSurroundMode, 0, 0, SurroundMode::k51);
    put(kBackupKeySelect, 0, kKeySelectPanLink, 1);
    put(kBackupKeySelect, 0, kKeySelectEffLink, 0);
    put(kBackupKeySelect, 0, kKeySelectSelCh, 8);
    // Independent mode and no pair keep the paired pan rule out, so the -25 on channel 9 has to
    // come from the surround link.
    put(kScenePanMode, 0, PanModeParam::kPanModeChannel, PanModeParam::kIndependent);
    put(kInputPair, 8, PairParam::kPair, 0);
    put(kInputSurround, 8, kSurroundLink, 1);
    put(kInputSurround, 9, kSurroundLink, 1);
    put(kInputSurround, 8, kSurroundPattLink, 2);
    put(kInputSurround, 8, kSurroundY, 15);
    ASSERT_EQ(edit(kInputChannelPan, 8, 0, 25), kStatusOk);
    EXPECT_EQ(get(kInputSurround, 8, kSurroundX), 25);
    EXPECT_EQ(get(kInputSurround, 9, kSurroundX), -25);
    EXPECT_EQ(get(kInputSurround, 9, kSurroundY), 15);
    EXPECT_EQ(pan(9), -25);

    // Not the selected channel: the panner stays.
    ASSERT_EQ(edit(kInputChannelPan, 10, 0, 25), kStatusOk);
    EXPECT_NE(get(kInputSurround, 10, kSurroundX), 25);
}

TEST_F(PanRules, SurroundShapeAndBusAssignment)
{
    put(kInputSurround, 0, kSurroundDirection, 3);
    // With direction 3 a negative width is not stored as given: -20 ends at 0, and the edit still
    // succeeds.
    ASSERT_EQ(edit(kInputSurround, 0, kSurroundWidth, -20), kStatusOk);
    EXPECT_EQ(get(kInputSurround, 0, kSurroundWidth), 0);

    // 5.1 assignment: bus 0 takes channel 3, the bus that had 3 takes bus 0's channel.
    for (uint32_t bus = 0; bus < 6; ++bus)
        put(kSetupSurrBusAssign, bus, 1, int32_t(bus));
    // The buses start with channels 0 to 5 in order. Giving bus 0 channel 3 hands channel 0 to bus
    // 3, so each channel stays assigned exactly once.
    ASSERT_EQ(edit(kSetupSurrBusAssign, 0, 1, 3), kStatusOk);
    EXPECT_EQ(get(kSetupSurrBusAssign, 0, 1), 3);
    EXPECT_EQ(get(kSetupSurrBusAssign, 3, 1), 0);
    EXPECT_EQ(edit(kSetupSurrBusAssign, 6, 1, 2), kStatusUnchanged); // beyond the 5.1 buses
}

// The pan link is refused in stereo mode. Turning it on in a surround mode sets the channel pan
// mode to 0, along with the AUX pan modes whose own pan link is on.
TEST_F(PanRules, PanLinkNeedsASurroundModeAndClearsTheLinkedPanModes)
{
    put(kBackupKeySelect, 0, kKeySelectPanLink, 0);
    put(kBackupKeySelect, 0, kKeySelectEffLink, 0);
    put(kSceneSurroundMode, 0, 0, SurroundMode::kStereo);
    EXPECT_EQ(edit(kBackupKeySelect, 0, kKeySelectPanLink, 1), kStatusUnchanged);

    put(kSceneSurroundMode, 0, 0, SurroundMode::k61);
    put(kScenePanMode, 0, PanModeParam::kPanModeChannel, PanModeParam::kGang);
    // Number 2 is linked and number 3 is not, while both modes start as inverse. After the edit
    // only number 2 is cleared, which shows that the link decides.
    put(kScenePanLink, 0, 2, 1);
    put(kScenePanLink, 0, 3, 0);
    put(kScenePanMode, 0, 2, PanModeParam::kInverse);
    put(kScenePanMode, 0, 3, PanModeParam::kInverse);
    ASSERT_EQ(edit(kBackupKeySelect, 0, kKeySelectPanLink, 1), kStatusOk);
    EXPECT_EQ(get(kScenePanMode, 0, PanModeParam::kPanModeChannel), 0);
    EXPECT_EQ(get(kScenePanMode, 0, 2), 0);
    EXPECT_EQ(get(kScenePanMode, 0, 3), PanModeParam::kInverse);

    // A pan mode other than independent takes the pan link off again.
    ASSERT_EQ(edit(kScenePanMode, 0, PanModeParam::kPanModeChannel, PanModeParam::kGang), kStatusOk);
    EXPECT_EQ(get(kBackupKeySelect, 0, kKeySelectPanLink), 0);
    EXPECT_EQ(get(kScenePanMode, 0, 2), PanModeParam::kGang);
}

} // namespace
