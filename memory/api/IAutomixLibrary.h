#pragma once
// The automix library (CAutomixLibrary, library 11) as the memory API reaches it. Created and
// owned by the memory API; every call is made under the API mutex.

#include "memory/model/ModelStatus.h"

#include <cstdint>

class IAutomixLibrary
{
public:
    virtual ~IAutomixLibrary() = default;
    virtual ModelStatus getItem(int slot, uint8_t* buffer, uint32_t capacity) = 0;
    virtual ModelStatus putItem(int slot, const uint8_t* data, uint32_t length, int flags, bool notify) = 0;
    virtual ModelStatus setProtect(int item, bool on) = 0;
    virtual ModelStatus clear(int item) = 0;
    virtual bool hasData(int slot) const = 0;
    // Frees every item; the memory reset calls it.
    virtual void clearAll() = 0;
};
