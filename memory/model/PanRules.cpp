#include "memory/model/PanRules.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/LinkRuleHelpers.h"

#include <algorithm>

namespace {

using namespace SurroundParam;
using namespace KeySelectParam;

constexpr uint32_t kPatternCount = 8;
constexpr uint32_t kDirectionCount = 7;
// Directions whose width, respectively depth, may be negative.
constexpr int32_t kDirectionDepthSigned = 4;
constexpr int32_t kDirectionWidthSigned = 5;
constexpr int32_t kFullSpread = 63;
// AUX pairs 1-2 ... 7-8 exist on this console; their first AUX is 2k.
constexpr uint32_t kAuxPairsPresent = 4;
constexpr uint32_t kAuxBusCount = 8;

// The partner's direction, by link pattern and direction.
constexpr int8_t kDirectionMirror[kPatternCount][kDirectionCount] = {
    {0, 1, 2, 3, 4, 5, 6}, {0, 1, 3, 2, 4, 5, 6}, {0, 1, 3, 2, 4, 5, 6}, {1, 0, 2, 3, 5, 4, 6},
    {1, 0, 2, 3, 5, 4, 6}, {0, 1, 2, 3, 4, 5, 6}, {1, 0, 3, 2, 5, 4, 6}, {1, 0, 3, 2, 5, 4, 6},
};

// kMonitorMatrix that each surround mode sets, and the first AUX whose front/surround pairing
// the mode no longer carries.
constexpr int32_t kModeMonitorMatrix[] = {2, 1, 0, 3};
constexpr uint32_t kModeFirstAuxWithoutFS[] = {0, 4, 6, kAuxBusCount};
// Buses that carry a surround channel in the 3-1, 5.1 and 6.1 formats (kSetupSurrBusAssign 0-2).
constexpr uint32_t kFormatBusCount[] = {4, 6, 7};

int8_t signed8(int32_t value) { return int8_t(value); }

int32_t surroundCell(CElement* const* elements, uint32_t channel, uint32_t param)
{
    return cellValue(elements, kInputSurround, channel, param);
}

bool isLinked(CElement* const* elements, uint32_t channel)
{
    return surroundCell(elements, channel, kSurroundLink) == 1;
}

void writeUnlessLocked(CElement* const* elements, uint32_t element, uint32_t channel, uint32_t param, int32_t value,
                       uint32_t flags)
{
    if (!elements[element]->lockBit(channel, param))
        writeCell(elements, element, channel, param, value, flags);
}

// Whether a pan or position change of channel reaches the other one of the two: the channel (or,
// with acceptPartner, its linked partner) is selected, the scene is in a surround mode and the
// pan link is on; the effect link, when asked, must be off.
bool surroundFollowsPan(CElement* const* elements, uint32_t channel, bool acceptPartner, bool checkEffLink)
{
    const int32_t selected = cellValue(elements, kBackupKeySelect, 0, kKeySelectSelCh);
    const bool isSelected = selected == int32_t(channel) || (acceptPartner && selected == int32_t(partnerOf(channel)));
    return isSelected && cellValue(elements, kSceneSurroundMode, 0, 0) != SurroundMode::kStereo
        && cellValue(elements, kBackupKeySelect, 0, kKeySelectPanLink) == 1
        && (!checkEffLink || cellValue(elements, kBackupKeySelect, 0, kKeySelectEffLink) == 0);
}

// The result of a paired pan move: the partner's value after it.
struct PairedMove
{
    bool moved = false;
    int32_t partnerValue = 0;
};

// Moves the changed pan and its partner by the same (gang) or opposite (inverse) amount, cut so
// that the partner stays in range; rewrites the change's value to the own move. False when the
// own move is 0 (refused).
bool movePairedPan(CElement* const* elements, ChangeRef& change, uint32_t element, uint32_t param, int32_t mode,
                   PairedMove& move)
{
    const auto channel = uint32_t(change.channel);
    const uint32_t partner = partnerOf(channel);
    const int32_t current = cellValue(elements, element, channel, param);
    const int32_t delta = change.value - current;
    int32_t partnerDelta;
    int32_t own;
    if (mode == PanModeParam::kGang) {
        partnerDelta = clampPartnerDelta(elements, element, param, partner, delta);
        own = partnerDelta;
    } else {
        partnerDelta = clampPartnerDelta(elements, element, param, partner, -delta);
        own = -partnerDelta;
    }
    if (own == 0)
        return false;
    change.value = current + own;
    move = {true, cellValue(elements, element, partner, param) + partnerDelta};
    return true;
}

bool isLinkedPanMode(int32_t mode) { return mode == PanModeParam::kGang || mode == PanModeParam::kInverse; }

struct SurroundState
{
    int32_t direction;
    SurroundPoint position;
    SurroundShape shape;
    SurroundPoint offset;
};

SurroundState readSurround(CElement* const* elements, uint32_t channel)
{
    return {surroundCell(elements, channel, kSurroundDirection),
            {surroundCell(elements, channel, kSurroundX), surroundCell(elements, channel, kSurroundY)},
            {surroundCell(elements, channel, kSurroundWidth), surroundCell(elements, channel, kSurroundDepth)},
            {surroundCell(elements, channel, kSurroundOffsetX), surroundCell(elements, channel, kSurroundOffsetY)}};
}

void writeSurroundPair(CElement* const* elements, uint32_t channel, uint32_t firstParam, int32_t first, int32_t second,
                       uint32_t flags)
{
    writeCell(elements, kInputSurround, channel, firstParam, first, flags);
    writeCell(elements, kInputSurround, channel, firstParam + 1, second, flags);
}

void writeMirroredShape(CElement* const* elements, uint32_t channel, int32_t pattern, const SurroundState& state,
                        uint32_t flags)
{
    const uint32_t partner = partnerOf(channel);
    const SurroundShape shape = mirrorShape(channel, pattern, state.direction, state.shape.width, state.shape.depth);
    const SurroundPoint offset = mirrorPosition(channel, pattern, state.offset.x, state.offset.y);
    writeSurroundPair(elements, partner, kSurroundWidth, shape.width, shape.depth, flags);
    writeSurroundPair(elements, partner, kSurroundOffsetX, offset.x, offset.y, flags);
}

// Gives the partner the mirror of the channel's whole state; returns the partner's X.
int32_t writeMirroredState(CElement* const* elements, uint32_t channel, int32_t pattern, const SurroundState& state,
                           uint32_t flags)
{
    const uint32_t partner = partnerOf(channel);
    const SurroundPoint position = mirrorPosition(channel, pattern, state.position.x, state.position.y);
    writeCell(elements, kInputSurround, partner, kSurroundDirection, mirrorDirection(pattern, state.direction), flags);
    writeSurroundPair(elements, partner, kSurroundX, position.x, position.y, flags);
    writeMirroredShape(elements, channel, pattern, state, flags);
    return position.x;
}

// The partner's pan follows its new surround X when the channel pan drives the panner.
void panFollowsPartner(CElement* const* elements, uint32_t channel, int32_t partnerX, bool acceptPartner,
                       uint32_t flags)
{
    if (isItemRecall(elements) || !surroundFollowsPan(elements, channel, acceptPartner, false))
        return;
    setValueCoreAndMark(elements, kInputChannelPan, partnerOf(channel), 0, partnerX, kFlagsAll, flags);
}

void directionChanged(CElement* const* elements, uint32_t channel, int32_t direction, uint32_t flags)
{
    SurroundState state = readSurround(elements, channel);
    state.direction = direction;
    state.shape = {direction == kDirectionWidthSigned ? -kFullSpread : kFullSpread, kFullSpread};
    state.offset = {0, 0};
    writeSurroundPair(elements, channel, kSurroundWidth, state.shape.width, state.shape.depth, flags);
    writeSurroundPair(elements, channel, kSurroundOffsetX, 0, 0, flags);
    if (!isLinked(elements, channel))
        return;
    const int32_t pattern = surroundCell(elements, channel, kSurroundPattLink);
    writeCell(elements, kInputSurround, partnerOf(channel), kSurroundDirection, mirrorDirection(pattern, direction),
              flags);
    writeMirroredShape(elements, channel, pattern, state, flags);
}

void positionChanged(CElement* const* elements, uint32_t channel, uint32_t param, int32_t value, uint32_t flags)
{
    const bool linked = isLinked(elements, channel);
    SurroundPoint position = readSurround(elements, channel).position;
    (param == kSurroundX ? position.x : position.y) = value;
    const int32_t pattern = surroundCell(elements, channel, kSurroundPattLink);
    const SurroundPoint mirrored = mirrorPosition(channel, pattern, position.x, position.y);
    if (linked)
        writeSurroundPair(elements, partnerOf(channel), kSurroundX, mirrored.x, mirrored.y, flags);
    if (isItemRecall(elements) || !surroundFollowsPan(elements, channel, linked, true))
        return;
    if (param == kSurroundX) {
        if (!elements[kInputChannelPan]->lockBit(channel, 0))
            setValueCoreAndMark(elements, kInputChannelPan, channel, 0, value, kFlagsAll, flags);
    } else if (linked && !elements[kInputChannelPan]->lockBit(partnerOf(channel), 0)) {
        setValueCoreAndMark(elements, kInputChannelPan, partnerOf(channel), 0, mirrored.x, kFlagsAll, flags);
    }
}

void shapeChanged(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto channel = uint32_t(change.channel);
    SurroundState state = readSurround(elements, channel);
    if (change.param == int32_t(kSurroundWidth) && change.value < 0 && state.direction != kDirectionWidthSigned)
        change.value = 0;
    if (change.param == int32_t(kSurroundDepth) && change.value < 0 && state.direction != kDirectionDepthSigned)
        change.value = 0;
    if (!isLinked(elements, channel))
        return;
    switch (change.param) {
    case kSurroundWidth: state.shape.width = change.value; break;
    case kSurroundDepth: state.shape.depth = change.value; break;
    case kSurroundOffsetX: state.offset.x = change.value; break;
    default: state.offset.y = change.value; break;
    }
    writeMirroredShape(elements, channel, surroundCell(elements, channel, kSurroundPattLink), state, flags);
}

void writePanModeOfLinkedAuxPairs(CElement* const* elements, int32_t mode, int32_t skipPair, uint32_t flags)
{
    for (uint32_t j = 0; j < PanModeParam::kAuxPairCount; ++j)
        if (int32_t(j) != skipPair && cellValue(elements, kScenePanLink, 0, j) != 0)
            writeCell(elements, kScenePanMode, 0, j, mode, flags);
}

} // namespace

