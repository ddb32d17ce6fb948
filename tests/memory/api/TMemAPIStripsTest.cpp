/*
 * Checks how a flat strip number is taken apart and how the selected strip is kept, moved and
 * reported. The first tests call pure conversions with tables of expected results; the others run
 * a live API object from a fixture made anew for each test. Selection is spread over several
 * stored values: a channel selection, one position per remote layer, a stereo side and the
 * internal layer that says which of them is shown. A test therefore has to look at the layer
 * together with the stored value, and stepping has to start from the pair.
 */
#include "ApiTestDoubles.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The ranges meet without gaps: inputs 0 to 47, AUX 48 to 55, buses 56 to 63, stereo 64 and 65,
// remote 66 to 97, then kind 8 from 98 to 109. The rows sit mostly at the edges, where an
// off-by-one would show.
TEST(StripNumbering, ConversionsByRange)
{
    struct Case
    {
        int strip;
        int kind, index; // stripKind
        int indexInKind;
        short channelKind, channelIndex;
        int channelId;
        int remapped;
        int position, layerKind, layer; // layerPositionOfStrip
    };
    // Remapping swaps the two groups of eight, so 48 gives 56 and 63 gives 55. Kind 8 counts its
    // index from 98, but the index in kind starts again at 106: strip 109 has index 11 and index
    // in kind 3. Strip 200 has no kind, yet expects the same index in kind and channel id as 109,
    // whereas -1 gives zeros throughout.
    const Case cases[] = {
        {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0},      {47, 1, 47, 47, 0, 47, 47, 47, 15, 1, 2},
        {48, 4, 0, 0, 2, 0, 48, 56, 0, 4, 3},   {56, 3, 0, 0, 1, 0, 56, 48, 8, 3, 3},
        {63, 3, 7, 7, 1, 7, 63, 55, 15, 3, 3},  {65, 6, 1, 1, 4, 1, 65, 65, 0, 0, 0},
        {70, 7, 4, 4, 0, 0, 70, 0, 0, 0, 0},    {82, 7, 16, 0, 0, 0, 82, 0, 0, 0, 0},
        {98, 8, 0, 0, 0, 0, 130, 0, 0, 0, 0},   {106, 8, 8, 0, 0, 0, 138, 0, 0, 0, 0},
        {109, 8, 11, 3, 0, 0, 141, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {200, 0, 0, 3, 0, 0, 141, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        // No row expects -9, so an output the call leaves unwritten fails the comparison, also in
        // rows where zero is expected.
        int index = -9;
        EXPECT_EQ(TMemAPIBasic::stripKind(c.strip, &index), c.kind);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(TMemAPIBasic::stripIndexInKind(c.strip), c.indexInKind);
        EXPECT_EQ(TMemAPIBasic::stripOrdinal(c.strip), c.indexInKind);
        short kind = -9;
        short channel = -9;
        TMemAPIBasic::channelKindOfStrip(c.strip, &kind, &channel);
        EXPECT_EQ(kind, c.channelKind);
        EXPECT_EQ(channel, c.channelIndex);
        EXPECT_EQ(TMemAPIBasic::stripChannelId(c.strip), c.channelId);
        EXPECT_EQ(TMemAPIBasic::remapMasterStrip(c.strip), c.remapped);
        int layerKind = -9;
        int layer = -9;
        EXPECT_EQ(TMemAPIBasic::layerPositionOfStrip(c.strip, &layerKind, &layer), c.position);
        EXPECT_EQ(layerKind, c.layerKind);
        EXPECT_EQ(layer, c.layer);
    }
    // The index output is optional: a null pointer is accepted and the kind still returned.
    EXPECT_EQ(TMemAPIBasic::stripKind(5, nullptr), kStripInput);
}

TEST(StripNumbering, StripFromLayerPosition)
{
    struct Case
    {
        int layer, position, strip, kind, index;
    };
    // Layers 0 to 3 give layer * 16 + position, so layer 2, position 15 is 47. Layers 4 and 5
    // start at 66: layer 5, position 15 is 66 + 16 + 15 = 97. A layer outside 0 to 5 gives strip
    // 0, which is also a real strip, so kind 0 is what tells the two apart.
    const Case cases[] = {
        {0, 3, 3, 1, 3},  {2, 15, 47, 1, 47}, {3, 0, 48, 4, 0}, {3, 8, 56, 3, 0},
        {4, 0, 66, 7, 0}, {5, 15, 97, 7, 31}, {6, 0, 0, 0, 0},  {-1, 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer * 100 + c.position);
        int kind = -9;
        int index = -9;
        EXPECT_EQ(TMemAPIBasic::stripFromLayerPosition(c.layer, c.position, &kind, &index), c.strip);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(index, c.index);
    }
}

TEST(StripNumbering, PairInterleavedOrder)
{
    // Forward, the first sixteen channels go to even places and the next sixteen to odd ones: 3
    // becomes 6 and 16 becomes 1. With the last argument false, or a channel past 31, the number
    // comes back unchanged.
    EXPECT_EQ(mapPairChannel(16, true, true), 1);
    EXPECT_EQ(mapPairChannel(1, false, true), 16);
    EXPECT_EQ(mapPairChannel(3, true, true), 6);
    EXPECT_EQ(mapPairChannel(6, false, true), 3);
    EXPECT_EQ(mapPairChannel(5, true, false), 5);
    EXPECT_EQ(mapPairChannel(40, true, true), 40);
    for (int c = 0; c < 32; ++c)
        EXPECT_EQ(mapPairChannel(mapPairChannel(c, true, true), false, true), c);
}

class Selection : public ::testing::Test
{
protected:
    ApiFixture f;
    // Bound through f, so f must stay declared above it: members are initialised in order of
    // declaration.
    TMemAPI& api = *f.api;
};

TEST_F(Selection, RemoteStripWritesItsLayerSelectionWithoutSignal)
{
    QSignalSpy changed(&api, &TMemAPIBasic::channelChanged);
    // 70 is 66 + 4, so position 4 of layer 4; 97 below is position 15 of layer 5, stored one
    // parameter further on.
    api.setSelectedChannel(70);
    EXPECT_EQ(api.getValue(kBackupKeySelect, kKeySelectSelRmt1, 0), 4);
    EXPECT_EQ(api.internalLayer(), 4);
    api.setSelectedChannel(97);
    EXPECT_EQ(api.getValue(kBackupKeySelect, kKeySelectSelRmt1 + 1, 0), 15);
    EXPECT_EQ(api.internalLayer(), 5);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(Selection, MixStripSelectsItsLayerAndSignals)
{
    QSignalSpy changed(&api, &TMemAPIBasic::channelChanged);
    api.setSelectedChannel(40);
    EXPECT_EQ(api.selectedChannel(), 40);
    EXPECT_EQ(api.internalLayer(), 2);
    api.setSelectedChannel(60);
    EXPECT_EQ(api.internalLayer(), 3);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 60);
    // Selecting the same strip again neither signals nor sends: the port's list below holds 60
    // once.
    api.setSelectedChannel(60);
    EXPECT_EQ(changed.count(), 2);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.port->valuesSentFor({kBackupKeySelect, kKeySelectSelCh, 0}), (std::vector<int32_t>{40, 60}));
}

TEST_F(Selection, StereoSideIsWrittenEvenWhenAlreadySelected)
{
    api.setSelectedChannel(65);
    // Turns the side back to 0 while 65 remains the selected channel. An early return for an
    // unchanged channel would leave it at 0 instead of writing 65 - 64 = 1.
    api.setValue(kBackupKeySelect, kKeySelectSelStereo, 0, 0, TMemAPIBasic::allCellFlags(), 1);
    api.setSelectedChannel(65);
    EXPECT_EQ(api.getValue(kBackupKeySelect, kKeySelectSelStereo, 0), 1);
}

TEST_F(Selection, NextAndPreviousRunOverTheRemoteLayersNotTheMasters)
{
    api.setSelectedChannel(0);
    api.selectPreviousChannel();
    EXPECT_EQ(api.getValue(kBackupKeySelect, kKeySelectSelRmt1 + 1, 0), 15);
    EXPECT_EQ(api.internalLayer(), 5);

    api.setSelectedChannel(65);
    // Leaves an old position in remote layer 1. Stepping on from 65 must enter at its first strip
    // and overwrite the 9 with 0.
    api.setValue(kBackupKeySelect, kKeySelectSelRmt1, 0, 9, TMemAPIBasic::allCellFlags(), 1);
    api.selectNextChannel();
    EXPECT_EQ(api.getValue(kBackupKeySelect, kKeySelectSelRmt1, 0), 0);
    EXPECT_EQ(api.internalLayer(), 4);

    // Neither 98, just past the selectable strips, nor -1 may change anything. The channel
    // selection is still 65 because the step onto remote strip 66 did not touch it.
    api.setSelectedChannel(98);
    api.setSelectedChannel(-1);
    EXPECT_EQ(api.selectedChannel(), 65);
    EXPECT_EQ(api.internalLayer(), 4);
}

// The strip the surface shows as selected: a remote layer's own selection while the internal
// layer is a remote one.
int selectedStrip(TMemAPI& api)
{
    const int layer = api.internalLayer();
    if (layer < 4)
        return api.selectedChannel();
    // The strip offset counts layers from 4, while the parameter offset takes the layer number
    // itself. Layer 5 holding 15 gives 66 + 16 + 15 = 97.
    return kFirstRemoteStrip + (layer - 4) * 16 + api.getValue(kBackupKeySelect, kKeySelectRemoteBase + layer, 0);
}

TEST_F(Selection, SteppingWalksEveryStripOnceAndWraps)
{
    api.setSelectedChannel(0);
    // Runs one step past the last strip so that the wrap is covered: the final step expects 0
    // again.
    for (int step = 1; step <= kSelectableStrips; ++step) {
        api.selectNextChannel();
        ASSERT_EQ(selectedStrip(api), step % kSelectableStrips) << "next, step " << step;
    }
    for (int step = 1; step <= kSelectableStrips; ++step) {
        api.selectPreviousChannel();
        ASSERT_EQ(selectedStrip(api), (kSelectableStrips - step) % kSelectableStrips) << "previous, step " << step;
    }
    // A remote strip selected directly is where stepping goes on from.
    api.setSelectedChannel(80);
    api.selectNextChannel();
    EXPECT_EQ(selectedStrip(api), 81);
    api.selectPreviousChannel();
    api.selectPreviousChannel();
    EXPECT_EQ(selectedStrip(api), 79);
}

TEST_F(Selection, EachStepLandsOnTheNeighbourOfTheStripLastSelected)
{
    struct Case
    {
        const char* what;
        std::vector<int> path; // strips selected one after the other; the last is where the step starts
        bool next;
        int expected;
    };
    // In rows such as {65, 66} and {0, 97} the channel selection still holds the first strip while
    // a remote one is shown. Stepping from the channel selection would give 66 instead of 67. In
    // the wrap to input 1 the channel is already 0, so the layer has to change although the
    // channel does not.
    const Case kCases[] = {
        {"next from input 1", {0}, true, 1},
        {"next from input 48 to AUX 1", {47}, true, 48},
        {"next from bus 8 to stereo L", {63}, true, 64},
        {"next from stereo R into remote layer 1", {65}, true, 66},
        {"next from the first remote strip", {65, 66}, true, 67},
        {"next from remote layer 1 into remote layer 2", {70, 81}, true, 82},
        {"next from the last remote strip wraps to input 1", {97}, true, 0},
        {"next from the last remote strip chosen after input 1", {0, 97}, true, 0},
        {"previous from input 1 wraps to the last remote strip", {0}, false, 97},
        {"previous from the last remote strip", {97}, false, 96},
        {"previous from remote layer 2 into remote layer 1", {82}, false, 81},
        {"previous from the first remote strip back to stereo R", {65, 66}, false, 65},
        {"previous from AUX 1 to input 48", {48}, false, 47},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The rows share one API object; starting from an input takes the internal layer off the
        // remote layer the row before may have ended on.
        api.setSelectedChannel(10);
        for (int strip : c.path)
            api.setSelectedChannel(strip);
        // Separates a path that did not arrive from a step that went wrong.
        ASSERT_EQ(selectedStrip(api), c.path.back());
        if (c.next)
            api.selectNextChannel();
        else
            api.selectPreviousChannel();
        EXPECT_EQ(selectedStrip(api), c.expected);
    }
}

TEST_F(Selection, SteppingFollowsASelectionMadeBehindItsBack)
{
    api.setSelectedChannel(70);
    // An undo or a recall moves the channel selection without the stepping's knowledge.
    api.setValue(kBackupKeySelect, kKeySelectSelCh, 0, 12, TMemAPIBasic::allCellFlags(), 1);
    // Strip 70 left layer 4 showing and the direct write of 12 is to the channel selection, so the
    // layer is moved back to an input one. The step must then give 13, not 71.
    api.setInternalLayer(0);
    api.selectNextChannel();
    EXPECT_EQ(selectedStrip(api), 13);
}

TEST_F(Selection, EffectUnitOverrideWins)
{
    ParamAddress effectUnit;
    // An assertion, because the address is used for the write that follows.
    ASSERT_TRUE(resolveParamName(effectUnit, "kBackupKeySelect", "kKeySelectEffUnit"));
    api.setValue(elementIndexOf(effectUnit), effectUnit.param, 0, 2, TMemAPIBasic::allCellFlags(), 1);
    EXPECT_EQ(api.selectedEffectUnit(), 2);
    api.setEffectUnitOverride(3);
    EXPECT_EQ(api.selectedEffectUnit(), 3);
    // A negative override lifts it, and the stored unit 2, which the override left as it was,
    // shows again.
    api.setEffectUnitOverride(-1);
    EXPECT_EQ(api.selectedEffectUnit(), 2);
}

} // namespace
