/*
 * Turns group memberships and scene enable switches into the cells derived from them: master
 * assignments, DSP-on cells, solo totals and level snapshots. All state lives in the elements'
 * cells, and the group tables say which element and parameter to use. With the scene's master
 * switch on, channels are assigned to their group's master; with it off, the assignments are
 * cleared. The assign functions settle one channel, and the apply functions rebuild a whole kind,
 * so enable and membership cells must hold their final values before an apply function runs.
 */
#include "memory/model/GroupOperations.h"

#include "memory/model/ChannelParams.h"

namespace {

// An element that no table of this function lists, or one of the input kind, gives -1, so an input
// group number cannot pass for an output one.
int outputGroupOf(CElement* const* elements, GroupFunction function, uint32_t groupedElement, uint32_t channel)
{
    const std::optional<GroupKind> kind = findGroupKind(function, groupedElement);
    if (!kind || *kind == kInputKind)
        return -1;
    return groupOf(elements, groupTable(*kind, function), channel);
}

uint32_t channelsOf(CElement* const* elements, const GroupTable& table)
{
    return elements[table.membershipElement]->channelCount();
}

void captureLevel(CElement* const* elements, const GroupTable& table, uint32_t channel, uint32_t flags)
{
    writeCell(elements, table.membershipElement, channel, table.levelParam,
              cellValue(elements, table.grouped, channel, FaderParam::kFader), flags);
}

bool isMasterEnabled(CElement* const* elements, uint32_t sceneElement, uint32_t enableParam)
{
    return cellValue(elements, sceneElement, 0, enableParam) == 1;
}

} // namespace

bool isGroupEnabled(CElement* const* elements, const GroupTable& table, uint32_t group)
{
    return cellValue(elements, table.sceneElement, 0, table.firstEnableParam + group) == 1;
}

bool isGroupMember(CElement* const* elements, const GroupTable& table, uint32_t channel, uint32_t group)
{
    return cellValue(elements, table.membershipElement, channel, table.firstMembershipParam + group) != 0;
}

// The search stops at the lowest-numbered membership even if that group is disabled: a channel in
// groups 2 and 5, with only 5 enabled, gets -1. A result of 0 or more therefore names an enabled
// group.
int groupOf(CElement* const* elements, const GroupTable& table, uint32_t channel)
{
    for (uint32_t n = 0; n < table.groupCount; ++n)
        if (isGroupMember(elements, table, channel, n))
            return isGroupEnabled(elements, table, n) ? int(n) : -1;
    return -1;
}

int faderGroupOfInput(CElement* const* elements, uint32_t channel)
{
    return groupOf(elements, groupTable(kInputKind, kFaderGroups), channel);
}

int muteGroupOfInput(CElement* const* elements, uint32_t channel)
{
    return groupOf(elements, groupTable(kInputKind, kMuteGroups), channel);
}

int dynamicsGroupOfInput(CElement* const* elements, uint32_t channel)
{
    return groupOf(elements, groupTable(kInputKind, kDynamicsGroups), channel);
}

int eqGroupOfInput(CElement* const* elements, uint32_t channel)
{
    return groupOf(elements, groupTable(kInputKind, kEqGroups), channel);
}

int faderGroupOfOutput(CElement* const* elements, uint32_t faderElement, uint32_t channel)
{
    return outputGroupOf(elements, kFaderGroups, faderElement, channel);
}

int muteGroupOfOutput(CElement* const* elements, uint32_t channelOnElement, uint32_t channel)
{
    return outputGroupOf(elements, kMuteGroups, channelOnElement, channel);
}

int dynamicsGroupOfOutput(CElement* const* elements, uint32_t compElement, uint32_t channel)
{
    return outputGroupOf(elements, kDynamicsGroups, compElement, channel);
}

int eqGroupOfOutput(CElement* const* elements, uint32_t eqElement, uint32_t channel)
{
    return outputGroupOf(elements, kEqGroups, eqElement, channel);
}

std::optional<GroupMember> firstGroupMember(CElement* const* elements, GroupKind kind, GroupFunction function,
                                            uint32_t group, GroupKind skipKind, int32_t skipChannel)
{
    for (GroupKind k : kindsSharingGroups(kind)) {
        const GroupTable& table = groupTable(k, function);
        // The kind is compared along with the channel number, because the same number can occur in
        // several kinds that share the groups.
        for (uint32_t c = 0; c < channelsOf(elements, table); ++c)
            if (!(k == skipKind && int32_t(c) == skipChannel) && isGroupMember(elements, table, c, group))
                return GroupMember{&table, c};
    }
    return std::nullopt;
}