SurroundPoint mirrorPosition(uint32_t channel, int32_t pattern, int32_t x, int32_t y)
{
    const int32_t s = (channel & 1) ? 1 : -1;
    switch (pattern) {
    case 1: return {x, signed8(-y)};
    case 2: return {signed8(-x), y};
    case 3: return {y, x};
    case 4: return {signed8(-y), signed8(-x)};
    case 5: return {signed8(-x), signed8(-y)};
    case 6: return {signed8(-s * y), signed8(s * x)};
    case 7: return {signed8(s * y), signed8(-s * x)};
    default: return {x, y};
    }
}

SurroundShape mirrorShape(uint32_t channel, int32_t pattern, int32_t direction, int32_t width, int32_t depth)
{
    const bool odd = (channel & 1) != 0;
    SurroundShape shape{width, depth};
    switch (pattern) {
    case 2:
        if (direction == kDirectionWidthSigned)
            shape.width = -width;
        break;
    case 1:
        if (direction == kDirectionDepthSigned)
            shape.depth = -depth;
        break;
    case 5:
        if (direction == kDirectionWidthSigned)
            shape.width = -width;
        if (direction == kDirectionDepthSigned)
            shape.depth = -depth;
        break;
    case 3: shape = {depth, width}; break;
    case 4:
    case 6:
    case 7: {
        const bool flipWidth = pattern == 4 || (pattern == 6 && odd) || (pattern == 7 && !odd);
        const bool flipDepth = pattern == 4 || (pattern == 6 && !odd) || (pattern == 7 && odd);
        shape.width = flipWidth && direction == kDirectionDepthSigned ? -depth : depth;
        shape.depth = flipDepth && direction == kDirectionWidthSigned ? -width : width;
        break;
    }
    default: break;
    }
    return {signed8(shape.width), signed8(shape.depth)};
}

