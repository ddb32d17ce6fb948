/*
 * Backs the automix library interface with memory that a test can set up and inspect through
 * public fields. An empty vector is what marks a slot, or the current automix, as having no data.
 * Slot calls check the index first and report kStatusBadIndex; recall copies a slot's bytes into
 * the current automix, which the current and item-array calls then read or replace. Protect bits,
 * titles, the online flag and copy requests are just recorded and change nothing else.
 */
#pragma once
// An automix library held in plain byte arrays: 17 slots with titles and protect bits, the
// current automix (kept as given, compressed or not) and the order table. What the decoder
// and the accessors do to it can be read back.

#include "memory/store/IAutomixLibrary.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

class FakeAutomixLibrary : public IAutomixLibrary
{
public:
    static constexpr int kSlots = 17;

    // A buffer that is too small gives the same kStatusBadIndex as a bad slot, unlike getCurrent,
    // which reports kStatusBufferTooSmall.
    ModelStatus getItem(int slot, uint8_t* buffer, uint32_t capacity) override
    {
        if (!valid(slot) || capacity < items[size_t(slot)].size())
            return kStatusBadIndex;
        std::memcpy(buffer, items[size_t(slot)].data(), items[size_t(slot)].size());
        return kStatusOk;
    }
    // Protection is not consulted here. A length of 0 leaves the slot empty, so hasData turns
    // false.
    ModelStatus putItem(int slot, const uint8_t* data, uint32_t length, int, bool) override
    {
        if (!valid(slot))
            return kStatusBadIndex;
        items[size_t(slot)].assign(data, data + length);
        return kStatusOk;
    }
    ModelStatus setProtect(int item, bool on) override
    {
        if (!valid(item))
            return kStatusBadIndex;
        protect[size_t(item)] = on;
        return kStatusOk;
    }
    ModelStatus clear(int item) override
    {
        if (!valid(item))
            return kStatusBadIndex;
        if (items[size_t(item)].empty())
            return kStatusNoItem;
        items[size_t(item)].clear();
        return kStatusOk;
    }
    bool hasData(int slot) const override { return valid(slot) && !items[size_t(slot)].empty(); }
    // Titles, protect bits, the order table, the copy log and both flags survive this.
    void clearAll() override
    {
        for (auto& slot : items)
            slot.clear();
        current.clear();
    }
    uint32_t itemLength(int slot) const override { return valid(slot) ? uint32_t(items[size_t(slot)].size()) : 0; }
    ModelStatus recall(int item) override
    {
        if (!valid(item))
            return kStatusBadIndex;
        if (items[size_t(item)].empty())
            return kStatusNoItem;
        // The bytes are copied, so later changes to the slot don't reach the current automix;
        // currentCompressed keeps its old value.
        current = items[size_t(item)];
        return kStatusOk;
    }
    ModelStatus setTitle(int item, const char* title) override
    {
        if (!valid(item))
            return kStatusBadIndex;
        // Takes exactly 16 characters without looking for a terminator, so the caller must supply
        // that many readable bytes.
        titles[size_t(item)].assign(title, 16);
        return kStatusOk;
    }
    void title(int item, char* out) const override
    {
        const std::string text =
            valid(item) && !titles[size_t(item)].empty() ? titles[size_t(item)] : "[   No Data!   ]";
        // 16 characters and the terminator make 17 bytes, which out must have room for; the
        // placeholder is 16 characters long too.
        std::memcpy(out, text.c_str(), 17);
    }
    bool isProtected(int item) const override { return valid(item) && protect[size_t(item)]; }
    ModelStatus copyEntries(int from, int to, int count, uint32_t) override
    {
        // The request is logged for the test to compare; no slot is moved.
        copies.push_back({from, to, count});
        return kStatusOk;
    }
    uint32_t capacity() const override { return uint32_t(current.size()); }
    ModelStatus getCurrent(uint8_t* buffer, uint32_t capacity) override
    {
        if (capacity < current.size())
            return kStatusBufferTooSmall;
        std::memcpy(buffer, current.data(), current.size());
        return kStatusOk;
    }
    ModelStatus putCurrent(const uint8_t* data, uint32_t length, int, bool) override
    {
        current.assign(data, data + length);
        currentCompressed = false;
        return kStatusOk;
    }
    // length is the buffer's capacity on entry and the bytes written on success; on either failure
    // it stays as it was.
    ModelStatus getItemArray(uint8_t* buffer, uint32_t& length) override
    {
        if (current.empty())
            return kStatusNoItem;
        if (length < current.size())
            return kStatusBufferTooSmall;
        std::memcpy(buffer, current.data(), current.size());
        length = uint32_t(current.size());
        return kStatusOk;
    }
    ModelStatus setItemArray(const uint8_t* data, uint32_t length, int, bool) override
    {
        current.assign(data, data + length);
        currentCompressed = true;
        return kStatusOk;
    }
    // The fake takes any image that is there.
    ModelStatus checkItem(int slot, const uint8_t* data, uint32_t length) override
    {
        return valid(slot) ? checkItemArray(data, length) : kStatusBadIndex;
    }
    ModelStatus checkItemArray(const uint8_t* data, uint32_t length) override
    {
        return data && length ? kStatusOk : kStatusBadImage;
    }
    ModelStatus clearCurrent() override
    {
        if (current.empty())
            return kStatusNoItem;
        current.clear();
        return kStatusOk;
    }
    uint32_t orderTableSize() const override { return uint32_t(order.size()); }
    void getOrderTable(uint8_t* out) const override { std::memcpy(out, order.data(), order.size()); }
    // No length is passed: table must hold 2 * 17 = 34 bytes.
    void setOrderTable(const uint8_t* table) override { std::memcpy(order.data(), table, order.size()); }
    void setConsoleOnline(bool usable) override { consoleOnline = usable; }

    struct Copy
    {
        int from;
        int to;
        int count;
        bool operator==(const Copy&) const = default;
    };

    std::array<std::vector<uint8_t>, kSlots> items;
    std::array<std::string, kSlots> titles;
    std::array<bool, kSlots> protect{};
    std::vector<uint8_t> current;
    // Tells which call stored last: putCurrent sets it false, setItemArray true.
    bool currentCompressed = false;
    std::array<uint8_t, 2 * kSlots> order{};
    std::vector<Copy> copies;
    bool consoleOnline = false;

private:
    // Accepts 0 to 16. It has to run before the size_t casts, which would turn a negative slot
    // into a huge index.
    static bool valid(int slot) { return slot >= 0 && slot < kSlots; }
};
