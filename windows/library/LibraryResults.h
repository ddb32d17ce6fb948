#pragma once
// The result codes of the library operators and the packed recall target they take.
//
// A result is a signed 16-bit code, 0 for success. Besides the codes below, any status of the
// memory model's family passes through unchanged, read as a signed value (signedStatus): the
// effect library's refusal of an effect the selected unit cannot take arrives as -12.

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/LibraryKind.h"

#include <QList>

#include <cstdint>

using LibResult = int16_t;
// Entry numbers: for a console library entry 0 is its undo buffer, never listed.
using LibEntry = uint16_t;
// Rows or entry numbers of a multi-row operation, in selection order.
using LibRows = QList<int>;

inline constexpr LibResult kLibOk = 0;
// The rows run past the last entry, or no other operator was given.
inline constexpr LibResult kLibNoRoom = -1;
// The entry number names no entry of the library or file (the memory model's bad index): the
// GEQ's file page, for one, has none.
inline constexpr LibResult kLibBadEntry = -1;
inline constexpr LibResult kLibNotSupported = -3;
inline constexpr LibResult kLibReadOnly = -5;
inline constexpr LibResult kLibDifferentKinds = -7;
inline constexpr LibResult kLibProtected = -11;
inline constexpr LibResult kLibEffectNotAllowed = -12;
inline constexpr LibResult kLibNoAutomixMemory = -15;
inline constexpr LibResult kLibNoData = -17;
// A channel library cannot reach the selected strip (a remote-layer strip or a fader-group
// master): nothing is recalled or stored rather than input channel 1 in its place.
inline constexpr LibResult kLibNoChannelTarget = -19;
inline constexpr char kLibNoChannelTargetText[] = "The selected channel cannot use this library.";
// The console's current automix could not be fetched for a store into a file (another transfer
// runs): nothing was stored.
inline constexpr LibResult kLibTransferBusy = -21;
inline constexpr char kLibTransferBusyText[] =
    "The current Automix could not be fetched from the console.\nNothing was stored.";

// The 16 characters an operator answers for an entry it cannot read.
inline constexpr char kLibNoDataTitle[] = "[   No Data!   ]";

// A recall target: the channel kind (EChannelKind) in the low 16 bits, the index within the
// kind, or the GEQ or effect unit (kind 0), in the high 16 bits.
constexpr int packLibTarget(int kind, int index) { return int((uint32_t(index) << 16) | (uint32_t(kind) & 0xFFFF)); }
constexpr int libTargetKind(int target) { return int(uint32_t(target) & 0xFFFF); }
constexpr int libTargetIndex(int target) { return int(uint32_t(target) >> 16); }
