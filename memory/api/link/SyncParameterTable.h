#pragma once
// The single parameters a whole synchronisation moves around its bulk items: the prologue,
// always requested from the console before any item moves, and the epilogue, requested or sent
// in the direction of the transfer after the last item.

#include <array>
#include <cstdint>

// Element index; parameter (kAllCells: every parameter of the element); channel (kAllCells:
// every channel). An entry addresses one cell, a run of parameters of one channel or one
// parameter over a run of channels.
struct TSyncTableEntry
{
    int16_t element;
    int16_t param;
    int16_t channel;
};

inline constexpr int16_t kAllCells = -1;

inline constexpr std::size_t kPrologueEntryCount = 50;
inline constexpr std::size_t kEpilogueEntryCount = 27;
extern const std::array<TSyncTableEntry, kPrologueEntryCount> kPrologueTable;
extern const std::array<TSyncTableEntry, kEpilogueEntryCount> kEpilogueTable;

// The prologue's entries of the scene memory's undo state (status, kind, number).
inline constexpr std::size_t kSceneUndoFirstEntry = 2;
inline constexpr std::size_t kSceneUndoEntryCount = 3;
