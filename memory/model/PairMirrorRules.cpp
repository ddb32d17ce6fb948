#include "memory/model/PairMirrorRules.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/LinkRuleHelpers.h"

namespace {

constexpr uint32_t kAtt = 0;
constexpr uint32_t kInDelayTime = 3;
constexpr uint32_t kOutDelayTime = 1;
constexpr uint32_t kBalance = 0;
using BusToStereoParam::kBusToStereoLevel;
using BusToStereoParam::kBusToStereoOn;

uint32_t pairElementOf(uint32_t element)
{
    switch (element) {
    case kInputAttenuator:
    case kInputDelay: return kInputPair;
    case kBusAttenuator:
    case kBusDelay: return kBusPair;
    case kAUXAttenuator:
    case kAUXDelay: return kAUXPair;
    case kMatrixDelay: return kMatrixPair;
    default: return kStereoPair;
    }
}

// Moves the partner by the same amount as the changed channel, cut so that the partner stays
// inside the type's range; a move cut to nothing is refused.
bool movePartnerAlong(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto channel = uint32_t(change.channel);
    const auto param = uint32_t(change.param);
    if (isItemRecall(elements) || !isPaired(elements, pairElementOf(uint32_t(change.element)), channel))
        return true;
    const CElement* element = elements[change.element];
    const int32_t current = element->getValue(channel, param);
    const int32_t partnerValue = element->getValue(partnerOf(channel), param);
    const int32_t delta =
        clampPartnerDelta(elements, uint32_t(change.element), param, partnerOf(channel), change.value - current);
    change.value = current + delta;
    if (delta == 0)
        return false;
    writeCell(elements, uint32_t(change.element), partnerOf(channel), param, partnerValue + delta, flags);
    return true;
}

} // namespace

bool refuseAllRule(CElement* const*, ChangeRef&, uint32_t) { return false; }
bool acceptAllRule(CElement* const*, ChangeRef&, uint32_t) { return true; }

bool mirrorInputPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return mirrorToPartner(elements, change, kInputPair, flags);
}

bool mirrorBusPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return mirrorToPartner(elements, change, kBusPair, flags);
}

bool mirrorAuxPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return mirrorToPartner(elements, change, kAUXPair, flags);
}

bool mirrorStereoPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return mirrorToPartner(elements, change, kStereoPair, flags);
}

// A paired bus sends the same on and level to the stereo bus; each keeps its own pan.
bool busToStereoRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == kBusToStereoOn || change.param == kBusToStereoLevel)
        mirrorToPartner(elements, change, kBusPair, flags);
    return true;
}

bool inputRoutingRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == PatchParam::kRoutingStereo && !isSceneRecall(elements)
        && cellValue(elements, kSetupPreference, PreferenceChannel::kPairRouting, 0) == 1)
        mirrorToPartner(elements, change, kInputPair, flags);
    return true;
}

bool attenuatorPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param != kAtt)
        return true;
    return movePartnerAlong(elements, change, flags);
}

bool delayPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const uint32_t delayTime = change.element == kInputDelay ? kInDelayTime : kOutDelayTime;
    if (uint32_t(change.param) != delayTime || cellValue(elements, kSceneDelayMode, 0, 0) == 0)
        return true;
    return movePartnerAlong(elements, change, flags);
}

// The two balances of a pair always move in opposite directions, whatever the pair flag.
bool balancePairRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param != kBalance)
        return true;
    const auto channel = uint32_t(change.channel);
    const CElement* element = elements[change.element];
    const int32_t current = element->getValue(channel, kBalance);
    const int32_t partnerValue = element->getValue(partnerOf(channel), kBalance);
    int32_t delta = change.value - current;
    if (delta < 0 && partnerValue - delta > element->maxValue(kBalance))
        delta = partnerValue - element->maxValue(kBalance);
    else if (delta >= 0 && partnerValue - delta < element->minValue(kBalance))
        delta = partnerValue - element->minValue(kBalance);
    change.value = current + delta;
    writeCell(elements, uint32_t(change.element), partnerOf(channel), kBalance, partnerValue - delta, flags);
    return true;
}
