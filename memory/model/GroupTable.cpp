#include "memory/model/GroupTable.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"

// A table keeps one row per line.
// clang-format off

// The records refer to each other (a channel to its master, the master to its channels), so
// the masters are declared in the header and defined after the channel records.

namespace {

using namespace InGroupParam;
namespace Out = OutGroupParam;
namespace SceneIn = SceneInGroupParam;
namespace SceneOut = SceneOutGroupParam;

constexpr ChannelOnRecord kInputChannelOnRecord{kInputChannelOn, 0, kInputChannelDSPOn, 0, kInputGroup, kMasterMuteAsgn, &kInputMuteMaster};
constexpr ChannelOnRecord kBusChannelOnRecord{kBusChannelOn, 0, kBusChannelDSPOn, 0, kBusOutGroup, Out::kMasterMuteAsgn, &kOutputMuteMaster};
constexpr ChannelOnRecord kAuxChannelOnRecord{kAUXChannelOn, 0, kAUXChannelDSPOn, 0, kAUXOutGroup, Out::kMasterMuteAsgn, &kOutputMuteMaster};
constexpr ChannelOnRecord kMatrixChannelOnRecord{kMatrixChannelOn, 0, kMatrixChannelDSPOn, 0, kMatrixOutGroup, Out::kMasterMuteAsgn, &kOutputMuteMaster};
constexpr ChannelOnRecord kStereoChannelOnRecord{kStereoChannelOn, 0, kStereoChannelDSPOn, 0, kStereoOutGroup, Out::kMasterMuteAsgn, &kOutputMuteMaster};

constexpr const ChannelOnRecord* kInputChannelOnMembers[] = {&kInputChannelOnRecord};
constexpr const ChannelOnRecord* kOutputChannelOnMembers[] = {&kBusChannelOnRecord, &kAuxChannelOnRecord, &kMatrixChannelOnRecord, &kStereoChannelOnRecord};

// kSetupSoloMasterOn holds buses at 0-7 and AUX at 8-15; the stereo channels fall outside it.
constexpr FaderSoloRecord kInputFaderSolo{kSetupSoloChOn, 0, kSetupSoloChOn, 2, kInputGroup, kMasterFaderAsgn, 0, &kInputFaderMaster};
constexpr FaderSoloRecord kBusFaderSolo{kSetupSoloMasterOn, 0, kSetupSoloMasterOn, 2, kBusOutGroup, Out::kMasterFaderAsgn, 0, &kOutputFaderMaster};
constexpr FaderSoloRecord kAuxFaderSolo{kSetupSoloMasterOn, 0, kSetupSoloMasterOn, 2, kAUXOutGroup, Out::kMasterFaderAsgn, 8, &kOutputFaderMaster};
constexpr FaderSoloRecord kMatrixFaderSolo{kSetupSoloMasterOn, 0, kSetupSoloMasterOn, 2, kMatrixOutGroup, Out::kMasterFaderAsgn, 16, &kOutputFaderMaster};
constexpr FaderSoloRecord kStereoFaderSolo{kSetupSoloMasterOn, 0, kSetupSoloMasterOn, 2, kStereoOutGroup, Out::kMasterFaderAsgn, 16, &kOutputFaderMaster};

constexpr const FaderSoloRecord* kInputFaderSoloMembers[] = {&kInputFaderSolo};
constexpr const FaderSoloRecord* kOutputFaderSoloMembers[] = {&kBusFaderSolo, &kAuxFaderSolo, &kMatrixFaderSolo, &kStereoFaderSolo};

// grouped, pair, count, scene element, first enable, membership element, first membership, level, master records
constexpr GroupTable kGroupTables[kGroupKindCount][kGroupFunctionCount] = {
    {
        {kInputFader, kInputPair, 8, kSceneInputGroup, SceneIn::kFaderGroup1, kInputGroup, kFader1, kLevel, &kInputFaderSolo, nullptr},
        {kInputChannelOn, kInputPair, 8, kSceneInputGroup, SceneIn::kMuteGroup1, kInputGroup, kMute1, 0, nullptr, &kInputChannelOnRecord},
        {kInputComp, kInputPair, 4, kSceneInputGroup, SceneIn::kDynamicsGroup1, kInputGroup, kDynamics1, 0, nullptr, nullptr},
        {kInputEQ, kInputPair, 4, kSceneInputGroup, SceneIn::kEQGroup1, kInputGroup, kEQ1, 0, nullptr, nullptr},
    },
    {
        {kBusFader, kBusPair, 4, kSceneOutputGroup, SceneOut::kFaderGroup1, kBusOutGroup, Out::kFader1, Out::kLevel, &kBusFaderSolo, nullptr},
        {kBusChannelOn, kBusPair, 4, kSceneOutputGroup, SceneOut::kMuteGroup1, kBusOutGroup, Out::kMute1, 0, nullptr, &kBusChannelOnRecord},
        {kBusComp, kBusPair, 4, kSceneOutputGroup, SceneOut::kDynamicsGroup1, kBusOutGroup, Out::kDynamics1, 0, nullptr, nullptr},
        {kBusEQ, kBusPair, 4, kSceneOutputGroup, SceneOut::kEQGroup1, kBusOutGroup, Out::kEQ1, 0, nullptr, nullptr},
    },
    {
        {kAUXFader, kAUXPair, 4, kSceneOutputGroup, SceneOut::kFaderGroup1, kAUXOutGroup, Out::kFader1, Out::kLevel, &kAuxFaderSolo, nullptr},
        {kAUXChannelOn, kAUXPair, 4, kSceneOutputGroup, SceneOut::kMuteGroup1, kAUXOutGroup, Out::kMute1, 0, nullptr, &kAuxChannelOnRecord},
        {kAUXComp, kAUXPair, 4, kSceneOutputGroup, SceneOut::kDynamicsGroup1, kAUXOutGroup, Out::kDynamics1, 0, nullptr, nullptr},
        {kAUXEQ, kAUXPair, 4, kSceneOutputGroup, SceneOut::kEQGroup1, kAUXOutGroup, Out::kEQ1, 0, nullptr, nullptr},
    },
    {
        {kMatrixFader, kMatrixPair, 4, kSceneOutputGroup, SceneOut::kFaderGroup1, kMatrixOutGroup, Out::kFader1, Out::kLevel, &kMatrixFaderSolo, nullptr},
        {kMatrixChannelOn, kMatrixPair, 4, kSceneOutputGroup, SceneOut::kMuteGroup1, kMatrixOutGroup, Out::kMute1, 0, nullptr, &kMatrixChannelOnRecord},
        {kMatrixComp, kMatrixPair, 4, kSceneOutputGroup, SceneOut::kDynamicsGroup1, kMatrixOutGroup, Out::kDynamics1, 0, nullptr, nullptr},
        {kMatrixEQ, kMatrixPair, 4, kSceneOutputGroup, SceneOut::kEQGroup1, kMatrixOutGroup, Out::kEQ1, 0, nullptr, nullptr},
    },
    {
        {kStereoFader, kStereoPair, 4, kSceneOutputGroup, SceneOut::kFaderGroup1, kStereoOutGroup, Out::kFader1, Out::kLevel, &kStereoFaderSolo, nullptr},
        {kStereoChannelOn, kStereoPair, 4, kSceneOutputGroup, SceneOut::kMuteGroup1, kStereoOutGroup, Out::kMute1, 0, nullptr, &kStereoChannelOnRecord},
        {kStereoComp, kStereoPair, 4, kSceneOutputGroup, SceneOut::kDynamicsGroup1, kStereoOutGroup, Out::kDynamics1, 0, nullptr, nullptr},
        {kStereoEQ, kStereoPair, 4, kSceneOutputGroup, SceneOut::kEQGroup1, kStereoOutGroup, Out::kEQ1, 0, nullptr, nullptr},
    },
};

constexpr GroupKind kInputKinds[] = {kInputKind};
constexpr GroupKind kOutputKinds[] = {kBusKind, kAuxKind, kMatrixKind, kStereoKind};

} // namespace

