#pragma once
// Link rules of the patch and name elements. The patch value lists are shared with larger
// consoles of the family, so the rules refuse codes for hardware this console lacks; they keep
// cascade sources, cascade inputs and direct-out destinations unique, and take a direct out
// away when its port is patched otherwise. The name rule copies a short name into the long
// name and back while the console's name auto-copy is on.

#include "memory/model/LinkRule.h"

#include <cstdint>

// Whether the console can patch the change's code to its cell; also the whole rule of kEffectInput.
bool validPatchSource(CElement* const* elements, ChangeRef& change, uint32_t flags);

bool inputPatchRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool cascadeInputRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool outputPortRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool directOutRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool nameCopyRule(CElement* const* elements, ChangeRef& change, uint32_t flags);

// The kSetupNameAutoCopy parameter that switches the auto copy of a name element; -1 for an
// element that is not a name element.
int32_t nameAutoCopyParam(uint32_t element);
