#pragma once
// What a console holds when it is switched on, beyond the factory data a reset writes: a fresh
// editor starts from the same cells, and so does the console emulator, so that both ends of the
// link begin alike.

#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

#include <array>
#include <cstdint>

struct PowerOnCell
{
    uint32_t element;
    uint32_t param;
    uint32_t channel;
    int32_t value;
};

inline constexpr std::array<PowerOnCell, 3> kPowerOnCells{{
    // A console runs at 48 kHz until its word clock says otherwise.
    {kBackupCurrentFs, CurrentFsParam::kCurrentFs, 0, CurrentFsParam::k48k},
    // Its SOLO keys work, and a solo mutes the channels of its side that are not soloed.
    {kSetupSolo, SoloParam::kSoloSolo, 0, 1},
    {kSetupSolo, SoloParam::kSoloStatus, 0, 1},
}};
