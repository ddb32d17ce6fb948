/*
 * Carries a change of a fader, on switch, group membership, group enable or group master over to
 * the other cells that depend on it. The rules for channels and scene switches pick a channel kind
 * and hand over to a shared worker, which consults the group tables and writes through the group
 * operations. Workers take the new value from the change; where a helper must read it from its
 * cell, the worker stores it first. With group masters off, fader and on changes spread to the
 * other group members; otherwise they can reach only the pair partner.
 */
#include "memory/model/GroupRules.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/FaderLevelTable.h"
#include "memory/model/GroupOperations.h"

namespace {

using FaderParam::kFader;
using FaderParam::kFadeTime;

LevelTable levelTableOf(GroupKind kind) { return kind == kInputKind ? inputLevelTable() : outputLevelTable(); }

bool isMasterEnableOn(CElement* const* elements, uint32_t sceneElement, uint32_t param)
{
    return cellValue(elements, sceneElement, 0, param) != 0;
}

// Raising a fader cancels the solo of its channel in fader-release mode.
void releaseSolo(CElement* const* elements, uint32_t channel, uint32_t flags)
{
    setValueCoreAndMark(elements, kSetupSoloChOn, channel, 0, 0, flags, flags);
}

// Fade times ignore groups and go through pair mirroring only. A fader change either moves its
// whole group or is offered to the pair partner, not both; solo release follows in either case.
bool faderRule(CElement* const* elements, ChangeRef& change, uint32_t flags, GroupKind kind)
{
    const GroupTable& table = groupTable(kind, kFaderGroups);
    const auto channel = uint32_t(change.channel);
    if (change.param == kFadeTime) {
        if (kind == kMatrixKind)
            return false;
        return mirrorToPartner(elements, change, table.pair, flags);
    }
    if (change.param != kFader)
        return true;

    const bool input = kind == kInputKind;
    const bool release = input && faderReleaseHolds(elements);
    const FaderMasterRecord& master = *table.faderSolo->master;
    const int group = groupOf(elements, table, channel);
    // A relative move needs all of these: no item recall, group link on, fader masters off and an
    // enabled group. Otherwise only pairing applies.
    if (!isItemRecall(elements) && elements[0]->groupLink()
        && !isMasterEnableOn(elements, master.sceneElement, master.masterEnableParam) && group >= 0) {
        // Moves are measured from the snapshots, which stay unchanged meanwhile. Rounding
        // therefore does not add up over many small moves, and members pulled down to 0 regain
        // their spacing when the moved fader comes back up.
        const int32_t level = cellValue(elements, table.membershipElement, channel, table.levelParam);
        forEachGroupMember(elements, kind, kFaderGroups, uint32_t(group), kind, int32_t(channel),
                           [&](const GroupTable& member, uint32_t c) {
                               const int32_t memberLevel =
                                   cellValue(elements, member.membershipElement, c, member.levelParam);
                               const int32_t step = groupLevel(level, change.value, memberLevel, levelTableOf(kind));
                               writeCell(elements, member.grouped, c, kFader, step, flags);
                               if (step != 0 && release)
                                   releaseSolo(elements, c, flags);
                           });
    } else if (elements[0]->pairLink()
               && (!input || cellValue(elements, kInputPair, channel, PairParam::kPairMS) == 0)) {
        // Input channels with a nonzero kPairMS do not get here, so their two faders stay
        // independent.
        mirrorToPartner(elements, change, table.pair, flags);
    }
    if (change.value != 0 && release)
        releaseSolo(elements, channel, flags);
    return true;
}

bool channelOnRule(CElement* const* elements, ChangeRef& change, uint32_t flags, GroupKind kind)
{
    const GroupTable& table = groupTable(kind, kMuteGroups);
    const ChannelOnRecord& record = *table.channelOn;
    const auto channel = uint32_t(change.channel);
    writeChannelOn(elements, record, channel, change.value, flags);
    const int group = groupOf(elements, table, channel);
    if (!isItemRecall(elements)
        && !isMasterEnableOn(elements, record.master->sceneElement, record.master->masterEnableParam) && group >= 0) {
        // Mute groups are relative: every other member flips, whatever its state.
        forEachGroupMember(elements, kind, kMuteGroups, uint32_t(group), kind, int32_t(channel),
                           [&](const GroupTable& member, uint32_t c) {
                               const ChannelOnRecord& on = *member.channelOn;
                               const int32_t flipped = cellValue(elements, on.onElement, c, on.onParam) != 1 ? 1 : 0;
                               writeChannelOn(elements, on, c, flipped, flags);
                           });
    } else if (isPaired(elements, table.pair, channel)) {
        writeChannelOn(elements, record, partnerOf(channel), change.value, flags);
    }
    return true;
}

// The parameter number tells what was switched: one group's enable, found by its offset from the
// first enable parameter, or a master switch. If fader enables began at 10, parameter 12 would be
// group 2.
bool sceneGroupRule(CElement* const* elements, ChangeRef& change, uint32_t flags, GroupKind kind)
{
    const GroupTable& faders = groupTable(kind, kFaderGroups);
    const GroupTable& mutes = groupTable(kind, kMuteGroups);
    const FaderMasterRecord& faderMaster = *faders.faderSolo->master;
    const MuteMasterRecord& muteMaster = *mutes.channelOn->master;
    const auto param = uint32_t(change.param);
    const bool on = change.value != 0;

    if (param >= faders.firstEnableParam && param < faders.firstEnableParam + faders.groupCount) {
        const uint32_t group = param - faders.firstEnableParam;
        // One enable cell covers the group in all kinds that share it, so a bus and an AUX in the
        // same group change together.
        for (GroupKind k : kindsSharingGroups(kind))
            enableFaderGroup(elements, groupTable(k, kFaderGroups), group, on, flags);
    } else if (param >= mutes.firstEnableParam && param < mutes.firstEnableParam + mutes.groupCount) {
        const uint32_t group = param - mutes.firstEnableParam;
        for (GroupKind k : kindsSharingGroups(kind)) {
            const GroupTable& table = groupTable(k, kMuteGroups);
            for (uint32_t c = 0; c < elements[table.membershipElement]->channelCount(); ++c)
                if (isGroupMember(elements, table, c, group))
                    assignMuteMaster(elements, muteMaster, *table.channelOn, on, c, group, flags);
        }
    } else if (param == faderMaster.masterEnableParam) {
        // The remote function that drives the faders itself takes the fader-group masters.
        if (on && cellValue(elements, kSetupRemoteFunc, 0, 0) == kRemoteFunctionExclusive)
            return false;
        // Stored first, so that the refresh sees it.
        writeCell(elements, uint32_t(change.element), 0, param, change.value, flags);
        for (GroupKind k : kindsSharingGroups(kind))
            applyFaderGroupTable(elements, groupTable(k, kFaderGroups), flags);
    } else if (param == muteMaster.masterEnableParam) {
        // The mute refresh reads this switch from its cell; with the old value still there it
        // would assign where it should clear, or the reverse.
        writeCell(elements, uint32_t(change.element), 0, param, change.value, flags);
        for (GroupKind k : kindsSharingGroups(kind))
            applyMuteGroupTable(elements, groupTable(k, kMuteGroups), flags);
    }
    return true;
}

// Compares the fader tables only, which relies on all functions of a kind keeping their
// memberships in the same element. An element found in no table counts as input.
GroupKind membershipKindOf(uint32_t membershipElement)
{
    for (uint32_t k = 0; k < kGroupKindCount; ++k)
        if (groupTable(GroupKind(k), kFaderGroups).membershipElement == membershipElement)
            return GroupKind(k);
    return kInputKind;
}

// Keeps a channel in one group per function. The chosen group's own cell is not touched; it comes
// from the change itself or, for a partner, from a later write.
void clearOtherMemberships(CElement* const* elements, const GroupTable& table, uint32_t channel, uint32_t group,
                           uint32_t flags)
{
    for (uint32_t n = 0; n < table.groupCount; ++n)
        if (n != group)
            writeCell(elements, table.membershipElement, channel, table.firstMembershipParam + n, 0, flags);
}

void faderMembership(CElement* const* elements, const ChangeRef& change, uint32_t flags, GroupKind kind, uint32_t group)
{
    const GroupTable& table = groupTable(kind, kFaderGroups);
    const auto channel = uint32_t(change.channel);
    const bool paired = isPaired(elements, table.pair, channel);
    const bool enabled = isGroupEnabled(elements, table, group);
    // Snapshots must all date from the same moment. On the input curve, a member captured at step
    // 823 and now at 723 would otherwise, on moving to 722, lower the newcomer by 5.05 dB and not
    // by 0.05 dB.
    if (change.value == 1) {
        // The present members take their snapshot before the channel joins them.
        if (enabled && !isItemRecall(elements))
            captureFaderGroupLevels(elements, kind, group, flags);
        clearOtherMemberships(elements, table, channel, group, flags);
        if (paired)
            clearOtherMemberships(elements, table, partnerOf(channel), group, flags);
    }
    // Leaving a group and joining a disabled one end alike: no new snapshot and no master
    // assignment.
    const bool joined = change.value != 0 && enabled;
    const auto join = [&](uint32_t c) {
        if (joined)
            writeCell(elements, table.membershipElement, c, table.levelParam,
                      cellValue(elements, table.grouped, c, kFader), flags);
        assignFaderMaster(elements, *table.faderSolo->master, *table.faderSolo, joined, c, group, flags);
    };
    join(channel);
    if (paired)
        join(partnerOf(channel));
}

// Mute groups flip on cells and need no snapshot. A channel that leaves, or joins a disabled
// group, loses its master, and its DSP-on follows its own on cell again.
void muteMembership(CElement* const* elements, const ChangeRef& change, uint32_t flags, GroupKind kind, uint32_t group)
{
    const GroupTable& table = groupTable(kind, kMuteGroups);
    const auto channel = uint32_t(change.channel);
    const bool paired = isPaired(elements, table.pair, channel);
    if (change.value == 1) {
        clearOtherMemberships(elements, table, channel, group, flags);
        if (paired)
            clearOtherMemberships(elements, table, partnerOf(channel), group, flags);
    }
    const bool joined = change.value != 0 && isGroupEnabled(elements, table, group);
    const ChannelOnRecord& record = *table.channelOn;
    assignMuteMaster(elements, *record.master, record, joined, channel, group, flags);
    if (paired)
        assignMuteMaster(elements, *record.master, record, joined, partnerOf(channel), group, flags);
}

// Dynamics and EQ groups: a joining channel takes the settings of the group's first member,
// and a linked partner follows it.
void moduleMembership(CElement* const* elements, const ChangeRef& change, uint32_t flags, GroupKind kind,
                      GroupFunction function, uint32_t group, bool linked)
{
    const GroupTable& table = groupTable(kind, function);
    const auto channel = uint32_t(change.channel);
    const uint32_t partner = partnerOf(channel);
    const bool dynamics = function == kDynamicsGroups;
    const uint32_t last = dynamics ? CompParam::kCompLast : EqParam::kEQLast;
    // A channel's own comp link is not a setting of the group.
    const int32_t skipped = dynamics ? int32_t(CompParam::kCompLink) : -1;
    if (change.value == 1) {
        // The joining channel is left out of the search so that it cannot become its own source.
        // With no other member nothing is copied, and the channel keeps its settings.
        if (const auto first = firstGroupMember(elements, kind, function, group, kind, int32_t(channel)))
            copyCells(elements, first->table->grouped, first->channel, table.grouped, channel, 0, last, {skipped},
                      flags);
        clearOtherMemberships(elements, table, channel, group, flags);
        if (linked) {
            clearOtherMemberships(elements, table, partner, group, flags);
            // The partner copies only now, after the channel may have taken the group's settings,
            // so that both end up alike.
            copyCells(elements, table.grouped, channel, table.grouped, partner, 0, last, {skipped}, flags);
        }
    }
    // Runs for leaving as well as joining, and takes the place of the pair mirroring used for
    // fader and mute groups.
    if (linked)
        writeCell(elements, table.membershipElement, partner, uint32_t(change.param), change.value, flags);
}

} // namespace

