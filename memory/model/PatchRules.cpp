/*
 * Decides whether a patch or name change may go into its cell, and writes the other cells that
 * have to change with it. A patch rule first tests the new code against the refused ranges of its
 * element, then looks for cells that already claim the same source or destination. Depending on
 * the rule, such a conflict either refuses the change or sets the older claim to 0. The rules read
 * the cells as they stood before the change, so the new value is taken from the ChangeRef and not
 * from memory. They keep no state of their own: what they know comes from constant tables and the
 * element array.
 */
#include "memory/model/PatchRules.h"

#include "memory/model/ConsoleParams.h"
#include "memory/model/LinkRuleHelpers.h"

#include <span>

namespace {

using PatchParam::kSource;

// Both ends belong to the range, so {21, 24} covers four codes.
struct CodeRange
{
    int32_t first;
    int32_t last;
};

// Codes of hardware this console does not have (slots 3-6, effect units 5-8, AUX 9-12 ...).
constexpr CodeRange kInsertInputRefused[] = {{21, 24}, {57, 120}, {131, 136}, {141, 148}};
constexpr CodeRange kChannelInputRefused[] = {{153, 158}, {21, 24}, {57, 120}, {131, 136}, {141, 148}};
constexpr CodeRange kEffectInputRefused[] = {{9, 12}, {61, 108}, {125, 136}};
constexpr CodeRange kOutputPortRefused[] = {{17, 28}, {79, 126}, {143, 154}};
constexpr CodeRange kDirectOutRefused[] = {{33, 96}, {109, 110}};

// Output sources that make a port the exclusive destination of a channel's direct out.
constexpr CodeRange kDirectOutSources{167, 186};
// The same twenty-code span as above, lying 8 lower for the 2TR outputs. Code 160 is therefore a
// direct-out source on a 2TR output but not on a slot or OMNI port.
constexpr CodeRange kDirectOutSources2Tr{159, 178};

// Direct-out destination codes of the output ports.
constexpr int32_t kSlotOutputsPerSlot = 16;
// Two slots of 16 ports. The gaps between this range and the ones below, 33-96 and 109-110, are
// the codes kDirectOutRefused turns away.
constexpr CodeRange kDestSlot{1, 32};
constexpr CodeRange kDestOmniLow{97, 104};   // OMNI outputs 1-8
constexpr CodeRange kDestOmniHigh{111, 114}; // OMNI outputs 9-12
constexpr CodeRange kDest2Tr{105, 108};
constexpr uint32_t kOmniLowCount = 8;

// Cascade input codes map onto input source codes in three runs.
struct CascadeRun
{
    CodeRange cascade;
    int32_t toSource; // added to a cascade code to give the input source code
};
// Cascade codes 1-20 stay as they are, 21-52 become sources 25-56 and 53-56 become 149-152. The
// runs overlap neither in cascade codes nor in sources, so a lookup in either direction has at
// most one answer.
constexpr CascadeRun kCascadeRuns[] = {{{1, 20}, 0}, {{21, 52}, 4}, {{53, 56}, 96}};

// The order matters to findCascadeInput, which reports the first holder it meets.
constexpr uint32_t kCascadeInputs[] = {kBusCascadeInput, kAUXCascadeInput, kStereoCascadeInput, kSoloCascadeInput};
constexpr uint32_t kInputPatches[] = {kChannelInput, kChannelInsertInput, kBusInsertInput, kAUXInsertInput,
                                      kStereoInsertInput};

// Ties a name element to the switch that governs its copying. Several elements share one switch,
// and channel and module names have switches apart from those of the port names.
struct NameElement
{
    uint32_t element;
    uint32_t autoCopyParam;
};
constexpr NameElement kNameElements[] = {
    {kInputChannelName, NameAutoCopyParam::kChNameInputAutoCopy},
    {kStereoInChannelName, NameAutoCopyParam::kChNameInputAutoCopy},
    {kBusModuleName, NameAutoCopyParam::kChNameOutputAutoCopy},
    {kAUXModuleName, NameAutoCopyParam::kChNameOutputAutoCopy},
    {kMatrixModuleName, NameAutoCopyParam::kChNameOutputAutoCopy},
    {kStereoOutModuleName, NameAutoCopyParam::kChNameOutputAutoCopy},
    {kSetupPortNameAD, NameAutoCopyParam::kNameInputAutoCopy},
    {kSetupPortNameSlotIn, NameAutoCopyParam::kNameInputAutoCopy},
    {kSetupPortNameD2TrIn, NameAutoCopyParam::kNameInputAutoCopy},
    {kSetupPortNameA2Tr, NameAutoCopyParam::kNameInputAutoCopy},
    {kSetupPortNameSlotOut, NameAutoCopyParam::kNameOutputAutoCopy},
    {kSetupPortNameOmniOut, NameAutoCopyParam::kNameOutputAutoCopy},
    {kSetupPortNameD2TrOut, NameAutoCopyParam::kNameOutputAutoCopy},
};

bool inRange(int32_t code, CodeRange range) { return code >= range.first && code <= range.last; }

// An empty list matches nothing, so an element or parameter without refused codes accepts any
// value here.
bool inAny(int32_t code, std::span<const CodeRange> ranges)
{
    for (const CodeRange& r : ranges)
        if (inRange(code, r))
            return true;
    return false;
}

// The spans point at constants with static storage and stay valid after the return. For
// kEffectInput and kSlotOutput the list applies whatever the parameter is, since a slot output
// keeps one patch per parameter; the other elements are checked at kSource alone.
std::span<const CodeRange> refusedCodes(uint32_t element, uint32_t param)
{
    switch (element) {
    case kChannelInput: return param == kSource ? kChannelInputRefused : std::span<const CodeRange>{};
    case kChannelInsertInput:
    case kBusInsertInput:
    case kAUXInsertInput:
    case kStereoInsertInput: return param == kSource ? kInsertInputRefused : std::span<const CodeRange>{};
    case kEffectInput: return kEffectInputRefused;
    case kSlotOutput: return kOutputPortRefused;
    case kOmniOutput:
    case kDigital2trOut: return param == kSource ? kOutputPortRefused : std::span<const CodeRange>{};
    case kDirectOut: return param == kSource ? kDirectOutRefused : std::span<const CodeRange>{};
    default: return {};
    }
}

// The input source code of a cascade code, or 0 for a code outside the cascade runs.
int32_t cascadeSource(int32_t cascadeCode)
{
    for (const CascadeRun& run : kCascadeRuns)
        if (inRange(cascadeCode, run.cascade))
            return cascadeCode + run.toSource;
    return 0;
}

// Whether some cascade input holds the cascade code, and which one (the first in order).
bool findCascadeInput(CElement* const* elements, int32_t cascadeCode, uint32_t& element, uint32_t& channel)
{
    // The output arguments are written on a hit only, so callers give them a value beforehand.
    for (uint32_t e : kCascadeInputs)
        for (uint32_t c = 0; c < elements[e]->channelCount(); ++c)
            if (cellValue(elements, e, c, kSource) == cascadeCode) {
                element = e;
                channel = c;
                return true;
            }
    return false;
}

// Runs the cascade table backwards. Source 30 gives 26 in the second run, so the answer is whether
// a cascade input holds 26. Source 22 falls into no run and is never a cascade source.
bool isCascadeSource(CElement* const* elements, int32_t source)
{
    for (const CascadeRun& run : kCascadeRuns) {
        const int32_t cascadeCode = source - run.toSource;
        uint32_t element = 0, channel = 0;
        if (inRange(cascadeCode, run.cascade) && findCascadeInput(elements, cascadeCode, element, channel))
            return true;
    }
    return false;
}

bool directOutFollowsPatch(CElement* const* elements)
{
    // The preference is chosen by channel, with parameter 0. During an item recall the routing
    // cells are left alone.
    return !isItemRecall(elements)
        && cellValue(elements, kSetupPreference, PreferenceChannel::kDirectOutFollow, 0) != 0;
}

// Takes the direct out of the first channel other than skip that goes to the destination.
void releaseDirectOut(CElement* const* elements, int32_t destination, int32_t skip, bool follow, uint32_t flags)
{
    // Stopping at the first match is enough while directOutRule keeps each destination with one
    // channel.
    for (uint32_t i = 0; i < elements[kDirectOut]->channelCount(); ++i) {
        // A skip of -1 matches no channel, so every channel is considered.
        if (int32_t(i) == skip || cellValue(elements, kDirectOut, i, kSource) != destination)
            continue;
        writeCell(elements, kDirectOut, i, kSource, 0, flags);
        if (follow)
            writeCell(elements, kInputRouting, i, PatchParam::kRoutingDirect, 0, flags);
        return;
    }
}

// The direct-out destination code of an output port cell, 0 for a cell that is none.
int32_t portDestination(uint32_t element, uint32_t channel, uint32_t param)
{
    // Slot codes count ports across slots: channel 1, parameter 3 gives 1 * 16 + 3 + 1 = 20. The
    // OMNI codes come in two pieces, so channel 9 gives 111 + (9 - 8) = 112. destinationTaken
    // undoes this arithmetic, and the two must change together.
    switch (element) {
    case kSlotOutput: return int32_t(channel) * kSlotOutputsPerSlot + int32_t(param) + kDestSlot.first;
    case kOmniOutput:
        return channel < kOmniLowCount ? kDestOmniLow.first + int32_t(channel)
                                       : kDestOmniHigh.first + int32_t(channel - kOmniLowCount);
    case kDigital2trOut: return kDest2Tr.first + int32_t(channel);
    default: return 0;
    }
}

CodeRange directOutSourcesOf(uint32_t portElement)
{
    return portElement == kDigital2trOut ? kDirectOutSources2Tr : kDirectOutSources;
}

// Whether the output port that a direct-out destination names is held by a direct-out source.
bool destinationTaken(CElement* const* elements, int32_t destination)
{
    uint32_t element;
    uint32_t channel;
    uint32_t param = kSource;
    // Destination 20 leads back to slot channel 19 / 16 = 1 and parameter 19 % 16 = 3.
    if (inRange(destination, kDestSlot)) {
        element = kSlotOutput;
        channel = uint32_t(destination - kDestSlot.first) / kSlotOutputsPerSlot;
        param = uint32_t(destination - kDestSlot.first) % kSlotOutputsPerSlot;
    } else if (inRange(destination, kDestOmniLow)) {
        element = kOmniOutput;
        channel = uint32_t(destination - kDestOmniLow.first);
    } else if (inRange(destination, kDestOmniHigh)) {
        element = kOmniOutput;
        channel = uint32_t(destination - kDestOmniHigh.first) + kOmniLowCount;
    } else if (inRange(destination, kDest2Tr)) {
        element = kDigital2trOut;
        channel = uint32_t(destination - kDest2Tr.first);
    } else {
        // Destination 0, meaning no direct out, ends here, so clearing a direct out is not refused
        // as taken.
        return false;
    }
    return inRange(cellValue(elements, element, channel, param), directOutSourcesOf(element));
}

} // namespace

