#pragma once
// How the console groups channels: one table per channel kind and group function (fader,
// mute, dynamics, EQ) naming the grouped element, the scene enables, the membership cells and
// the master records; and the records that tie channels to the fader-group and mute-group
// masters. The output kinds (bus, AUX, matrix, stereo) share one set of groups.

#include <cstdint>
#include <optional>
#include <span>

enum GroupFunction : uint32_t { kFaderGroups, kMuteGroups, kDynamicsGroups, kEqGroups, kGroupFunctionCount };
enum GroupKind : uint32_t { kInputKind, kBusKind, kAuxKind, kMatrixKind, kStereoKind, kGroupKindCount };

struct MuteMasterRecord;
struct FaderMasterRecord;

// A channel's on switch and its effective on state (the DSP-on cell, off while the channel's
// mute master is muted).
struct ChannelOnRecord
{
    uint16_t onElement;
    uint16_t onParam;
    uint16_t dspOnElement;
    uint16_t dspOnParam;
    uint16_t membershipElement;
    uint16_t masterAssignParam;
    const MuteMasterRecord* master;
};

struct MuteMasterRecord
{
    uint16_t sceneElement;
    uint16_t masterEnableParam;
    uint16_t masterElement;
    uint16_t masterParam;
    std::span<const ChannelOnRecord* const> members;
};

// A channel's solo and its solo total (own solo or that of its fader-group master).
struct FaderSoloRecord
{
    uint16_t soloElement;
    uint16_t soloParam;
    uint16_t totalElement;
    uint16_t totalParam;
    uint16_t membershipElement;
    uint16_t masterAssignParam;
    uint16_t soloChannelOffset; // channel of the kind -> channel of the solo element
    const FaderMasterRecord* master;
};

struct FaderMasterRecord
{
    uint16_t sceneElement;
    uint16_t masterEnableParam;
    uint16_t masterSoloElement;
    uint16_t masterSoloParam;
    std::span<const FaderSoloRecord* const> members;
};

struct GroupTable
{
    uint16_t grouped;
    uint16_t pair;
    uint16_t groupCount;
    uint16_t sceneElement;
    uint16_t firstEnableParam;
    uint16_t membershipElement;
    uint16_t firstMembershipParam;
    uint16_t levelParam;
    const FaderSoloRecord* faderSolo; // fader groups only
    const ChannelOnRecord* channelOn; // mute groups only
};

const GroupTable& groupTable(GroupKind kind, GroupFunction function);
// The kinds that share the groups of the given kind, in the order their members are visited.
std::span<const GroupKind> kindsSharingGroups(GroupKind kind);
// The kind whose table of a function groups the given element; none for any other element.
std::optional<GroupKind> findGroupKind(GroupFunction function, uint32_t groupedElement);

extern const MuteMasterRecord kInputMuteMaster;
extern const MuteMasterRecord kOutputMuteMaster;
extern const FaderMasterRecord kInputFaderMaster;
extern const FaderMasterRecord kOutputFaderMaster;
