#include "memory/model/InsertOutPoints.h"

#include "memory/model/ElementIndex.h"
#include "memory/model/StripNumbering.h"

namespace InsertOutPoints {

namespace {

constexpr int kSlotCodes = 32; // two slots of sixteen outputs
constexpr int kSlotOutputs = 16;
constexpr int kFirstOmni = kSlotCodes + 1;
constexpr int kOmniOutputs = 12;
constexpr int kFirst2tr = kFirstOmni + kOmniOutputs;
constexpr int k2trOutputs = 4;
constexpr int kFirstEffect = kFirst2tr + k2trOutputs;
constexpr int kFirstUnitInputs = 8;
constexpr int kFirstTwoInputUnit = kFirstEffect + kFirstUnitInputs;
constexpr int kTwoInputs = 2;
// Offsets of the kinds of channel whose send number is not their channel number.
constexpr int kAuxOffset = 56;
constexpr int kBusOffset = 40;
constexpr int kStereoOffset = 60;
constexpr int kOutputBase = 31;
constexpr int kEffectInputBase = 13;

} // namespace

TPoint point(int code)
{
    if (code < 1 || code > kLastDecodedCode)
        return {};
    if (code < kFirstOmni)
        return {kSlotOutput, (code - 1) / kSlotOutputs, (code - 1) % kSlotOutputs};
    if (code < kFirst2tr)
        return {kOmniOutput, code - kFirstOmni, 0};
    if (code < kFirstEffect)
        return {kDigital2trOut, code - kFirst2tr, 0};
    if (code < kFirstTwoInputUnit)
        return {kEffectInput, 0, code - kFirstEffect};
    return {kEffectInput, 1 + (code - kFirstTwoInputUnit) / kTwoInputs, (code - kFirstTwoInputUnit) % kTwoInputs};
}

int insertOutSource(int channel, bool effectInput)
{
    int number = channel;
    if (channel >= kFirstAUXStrip && channel < kFirstBusStrip)
        number += kAuxOffset;
    else if (channel >= kFirstBusStrip && channel < kFirstStereoStrip)
        number += kBusOffset;
    else if (channel >= kFirstStereoStrip && channel < kFirstRemoteStrip)
        number += kStereoOffset;
    return number + (effectInput ? kEffectInputBase : kOutputBase);
}

bool carries(const TPoint& at, int value, int channel)
{
    return at.element != 0 && value == insertOutSource(channel, at.element == kEffectInput);
}

} // namespace InsertOutPoints

int decodeInsertOutCode(int code, int& channel, int& param)
{
    const InsertOutPoints::TPoint at = InsertOutPoints::point(code);
    channel = at.channel;
    param = at.param;
    return at.element;
}
