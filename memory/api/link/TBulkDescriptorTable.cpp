/*
 * Lays down, for each bulk type, which item numbers exist, how they are grouped and which accessor
 * serves them. A row refers to its ranges through a span, and TBulkDescriptor copies that span and
 * not the ranges, so the arrays need static storage. Where kUndoRange stands in an array matters:
 * a whole synchronisation stops there, so runs placed behind it are left out of one.
 */
#include "memory/api/link/TBulkDescriptor.h"

#include "memory/api/link/TransferResult.h"

// A table keeps one row per line.
// clang-format off

namespace {

using R = TBulkItemRange;
constexpr int32_t kSlots = kRangeInConsoleFile;
// Combines both bits, 2 | 4 = 6, because the second has a meaning only together with the first.
constexpr int32_t kAlways = kRangeInConsoleFile | kRangeAlwaysSynchronised;
constexpr int32_t kChannel = kRangeChannelCurrent;

// Per-channel current data comes in five runs, by channel kind: input, bus, AUX, matrix (none on
// this console) and stereo.
constexpr std::array kSetupRanges{R{256, 256, 256, kAlways}};
// Slot 101 falls between the two runs, so rangeOf(101) finds nothing. The current scene, 256,
// stands ahead of the undo entry and so belongs to a whole synchronisation; 8448 stands behind it.
constexpr std::array kSceneRanges{R{2, 100, 0, kSlots}, R{102, 200, 0, kSlots}, R{256, 256, 256, kAlways}, kUndoRange, R{8448, 8448, 8448, kChannel}};
// Each run starts 128 after the last, and accessorIndex() derives the kind from that start: 8705
// gives (8704 - 8448) / 128 = 2 and sub-index 1, the second AUX. The matrix run 8832..8831 is
// empty and matches no item.
constexpr std::array kEQRanges{R{41, 200, 0, kSlots}, kUndoRange, R{8448, 8495, 8448, kChannel}, R{8576, 8583, 8576, kChannel}, R{8704, 8711, 8704, kChannel}, R{8832, 8831, 8832, kChannel}, R{8960, 8961, 8960, kChannel}};
constexpr std::array kGateRanges{R{5, 128, 0, kSlots}, kUndoRange, R{8448, 8495, 8448, kChannel}};
constexpr std::array kCompRanges{R{37, 128, 0, kSlots}, kUndoRange, R{8448, 8495, 8448, kChannel}, R{8576, 8583, 8576, kChannel}, R{8704, 8711, 8704, kChannel}, R{8832, 8831, 8832, kChannel}, R{8960, 8961, 8960, kChannel}};
// Two families of runs lead to the same current data: 385 and 8577 both become index 1, sub-index
// 1.
constexpr std::array kChannelRanges{R{3, 129, 0, kSlots}, kUndoRange, R{256, 303, 256, kChannel}, R{384, 391, 384, kChannel}, R{512, 519, 512, kChannel}, R{640, 639, 640, kChannel}, R{768, 769, 768, kChannel}, R{8448, 8495, 8448, kChannel}, R{8576, 8583, 8576, kChannel}, R{8704, 8711, 8704, kChannel}, R{8832, 8831, 8832, kChannel}, R{8960, 8961, 8960, kChannel}};
constexpr std::array kEffectRanges{R{68, 128, 0, kSlots}, kUndoRange, R{8448, 8451, 8448, kChannel}};
// Shared by the rows 'J', 'R', 'O' and 'K', so a change here alters all four libraries.
constexpr std::array kPatchRanges{R{2, 33, 0, kSlots}, R{256, 256, 256, kAlways}, kUndoRange, R{8448, 8448, 8448, kChannel}};
constexpr std::array kUdefLayerRanges{R{0, 3, 0, kAlways}};
constexpr std::array kUdefKeyRanges{R{0, 7, 0, kAlways}};
constexpr std::array kAsgnLayerRanges{R{0, 3, 0, kAlways}};
constexpr std::array kWholeCollectionRanges{R{256, 256, 256, kAlways}};
constexpr std::array kPluginCardRanges{R{0, 1, 0, kAlways}};
// There is no undo entry, so rangeOf(8192) gives null for this type.
constexpr std::array kAutomixRanges{R{1, 16, 0, kSlots}, R{256, 256, 256, kAlways}};

constexpr uint32_t kTimeout = kRequestTimeoutMs;
constexpr uint8_t kNone = kNoLibraryCode;
using A = EBulkAccessor;

} // namespace

// letter, name, id, libraryCode, fileRecordType, order, fileItemOffset, ranges, timeoutMs, accessor
const std::array<TBulkTypeRow, kBulkTypeCount> kBulkTypeTable = {{
    {'S', "Setup Memory", 9, kNone, 80, 0, 0, kSetupRanges, kTimeout, A::Collection},
    {'m', "Scene Memory Library", 0, 0x00, 16, 1, 1, kSceneRanges, kTimeout, A::Scene},
    {'Q', "EQ Library", 4, 0x01, 49, 2, 0, kEQRanges, kTimeout, A::Library},
    {'G', "Gate Library", 2, 0x02, 50, 3, 0, kGateRanges, kTimeout, A::Library},
    {'Y', "Comp Library", 3, 0x03, 51, 4, 0, kCompRanges, kTimeout, A::Library},
    {'H', "Channel Library", 1, 0x06, 53, 5, 1, kChannelRanges, kTimeout, A::Library},
    {'E', "Effect Library", 6, 0x04, 52, 6, 0, kEffectRanges, kTimeout, A::Library},
    {'J', "Bus to Stereo Library", 9, 0x09, 57, 8, 1, kPatchRanges, kTimeout, A::Library},
    {'R', "Input Patch Library", 7, 0x07, 55, 9, 1, kPatchRanges, kTimeout, A::Library},
    {'O', "Output Patch Library", 8, 0x08, 56, 10, 1, kPatchRanges, kTimeout, A::Library},
    {'K', "Surround Monitor Library", 10, 0x0A, 58, 11, 1, kPatchRanges, kTimeout, A::Library},
    {'L', "User Define Layer", 6, kNone, 65, 12, 0, kUdefLayerRanges, kTimeout, A::Collection},
    {'V', "User Define Keys", 8, kNone, 67, 14, 0, kUdefKeyRanges, kTimeout, A::Collection},
    {'U', "User Assignable Layer", 11, kNone, 68, 15, 0, kAsgnLayerRanges, kTimeout, A::Collection},
    {'P', "Program Collection", 4, kNone, 96, 16, 0, kWholeCollectionRanges, kTimeout, A::Collection},
    {'C', "Control Collection", 5, kNone, 112, 17, 0, kWholeCollectionRanges, kTimeout, A::Collection},
    {'N', "Plug-in effect card data", 12, kNone, 240, 18, 0, kPluginCardRanges, kTimeout, A::PluginCard},
    {'a', "Automix Data", 11, 0x0B, 32, 19, 0, kAutomixRanges, kAutomixRequestTimeoutMs, A::Automix},
}};
