#pragma once
// Link rules of the solo cells. The console solos one kind of channel at a time (inputs,
// output masters, input or output fader-group masters); the rules switch the active kind,
// clear what is left, keep output solos in their backups while the input side takes over,
// solo a pair partner with its channel and cancel the other solos in exclusive mode.

#include "memory/model/LinkRule.h"

#include <cstdint>

class CMixerMemory;

// kUserAssignableLayer: four layers (the channel) of sixteen strips (the parameter).
inline constexpr uint32_t kUserLayerCount = 4;
inline constexpr uint32_t kUserLayerStrips = 16;

bool soloSetupRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool inputSoloRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool outputSoloRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool inputMasterSoloRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool outputMasterSoloRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool soloStateRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool userLayerRule(CElement* const* elements, ChangeRef& change, uint32_t flags);

// Every solo of every kind off, the backups emptied, the solo state back to "none".
void clearAllSolos(CElement* const* elements, uint32_t flags);
// Takes the solo off the fader-group master shown on a user-assignable strip (layer is the
// channel, strip the parameter of kUserAssignableLayer); with checkOthers, only when no other
// strip of the four layers shows the same master.
void clearLayerMasterSolo(CElement* const* elements, uint32_t layer, uint32_t strip, uint32_t flags, bool checkOthers);

// A console on its own is its whole cascade: when the kind soloed on it (the local kind)
// changes, the kind its channels follow (the global one) follows it, and goes back to the
// output side, whose solos come back, when the input side lets go. The console does this after
// every change it takes; the editor does the same after each of its own edits, so the console's
// reports of the kinds hold what the editor already wrote, and the edits after it read at both
// ends what the console's rules read. localBefore is the local kind before the change.
int32_t localSoloKind(const CMixerMemory& memory);
void followLocalSoloKind(CMixerMemory& memory, int32_t localBefore, uint32_t flags);
