#pragma once
// Status codes that the collections and libraries add to the memory model's family. The
// memory API and the Library window read every code of the family as a signed 16-bit value.

#include "memory/model/ModelStatus.h"

inline constexpr ModelStatus kStatusWrongChannelKind = 0xFFF9; // an entry of another channel kind
inline constexpr ModelStatus kStatusOutOfMemory = 0xFFF1;      // scene store or console automix memory full

// The same codes as the Library window sees them.
constexpr int16_t signedStatus(ModelStatus status) { return int16_t(status); }
