#include "memory/model/PairFunction.h"

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/LinkRuleHelpers.h"
#include "memory/model/SoloRules.h"

bool isChannelPair(const CMixerMemory& memory, uint32_t pairElement, uint32_t source, uint32_t destination)
{
    if (!CElement::isPairElement(pairElement))
        return false;
    const CElement* pairs = memory.element(pairElement);
    return pairs && source < pairs->channelCount() && destination < pairs->channelCount()
        && destination == partnerOf(source);
}

ModelStatus runPairFunction(CMixerMemory& memory, uint32_t pairElement, uint32_t source, uint32_t destination,
                            bool reset, uint32_t flags)
{
    if (!isChannelPair(memory, pairElement, source, destination))
        return kStatusBadIndex;
    const int32_t soloKind = localSoloKind(memory);
    const ModelStatus status =
        memory.element(pairElement)->applyPairing(pairElement, source, destination, reset, flags);
    followLocalSoloKind(memory, soloKind, flags);
    return status;
}