int32_t mirrorDirection(int32_t pattern, int32_t direction)
{
    if (pattern < 0 || pattern >= int32_t(kPatternCount) || direction < 0 || direction >= int32_t(kDirectionCount))
        return direction;
    return kDirectionMirror[pattern][direction];
}

void auxPanFollow(CElement* const* elements, uint32_t channel, int32_t value, uint32_t flags)
{
    for (uint32_t k = 0; k < kAuxPairsPresent; ++k)
        if (isPaired(elements, kAUXPair, 2 * k) && cellValue(elements, kScenePanLink, 0, k) == 1)
            writeCell(elements, kInputAUXPan, channel, k, value, flags);
}

bool panModeRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const int32_t mode = change.value;
    if (change.param == int32_t(PanModeParam::kPanModeChannel)) {
        writePanModeOfLinkedAuxPairs(elements, mode, -1, flags);
    } else {
        if (cellValue(elements, kScenePanLink, 0, uint32_t(change.param)) != 1)
            return true;
        writePanModeOfLinkedAuxPairs(elements, mode, change.param, flags);
        writeCell(elements, kScenePanMode, 0, PanModeParam::kPanModeChannel, mode, flags);
    }
    // Pan modes other than independent do not go with the pan driving the surround position.
    if (mode != PanModeParam::kIndependent && cellValue(elements, kBackupKeySelect, 0, kKeySelectPanLink) == 1)
        writeCell(elements, kBackupKeySelect, 0, kKeySelectPanLink, 0, flags);
    return true;
}

