// Strip numbering: console channel indices 0-109 and their kinds, layers and positions.
//   0-47 inputs, 48-55 AUX, 56-63 buses, 64-65 stereo, 66-81 and 82-97 remote layers 1 and 2,
//   98-105 input fader-group masters, 106-109 output fader-group masters.

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/StripNumbering.h"

#include <algorithm>

namespace {

// The fader-group master elements number their channels from 130.
constexpr int kMasterChannelOffset = 32;

// Writes an optional result: callers pass null for what they don't need. The cast narrows to the
// target type, such as short in channelKindOfStrip.
template <typename T>
void put(T* out, int value)
{
    if (out)
        *out = T(value);
}

} // namespace

EStripKind TMemAPIBasic::stripKind(int strip, int* index)
{
    struct Run
    {
        int first;
        EStripKind kind;
    };
    // Ordered from the highest first strip down, so the first match is the run that holds the
    // strip. In ascending order the entry for 0 would match everything. Strip 70 stops at 66 and
    // gets index 4.
    static constexpr Run kRuns[] = {
        {kFirstMasterStrip, kStripFaderGroupMaster},
        {kFirstRemoteStrip, kStripRemote},
        {kFirstStereoStrip, kStripStereo},
        {kFirstBusStrip, kStripBus},
        {kFirstAUXStrip, kStripAUX},
        {0, kStripInput},
    };
    if (strip >= 0 && strip <= kLastStrip) {
        for (const Run& run : kRuns) {
            if (strip >= run.first) {
                put(index, strip - run.first);
                return run.kind;
            }
        }
    }
    // Index 0 is also a valid index, so only the kind tells an out-of-range strip apart.
    put(index, 0);
    return kStripNone;
}

int TMemAPIBasic::stripIndexInKind(int strip)
{
    // Out-of-range strips are pulled to the nearest end rather than rejected: 200 becomes 109 and
    // yields 3.
    strip = std::clamp(strip, 0, kLastStrip);
    // Unlike stripKind, the count restarts for remote layer 2 and for the output masters.
    for (int first : {kFirstOutputMasterStrip, kFirstMasterStrip, kFirstRemote2Strip, kFirstRemoteStrip,
                      kFirstStereoStrip, kFirstBusStrip, kFirstAUXStrip}) {
        // Strip 90 gives 90 - 82 = 8 here, while stripKind reports index 24 for it.
        if (strip >= first)
            return strip - first;
    }
    return strip;
}

void TMemAPIBasic::channelKindOfStrip(int strip, short* kind, short* index)
{
    // These defaults stand for remote strips, fader-group masters and out-of-range numbers, which
    // therefore look the same as strip 0.
    int channelKind = kChannelKindInput;
    int channelIndex = 0;
    if (strip >= 0 && strip < kFirstAUXStrip) {
        channelIndex = strip;
    } else if (strip >= kFirstAUXStrip && strip < kFirstBusStrip) {
        channelKind = kChannelKindAUX;
        channelIndex = strip - kFirstAUXStrip;
    } else if (strip >= kFirstBusStrip && strip < kFirstStereoStrip) {
        channelKind = kChannelKindBus;
        channelIndex = strip - kFirstBusStrip;
    } else if (strip >= kFirstStereoStrip && strip < kFirstRemoteStrip) {
        channelKind = kChannelKindStereo;
        channelIndex = strip - kFirstStereoStrip;
    }
    put(kind, channelKind);
    put(index, channelIndex);
}

int TMemAPIBasic::stripChannelId(int strip)
{
    strip = std::clamp(strip, 0, kLastStrip);
    // Strip 98 becomes 130 and strip 109 becomes 141; lower strips keep their own number.
    return strip >= kFirstMasterStrip ? strip + kMasterChannelOffset : strip;
}

// Swaps the AUX and bus ranges, so applying it twice restores the strip: 50 becomes 58, and 58
// becomes 50.
int TMemAPIBasic::remapMasterStrip(int strip)
{
    if (strip >= kFirstAUXStrip && strip < kFirstBusStrip)
        return strip + (kFirstBusStrip - kFirstAUXStrip);
    if (strip >= kFirstBusStrip && strip < kFirstStereoStrip)
        return strip - (kFirstBusStrip - kFirstAUXStrip);
    if ((strip >= 0 && strip < kFirstAUXStrip) || strip == kFirstStereoStrip || strip == kFirstStereoStrip + 1)
        return strip;
    // Remote strips, masters and out-of-range numbers all end up on the first input.
    return 0;
}

int TMemAPIBasic::stripFromLayerPosition(int layer, int position, int* kind, int* index)
{
    int strip = 0;
    int stripKindCode = kStripNone;
    int indexInKind = 0;
    // The position is not range-checked, so it must stay below kStripsPerLayer or the result runs
    // into the next layer. Layer 1, position 5 gives strip 21.
    if (layer >= 0 && layer < kMasterLayer) {
        strip = layer * kStripsPerLayer + position;
        stripKindCode = kStripInput;
        indexInKind = strip;
    } else if (layer == kMasterLayer) {
        strip = kFirstAUXStrip + position;
        // The master layer holds the AUX strips followed by the buses. Position 10 is strip 58,
        // which is bus index 2.
        const bool aux = position < kFirstBusStrip - kFirstAUXStrip;
        stripKindCode = aux ? kStripAUX : kStripBus;
        indexInKind = aux ? position : position - (kFirstBusStrip - kFirstAUXStrip);
    } else if (layer == KeySelectParam::kFirstRemoteLayer || layer == KeySelectParam::kFirstRemoteLayer + 1) {
        // The index runs on across both remote layers, as in stripKind: position 3 of the second
        // one is strip 85, index 19.
        strip = kFirstRemoteStrip + (layer - KeySelectParam::kFirstRemoteLayer) * kStripsPerLayer + position;
        stripKindCode = kStripRemote;
        indexInKind = strip - kFirstRemoteStrip;
    }
    put(kind, stripKindCode);
    put(index, indexInKind);
    return strip;
}

// Reverses stripFromLayerPosition for inputs, AUX and buses: strip 37 is position 5 on layer 2.
// Stereo, remote and master strips get kStripNone with position and layer 0, so check the kind
// before using either.
int TMemAPIBasic::layerPositionOfStrip(int strip, int* kind, int* layer)
{
    int position = 0;
    int stripKindCode = kStripNone;
    int stripLayer = 0;
    if (strip >= 0 && strip < kFirstAUXStrip) {
        position = strip % kStripsPerLayer;
        stripKindCode = kStripInput;
        stripLayer = strip / kStripsPerLayer;
    } else if (strip >= kFirstAUXStrip && strip < kFirstStereoStrip) {
        position = strip - kFirstAUXStrip;
        stripKindCode = strip < kFirstBusStrip ? kStripAUX : kStripBus;
        stripLayer = kMasterLayer;
    }
    put(kind, stripKindCode);
    put(layer, stripLayer);
    return position;
}
