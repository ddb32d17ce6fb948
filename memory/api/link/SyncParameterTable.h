#pragma once
// The single parameters a whole synchronisation moves around its bulk items: the prologue,
// always requested from the console before any item moves, and the epilogue, requested or sent
// in the direction of the transfer after the last item.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Element index; parameter (kAllCells: every parameter of the element); channel (kAllCells:
// every channel). An entry addresses one cell, a run of parameters of one channel or one
// parameter over a run of channels. `moving` marks the values of its answer, in the order they
// come, that the console changes on its own while it runs (a freeze's recording timer, the
// automix sequencer's sizes while it records): bit i for the i-th value, kMovesAlone for all.
// Two answers need only be alike there (answersAlike); the last one is taken.
struct TSyncTableEntry
{
    int16_t element;
    int16_t param;
    int16_t channel;
    uint32_t moving = 0;
};

inline constexpr int16_t kAllCells = -1;
inline constexpr uint32_t kMovesAlone = ~uint32_t(0);

// Whether two answers for an entry are alike: as long as each other, equal in every value the
// console does not move on its own, and each value it moves within its cell's range
// (inRange(i, value) for the i-th value of the answer). Where values move, a damaged answer that
// stays in range cannot be told from a move.
bool answersAlike(const TSyncTableEntry& entry, const std::vector<int32_t>& first, const std::vector<int32_t>& second,
                  const std::function<bool(size_t, int32_t)>& inRange);

inline constexpr std::size_t kPrologueEntryCount = 50;
inline constexpr std::size_t kEpilogueEntryCount = 27;
extern const std::array<TSyncTableEntry, kPrologueEntryCount> kPrologueTable;
extern const std::array<TSyncTableEntry, kEpilogueEntryCount> kEpilogueTable;

// The prologue's entries of the scene memory's undo state (status, kind, number).
inline constexpr std::size_t kSceneUndoFirstEntry = 2;
inline constexpr std::size_t kSceneUndoEntryCount = 3;
