#pragma once
// The automix library the memory API owns (a CAutomixLibrary), behind the interface the memory
// API calls. TApiServices creates it.
//
// Owned by the memory API; every call is made under the API mutex.

#include "memory/store/CAutomixLibrary.h"
#include "memory/store/IAutomixLibrary.h"

class CMixerMemory;

class TAutomixLibraryPart final : public IAutomixLibrary
{
public:
    // Attached to the memory image's element table, for the console's automix figures.
    explicit TAutomixLibraryPart(CMixerMemory& memory);

    ModelStatus getItem(int slot, uint8_t* buffer, uint32_t capacity) override;
    // From the console or a file: the memory is replaced whatever its protection.
    ModelStatus putItem(int slot, const uint8_t* data, uint32_t length, int flags, bool notify) override;
    ModelStatus setProtect(int item, bool on) override { return m_library.setProtect(item, on); }
    ModelStatus clear(int item) override { return m_library.clear(item); }
    bool hasData(int slot) const override { return m_library.hasData(slot); }
    void clearAll() override { m_library.clearAll(); }
    uint32_t itemLength(int slot) const override { return m_library.itemLength(slot); }
    ModelStatus recall(int item) override { return m_library.recall(item); }
    ModelStatus setTitle(int item, const char* title) override { return m_library.setTitle(item, title); }
    void title(int item, char* out) const override;
    bool isProtected(int item) const override { return m_library.isProtected(item); }
    // The console moves one memory at a time: the order entries of `count` slots move.
    ModelStatus copyEntries(int from, int to, int count, uint32_t flags) override;
    uint32_t capacity() const override { return m_library.currentSize(); }
    ModelStatus getCurrent(uint8_t* buffer, uint32_t capacity) override;
    ModelStatus putCurrent(const uint8_t* data, uint32_t length, int flags, bool notify) override;
    ModelStatus getItemArray(uint8_t* buffer, uint32_t& length) override;
    ModelStatus setItemArray(const uint8_t* data, uint32_t length, int flags, bool notify) override;
    ModelStatus checkItem(int slot, const uint8_t* data, uint32_t length) override;
    ModelStatus checkItemArray(const uint8_t* data, uint32_t length) override;
    ModelStatus clearCurrent() override { return m_library.clearCurrent(); }
    uint32_t orderTableSize() const override { return m_library.orderTableSize(); }
    void getOrderTable(uint8_t* out) const override { m_library.getOrderTable(out); }
    void setOrderTable(const uint8_t* table) override { m_library.setOrderTable(table); }
    void setConsoleOnline(bool usable) override { m_library.setUseConsoleSizes(usable); }

    CAutomixLibrary& library() { return m_library; }

private:
    CAutomixLibrary m_library;
};
