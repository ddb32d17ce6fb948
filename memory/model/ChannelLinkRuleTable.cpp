/*
 * Maps channel-side elements to the link rule that decides about a change to them, as constant
 * data handed out through one accessor at the end. No element has two rows here, nor a row both
 * here and in the console table, so a single row settles which rule applies. Many elements share a
 * rule: delayPairRule serves five, so editing it alters the input, bus, AUX, matrix and stereo
 * delays together. Elements of one family can still take different rules: the input, bus and AUX
 * attenuators use attenuatorPairRule, the stereo one mirrorStereoPairRule and the matrix one
 * refuseAllRule.
 */
#include "memory/model/LinkRuleTable.h"

#include "memory/model/ElementIndex.h"
#include "memory/model/GroupRules.h"
#include "memory/model/LinkedModuleRules.h"
#include "memory/model/PairMirrorRules.h"
#include "memory/model/PairingRules.h"

#include <iterator>

// A table keeps one row per line.
// clang-format off

namespace {

// Pair mirroring, pairing, linked channel modules, fader and mute groups.
constexpr LinkRuleEntry kChannelLinkRules[] = {
    {kSceneRecallSafeIn, mirrorInputPairRule},
    {kSceneRecallSafeBus, mirrorBusPairRule},
    {kSceneRecallSafeAUX, mirrorAuxPairRule},
    {kInputInsert, mirrorInputPairRule},
    {kBusInsert, mirrorBusPairRule},
    {kAUXInsert, mirrorAuxPairRule},
    {kAuxSendPrePoint, mirrorAuxPairRule},
    {kGlobalRecallSafeIn, mirrorInputPairRule},
    {kGlobalRecallSafeBus, mirrorBusPairRule},
    {kGlobalRecallSafeAUX, mirrorAuxPairRule},
    {kGlobalInputFadeTime, mirrorInputPairRule},
    {kGlobalBusFadeTime, mirrorBusPairRule},
    {kGlobalAUXFadeTime, mirrorAuxPairRule},
    {kGlobalStereoFadeTime, mirrorStereoPairRule},
    {kGlobalPasteIn, mirrorInputPairRule},
    {kGlobalPasteBus, mirrorBusPairRule},
    {kGlobalPasteAUX, mirrorAuxPairRule},
    {kStereoAttenuator, mirrorStereoPairRule},
    {kBusToStereo, busToStereoRule},
    {kInputRouting, inputRoutingRule},
    {kInputAttenuator, attenuatorPairRule},
    {kBusAttenuator, attenuatorPairRule},
    {kAUXAttenuator, attenuatorPairRule},
    {kInputDelay, delayPairRule},
    {kBusDelay, delayPairRule},
    {kAUXDelay, delayPairRule},
    {kMatrixDelay, delayPairRule},
    {kStereoDelay, delayPairRule},
    {kMatrixBalance, balancePairRule},
    {kStereoBalance, balancePairRule},
    {kMatrixAttenuator, refuseAllRule},
    {kGEQInsertion, refuseAllRule},
    {kGlobalMatrixFadeTime, refuseAllRule},
    {kInputChannelDSPOn, refuseAllRule},
    {kBusChannelDSPOn, refuseAllRule},
    {kAUXChannelDSPOn, refuseAllRule},
    {kMatrixChannelDSPOn, refuseAllRule},
    {kStereoChannelDSPOn, refuseAllRule},
    {kEsamMachine, acceptAllRule},
    {kAutomixInfo, acceptAllRule},
    {kScenePairMode, scenePairModeRule},
    {kInputPair, inputPairRule},
    {kBusPair, outputPairRule},
    {kMatrixPair, outputPairRule},
    {kStereoPair, outputPairRule},
    {kMatrixInsert, outputPairRule},
    {kStereoInsert, outputPairRule},
    {kAUXPair, auxPairRule},
    {kAUXType, auxTypeRule},
    {kBusToMatrix, toMatrixRule},
    {kAUXToMatrix, toMatrixRule},
    {kStereoToMatrix, toMatrixRule},
    {kInputGate, inputGateRule},
    {kInputComp, inputCompRule},
    {kBusComp, outputCompRule},
    {kAUXComp, outputCompRule},
    {kMatrixComp, outputCompRule},
    {kStereoComp, outputCompRule},
    {kInputEQ, inputEqRule},
    {kBusEQ, outputEqRule},
    {kAUXEQ, outputEqRule},
    {kMatrixEQ, outputEqRule},
    {kStereoEQ, outputEqRule},
    {kInputAUX, inputAuxSendRule},
    {kSceneInputGroup, sceneInputGroupRule},
    {kSceneOutputGroup, sceneOutputGroupRule},
    {kInputGroup, groupMembershipRule},
    {kBusOutGroup, groupMembershipRule},
    {kAUXOutGroup, groupMembershipRule},
    {kMatrixOutGroup, groupMembershipRule},
    {kStereoOutGroup, groupMembershipRule},
    {kInputChannelOn, inputChannelOnRule},
    {kBusChannelOn, outputChannelOnRule},
    {kAUXChannelOn, outputChannelOnRule},
    {kMatrixChannelOn, outputChannelOnRule},
    {kStereoChannelOn, outputChannelOnRule},
    {kInputFader, inputFaderRule},
    {kBusFader, outputFaderRule},
    {kAUXFader, outputFaderRule},
    {kMatrixFader, outputFaderRule},
    {kStereoFader, outputFaderRule},
    {kInFaderGrpMaster, inFaderMasterRule},
    {kInMuteGrpMaster, muteMasterRule},
    {kOutMuteGrpMaster, muteMasterRule},
};

// Counts the rows at compile time, so a row lost or added by accident stops the build, and a
// deliberate change has to move this number with it. Only the count is compared: giving an element
// another rule leaves it at 84.
static_assert(std::size(kChannelLinkRules) == 84);

} // namespace

// The span points at the table itself and copies no row; it stays valid for the whole run because
// the array has static storage. The unnamed namespace hides the array from other source files,
// which get its rows through this function in the order written.
std::span<const LinkRuleEntry> channelLinkRules() { return kChannelLinkRules; }