const ChannelOnRecord* channelOnRecordOf(uint32_t channelOnElement)
{
    const std::optional<GroupKind> kind = findGroupKind(kMuteGroups, channelOnElement);
    return kind ? groupTable(*kind, kMuteGroups).channelOn : nullptr;
}

ModelStatus writeChannelOn(CElement* const* elements, const ChannelOnRecord& record, uint32_t channel, int32_t value,
                           uint32_t flags)
{
    const ModelStatus status = writeCell(elements, record.onElement, channel, record.onParam, value, flags);
    if (status != kStatusOk)
        return status;
    // The assignment is one-based with 0 for no master, so a stored 3 means the master at index 2.
    // Under a muted master the on cell keeps its new value and DSP-on is left untouched.
    const int32_t master = cellValue(elements, record.membershipElement, channel, record.masterAssignParam);
    if (master != 0
        && cellValue(elements, record.master->masterElement, uint32_t(master - 1), record.master->masterParam) != 0)
        return status;
    writeCell(elements, record.dspOnElement, channel, record.dspOnParam, value, flags);
    return status;
}

void masterMuteChanged(CElement* const* elements, const MuteMasterRecord& master, uint32_t masterIndex, int32_t value,
                       uint32_t flags)
{
    if (writeCell(elements, master.masterElement, masterIndex, master.masterParam, value, flags) != kStatusOk)
        return;
    for (const ChannelOnRecord* record : master.members) {
        const uint32_t channels = elements[record->onElement]->channelCount();
        for (uint32_t c = 0; c < channels; ++c) {
            if (cellValue(elements, record->membershipElement, c, record->masterAssignParam)
                != int32_t(masterIndex + 1))
                continue;
            // Muting forces DSP-on to 0 but leaves the on cell alone, which lets unmuting restore
            // each channel: an on cell of 1 gives 1 again, and a channel switched off meanwhile
            // stays at 0.
            const int32_t dspOn = value != 0 ? 0 : cellValue(elements, record->onElement, c, record->onParam);
            writeCell(elements, record->dspOnElement, c, record->dspOnParam, dspOn, flags);
        }
    }
}

void assignMuteMaster(CElement* const* elements, const MuteMasterRecord& master, const ChannelOnRecord& record,
                      bool enable, uint32_t channel, uint32_t group, uint32_t flags)
{
    // The enable argument alone is not enough: with the master switch off, the channel loses its
    // assignment as well.
    if (enable && isMasterEnabled(elements, master.sceneElement, master.masterEnableParam)) {
        writeCell(elements, record.membershipElement, channel, record.masterAssignParam, int32_t(group + 1), flags);
        if (cellValue(elements, master.masterElement, group, master.masterParam) == 1) {
            // Returning here keeps the copy below from switching on a channel whose master is
            // muted.
            writeCell(elements, record.dspOnElement, channel, record.dspOnParam, 0, flags);
            return;
        }
    } else {
        writeCell(elements, record.membershipElement, channel, record.masterAssignParam, 0, flags);
    }
    // Reached without a master or with one that is not muted. The channel's own on cell decides,
    // which also lifts a 0 left by a former master.
    writeCell(elements, record.dspOnElement, channel, record.dspOnParam,
              cellValue(elements, record.onElement, channel, record.onParam), flags);
}

void assignFaderMaster(CElement* const* elements, const FaderMasterRecord& master, const FaderSoloRecord& record,
                       bool enable, uint32_t channel, uint32_t group, uint32_t flags)
{
    // Solo and total cells are addressed with the record's offset added, while membership cells
    // use the plain channel number. With an offset of 8, channel 2 would have its solo cell at 10.
    const uint32_t soloChannel = channel + record.soloChannelOffset;
    const int32_t solo = cellValue(elements, record.soloElement, soloChannel, record.soloParam);
    int32_t total = solo;
    int32_t assignment = 0;
    if (enable && isMasterEnabled(elements, master.sceneElement, master.masterEnableParam)) {
        // The total is 1 when either the master or the channel itself is soloed; without a master
        // it stays the channel's own solo.
        total = cellValue(elements, master.masterSoloElement, group, master.masterSoloParam) == 1 || solo == 1 ? 1 : 0;
        assignment = int32_t(group + 1);
    }
    writeCell(elements, record.membershipElement, channel, record.masterAssignParam, assignment, flags);
    writeCell(elements, record.totalElement, soloChannel, record.totalParam, total, flags);
}

