#include "effects/EffectUnitTexts.h"

#include "effects/EffectStatus.h"
#include "effects/EffectTables.h"
#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char kNotWorking[] = "Not Work !! ";

struct UnitConflict
{
    int oldWidth;
    int newWidth;
    char text[kUnitConflictTextLength + 1];
};

// The units, counted from 1, that a wider type in unit 0 takes over.
constexpr UnitConflict kUnitConflictTable[] = {
    {1, 2, "Effect 4.    "},
    {1, 4, "Effect 2,3,4."},
    {2, 4, "Effect 2,3.  "},
};

std::int32_t cellOf(CElement* const* elements, int elementIndex, int channel, std::uint32_t param)
{
    const CElement* e = elements ? elements[elementIndex] : nullptr;
    return e ? e->getValue(std::uint32_t(channel), param) : 0;
}

std::int32_t surroundMode(CElement* const* elements) { return cellOf(elements, kSceneSurroundMode, 0, 0); }

// The channel count of a configuration byte: its low nibble, or for the scene's surround
// layout (high nibble 0xE, 0xD without the LFE) the count of the current mode.
int channelCount(CElement* const* elements, std::uint8_t config)
{
    const int high = config >> 4;
    if (high != 0xE && high != 0xD)
        return config & 0x0F;
    const bool withLfe = high == 0xE;
    switch (surroundMode(elements)) {
    case SurroundMode::k31: return 4;
    case SurroundMode::k61: return withLfe ? 7 : 6;
    default: return withLfe ? 6 : 5;
    }
}

bool isSurroundForm(std::uint8_t config)
{
    return (config >= 0xD0 && config <= 0xEF) || config == 4 || config == 6 || config == 7;
}

int routeSide(CElement* const* elements, int unit, std::uint8_t config, std::uint8_t* channels, std::uint8_t* labels)
{
    if (isSurroundForm(config)) {
        if (unit != 0)
            return kEffectResultBadType;
        int layout = config & 0x0F;
        if (config >= 0xD0) {
            const std::int32_t mode = surroundMode(elements);
            layout = mode == SurroundMode::k31 ? 4 : mode == SurroundMode::k61 ? 7 : 6;
        }
        const std::uint32_t assign = layout == 4 ? SurrBusAssignParam::kSurr31BusAssign
            : layout == 7                        ? SurrBusAssignParam::kSurr61BusAssign
                                                 : SurrBusAssignParam::kSurr51BusAssign;
        const int base = layout == 4 ? RoutingLabel::kFirst31
            : layout == 7            ? RoutingLabel::kFirst61
                                     : RoutingLabel::kFirst51;
        const bool follow = cellOf(elements, kBackupEffect, unit, BackupEffectParam::kEffectFollowSurr) == 1;
        for (int i = 0; i < kRoutingChannels; ++i) {
            const int bus = follow && i < layout ? cellOf(elements, kSetupSurrBusAssign, i, assign) : i;
            channels[i] = std::uint8_t(bus);
            labels[i] = i < layout ? std::uint8_t(base + bus) : kUnusedRoutingLabel;
        }
        if (config >> 4 == 0xD) {
            // The layout without its LFE channel.
            const int lfe = layout == 7 ? RoutingLabel::kLfe61 : RoutingLabel::kLfe51;
            for (int i = 0; i < kRoutingChannels; ++i)
                if (labels[i] == lfe) {
                    labels[i] = kUnusedRoutingLabel;
                    break;
                }
        }
        return kEffectResultOk;
    }
    // Units 1-3 carry a stereo pair, unit 0 eight channels.
    const int count = unit == 0 ? kRoutingChannels : 2;
    const int used = config & 0x0F;
    for (int i = 0; i < kRoutingChannels; ++i) {
        if (i >= count) {
            channels[i] = labels[i] = kUnusedRoutingLabel;
            continue;
        }
        channels[i] = std::uint8_t(i);
        labels[i] = i >= used ? kUnusedRoutingLabel : std::uint8_t(config < 16 ? i + RoutingLabel::kStereoLeft : i);
    }
    return kEffectResultOk;
}

// The unit's type and whether it can be used.
int unitState(CElement* const* elements, int unit, const EffectTypeDesc*& type, bool& usable)
{
    if (unit < 0 || unit >= kEffectUnitCount)
        return kEffectResultNotUsed;
    type = effectTypeDesc(cellOf(elements, kEffect, unit, EffectParam::kEffectType));
    if (!type)
        return kEffectResultBadType;
    usable = cellOf(elements, kEffect, unit, EffectParam::kEffectUtility) != 0;
    return kEffectResultOk;
}

} // namespace

int effectTitleText(CElement* const* elements, int unit, char* out)
{
    const EffectTypeDesc* type = nullptr;
    bool usable = false;
    const int known = unitState(elements, unit, type, usable);
    if (known != kEffectResultOk)
        return known;
    if (!usable) {
        std::memcpy(out, kNotWorking, sizeof kNotWorking);
        return kEffectResultOk;
    }
    std::memcpy(out, type->name, kEffectTitleLength);
    out[kEffectTitleLength] = '\0';
    return kEffectResultOk;
}

int ioConfigText(CElement* const* elements, int type, char (&out)[9])
{
    const EffectTypeDesc* d = effectTypeDesc(type);
    if (!d)
        return kEffectResultBadType;
    char text[32];
    std::snprintf(text, sizeof text, "%dIN/%dOUT", channelCount(elements, d->inputConfig),
                  channelCount(elements, d->outputConfig));
    // Cut to the eight characters the display has.
    std::memset(out, 0, sizeof out);
    std::memcpy(out, text, std::min(std::strlen(text), sizeof out - 1));
    return kEffectResultOk;
}

int unitConflictText(int unit, int newType, int oldType, char* out)
{
    if (unit != 0)
        return kEffectResultNotSupported;
    const EffectTypeDesc* newDesc = effectTypeDesc(newType);
    const EffectTypeDesc* oldDesc = effectTypeDesc(oldType);
    if (!newDesc || !oldDesc)
        return kEffectResultNotSupported;
    if (newDesc->unitWidth <= oldDesc->unitWidth)
        return kEffectResultOk;
    for (const UnitConflict& c : kUnitConflictTable)
        if (c.oldWidth == oldDesc->unitWidth && c.newWidth == newDesc->unitWidth) {
            std::memcpy(out, c.text, sizeof c.text);
            return kEffectResultUnitConflict;
        }
    return kEffectResultNotSupported;
}

int unitRouting(CElement* const* elements, int unit, EffectRouting& out)
{
    const EffectTypeDesc* type = nullptr;
    bool usable = false;
    const int known = unitState(elements, unit, type, usable);
    if (known != kEffectResultOk)
        return known;
    if (!usable) {
        for (int i = 0; i < kRoutingChannels; ++i) {
            out.inputChannels[i] = out.outputChannels[i] = std::uint8_t(i);
            out.inputLabels[i] = out.outputLabels[i] = kUnusedRoutingLabel;
        }
        return kEffectResultOk;
    }
    const int input = routeSide(elements, unit, type->inputConfig, out.inputChannels, out.inputLabels);
    if (input != kEffectResultOk)
        return input;
    return routeSide(elements, unit, type->outputConfig, out.outputChannels, out.outputLabels);
}
