#pragma once
// What pairing two channels does to the parameters the pair shares: per entry, a run of
// parameters of one element that both channels start from afresh (reset) or that the second
// channel takes from the first (copy).

#include <cstdint>
#include <span>

enum PairWriteMode : uint16_t {
    kPairWriteDirect = 0,      // store and mark, no rule
    kPairWriteThroughRule = 1, // the element's own setValue, so its rule runs
};

struct PairTableEntry
{
    uint16_t element;
    uint16_t firstParam;
    uint16_t lastParam;
    uint16_t mode;
};

using PairTable = std::span<const PairTableEntry>;

PairTable inputPairTable();
PairTable busPairTable();
PairTable auxPairTable();
