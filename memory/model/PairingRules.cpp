#include "memory/model/PairingRules.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/LinkRuleHelpers.h"

#include <iterator>

namespace {

using namespace PairParam;
namespace Send = AuxSendParam;

constexpr uint32_t kInputCount = 48;
constexpr uint32_t kAuxPanCount = 6; // kInputAUXPan: one pan per AUX pair
constexpr uint32_t kInsertLast = 2;  // kInsertOn, kInsertLocInsertFirst, kInsertLocInsert
constexpr int32_t kAuxFixed = 1;     // kAUXTypeIndex: 0 variable, 1 fixed

// kSceneSurroundMode 0 stereo, 1 3-1, 2 5.1, 3 6.1: the AUX channels that may be paired
// front-surround in each mode.
constexpr uint32_t kSurroundAuxCount[] = {0, 4, 6, 8};

void writeOnBoth(CElement* const* elements, uint32_t element, uint32_t channel, uint32_t param, int32_t value,
                 uint32_t flags)
{
    writeCell(elements, element, channel, param, value, flags);
    writeCell(elements, element, partnerOf(channel), param, value, flags);
}

// The sends of every input to an AUX that changes between fixed and variable start afresh.
void resetSendsToAux(CElement* const* elements, uint32_t aux, bool fixed, uint32_t flags)
{
    const uint32_t on = Send::kPerAux * aux;
    for (uint32_t i = 0; i < kInputCount; ++i) {
        writeCell(elements, kInputAUX, i, on + Send::kPre, 0, flags);
        if (fixed) {
            writeCell(elements, kInputAUX, i, on + Send::kOn, 0, flags);
            writeCell(elements, kInputAUX, i, on + Send::kLevel, FaderParam::kNominalLevel, flags);
        } else {
            writeCell(elements, kInputAUX, i, on + Send::kLevel, 0, flags);
            writeCell(elements, kInputAUX, i, on + Send::kOn, 1, flags);
        }
    }
}

} // namespace

bool scenePairModeRule(CElement* const*, ChangeRef& change, uint32_t) { return change.channel == 0; }

bool inputPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto channel = uint32_t(change.channel);
    const bool on = change.value != 0;
    if (change.param == kPair) {
        if (on) {
            elements[0]->callHookA(uint16_t(evenChannelOf(channel)));
        } else {
            writeOnBoth(elements, kInputPair, channel, kPairMS, 0, flags);
            writeOnBoth(elements, kInputGate, channel, GateParam::kGateLink, 0, flags);
            writeOnBoth(elements, kInputComp, channel, CompParam::kCompLink, 0, flags);
        }
        writeCell(elements, kInputPair, partnerOf(channel), kPair, change.value, flags);
    } else if (change.param == kPairMS) {
        if (on) {
            // Mid-side pairs are centred: the console ignores their pans.
            writeOnBoth(elements, kInputChannelPan, channel, 0, 0, flags);
            for (uint32_t k = 0; k < kAuxPanCount; ++k)
                if (cellValue(elements, kScenePanLink, 0, k) != 0)
                    writeOnBoth(elements, kInputAUXPan, channel, k, 0, flags);
        } else if (isPaired(elements, kInputPair, channel)) {
            const uint32_t even = evenChannelOf(channel);
            writeCell(elements, kInputFader, even + 1, FaderParam::kFader,
                      cellValue(elements, kInputFader, even, FaderParam::kFader), flags);
            writeCell(elements, kInputGroup, even + 1, InGroupParam::kLevel,
                      cellValue(elements, kInputGroup, even, InGroupParam::kLevel), flags);
        }
        writeCell(elements, kInputPair, partnerOf(channel), kPairMS, change.value, flags);
    }
    return true;
}

bool outputPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto element = uint32_t(change.element);
    const auto channel = uint32_t(change.channel);
    if (element == kStereoInsert || element == kMatrixInsert) {
        if (uint32_t(change.param) <= kInsertLast)
            writeCell(elements, element, partnerOf(channel), uint32_t(change.param), change.value, flags);
        return true;
    }
    if (change.param != kPair)
        return true;
    if (element == kBusPair) {
        if (change.value != 0)
            elements[0]->callHookB(uint16_t(evenChannelOf(channel)));
        else
            writeOnBoth(elements, kBusComp, channel, CompParam::kCompLink, 0, flags);
    }
    writeCell(elements, element, partnerOf(channel), kPair, change.value, flags);
    return true;
}