int32_t nameAutoCopyParam(uint32_t element)
{
    for (const NameElement& n : kNameElements)
        if (n.element == element)
            return int32_t(n.autoCopyParam);
    // Callers must test for the negative value before using the result as a parameter index.
    return -1;
}

bool validPatchSource(CElement* const*, ChangeRef& change, uint32_t)
{
    // Every refused range starts above 0, so removing a patch always passes.
    return !inAny(change.value, refusedCodes(uint32_t(change.element), uint32_t(change.param)));
}

// The conflict is settled in favour of the cascade: while a cascade input holds 26, patching
// source 30 to an input is refused. In the other direction cascadeInputRule clears the input
// patches.
bool inputPatchRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (!validPatchSource(elements, change, flags))
        return false;
    // A source that feeds a cascade input cannot be patched to an input as well.
    return change.value == 0 || !isCascadeSource(elements, change.value);
}

bool cascadeInputRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const int32_t code = change.value;
    if (code == 0)
        return true;
    uint32_t element = 0, channel = 0;
    // The code moves here from its previous holder. The input patches need no search in this case,
    // because inputPatchRule refuses the source for as long as a cascade input holds the code.
    if (findCascadeInput(elements, code, element, channel)) {
        writeCell(elements, element, channel, kSource, 0, flags);
        return true;
    }
    const int32_t source = cascadeSource(code);
    if (source == 0)
        return true;
    // All holders are cleared, not just the first, as inputPatchRule lets several inputs share one
    // source.
    for (uint32_t e : kInputPatches)
        for (uint32_t c = 0; c < elements[e]->channelCount(); ++c)
            if (cellValue(elements, e, c, kSource) == source)
                writeCell(elements, e, c, kSource, 0, flags);
    return true;
}

