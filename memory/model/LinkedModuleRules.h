#pragma once
// Rules of the compressors and EQs: their type constraints, the link between the two
// channels of a pair (or of a comp-linked channel), and the dynamics and EQ groups in which
// every member takes the same setting.

#include "memory/model/LinkRule.h"

#include <cstdint>

// Keeps knee and ratio within what the compressor type allows; may rewrite the change and
// write the channel's knee or ratio.
void compTypeConstraint(CElement* const* elements, ChangeRef& change, uint32_t flags);
// After parameter param of an EQ channel changes to value, marks the cells whose display
// depends on it for the observers (kind 8 only: nothing is sent). Reads the stored values, so
// it must run before the store.
void markEqDependents(CElement* const* elements, uint32_t eqElement, uint32_t channel, uint32_t param, int32_t value);

bool inputCompRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool outputCompRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool inputEqRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool outputEqRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