bool panLinkRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.value != 1)
        return true;
    const auto pair = uint32_t(change.param);
    writeCell(elements, kScenePanMode, 0, pair, cellValue(elements, kScenePanMode, 0, PanModeParam::kPanModeChannel),
              flags);
    for (uint32_t i = 0; i < elements[kInputAUXPan]->channelCount(); ++i)
        writeCell(elements, kInputAUXPan, i, pair, cellValue(elements, kInputChannelPan, i, 0), flags);
    return true;
}

bool surroundModeRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const int32_t mode = change.value;
    if (mode < SurroundMode::kStereo || mode > SurroundMode::k61)
        return true;
    writeCell(elements, kSetupSurrMonitor, 0, SurrMonitorParam::kMonitorMatrix, kModeMonitorMatrix[mode], flags);
    if (mode == SurroundMode::kStereo)
        writeCell(elements, kBackupKeySelect, 0, kKeySelectPanLink, 0, flags);
    for (uint32_t aux = kModeFirstAuxWithoutFS[mode]; aux < kAuxBusCount; ++aux)
        writeCell(elements, kAUXPair, aux, PairParam::kPairFS, 0, flags);
    writeCell(elements, kSetupSurrMonitor, 0, SurrMonitorParam::kMonitorBusSolo, 0, flags);
    for (uint32_t bus = 0; bus < elements[kSetupSurrMoniBus]->channelCount(); ++bus)
        writeCell(elements, kSetupSurrMoniBus, bus, MonitorBusParam::kMonitorBusOn, 1, flags);
    return true;
}

bool channelPanRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto channel = uint32_t(change.channel);
    const uint32_t partner = partnerOf(channel);
    PairedMove move;
    if (!isItemRecall(elements)) {
        const int32_t mode = cellValue(elements, kScenePanMode, 0, PanModeParam::kPanModeChannel);
        if (isLinkedPanMode(mode) && isPaired(elements, kInputPair, channel)
            && !movePairedPan(elements, change, kInputChannelPan, 0, mode, move))
            return false;
        const bool linked = isLinked(elements, channel);
        if (surroundFollowsPan(elements, channel, linked, true)) {
            writeUnlessLocked(elements, kInputSurround, channel, kSurroundX, change.value, flags);
            if (linked) {
                const SurroundState state = readSurround(elements, channel);
                const SurroundPoint mirrored = mirrorPosition(
                    channel, surroundCell(elements, channel, kSurroundPattLink), state.position.x, state.position.y);
                writeUnlessLocked(elements, kInputSurround, partner, kSurroundX, mirrored.x, flags);
                writeUnlessLocked(elements, kInputChannelPan, partner, 0, mirrored.x, flags);
                writeUnlessLocked(elements, kInputSurround, partner, kSurroundY, mirrored.y, flags);
            }
        }
    }
    auxPanFollow(elements, channel, change.value, flags);
    if (move.moved && !isItemRecall(elements)) {
        writeCell(elements, kInputChannelPan, partner, 0, move.partnerValue, flags);
        auxPanFollow(elements, partner, move.partnerValue, flags);
    }
    return true;
}

bool auxPanRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto pair = uint32_t(change.param);
    const uint32_t firstAux = 2 * pair;
    if (cellValue(elements, kAUXPair, firstAux, PairParam::kPairFS) == 1 || !isPaired(elements, kAUXPair, firstAux))
        return false;
    if (cellValue(elements, kScenePanLink, 0, pair) == 1) {
        // The AUX pan follows the channel pan: the edit goes to the channel pan instead.
        change.element = int32_t(kInputChannelPan);
        change.param = 0;
        if (!channelPanRule(elements, change, flags))
            return false;
        elements[kInputChannelPan]->markCell(uint32_t(change.channel), 0, flags);
        return true;
    }
    if (isItemRecall(elements))
        return true;
    const int32_t mode = cellValue(elements, kScenePanMode, 0, pair);
    if (!isLinkedPanMode(mode) || !isPaired(elements, kInputPair, uint32_t(change.channel)))
        return true;
    PairedMove move;
    if (!movePairedPan(elements, change, kInputAUXPan, pair, mode, move))
        return false;
    writeCell(elements, kInputAUXPan, partnerOf(uint32_t(change.channel)), pair, move.partnerValue, flags);
    return true;
}