bool outputPortRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (!validPatchSource(elements, change, flags))
        return false;
    const auto element = uint32_t(change.element);
    // Other sources leave the direct outs untouched. When one of these is patched, the channel
    // whose direct out went to this port loses it.
    if (inRange(change.value, directOutSourcesOf(element))) {
        const int32_t destination = portDestination(element, uint32_t(change.channel), uint32_t(change.param));
        const bool follow = cellValue(elements, kSetupPreference, PreferenceChannel::kDirectOutFollow, 0) != 0;
        releaseDirectOut(elements, destination, -1, follow, flags);
    }
    return true;
}

bool directOutRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (!validPatchSource(elements, change, flags))
        return false;
    const int32_t destination = change.value;
    // A port already patched to a direct-out source wins over the new direct out, so this has to
    // be tested before any cell is written.
    if (destinationTaken(elements, destination))
        return false;
    const auto channel = uint32_t(change.channel);
    const bool follow = directOutFollowsPatch(elements);
    if (destination == 0) {
        if (follow)
            writeCell(elements, kInputRouting, channel, PatchParam::kRoutingDirect, 0, flags);
        return true;
    }
    // The channel itself is skipped, so setting its present destination again does not clear it.
    releaseDirectOut(elements, destination, int32_t(channel), follow, flags);
    // The cell still holds the old destination. Routing is switched on only when the channel had
    // none; a move from one destination to another leaves the routing as the user set it.
    if (cellValue(elements, kDirectOut, channel, kSource) == 0 && follow)
        writeCell(elements, kInputRouting, channel, PatchParam::kRoutingDirect, 1, flags);
    return true;
}

