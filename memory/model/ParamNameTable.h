#pragma once
// The compiled-in vocabulary of the console memory: element names in element-index order, each
// pointing at its run of parameter-name rows. A run lists the element's parameters in order
// (row k names parameter k) and ends with a terminator row whose name is null.

#include "memory/model/ElementTables.h"

#include <cstdint>

struct ParamNameRow
{
    const char* name; // null in a terminator row
    uint16_t element; // element number within its group
    uint16_t param;
    uint32_t group; // 1-5
};
static_assert(sizeof(ParamNameRow) == 16);

struct ElementNameEntry
{
    const char* name; // null for the unnamed run-time element
    const ParamNameRow* firstRow;
};

inline constexpr uint16_t kNameRowEnd = 0xFFFF;
inline constexpr uint32_t kNameRowEndGroup = 0xFF;
// Every row of every element, terminators included.
inline constexpr uint32_t kParamNameRowCount = 3724;

extern const ParamNameRow kParamNameRows[kParamNameRowCount];
extern const ElementNameEntry kElementNameTable[kElementCount];