// Shifts the member's snapshot Li by the dB change of the moved fader from its snapshot L to its
// new step V. On the input curve L = 823 (0 dB), V = 723 (-5 dB) and Li = 423 (-20 dB) give -25
// dB, which is step 373: the member travels 50 steps while the moved fader travels 100. The early
// returns avoid rounding on exact matches and keep step 0, minus infinity, out of the sum.
int32_t groupLevel(int32_t L, int32_t V, int32_t Li, LevelTable table)
{
    if (V == L)
        return Li;
    if (V == 0)
        return 0;
    // Must come before the test for L == 0, so that two faders both captured at the bottom rise
    // together and the member does not jump to the top.
    if (L == Li)
        return V;
    // No finite shift leads up from minus infinity, so a member captured above 0 goes to the top
    // as soon as the moved fader leaves 0.
    if (L == 0)
        return kFaderTop;
    if (Li == 0)
        return 0;
    return int32_t(nearestLevelStep(table[uint32_t(V)] + table[uint32_t(Li)] - table[uint32_t(L)], table));
}

bool inputFaderRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return faderRule(elements, change, flags, kInputKind);
}

bool outputFaderRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    // Applies to elements that a fader table lists as grouped, since the lookup has to find a
    // kind.
    return faderRule(elements, change, flags, *findGroupKind(kFaderGroups, uint32_t(change.element)));
}

