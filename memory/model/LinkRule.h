#pragma once
// The contract between an element and its link rule. The rule runs after the element has
// range-checked, lock-checked and clamped a change and before it stores it; it sees the old
// value of the changed cell, may rewrite every field of the change and may write other cells
// through CElement::setDirect. Returning false refuses the change.

#include <cstdint>

class CElement;

struct ChangeRef
{
    int32_t& element;
    int32_t& channel;
    int32_t& param;
    int32_t& value;
};

using LinkRule = bool (*)(CElement* const* elements, ChangeRef& change, uint32_t flags);

// Installs every element's rule; called once by the memory image after all elements exist.
void registerLinkRules(CElement* const* elements);
