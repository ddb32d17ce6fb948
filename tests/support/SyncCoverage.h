#pragma once
// What a whole synchronisation carries, for tests that compare the editor and the console
// afterwards: the items (type letter and item number, from the bulk type table), the order
// tables and the cells (those the current items it always moves pack and unpack, and those of
// the prologue and epilogue tables), each read from the console emulator.

#include "emulator/CConsoleEmulator.h"
#include "memory/api/link/SyncParameterTable.h"
#include "memory/api/link/TBulkDescriptor.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/Collections.h"
#include "memory/store/ConsoleLibraries.h"
#include "memory/store/ItemLayouts.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct SyncCell
{
    int element;
    int param;
    int channel;
    bool operator<(const SyncCell& other) const
    {
        return std::tie(element, param, channel) < std::tie(other.element, other.param, other.channel);
    }
};

// The items a whole synchronisation moves, with every library or the current data only; the
// types in `skipped` are left out (the setup memory packs cells its receiver does not take).
inline std::vector<std::pair<char, int>> synchronisedItems(bool allLibraries, const char* skipped = "")
{
    std::vector<std::pair<char, int>> items;
    for (const TBulkTypeRow& type : kBulkTypeTable) {
        if (std::strchr(skipped, type.letter))
            continue;
        for (const TBulkItemRange& range : type.ranges) {
            if (range.first == kUndoItem && range.last < 0 && allLibraries)
                items.emplace_back(type.letter, kUndoItem);
            if (range.last < 0 || (range.flags & kRangeChannelCurrent)
                || !(allLibraries || (range.flags & kRangeAlwaysSynchronised)))
                continue;
            for (int item = range.first; item <= range.last; ++item)
                items.emplace_back(type.letter, item);
        }
    }
    return items;
}

// The cells of the memory image that a whole synchronisation carries.
inline std::vector<SyncCell> synchronisedCells(const CMixerMemory& memory)
{
    using RecallFilter = bool (*)(CElement* const*, uint32_t, uint32_t, uint32_t, int32_t, uint32_t);
    struct Carrier
    {
        const VariantTable* variants;
        int items; // collection items 0 .. items - 1, or 1 for current data
        // The cells the item carries but its recall refuses (the console's word clock, monitor
        // and meter settings, the speaker oscillator): each end keeps its own.
        RecallFilter refused = nullptr;
    };
    const Carrier carriers[] = {
        {&kSetupLayoutVariants, 1, setupRecallFilter},
        {&kSceneLayoutVariants, 1},
        {&kInPatchLayoutVariants, 1},
        {&kOutPatchLayoutVariants, 1},
        {&kBusToStereoLayoutVariants, 1},
        {&kSurroundMonitorLayoutVariants, 1, &CSurroundMonitorLibrary::surroundMonitorRecallFilter},
        {&kUdefLayerLayoutVariants, 4},
        {&kUdefKeyLayoutVariants, 8},
        {&kAsgnLayerLayoutVariants, 4},
        {&kProgramLayoutVariants, 1},
        {&kControlLayoutVariants, 1},
    };
    const auto channelsOf = [&memory](int element) {
        const CElement* found = memory.element(uint32_t(element));
        return found ? int(found->channelCount()) : 0;
    };
    std::set<SyncCell> cells;
    for (const Carrier& carrier : carriers) {
        const ItemLayout* layout = nullptr;
        for (const LayoutVariant& variant : *carrier.variants)
            layout = variant.layout ? variant.layout : layout;
        for (const LayoutEntry& entry : layout->entries) {
            // Packed-only cells travel too, but their receiver keeps its own.
            if (!(entry.mode & kModeValues))
                continue;
            const int channels = channelsOf(entry.element);
            for (int item = 0; item < carrier.items; ++item) {
                const int base = (entry.mode & kModeChannelBase) == kModeBaseItem ? item
                    : (entry.mode & kModeChannelBase) == kModeBaseItemRun         ? item * entry.channelCount
                                                                                  : 0;
                for (int p = entry.firstParam; p <= entry.lastParam; ++p) {
                    if (carrier.refused && !carrier.refused(nullptr, entry.element, uint32_t(p), 0, 0, 0))
                        continue;
                    // Whether an effect unit is usable follows the type in unit 0 at either
                    // end; a value set on its own does not survive the next recall.
                    if (entry.element == kEffect && p == int(EffectParam::kEffectUtility))
                        continue;
                    for (int c = base; c < base + entry.channelCount && c < channels; ++c)
                        cells.insert({entry.element, p, c});
                }
            }
        }
    }
    for (const std::span<const TSyncTableEntry> table :
         {std::span<const TSyncTableEntry>(kPrologueTable), std::span<const TSyncTableEntry>(kEpilogueTable)}) {
        for (const TSyncTableEntry& entry : table) {
            const CElement* element = memory.element(uint32_t(entry.element));
            const int params = entry.param < 0 ? int(element->paramCount()) : 1;
            const int channels = entry.channel < 0 ? int(element->channelCount()) : 1;
            for (int p = 0; p < params; ++p) {
                for (int c = 0; c < channels; ++c)
                    cells.insert(
                        {entry.element, entry.param < 0 ? p : entry.param, entry.channel < 0 ? c : entry.channel});
            }
        }
    }
    return {cells.begin(), cells.end()};
}

// The item as the console answers a request for it; empty when it holds none.
inline std::vector<uint8_t> consoleItem(CConsoleEmulator& console, char letter, int item)
{
    return console.bulkItem(letter, NS_Sysex::bulkWireItem(letter, item)).value_or(std::vector<uint8_t>{});
}

// Everything of the console a whole synchronisation carries.
struct ConsoleSyncState
{
    std::map<std::pair<char, int>, std::vector<uint8_t>> items;
    std::map<SyncCell, int32_t> cells;
    std::map<int, std::vector<uint8_t>> orderTables;
};

inline ConsoleSyncState consoleSyncState(CConsoleEmulator& console, bool allLibraries)
{
    ConsoleSyncState state;
    for (const auto& item : synchronisedItems(allLibraries, "S"))
        state.items[item] = consoleItem(console, item.first, item.second);
    std::vector<SyncCell> cells;
    console.withMemory([&cells](CMixerMemory& memory) { cells = synchronisedCells(memory); });
    for (const SyncCell& cell : cells)
        state.cells[cell] = console.value(uint32_t(cell.element), uint32_t(cell.param), uint32_t(cell.channel));
    if (allLibraries) {
        for (int table : {NS_Sysex::kOrderTableScene, NS_Sysex::kOrderTableAutomix})
            state.orderTables[table] = console.orderTable(table);
    }
    return state;
}

// One line for every item, order table and cell in which two states differ.
inline std::vector<std::string> syncStateDifferences(const ConsoleSyncState& a, const ConsoleSyncState& b)
{
    std::vector<std::string> out;
    for (const auto& [item, bytes] : a.items) {
        const auto other = b.items.find(item);
        if (other == b.items.end() || other->second != bytes)
            out.push_back(std::string("item ") + item.first + " " + std::to_string(item.second));
    }
    for (const auto& [table, raw] : a.orderTables) {
        const auto other = b.orderTables.find(table);
        if (other == b.orderTables.end() || other->second != raw)
            out.push_back("order table " + std::to_string(table));
    }
    for (const auto& [cell, value] : a.cells) {
        const auto other = b.cells.find(cell);
        if (other == b.cells.end() || other->second != value)
            out.push_back("cell " + std::to_string(cell.element) + "/" + std::to_string(cell.param) + "/"
                          + std::to_string(cell.channel));
    }
    return out;
}
