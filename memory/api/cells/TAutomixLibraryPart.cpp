/*
 * Adapts the automix library to the IAutomixLibrary interface. The constructor attaches the
 * library to the image's elements, and the methods then forward to it, leaving out interface
 * arguments that it has no use for and filling in fixed flags of its own.
 */
#include "memory/api/cells/TAutomixLibraryPart.h"

#include "memory/model/CMixerMemory.h"

TAutomixLibraryPart::TAutomixLibraryPart(CMixerMemory& memory) { m_library.attach(memory.elements()); }

ModelStatus TAutomixLibraryPart::getItem(int slot, uint8_t* buffer, uint32_t capacity)
{
    return m_library.getItem(slot, buffer, capacity);
}

ModelStatus TAutomixLibraryPart::putItem(int slot, const uint8_t* data, uint32_t length, int, bool)
{
    // The two unnamed arguments have no effect here: the library gets the same fixed flags
    // whatever the caller passes.
    return m_library.putItem(slot, data, length, false, true);
}

void TAutomixLibraryPart::title(int item, char* out) const { m_library.title(item, out); }

ModelStatus TAutomixLibraryPart::copyEntries(int from, int to, int count, uint32_t)
{
    return m_library.moveEntries(from, to, count);
}

ModelStatus TAutomixLibraryPart::getCurrent(uint8_t* buffer, uint32_t capacity)
{
    return m_library.getCurrent(buffer, capacity);
}

ModelStatus TAutomixLibraryPart::putCurrent(const uint8_t* data, uint32_t length, int, bool)
{
    return m_library.putCurrent(data, length, false);
}

ModelStatus TAutomixLibraryPart::getItemArray(uint8_t* buffer, uint32_t& length)
{
    // On entry length holds the buffer's size. It is copied first because the same variable is
    // also handed over to receive the result's length.
    const uint32_t capacity = length;
    return m_library.getCurrentCompressed(buffer, capacity, length);
}

ModelStatus TAutomixLibraryPart::setItemArray(const uint8_t* data, uint32_t length, int, bool)
{
    return m_library.putCurrentCompressed(data, length, false);
}

// The slot is judged before the data: -1 or slotCount() gives kStatusBadIndex, 0 gives
// kStatusNotInitialised, and only 1 to slotCount() - 1 reach the data check.
ModelStatus TAutomixLibraryPart::checkItem(int slot, const uint8_t* data, uint32_t length)
{
    // Slot 0 is read-only and never holds a memory.
    if (slot <= 0 || slot >= m_library.slotCount())
        return slot == 0 ? kStatusNotInitialised : kStatusBadIndex;
    return m_library.checkExpands(data, length);
}

ModelStatus TAutomixLibraryPart::checkItemArray(const uint8_t* data, uint32_t length)
{
    return m_library.checkExpands(data, length);
}
