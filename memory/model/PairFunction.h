#pragma once
// The pair function, as both ends run it on their own memory image: the editor on its copy when
// the user pairs two channels, the console when the message reaches it. One entry point, so the
// two ends make the same copy from the same values: the pair element's pairing
// (CElement::applyPairing), then the solo kind the console's channels follow, which the console
// moves on its own after any change it takes. No locks: the caller holds whatever guards the
// memory image; a recording of it (CellAccessRecording) sees every read and store.

#include "memory/model/ModelStatus.h"

#include <cstdint>

class CMixerMemory;

// Whether source and destination are the two channels of one pair of a pair element this memory
// has channels of (this console's matrices have none).
bool isChannelPair(const CMixerMemory& memory, uint32_t pairElement, uint32_t source, uint32_t destination);

// The destination takes the source's settings (reset: both start from their defaults), every
// write marked with flags. kStatusBadIndex, and nothing written, when the two are not one pair.
ModelStatus runPairFunction(CMixerMemory& memory, uint32_t pairElement, uint32_t source, uint32_t destination,
                            bool reset, uint32_t flags);