// scene element, master-enable parameter, master element or master solo element, its parameter, member records
constexpr MuteMasterRecord kInputMuteMaster{kSceneInputGroup, SceneIn::kMuteGrpMasterEnable, kInMuteGrpMaster, 0, kInputChannelOnMembers};
constexpr MuteMasterRecord kOutputMuteMaster{kSceneOutputGroup, SceneOut::kMuteGrpMasterEnable, kOutMuteGrpMaster, 0, kOutputChannelOnMembers};
constexpr FaderMasterRecord kInputFaderMaster{kSceneInputGroup, SceneIn::kFaderGrpMasterEnable, kSetupGroupSoloChOn, 0, kInputFaderSoloMembers};
constexpr FaderMasterRecord kOutputFaderMaster{kSceneOutputGroup, SceneOut::kFaderGrpMasterEnable, kSetupGroupSoloMasterOn, 0, kOutputFaderSoloMembers};

const GroupTable& groupTable(GroupKind kind, GroupFunction function) { return kGroupTables[kind][function]; }

std::span<const GroupKind> kindsSharingGroups(GroupKind kind)
{
    if (kind == kInputKind)
        return kInputKinds;
    return kOutputKinds;
}

std::optional<GroupKind> findGroupKind(GroupFunction function, uint32_t groupedElement)
{
    for (uint32_t kind = 0; kind < kGroupKindCount; ++kind)
        if (kGroupTables[kind][function].grouped == groupedElement)
            return GroupKind(kind);
    return std::nullopt;
}