bool nameCopyRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    using namespace NameParam;
    const auto param = uint32_t(change.param);
    // Long-name characters past the mirrored part have no short-name counterpart, so editing them
    // copies nothing.
    if (param >= kLongFirst + kShortLength || isItemRecall(elements))
        return true;
    const auto element = uint32_t(change.element);
    const int32_t autoCopy = nameAutoCopyParam(element);
    if (autoCopy < 0 || cellValue(elements, kSetupNameAutoCopy, 0, uint32_t(autoCopy)) != 1)
        return true;
    const auto channel = uint32_t(change.channel);
    // The short name and the first four characters of the long name copy into each other.
    const bool shortChanged = param < kLongFirst;
    const uint32_t from = shortChanged ? kShortFirst : kLongFirst;
    const uint32_t to = shortChanged ? kLongFirst : kShortFirst;
    for (uint32_t i = 0; i < kShortLength; ++i) {
        // The changed character is not in its cell yet, so it comes from the change; the others
        // are read from memory.
        const int32_t ch = from + i == param ? change.value : cellValue(elements, element, channel, from + i);
        writeCell(elements, element, channel, to + i, ch, flags);
    }
    // A short-name edit replaces the whole long name: the first four characters are copied and the
    // rest blanked, so no tail of the former name remains. A long-name edit has nothing to blank.
    if (shortChanged)
        for (uint32_t p = kLongFirst + kShortLength; p < kNameLength; ++p)
            writeCell(elements, element, channel, p, kBlank, flags);
    return true;
}
