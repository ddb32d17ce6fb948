#pragma once
// The automix library (CAutomixLibrary, library 11) as the memory API reaches it. The memory API
// creates it through IApiServices::createAutomixLibrary and owns it; every call is made under the
// API mutex.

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

    // The length of a slot's data, 0 when empty.
    virtual uint32_t itemLength(int slot) const = 0;
    virtual ModelStatus recall(int item) = 0;
    // 16 title characters.
    virtual ModelStatus setTitle(int item, const char* title) = 0;
    // 16 characters and a terminator into out; "[   No Data!   ]" for an empty slot.
    virtual void title(int item, char* out) const = 0;
    virtual bool isProtected(int item) const = 0;
    virtual ModelStatus copyEntries(int from, int to, int count, uint32_t flags) = 0;

    // The current automix: its size (0 when there is none), a plain copy, a replacement.
    virtual uint32_t capacity() const = 0;
    virtual ModelStatus getCurrent(uint8_t* buffer, uint32_t capacity) = 0;
    virtual ModelStatus putCurrent(const uint8_t* data, uint32_t length, int flags, bool notify) = 0;
    // The current automix in its compressed form; length: the buffer's capacity on entry, the
    // bytes written on return.
    virtual ModelStatus getItemArray(uint8_t* buffer, uint32_t& length) = 0;
    virtual ModelStatus setItemArray(const uint8_t* data, uint32_t length, int flags, bool notify) = 0;
    // Whether putItem (a slot) or setItemArray (the current automix) would take a compressed image
    // that expands whole; nothing changes.
    virtual ModelStatus checkItem(int slot, const uint8_t* data, uint32_t length) = 0;
    virtual ModelStatus checkItemArray(const uint8_t* data, uint32_t length) = 0;
    virtual ModelStatus clearCurrent() = 0;

    // Two bytes per automix memory.
    virtual uint32_t orderTableSize() const = 0;
    virtual void getOrderTable(uint8_t* out) const = 0;
    virtual void setOrderTable(const uint8_t* table) = 0;

    // Whether the console link is usable (online and the console present).
    virtual void setConsoleOnline(bool usable) = 0;
};
