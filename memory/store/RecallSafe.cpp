/*
 * Decides, cell by cell, whether a scene recall may write and whether a global paste does. For a
 * recall, a console preference picks the scene or the global set, the set's switch is tested, and
 * the table row of the cell then supplies the group, flag place and pair test. A paste uses its
 * own set with the same row lookup and selection. Reads go through one bounds-checked helper. The
 * only writes are the group copies between the two sides of a pair.
 */
#include "memory/store/RecallSafe.h"

#include "memory/model/CElement.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

namespace {

constexpr uint8_t kKindMask = 0x0F;
constexpr uint8_t kWhereMask = 0xF0;

// A null element or an out-of-range parameter or channel reads as 0, which the callers take as
// off, unpaired or not selected. The element index itself is not checked and must lie inside the
// array.
int32_t cell(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel)
{
    const CElement* el = elements[element];
    if (!el || channel >= el->channelCount() || param >= el->paramCount())
        return 0;
    return el->getValue(channel, param);
}

bool pairedIn(CElement* const* elements, uint32_t pairElement, uint32_t channel)
{
    return cell(elements, pairElement, PairParam::kPair, channel) != 0;
}

// Only the value 1 counts as linked, whereas a pair cell counts with any non-zero value.
bool linkOn(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel)
{
    return cell(elements, element, param, channel) == 1;
}

// Group memberships that the console keeps equal on both sides of a pair.
bool holdsLinkedGroups(uint32_t element)
{
    // The stereo output groups are not listed: no pair test reads a stereo pair, so no copy could
    // follow.
    return element == kInputGroup || element == kBusOutGroup || element == kAUXOutGroup;
}

// Copies one cell's current value to another channel of the same element, through the checked
// store, as the recall would have written it.
void copyCell(CElement* const* elements, uint32_t element, uint32_t param, uint32_t from, uint32_t to, uint32_t flags)
{
    CElement* el = elements[element];
    if (!el || from >= el->channelCount() || to >= el->channelCount())
        return;
    // The cell is marked only after the store has accepted the value, so a refused copy leaves no
    // mark.
    if (el->setValueCore(to, param, el->getValue(from, param), flags) == kStatusOk)
        el->mark(to, param, flags);
}

} // namespace

// A row for a narrow parameter range must stand before a wider one of the same element, or it is
// never reached. Null has opposite results: the recall writes the cell, the paste skips it.
const RecallSafeRow* findRecallSafeRow(uint32_t element, uint32_t param)
{
    for (const RecallSafeRow& row : kRecallSafeRows)
        if (row.element == element && param >= row.firstParam && param <= row.lastParam)
            return &row;
    return nullptr;
}

bool recallSafePaired(CElement* const* elements, EPairTest test, uint32_t channel)
{
    switch (test) {
    case EPairTest::None: return false;
    case EPairTest::InputPair: return pairedIn(elements, kInputPair, channel);
    case EPairTest::InputPairOrGateLink:
        return pairedIn(elements, kInputPair, channel) || linkOn(elements, kInputGate, GateParam::kGateLink, channel);
    case EPairTest::InputPairOrCompLink:
        return pairedIn(elements, kInputPair, channel) || linkOn(elements, kInputComp, CompParam::kCompLink, channel);
    case EPairTest::InputPairOrSurroundLink:
        return pairedIn(elements, kInputPair, channel)
            || linkOn(elements, kInputSurround, SurroundParam::kSurroundLink, channel);
    case EPairTest::BusPair: return pairedIn(elements, kBusPair, channel);
    case EPairTest::BusPairOrCompLink:
        return pairedIn(elements, kBusPair, channel) || linkOn(elements, kBusComp, CompParam::kCompLink, channel);
    case EPairTest::AuxPair: return pairedIn(elements, kAUXPair, channel);
    case EPairTest::AuxPairOrCompLink:
        return pairedIn(elements, kAUXPair, channel) || linkOn(elements, kAUXComp, CompParam::kCompLink, channel);
    }
    return false;
}

bool recallSafeSelects(CElement* const* elements, const RecallSafeSet& set, const RecallSafeRow& row, uint32_t channel)
{
    const bool wholeChannel = cell(elements, set.switchElement, set.modeParam, 0) != 0;
    // Example: the EQ group 0x24 gives number 4 and so mask bit 3, 0x08.
    if (row.group != RecallSafeGroup::kFlagOnly && !wholeChannel) {
        const uint32_t group = row.group & RecallSafeGroup::kNumberMask;
        // Whole-channel rows (0x20) end here when that mode is off. The test also keeps the shift
        // below from going to -1.
        if (group == 0)
            return false;
        const uint32_t mask = uint32_t(cell(elements, set.switchElement, set.maskParam, 0));
        if (!(mask & (1u << (group - 1))))
            return false;
    }
    // Four bits can hold 14 and 15, which are past the last kind and would index outside
    // flagElements.
    const uint32_t kind = row.channelMode & kKindMask;
    if (kind >= kSafeKindCount)
        return false;
    uint32_t at = channel;
    switch (row.channelMode & kWhereMask) {
    case RecallSafeChannel::kAtChannel: at = channel; break;
    case RecallSafeChannel::kAtZero: at = 0; break;
    // Channels 6 and 7 both read flag 3.
    case RecallSafeChannel::kAtHalf: at = channel / 2; break;
    default: return false;
    }
    return cell(elements, set.flagElements[kind], 0, at) != 0;
}

const RecallSafeSet& activeRecallSafeSet(CElement* const* elements)
{
    return cell(elements, kSetupPreference, 0, PreferenceChannel::kGlobalRecallSafe) != 0 ? kGlobalRecallSafeSet
                                                                                          : kSceneRecallSafeSet;
}

bool recallSafeFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel, int32_t,
                      uint32_t flags)
{
    const RecallSafeSet& set = activeRecallSafeSet(elements);
    if (cell(elements, set.switchElement, uint32_t(set.enableParam), 0) == 0)
        return true;
    const RecallSafeRow* row = findRecallSafeRow(element, param);
    if (!row)
        return true;
    const bool paired = recallSafePaired(elements, row->pairTest, channel);
    const bool linkedGroups = holdsLinkedGroups(element);
    // Flips the lowest bit, so 4 and 5 are each other's partner.
    const uint32_t partner = channel ^ 1u;
    // The channel's own flag is tested first. When both sides are safe, the side asked first thus
    // gives its group value to the other.
    if (recallSafeSelects(elements, set, *row, channel)) {
        if (paired && linkedGroups)
            copyCell(elements, element, param, channel, partner, flags);
        return false;
    }
    // Only the partner is safe: this channel is kept from the recall as well, and takes the
    // partner's group value instead of the scene's.
    if (paired && recallSafeSelects(elements, set, *row, partner)) {
        if (linkedGroups)
            copyCell(elements, element, param, partner, channel, flags);
        return false;
    }
    return true;
}

bool globalPasteFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel)
{
    const RecallSafeRow* row = findRecallSafeRow(element, param);
    return row && recallSafeSelects(elements, kGlobalPasteSet, *row, channel);
}