void captureFaderGroupLevels(CElement* const* elements, GroupKind kind, uint32_t group, uint32_t flags)
{
    forEachGroupMember(elements, kind, kFaderGroups, group, kind, -1,
                       [&](const GroupTable& table, uint32_t c) { captureLevel(elements, table, c, flags); });
}

void captureInputFaderGroupLevels(CElement* const* elements, uint32_t group, uint32_t flags)
{
    captureFaderGroupLevels(elements, kInputKind, group, flags);
}

void captureOutputFaderGroupLevels(CElement* const* elements, uint32_t group, uint32_t flags)
{
    // The bus kind serves as the way in to all output kinds that share its groups.
    captureFaderGroupLevels(elements, kBusKind, group, flags);
}

// Works from the memberships and the enable argument and does not read the group's own enable
// cell, so it can run before that cell is stored.
void enableFaderGroup(CElement* const* elements, const GroupTable& table, uint32_t group, bool enable, uint32_t flags)
{
    for (uint32_t c = 0; c < channelsOf(elements, table); ++c) {
        if (!isGroupMember(elements, table, c, group))
            continue;
        // A fresh snapshot makes the next relative move start from the present fader positions,
        // not from those of the group's last use.
        if (enable)
            captureLevel(elements, table, c, flags);
        assignFaderMaster(elements, *table.faderSolo->master, *table.faderSolo, enable, c, group, flags);
    }
}

void applyFaderGroupTable(CElement* const* elements, const GroupTable& table, uint32_t flags)
{
    const FaderSoloRecord& record = *table.faderSolo;
    const FaderMasterRecord& master = *record.master;
    const uint32_t channels = channelsOf(elements, table);
    if (isMasterEnabled(elements, master.sceneElement, master.masterEnableParam)) {
        for (uint32_t c = 0; c < channels; ++c) {
            const int group = groupOf(elements, table, c);
            // For a channel without a group the 0 is only a filler: with enable false the number
            // is not used and the assignment becomes 0.
            assignFaderMaster(elements, master, record, group >= 0, c, group >= 0 ? uint32_t(group) : 0, flags);
        }
        return;
    }
    for (uint32_t c = 0; c < channels; ++c)
        assignFaderMaster(elements, master, record, false, c, 0, flags);
    // Without masters, groups move relative to their snapshots, so each channel, grouped or not,
    // gets one from its fader as it stands now.
    for (uint32_t c = 0; c < channels; ++c)
        captureLevel(elements, table, c, flags);
}

void applyMuteGroupTable(CElement* const* elements, const GroupTable& table, uint32_t flags)
{
    const ChannelOnRecord& record = *table.channelOn;
    const MuteMasterRecord& master = *record.master;
    const bool masters = isMasterEnabled(elements, master.sceneElement, master.masterEnableParam);
    for (uint32_t c = 0; c < channelsOf(elements, table); ++c) {
        // With the master switch off each channel counts as ungrouped, which clears its assignment
        // and lets DSP-on follow its own on cell.
        const int group = masters ? groupOf(elements, table, c) : -1;
        assignMuteMaster(elements, master, record, group >= 0, c, group >= 0 ? uint32_t(group) : 0, flags);
    }
}

void refreshInputFaderGroups(CElement* const* elements, uint32_t flags)
{
    applyFaderGroupTable(elements, groupTable(kInputKind, kFaderGroups), flags);
}

void refreshOutputFaderGroups(CElement* const* elements, uint32_t flags)
{
    for (GroupKind kind : kindsSharingGroups(kBusKind))
        applyFaderGroupTable(elements, groupTable(kind, kFaderGroups), flags);
}

void refreshInputMuteGroups(CElement* const* elements, uint32_t flags)
{
    applyMuteGroupTable(elements, groupTable(kInputKind, kMuteGroups), flags);
}

void refreshOutputMuteGroups(CElement* const* elements, uint32_t flags)
{
    for (GroupKind kind : kindsSharingGroups(kBusKind))
        applyMuteGroupTable(elements, groupTable(kind, kMuteGroups), flags);
}