bool surroundPanRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto channel = uint32_t(change.channel);
    const uint32_t partner = partnerOf(channel);
    const int32_t value = change.value;
    switch (change.param) {
    case kSurroundDirection: directionChanged(elements, channel, value, flags); break;
    case kSurroundLink:
        writeCell(elements, kInputSurround, partner, kSurroundLink, value, flags);
        if (value == 1) {
            const int32_t pattern = surroundCell(elements, channel, kSurroundPattLink);
            const int32_t x = writeMirroredState(elements, channel, pattern, readSurround(elements, channel), flags);
            panFollowsPartner(elements, channel, x, false, flags);
        }
        break;
    case kSurroundPattLink:
        writeCell(elements, kInputSurround, partner, kSurroundPattLink, value, flags);
        if (isLinked(elements, channel)) {
            const int32_t x = writeMirroredState(elements, channel, value, readSurround(elements, channel), flags);
            panFollowsPartner(elements, channel, x, true, flags);
        }
        break;
    case kSurroundDiv:
    case kSurroundDivRear:
        if (surroundCell(elements, channel, kSurroundDivLink) == 1)
            writeCell(elements, kInputSurround, channel,
                      change.param == int32_t(kSurroundDiv) ? kSurroundDivRear : kSurroundDiv, value, flags);
        break;
    case kSurroundDivLink:
        if (value == 1)
            writeCell(elements, kInputSurround, channel, kSurroundDivRear,
                      surroundCell(elements, channel, kSurroundDiv), flags);
        break;
    case kSurroundX:
    case kSurroundY: positionChanged(elements, channel, uint32_t(change.param), value, flags); break;
    case kSurroundWidth:
    case kSurroundDepth:
    case kSurroundOffsetX:
    case kSurroundOffsetY: shapeChanged(elements, change, flags); break;
    default: break;
    }
    return true;
}

bool keySelectRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const int32_t value = change.value;
    switch (change.param) {
    case kKeySelectPanLink:
        if (cellValue(elements, kBackupKeySelect, 0, kKeySelectEffLink) == 1)
            return false;
        if (value != 1)
            return true;
        if (cellValue(elements, kSceneSurroundMode, 0, 0) == SurroundMode::kStereo)
            return false;
        if (cellValue(elements, kScenePanMode, 0, PanModeParam::kPanModeChannel) != 0)
            writeCell(elements, kScenePanMode, 0, PanModeParam::kPanModeChannel, 0, flags);
        writePanModeOfLinkedAuxPairs(elements, 0, -1, flags);
        return true;
    case kKeySelectEffLink:
        if (value == 1)
            writeCell(elements, kBackupKeySelect, 0, kKeySelectPanLink, 0, flags);
        return true;
    case kKeySelectLayer:
        if (value >= kFirstRemoteLayer) {
            writeCell(elements, kBackupLCD, 0, 0, 5, flags);
            writeCell(elements, kBackupLCDPage, 5, 0, value - kFirstRemoteLayer, flags);
        }
        return true;
    case kKeySelectSelCh:
        // Channels 64 and 65 are the stereo pair.
        if (value == 64 || value == 65)
            writeCell(elements, kBackupKeySelect, 0, kKeySelectSelStereo, value & 1, flags);
        return true;
    default: return true;
    }
}

bool surroundBusAssignRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto format = uint32_t(change.param);
    const auto bus = uint32_t(change.channel);
    if (format >= std::size(kFormatBusCount) || bus >= kFormatBusCount[format])
        return false;
    for (uint32_t other = 0; other < kFormatBusCount[format]; ++other) {
        if (other != bus && cellValue(elements, kSetupSurrBusAssign, other, format) == change.value) {
            // The two buses swap their surround channels.
            writeCell(elements, kSetupSurrBusAssign, other, format,
                      cellValue(elements, kSetupSurrBusAssign, bus, format), flags);
            return true;
        }
    }
    return false;
}
