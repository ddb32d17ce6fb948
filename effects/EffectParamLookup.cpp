#include "effects/EffectParamLookup.h"

#include "effects/EffectStatus.h"

#include <algorithm>

namespace {

bool isLowHalf(std::uint16_t descriptor) { return descriptor == kNoDescriptor || descriptor == kSampleCountDescriptor; }

// The descriptors that speak for one parameter: `own` is the parameter's entry, `named` the
// one that gives its name and range (the high half's for a low half). Null `named` means the
// type does not use the parameter.
struct ParamDescriptors
{
    std::uint16_t own = kNoDescriptor;
    const EffectParamDesc* named = nullptr;
    std::uint16_t namedIndex = kNoDescriptor;
};

int resolve(int type, int param, ParamDescriptors& out)
{
    const EffectTypeDesc* typeDesc = effectTypeDesc(type);
    if (!typeDesc)
        return kEffectResultBadType;
    if (param < 0 || param >= typeDesc->paramCount)
        return kEffectResultNotUsed;
    out.own = algorithmDescriptor(type, param);
    // A low half takes its name from the parameter before, unless it has an own descriptor.
    out.namedIndex = out.own == kNoDescriptor && param > 0 ? algorithmDescriptor(type, param - 1) : out.own;
    out.named = paramDesc(out.namedIndex);
    return out.named ? kEffectResultOk : kEffectResultNotUsed;
}

std::int32_t joined(std::uint16_t high, std::uint16_t low)
{
    return (std::int32_t(high & kParamMask) << kParamBits) + (low & kParamMask);
}

} // namespace

int paramName(int type, int param, char (&out)[9])
{
    ParamDescriptors d;
    const int result = resolve(type, param, d);
    if (result != kEffectResultOk)
        return result;
    std::copy_n(d.named->name, sizeof out, out);
    return kEffectResultOk;
}

int paramMax(int type, int param, std::int32_t& out)
{
    ParamDescriptors d;
    int result = resolve(type, param, d);
    if (result != kEffectResultOk)
        return result;
    const EffectParamDesc* range = d.named;
    // The sample-count half names itself but shares the range of the time it belongs to.
    if (d.own == kSampleCountDescriptor) {
        range = paramDesc(algorithmDescriptor(type, param - 1));
        if (!range)
            return kEffectResultNotUsed;
    }
    out = range->max;
    return kEffectResultOk;
}

int paramValue(int param, const EffectRecord& record, std::int32_t& out)
{
    ParamDescriptors d;
    const int result = resolve(record.type, param, d);
    if (result != kEffectResultOk)
        return result;
    const auto& p = record.params;
    if (isLowHalf(d.own)) {
        if (param == 0)
            return kEffectResultNotUsed;
        out = joined(p[param - 1], p[param]);
    } else if (d.named->max < kWideParamMax) {
        out = p[param] & kParamMask;
    } else {
        out = joined(p[param], p[param + 1]); // a wide value's low half always follows within paramCount
    }
    return kEffectResultOk;
}
