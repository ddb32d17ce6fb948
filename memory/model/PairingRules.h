#pragma once
// Rules that keep the stereo pairing state consistent (both channels of a pair carry the same
// pair flags, unpairing unlinks the modules) and that link the AUX sends and gates of paired
// channels.

#include "memory/model/LinkRule.h"

#include <cstdint>

bool scenePairModeRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool inputPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool outputPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool auxPairRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool auxTypeRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool inputAuxSendRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool toMatrixRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool inputGateRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
