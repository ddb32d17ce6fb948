#pragma once
// Whole-element rules and the rules that mirror a change into the other channel of a stereo
// pair: plain copies, partial copies, and relative moves that keep the offset between the two
// channels while both stay inside the parameter's range.

#include "memory/model/LinkRule.h"

#include <cstdint>

// Cells that only other rules write (the channel DSP-on cells, the absent matrix cells).
bool refuseAllRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool acceptAllRule(CElement* const* elements, ChangeRef& change, uint32_t flags);

bool mirrorInputPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool mirrorBusPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool mirrorAuxPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool mirrorStereoPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags);

bool busToStereoRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool inputRoutingRule(CElement* const* elements, ChangeRef& change, uint32_t flags);

bool attenuatorPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool delayPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool balancePairRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