bool auxPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto channel = uint32_t(change.channel);
    if (change.param == kPair) {
        // A front-surround pair cannot be unpaired or re-paired by hand.
        if (!isItemRecall(elements) && cellValue(elements, kAUXPair, channel, kPairFS) == 1)
            return false;
        if (change.value == 0)
            writeOnBoth(elements, kAUXComp, channel, CompParam::kCompLink, 0, flags);
        const uint32_t auxPan = channel / 2;
        if (cellValue(elements, kScenePanLink, 0, auxPan) == 1)
            for (uint32_t i = 0; i < kInputCount; ++i)
                writeCell(elements, kInputAUXPan, i, auxPan, cellValue(elements, kInputChannelPan, i, 0), flags);
        writeCell(elements, kAUXPair, partnerOf(channel), kPair, change.value, flags);
        if (change.value != 0)
            elements[0]->callHookC(uint16_t(evenChannelOf(channel)));
    } else if (change.param == kPairFS) {
        const auto mode = uint32_t(cellValue(elements, kSceneSurroundMode, 0, 0));
        const uint32_t allowed = mode < std::size(kSurroundAuxCount) ? kSurroundAuxCount[mode] : 0;
        if (channel >= allowed)
            return false;
        writeCell(elements, kAUXPair, partnerOf(channel), kPairFS, change.value, flags);
    }
    return true;
}

bool auxTypeRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto aux = uint32_t(change.channel);
    const bool fixed = change.value == kAuxFixed;
    resetSendsToAux(elements, aux, fixed, flags);
    if (isPaired(elements, kAUXPair, aux)) {
        writeCell(elements, kAUXType, partnerOf(aux), 0, change.value, flags);
        resetSendsToAux(elements, partnerOf(aux), fixed, flags);
    }
    return true;
}

bool inputAuxSendRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto input = uint32_t(change.channel);
    const auto param = uint32_t(change.param);
    const uint32_t aux = param / Send::kPerAux;
    // Sends to a fixed AUX run at nominal level from the post-fader point.
    if (cellValue(elements, kAUXType, aux, 0) == kAuxFixed)
        return param % Send::kPerAux == Send::kOn;
    const bool inputPaired = isPaired(elements, kInputPair, input);
    if (inputPaired)
        writeCell(elements, kInputAUX, partnerOf(input), param, change.value, flags);
    if (isPaired(elements, kAUXPair, aux)) {
        const uint32_t sameSend = aux % 2 == 0 ? param + Send::kPerAux : param - Send::kPerAux;
        writeCell(elements, kInputAUX, input, sameSend, change.value, flags);
        if (inputPaired)
            writeCell(elements, kInputAUX, partnerOf(input), sameSend, change.value, flags);
    }
    return true;
}

bool toMatrixRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto element = uint32_t(change.element);
    if (element == kBusToMatrix)
        return false;
    const auto channel = uint32_t(change.channel);
    const auto param = uint32_t(change.param);
    const uint32_t neighbour = (param & 2) ? param - 2 : param + 2;
    writeCell(elements, element, channel, neighbour, change.value, flags);
    if (element == kAUXToMatrix && isPaired(elements, kAUXPair, channel)) {
        writeCell(elements, element, partnerOf(channel), param, change.value, flags);
        writeCell(elements, element, partnerOf(channel), neighbour, change.value, flags);
    }
    return true;
}

bool inputGateRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    using namespace GateParam;
    const auto channel = uint32_t(change.channel);
    const auto param = uint32_t(change.param);
    const uint32_t partner = partnerOf(channel);
    const bool paired = isPaired(elements, kInputPair, channel);
    if (param == kGateLink) {
        if (change.value == 1) {
            if (!paired)
                copyCells(elements, kInputGate, channel, kInputGate, partner, kGateOn, kGateLast, {kGateLink}, flags);
        } else if (paired) {
            return false;
        }
        writeCell(elements, kInputGate, partner, kGateLink, change.value, flags);
        return true;
    }
    if (!paired && cellValue(elements, kInputGate, channel, kGateLink) == 0)
        return true;
    writeCell(elements, kInputGate, partner, param, change.value, flags);
    if (!isItemRecall(elements))
        copyCells(elements, kInputGate, channel, kInputGate, partner, kGateOn, kGateLast, {kGateLink, int32_t(param)},
                  flags);
    return true;
}
