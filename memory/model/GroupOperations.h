#pragma once
// Group state kept in the cells of the group elements: which group a channel follows, the
// effective on state of a channel under its mute master, the fader-group master assignments
// with their solo totals, and the level snapshots that fader groups move relative to. The
// rules of the group elements use these; the scene memory calls the refresh operations after
// a recall so that assignments, DSP-on cells and solo totals match the recalled groups.

#include "memory/model/GroupTable.h"
#include "memory/model/LinkRuleHelpers.h"

#include <optional>

// The group a channel follows in one function: its first membership, and only when that group
// is enabled in the scene; -1 otherwise (a later membership is not considered).
int groupOf(CElement* const* elements, const GroupTable& table, uint32_t channel);
bool isGroupEnabled(CElement* const* elements, const GroupTable& table, uint32_t group);
bool isGroupMember(CElement* const* elements, const GroupTable& table, uint32_t channel, uint32_t group);

int faderGroupOfInput(CElement* const* elements, uint32_t channel);
int muteGroupOfInput(CElement* const* elements, uint32_t channel);
int dynamicsGroupOfInput(CElement* const* elements, uint32_t channel);
int eqGroupOfInput(CElement* const* elements, uint32_t channel);
// Output lookups take the grouped element of the channel's kind; -1 for any other element.
int faderGroupOfOutput(CElement* const* elements, uint32_t faderElement, uint32_t channel);
int muteGroupOfOutput(CElement* const* elements, uint32_t channelOnElement, uint32_t channel);
int dynamicsGroupOfOutput(CElement* const* elements, uint32_t compElement, uint32_t channel);
int eqGroupOfOutput(CElement* const* elements, uint32_t eqElement, uint32_t channel);

// Calls visit(table, channel) for every member of a group of the given function, over every
// kind that shares the groups of kind, except the channel skipChannel of kind skipKind.
template <typename Visit>
void forEachGroupMember(CElement* const* elements, GroupKind kind, GroupFunction function, uint32_t group,
                        GroupKind skipKind, int32_t skipChannel, Visit visit)
{
    for (GroupKind k : kindsSharingGroups(kind)) {
        const GroupTable& table = groupTable(k, function);
        const uint32_t channels = elements[table.membershipElement]->channelCount();
        for (uint32_t c = 0; c < channels; ++c)
            if (!(k == skipKind && int32_t(c) == skipChannel) && isGroupMember(elements, table, c, group))
                visit(table, c);
    }
}

struct GroupMember
{
    const GroupTable* table;
    uint32_t channel;
};
// The first member in visiting order (lowest channel, buses before AUX before matrices before
// stereo), leaving out one channel.
std::optional<GroupMember> firstGroupMember(CElement* const* elements, GroupKind kind, GroupFunction function,
                                            uint32_t group, GroupKind skipKind, int32_t skipChannel);

const ChannelOnRecord* channelOnRecordOf(uint32_t channelOnElement);

// Writes the on cell and, unless the channel's mute master is muted, its DSP-on cell. The
// status is that of the on cell; when it did not change, the DSP-on cell is left alone.
ModelStatus writeChannelOn(CElement* const* elements, const ChannelOnRecord& record, uint32_t channel, int32_t value,
                           uint32_t flags);
void masterMuteChanged(CElement* const* elements, const MuteMasterRecord& master, uint32_t masterIndex, int32_t value,
                       uint32_t flags);
void assignMuteMaster(CElement* const* elements, const MuteMasterRecord& master, const ChannelOnRecord& record,
                      bool enable, uint32_t channel, uint32_t group, uint32_t flags);
void assignFaderMaster(CElement* const* elements, const FaderMasterRecord& master, const FaderSoloRecord& record,
                       bool enable, uint32_t channel, uint32_t group, uint32_t flags);

// Level snapshots: every member's level parameter takes its fader.
void captureFaderGroupLevels(CElement* const* elements, GroupKind kind, uint32_t group, uint32_t flags);
void captureInputFaderGroupLevels(CElement* const* elements, uint32_t group, uint32_t flags);
void captureOutputFaderGroupLevels(CElement* const* elements, uint32_t group, uint32_t flags);

void enableFaderGroup(CElement* const* elements, const GroupTable& table, uint32_t group, bool enable, uint32_t flags);
void applyFaderGroupTable(CElement* const* elements, const GroupTable& table, uint32_t flags);
void applyMuteGroupTable(CElement* const* elements, const GroupTable& table, uint32_t flags);

void refreshInputFaderGroups(CElement* const* elements, uint32_t flags);
void refreshOutputFaderGroups(CElement* const* elements, uint32_t flags);
void refreshInputMuteGroups(CElement* const* elements, uint32_t flags);
void refreshOutputMuteGroups(CElement* const* elements, uint32_t flags);