bool inputChannelOnRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return channelOnRule(elements, change, flags, kInputKind);
}

bool outputChannelOnRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return channelOnRule(elements, change, flags, *findGroupKind(kMuteGroups, uint32_t(change.element)));
}

// In fader-release mode, raising an input group master cancels that master's solo; moving it to 0
// leaves the solo as it is.
bool inFaderMasterRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == kFader && change.value != 0 && faderReleaseHolds(elements))
        setValueCoreAndMark(elements, kSetupGroupSoloChOn, uint32_t(change.channel), 0, 0, kFlagsAll, flags);
    return true;
}

// An element other than kInMuteGrpMaster is taken as the output master. The operation called
// stores the master's cell itself and then updates the assigned channels.
bool muteMasterRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const MuteMasterRecord& master = change.element == kInMuteGrpMaster ? kInputMuteMaster : kOutputMuteMaster;
    if (uint32_t(change.param) == master.masterParam)
        masterMuteChanged(elements, master, uint32_t(change.channel), change.value, flags);
    return true;
}

bool sceneInputGroupRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return sceneGroupRule(elements, change, flags, kInputKind);
}

bool sceneOutputGroupRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return sceneGroupRule(elements, change, flags, kBusKind);
}

bool groupMembershipRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const GroupKind kind = membershipKindOf(uint32_t(change.element));
    const auto channel = uint32_t(change.channel);
    const auto param = uint32_t(change.param);
    const GroupTable& faders = groupTable(kind, kFaderGroups);
    // The master assignments follow from the groups; only the rules write them.
    if (param == faders.faderSolo->masterAssignParam
        || param == groupTable(kind, kMuteGroups).channelOn->masterAssignParam)
        return false;
    for (uint32_t f = 0; f < kGroupFunctionCount; ++f) {
        const auto function = GroupFunction(f);
        const GroupTable& table = groupTable(kind, function);
        if (param < table.firstMembershipParam || param >= table.firstMembershipParam + table.groupCount)
            continue;
        const uint32_t group = param - table.firstMembershipParam;
        const bool paired = isPaired(elements, table.pair, channel);
        switch (function) {
        case kFaderGroups:
            faderMembership(elements, change, flags, kind, group);
            // Mirroring comes last: the worker has already cleared a partner's other memberships
            // and settled its assignment, and this passes on the membership cell itself.
            return mirrorToPartner(elements, change, table.pair, flags);
        case kMuteGroups:
            muteMembership(elements, change, flags, kind, group);
            return mirrorToPartner(elements, change, table.pair, flags);
        case kDynamicsGroups:
            // A comp link ties the partner in even when the channels are not paired. The worker
            // writes the partner's membership, so no mirroring follows.
            moduleMembership(elements, change, flags, kind, function, group,
                             paired || cellValue(elements, table.grouped, channel, CompParam::kCompLink) != 0);
            return true;
        default: moduleMembership(elements, change, flags, kind, function, group, paired); return true;
        }
    }
    // Parameters outside the membership ranges have no effect on other cells here.
    return true;
}
