#pragma once
// Small routines every link rule family uses: reading and writing cells of any element
// through the element table, the stereo partner, copying a run of parameters between
// channels, the fader-release test and the fader-level search.

#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LinkRule.h"
#include "memory/model/ModelStatus.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <span>

// Positions of a fader: 0 (minus infinity) to 1023.
inline constexpr uint32_t kFaderSteps = 1024;
inline constexpr int32_t kFaderTop = 1023;
// A fader's level curve in 0.01 dB per step, ascending.
using LevelTable = std::span<const int16_t, kFaderSteps>;

// The two channels of a stereo pair are an even channel and the odd one after it.
constexpr uint32_t partnerOf(uint32_t channel) { return channel ^ 1u; }
constexpr uint32_t evenChannelOf(uint32_t channel) { return channel & ~1u; }

inline int32_t cellValue(CElement* const* elements, uint32_t element, uint32_t channel, uint32_t param)
{
    return elements[element]->getValue(channel, param);
}

// Rules write through element 0 by convention: store without clamp, lock test or rule, then
// mark with the flags of the change. An unchanged cell answers 0xFFFC and is not marked.
inline ModelStatus writeCell(CElement* const* elements, uint32_t element, uint32_t channel, uint32_t param,
                             int32_t value, uint32_t flags)
{
    return elements[0]->setDirect(element, channel, param, value, flags);
}

// Parameter 0 (kPair) of a kind's pair element holds the pair state of a channel.
inline bool isPaired(CElement* const* elements, uint32_t pairElement, uint32_t channel)
{
    return cellValue(elements, pairElement, channel, 0) != 0;
}

// How far the partner's cell can move by delta without leaving its parameter's range.
inline int32_t clampPartnerDelta(CElement* const* elements, uint32_t element, uint32_t param, uint32_t partner,
                                 int32_t delta)
{
    const int32_t value = cellValue(elements, element, partner, param);
    const int32_t min = elements[element]->minValue(param);
    const int32_t max = elements[element]->maxValue(param);
    return std::clamp(value + delta, min, max) - value;
}

inline bool isItemRecall(CElement* const* elements) { return elements[0]->isItemRecall(); }
inline bool isSceneRecall(CElement* const* elements) { return elements[0]->isSceneRecall(); }

// Writes the change into the partner channel when the changed channel is paired. Always true,
// so rules can return it.
inline bool mirrorToPartner(CElement* const* elements, const ChangeRef& change, uint32_t pairElement, uint32_t flags)
{
    const auto channel = uint32_t(change.channel);
    if (isPaired(elements, pairElement, channel))
        writeCell(elements, uint32_t(change.element), partnerOf(channel), uint32_t(change.param), change.value, flags);
    return true;
}

// Copies parameters first..last of one channel into another (possibly of another element of
// the same shape), leaving out the parameters in skip.
inline void copyCells(CElement* const* elements, uint32_t srcElement, uint32_t srcChannel, uint32_t dstElement,
                      uint32_t dstChannel, uint32_t first, uint32_t last, std::initializer_list<int32_t> skip,
                      uint32_t flags)
{
    for (uint32_t p = first; p <= last; ++p) {
        bool skipped = false;
        for (int32_t s : skip)
            skipped = skipped || int32_t(p) == s;
        if (!skipped)
            writeCell(elements, dstElement, dstChannel, p, cellValue(elements, srcElement, srcChannel, p), flags);
    }
}

// A store through another element's own setValueCore (its rule runs), marked with markFlags
// when it succeeded.
inline ModelStatus setValueCoreAndMark(CElement* const* elements, uint32_t element, uint32_t channel, uint32_t param,
                                       int32_t value, uint32_t coreFlags, uint32_t markFlags)
{
    CElement* target = elements[element];
    const ModelStatus status = target->setValueCore(channel, param, value, coreFlags);
    if (status == kStatusOk)
        target->mark(channel, param, markFlags);
    return status;
}

// Fader release: with kSoloFaderRelease on and kSoloStatus off, a raised fader cancels the
// solo of its channel and a channel with a raised fader cannot be soloed.
inline bool faderReleaseHolds(CElement* const* elements)
{
    return cellValue(elements, kSetupSolo, 0, SoloParam::kSoloFaderRelease) == 1
        && cellValue(elements, kSetupSolo, 0, SoloParam::kSoloStatus) == 0;
}

// The step whose level is nearest to the given level (a tie takes the higher step).
inline uint32_t nearestLevelStep(int32_t level, LevelTable table)
{
    uint32_t low = 0;
    uint32_t high = kFaderSteps - 1;
    for (;;) {
        if (high - low < 2)
            return std::abs(level - table[low]) < std::abs(table[high] - level) ? low : high;
        const uint32_t mid = (low + high) / 2;
        if (table[mid] < level)
            low = mid;
        else if (table[mid] > level)
            high = mid;
        else
            return mid;
    }
}
