// The knob's two lookup tables, one line per run of entries.

#include "widgets/controls/DialLookup.h"

// clang-format off

namespace {

// Kind 1: cell 44 shows first (position 0), cells 0-41 on positions 1-42.
constexpr int kLookup1[kDialTableSize] = {
    // cell to position, cells 0-44
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 0,
    // position to cell, positions 0-42
    44, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
};

// Kind 2: cell 43 shows first (position 0), cells 0-40 on positions 1-41, cell 42 (and 41) on
// position 42.
constexpr int kLookup2[kDialTableSize] = {
    // cell to position, cells 0-44
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 42, 0, 45,
    // position to cell, positions 0-42
    43, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42,
};

} // namespace

// clang-format on

const int* dialLookupTable(int kind)
{
    switch (kind) {
    case 1: return kLookup1;
    case 2: return kLookup2;
    default: return nullptr;
    }
}
