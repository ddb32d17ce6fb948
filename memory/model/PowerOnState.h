#pragma once
// What a console holds when it is switched on, beyond the factory data a reset writes: the
// editor's memory starts from the same cells whenever it starts afresh (a new editor, a new
// session), and so does the console emulator, so that both ends of the link begin alike.

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ModelStatus.h"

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

// Writes the cells through the memory's rules, with the flags given.
inline void applyPowerOnState(CMixerMemory& memory, uint32_t flags)
{
    for (const PowerOnCell& cell : kPowerOnCells)
        memory.element(cell.element)->setValue(cell.channel, cell.param, cell.value, flags);
}

// The memory as a console holds it when it is switched on: the factory data a reset writes, then
// the cells above.
inline void resetToPowerOn(CMixerMemory& memory, uint32_t flags)
{
    memory.resetAll();
    applyPowerOnState(memory, flags);
}

// A memory made anew as a console switched on holds it: its elements and the stores of the
// services set on it, reset to power-on. The console emulator starts so, and the editor's image
// of a console just switched on is made so.
inline void powerOnMemory(CMixerMemory& memory)
{
    memory.init();
    resetToPowerOn(memory, kFlagsAll);
}
