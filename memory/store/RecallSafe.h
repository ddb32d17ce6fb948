#pragma once
// The two selections the console makes over the scene parameters: which cells a scene recall
// leaves alone (recall safe, per scene or global), and which cells a global paste writes. Both
// read one compiled-in table of the scene parameters against a set of console elements: an
// on/off switch, a whole-channel mode switch, a mask of parameter groups and one channel-flag
// element per channel kind. Nothing is stored here; every answer comes from the live cells.
//
// No locking: the scene recall and the global paste call these inside an operation that holds
// the memory API's mutex.

#include "memory/model/ModelStatus.h"

#include <array>
#include <cstdint>
#include <span>

class CElement;

// A row's group: 0x00 protected by the channel flag alone; 0x20 only in whole-channel mode;
// 0x21-0x2A parameter group 1-10 (faders, on, pan, EQ, compressor, gate, send levels, send on,
// delay, routing), bit (group - 1) of a set's group mask.
namespace RecallSafeGroup {
inline constexpr uint8_t kFlagOnly = 0x00;
inline constexpr uint8_t kWholeChannel = 0x20;
inline constexpr uint8_t kFaders = 0x21;
inline constexpr uint8_t kChannelOn = 0x22;
inline constexpr uint8_t kPan = 0x23;
inline constexpr uint8_t kEQ = 0x24;
inline constexpr uint8_t kComp = 0x25;
inline constexpr uint8_t kGate = 0x26;
inline constexpr uint8_t kSendLevel = 0x27;
inline constexpr uint8_t kSendOn = 0x28;
inline constexpr uint8_t kDelay = 0x29;
inline constexpr uint8_t kRouting = 0x2A;
inline constexpr uint8_t kNumberMask = 0x1F;
} // namespace RecallSafeGroup

// Which channel-flag element of a set a row reads (low four bits of its channel mode).
enum ERecallSafeKind : uint8_t {
    kSafeKindInput = 0,
    kSafeKindBus,
    kSafeKindAux,
    kSafeKindMatrix,
    kSafeKindStereo,
    kSafeKindEffect,
    kSafeKindGEQ,
    kSafeKindXN520,
    kSafeKindRemote,
    kSafeKindPlugIn,
    kSafeKindInMasterFader,
    kSafeKindInMasterMute,
    kSafeKindOutMasterFader,
    kSafeKindOutMasterMute,
    kSafeKindCount
};

// Where a row's channel flag is read (high four bits of its channel mode).
namespace RecallSafeChannel {
inline constexpr uint8_t kAtChannel = 0x00;
inline constexpr uint8_t kAtZero = 0x10;
inline constexpr uint8_t kAtHalf = 0x20; // the flag covers a pair
} // namespace RecallSafeChannel

// Whether the cell's channel is linked to its partner (channel XOR 1).
enum class EPairTest : uint8_t {
    None,
    InputPair,
    InputPairOrGateLink,
    InputPairOrCompLink,
    InputPairOrSurroundLink,
    BusPair,
    BusPairOrCompLink,
    AuxPair,
    AuxPairOrCompLink,
};

struct RecallSafeRow
{
    uint16_t element;
    uint8_t firstParam; // inclusive
    uint8_t lastParam;  // inclusive
    uint8_t group;
    uint8_t channelMode;
    EPairTest pairTest;
};

// The scene parameters, searched in order; the first row that covers a cell decides.
extern const std::span<const RecallSafeRow> kRecallSafeRows;

// One set of selection elements. The flag and switch cells are read at channel 0, except the
// channel flags, which the row's channel mode places.
struct RecallSafeSet
{
    uint32_t switchElement;
    int32_t enableParam; // the on/off switch; -1: the set is always on
    uint32_t modeParam;  // non-zero: whole-channel mode
    uint32_t maskParam;  // bit (group - 1): the parameter group is selected
    std::array<uint16_t, kSafeKindCount> flagElements;
};

extern const RecallSafeSet kSceneRecallSafeSet;
extern const RecallSafeSet kGlobalRecallSafeSet;
extern const RecallSafeSet kGlobalPasteSet;

// The first row that covers (element, parameter), or null.
const RecallSafeRow* findRecallSafeRow(uint32_t element, uint32_t param);
// Whether the set selects channel `channel` of a row: its group test (skipped for group 0x00,
// and for every group row in whole-channel mode) and its channel flag.
bool recallSafeSelects(CElement* const* elements, const RecallSafeSet& set, const RecallSafeRow& row, uint32_t channel);
bool recallSafePaired(CElement* const* elements, EPairTest test, uint32_t channel);
// The set a scene recall obeys: the global one while console preference 43 is on.
const RecallSafeSet& activeRecallSafeSet(CElement* const* elements);

// The recall filter of a scene recall: true when the recall may write the cell, false when the
// cell is safe. A pair behaves as one channel: a safe channel protects its partner, and the
// fader, mute, EQ and dynamics group memberships of a safe pair are kept equal on both sides
// (the partner is written through the element's checked store with the recall's flags).
bool recallSafeFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel, int32_t value,
                      uint32_t flags);

// The selection of a global paste: true when it covers the cell. No on/off switch, no pairs.
bool globalPasteFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel);
