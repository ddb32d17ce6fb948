#include "memory/model/PairTable.h"

#include "memory/model/ElementIndex.h"

#include <iterator>

// A table keeps one row per line.
// clang-format off

namespace {

// element, first parameter, last parameter, mode
constexpr PairTableEntry kInputPairTable[] = {
    {kInputGroup, 0, 24, kPairWriteThroughRule},
    {kInputGate, 0, 10, kPairWriteDirect},
    {kInputInsert, 0, 2, kPairWriteDirect},
    {kInputAttenuator, 0, 1, kPairWriteDirect},
    {kInputEQ, 0, 15, kPairWriteDirect},
    {kInputComp, 0, 9, kPairWriteDirect},
    {kInputChannelOn, 0, 0, kPairWriteDirect},
    {kInputChannelDSPOn, 0, 0, kPairWriteDirect},
    {kInputFader, 0, 1, kPairWriteDirect},
    {kInputAUX, 1, 2, kPairWriteDirect},
    {kInputAUX, 4, 5, kPairWriteDirect},
    {kInputAUX, 7, 8, kPairWriteDirect},
    {kInputAUX, 10, 11, kPairWriteDirect},
    {kInputAUX, 13, 14, kPairWriteDirect},
    {kInputAUX, 16, 17, kPairWriteDirect},
    {kInputAUX, 19, 20, kPairWriteDirect},
    {kInputAUX, 22, 23, kPairWriteDirect},
    {kInputAUX, 25, 26, kPairWriteDirect},
    {kInputAUX, 28, 29, kPairWriteDirect},
    {kInputAUX, 31, 32, kPairWriteDirect},
    {kInputAUX, 34, 35, kPairWriteDirect},
    {kSetupSoloChOn, 0, 0, kPairWriteThroughRule},
    {kSetupSoloChOn, 1, 1, kPairWriteDirect},
    {kSceneRecallSafeIn, 0, 0, kPairWriteDirect},
    {kGlobalRecallSafeIn, 0, 0, kPairWriteDirect},
    {kGlobalInputFadeTime, 0, 0, kPairWriteDirect},
    {kGlobalPasteIn, 0, 0, kPairWriteDirect},
};

constexpr PairTableEntry kBusPairTable[] = {
    {kBusOutGroup, 0, 16, kPairWriteThroughRule},
    {kBusInsert, 0, 2, kPairWriteDirect},
    {kBusAttenuator, 0, 1, kPairWriteDirect},
    {kBusEQ, 0, 15, kPairWriteDirect},
    {kBusComp, 0, 9, kPairWriteDirect},
    {kBusChannelOn, 0, 0, kPairWriteDirect},
    {kBusChannelDSPOn, 0, 0, kPairWriteDirect},
    {kBusFader, 0, 1, kPairWriteDirect},
    {kBusToMatrix, 0, 15, kPairWriteDirect},
    {kBusToStereo, 0, 1, kPairWriteDirect},
    {kSceneRecallSafeBus, 0, 0, kPairWriteDirect},
    {kGlobalRecallSafeBus, 0, 0, kPairWriteDirect},
    {kGlobalBusFadeTime, 0, 0, kPairWriteDirect},
    {kSetupSoloMasterOn, 0, 0, kPairWriteThroughRule},
    {kGlobalPasteBus, 0, 0, kPairWriteDirect},
};

constexpr PairTableEntry kAuxPairTable[] = {
    {kAUXOutGroup, 0, 16, kPairWriteThroughRule},
    {kAUXInsert, 0, 2, kPairWriteDirect},
    {kAUXAttenuator, 0, 1, kPairWriteDirect},
    {kAUXEQ, 0, 15, kPairWriteDirect},
    {kAUXComp, 0, 9, kPairWriteDirect},
    {kAUXChannelOn, 0, 0, kPairWriteDirect},
    {kAUXChannelDSPOn, 0, 0, kPairWriteDirect},
    {kAUXFader, 0, 1, kPairWriteDirect},
    {kAUXToMatrix, 0, 15, kPairWriteDirect},
    {kSceneRecallSafeAUX, 0, 0, kPairWriteDirect},
    {kAUXType, 0, 0, kPairWriteDirect},
    {kAuxSendPrePoint, 0, 0, kPairWriteDirect},
    {kGlobalRecallSafeAUX, 0, 0, kPairWriteDirect},
    {kGlobalAUXFadeTime, 0, 0, kPairWriteDirect},
    {kGlobalPasteAUX, 0, 0, kPairWriteDirect},
};

static_assert(std::size(kInputPairTable) == 27 && std::size(kBusPairTable) == 15 && std::size(kAuxPairTable) == 15);

} // namespace

PairTable inputPairTable() { return kInputPairTable; }
PairTable busPairTable() { return kBusPairTable; }
PairTable auxPairTable() { return kAuxPairTable; }
