#include "memory/model/LinkedModuleRules.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/GroupOperations.h"

namespace {

using namespace CompParam;
using namespace EqParam;

// The knee of the two soft compressor types and the ratio of the two other types are limited.
constexpr int32_t kSoftTypeKneeMax = 5;
constexpr int32_t kHardTypeRatioMax = 14;
// kEQLowQ and kEQHiQ positions that turn the band into a filter.
constexpr int32_t kLowQHighPass = 44;
constexpr int32_t kQLowPass = 43;

bool isSoftType(int32_t type) { return type == 0 || type == 1; }
bool isHardType(int32_t type) { return type == 2 || type == 3; }

bool compRule(CElement* const* elements, ChangeRef& change, uint32_t flags, GroupKind kind)
{
    const GroupTable& table = groupTable(kind, kDynamicsGroups);
    const auto element = uint32_t(change.element);
    const auto channel = uint32_t(change.channel);
    const auto param = uint32_t(change.param);
    const uint32_t partner = partnerOf(channel);
    const bool paired = isPaired(elements, table.pair, channel);

    if (param == kCompLink) {
        if (change.value == 1) {
            for (uint32_t n = 0; n < table.groupCount; ++n) {
                const uint32_t membership = table.firstMembershipParam + n;
                const int32_t member = cellValue(elements, table.membershipElement, channel, membership) == 1 ? 1 : 0;
                writeCell(elements, table.membershipElement, partner, membership, member, flags);
            }
            if (!paired)
                copyCells(elements, element, channel, element, partner, kCompLocComp, kCompLast, {kCompLink}, flags);
            writeCell(elements, element, partner, kCompLink, 1, flags);
            return true;
        }
        if (paired)
            return false;
        writeCell(elements, element, partner, kCompLink, 0, flags);
        return true;
    }

    compTypeConstraint(elements, change, flags);
    const int group = groupOf(elements, table, channel);
    if (!isSceneRecall(elements) && group >= 0 && param != kCompLocComp) {
        forEachGroupMember(elements, kind, kDynamicsGroups, uint32_t(group), kind, int32_t(channel),
                           [&](const GroupTable& member, uint32_t c) {
                               writeCell(elements, member.grouped, c, param, change.value, flags);
                               if (!isItemRecall(elements))
                                   copyCells(elements, element, channel, member.grouped, c, kCompOn, kCompLast,
                                             {kCompLink, int32_t(param)}, flags);
                           });
    }
    if (!paired && cellValue(elements, element, channel, kCompLink) == 0)
        return true;
    writeCell(elements, element, partner, param, change.value, flags);
    if (!isItemRecall(elements))
        copyCells(elements, element, channel, element, partner, kCompLocComp, kCompLast, {kCompLink, int32_t(param)},
                  flags);
    return true;
}

bool eqRule(CElement* const* elements, ChangeRef& change, uint32_t flags, GroupKind kind)
{
    const GroupTable& table = groupTable(kind, kEqGroups);
    const auto element = uint32_t(change.element);
    const auto channel = uint32_t(change.channel);
    const auto param = uint32_t(change.param);
    const int group = groupOf(elements, table, channel);
    // Every channel's dependents are marked against its own stored value, so before the write.
    const auto writeAndMark = [&](uint32_t eqElement, uint32_t c) {
        markEqDependents(elements, eqElement, c, param, change.value);
        writeCell(elements, eqElement, c, param, change.value, flags);
    };
    if (!isSceneRecall(elements) && group >= 0)
        forEachGroupMember(elements, kind, kEqGroups, uint32_t(group), kind, int32_t(channel),
                           [&](const GroupTable& member, uint32_t c) { writeAndMark(member.grouped, c); });
    markEqDependents(elements, element, channel, param, change.value);
    if (isPaired(elements, table.pair, channel))
        writeAndMark(element, partnerOf(channel));
    return true;
}

} // namespace

void compTypeConstraint(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto element = uint32_t(change.element);
    const auto channel = uint32_t(change.channel);
    const int32_t type = cellValue(elements, element, channel, kCompType);
    switch (change.param) {
    case kCompType:
        if (isSoftType(change.value) && cellValue(elements, element, channel, kCompKnee) > kSoftTypeKneeMax)
            writeCell(elements, element, channel, kCompKnee, kSoftTypeKneeMax, flags);
        else if (isHardType(change.value) && cellValue(elements, element, channel, kCompRatio) > kHardTypeRatioMax)
            writeCell(elements, element, channel, kCompRatio, kHardTypeRatioMax, flags);
        break;
    case kCompRatio:
        if (isHardType(type) && change.value > kHardTypeRatioMax)
            change.value = kHardTypeRatioMax;
        break;
    case kCompKnee:
        if (isSoftType(type) && change.value > kSoftTypeKneeMax)
            change.value = kSoftTypeKneeMax;
        break;
    default: break;
    }
}

void markEqDependents(CElement* const* elements, uint32_t eqElement, uint32_t channel, uint32_t param, int32_t value)
{
    CElement* eq = elements[eqElement];
    const auto markNotify = [&](uint32_t p) { eq->markCell(channel, p, kFlagNotify); };
    switch (param) {
    case kEQLowQ:
        if (value == kLowQHighPass)
            markNotify(kEQHPFOn);
        else if (value == kQLowPass)
            markNotify(kEQLPFOn);
        else if (eq->getValue(channel, kEQLowQ) == kLowQHighPass)
            markNotify(kEQLowG);
        break;
    case kEQHiQ:
        if (value == kQLowPass)
            markNotify(kEQLPFOn);
        else if (eq->getValue(channel, kEQHiQ) == kQLowPass)
            markNotify(kEQHiG);
        break;
    case kEQMode:
        for (uint32_t gain : {kEQLowG, kEQLowMidG, kEQHiMidG, kEQHiG})
            markNotify(gain);
        break;
    default: break;
    }
}

bool inputCompRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return compRule(elements, change, flags, kInputKind);
}

bool outputCompRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return compRule(elements, change, flags, *findGroupKind(kDynamicsGroups, uint32_t(change.element)));
}

bool inputEqRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return eqRule(elements, change, flags, kInputKind);
}

bool outputEqRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return eqRule(elements, change, flags, *findGroupKind(kEqGroups, uint32_t(change.element)));
}
