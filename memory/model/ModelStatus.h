#pragma once
// 16-bit status codes of the console memory model and of the collections and libraries
// built on it. 0 is success; the refusals share one family so they can travel unchanged
// from an element through a library to the memory API.

#include <cstdint>

using ModelStatus = uint16_t;

inline constexpr ModelStatus kStatusOk = 0;
inline constexpr ModelStatus kStatusBadIndex = 0xFFFF; // channel, parameter, element or flag mask out of range
inline constexpr ModelStatus kStatusNoData = 0xFFFE;
inline constexpr ModelStatus kStatusNotInitialised = 0xFFFD; // also: shapes differ
inline constexpr ModelStatus kStatusShapesDiffer = 0xFFFD;
inline constexpr ModelStatus kStatusUnchanged = 0xFFFC; // also: refused by a link rule
inline constexpr ModelStatus kStatusReadOnly = 0xFFFB;
inline constexpr ModelStatus kStatusBadImage = 0xFFFA; // wrong kind or length of an item image
inline constexpr ModelStatus kStatusBadLayout = 0xFFF7;
inline constexpr ModelStatus kStatusLocked = 0xFFF6;
inline constexpr ModelStatus kStatusProtected = 0xFFF5;
inline constexpr ModelStatus kStatusEffectNotAllowed = 0xFFF4;
inline constexpr ModelStatus kStatusUnitOccupied = 0xFFF2;
inline constexpr ModelStatus kStatusBufferTooSmall = 0xFFF0;
inline constexpr ModelStatus kStatusNoItem = 0xFFEF;

// Cell flag kinds: the 13 bits of a 16-bit mask.
inline constexpr uint32_t kFlagGroup = 1; // one bit per parameter group and channel
inline constexpr uint32_t kFlagKind2 = 2;
inline constexpr uint32_t kFlagKind4 = 4;
inline constexpr uint32_t kFlagNotify = 8; // observers must be notified
inline constexpr uint32_t kFlagKind16 = 16;
inline constexpr uint32_t kFlagTransmit = 32; // value must be sent to the console
inline constexpr uint32_t kFlagsAll = 0x1FFF;
inline constexpr uint32_t kFlagsAllButTransmit = kFlagsAll & ~kFlagTransmit; // 8159
// The scene-edited mark is shown but neither sent nor counted as an edit (every kind but 4, 32, 64).
inline constexpr uint32_t kFlagsSceneEdited = 0x1F9B;
// The automix record of a library's last item is marked with this kind only: the console's
// automix recorder reads it.
inline constexpr uint32_t kFlagsAutomixLast = kFlagKind2;
// The init and the reset mark the current scene and patches with these (0x19).
inline constexpr uint32_t kFlagsFreshItem = kFlagGroup | kFlagNotify | kFlagKind16;
