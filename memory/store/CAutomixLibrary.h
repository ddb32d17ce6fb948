#pragma once
// The console's automix data: the current automix being played or edited, and 16 automix
// memories (slots 1-16; slot 0 is read-only and never holds one). An automix is an opaque image
// with a 1024-byte header of which the editor knows the tag, the body length, the title and the
// protect flag; the body follows the header. Memories are kept compressed: the header, then
// the body in pieces of 2048 bytes, each an independent LZH stream behind its 32-bit length,
// with the number of pieces in the header's first four bytes. Only the current automix is kept
// expanded.
//
// Slot i is kept in item order[i]: moves and swaps only rearrange the order table, which the
// console sends and receives on its own. The library also accounts for the console's automix
// memory: a store, put or recall that does not fit is refused with kStatusOutOfMemory. While
// the editor is online with the console present the console's own figures (kAutomixInfo) take
// the place of the local ones.
//
// Images come from outside (bulk dumps, files): every length is checked against the image that
// carries it before anything is written, and no expansion allocates more than the console's
// automix memory can hold.
//
// Owned by the memory API; no lock of its own: every caller holds the memory API's mutex.

#include "memory/model/ModelStatus.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CElement;

inline constexpr int kAutomixSlotCount = 17;
inline constexpr uint32_t kAutomixHeaderBytes = 1024;
// The body is compressed in pieces of this many bytes, each its own stream.
inline constexpr uint32_t kAutomixPieceBytes = 2048;
// Memory is accounted in whole blocks of this size.
inline constexpr uint32_t kAutomixBlockBytes = 1024;
// The console's automix memory, used while it does not report its own sizes.
inline constexpr uint32_t kAutomixCapacity = 3106816;
inline constexpr uint32_t kAutomixOrderTableBytes = 2 * kAutomixSlotCount;

// Header fields.
inline constexpr uint32_t kAutomixTagOffset = 4;
inline constexpr char kAutomixTag[] = "AmxFile ";                // followed by a zero byte
inline constexpr uint32_t kAutomixTagBytes = sizeof kAutomixTag; // the characters and the zero
inline constexpr uint32_t kAutomixBodyLengthOffset = 36;
inline constexpr uint32_t kAutomixTitleOffset = 40;
inline constexpr uint32_t kAutomixTitleBytes = 16;
inline constexpr uint32_t kAutomixTitleEndOffset = 56;
inline constexpr uint32_t kAutomixProtectOffset = 57;

// The room a compressed image of an expanded image of `length` bytes needs at most.
uint64_t automixCompressedBound(uint64_t length);

class CAutomixLibrary
{
public:
    CAutomixLibrary();
    virtual ~CAutomixLibrary() = default;
    CAutomixLibrary(const CAutomixLibrary&) = delete;
    CAutomixLibrary& operator=(const CAutomixLibrary&) = delete;

    // Empties every memory, resets the order and keeps the element table for kAutomixInfo.
    void attach(CElement* const* elements);
    // Every memory, the current automix and the order: the memory reset.
    void clearAll();
    int slotCount() const { return kAutomixSlotCount; }

    // Stores a compressed image into a slot and makes it the current automix; a refused store
    // leaves both as they were.
    virtual ModelStatus store(int slot, const uint8_t* image, uint32_t length);
    // Expands the slot's memory into the current automix; slot 0 changes nothing.
    virtual ModelStatus recall(int slot);
    virtual ModelStatus clear(int slot);
    virtual ModelStatus clearCurrent();
    // A memory as it is kept, compressed.
    virtual ModelStatus getItem(int slot, uint8_t* buffer, uint32_t capacity) const;
    // A compressed image into a memory; no backup, no current automix.
    virtual ModelStatus putItem(int slot, const uint8_t* image, uint32_t length, bool useConsoleSizes,
                                bool ignoreProtection);
    // The current automix, expanded.
    virtual ModelStatus getCurrent(uint8_t* buffer, uint32_t capacity) const;
    virtual ModelStatus putCurrent(const uint8_t* image, uint32_t length, bool useConsoleSizes);
    // The current automix, compressed into at most `capacity` bytes; `length` the bytes written.
    virtual ModelStatus getCurrentCompressed(uint8_t* buffer, uint32_t capacity, uint32_t& length) const;
    virtual ModelStatus putCurrentCompressed(const uint8_t* image, uint32_t length, bool useConsoleSizes);
    // A compressed image into its expanded form.
    virtual ModelStatus expand(const uint8_t* image, uint32_t length, uint8_t* buffer, uint32_t capacity) const;
    // Whether a compressed image's pieces lie inside it and announce its body; nothing is
    // expanded.
    ModelStatus checkCompressed(const uint8_t* image, uint32_t length) const;
    // Whether a compressed image expands whole, piece by piece; nothing is kept.
    ModelStatus checkExpands(const uint8_t* image, uint32_t length) const;
    // An expanded image into its compressed form, in at most `capacity` bytes.
    virtual ModelStatus compress(const uint8_t* image, uint32_t length, uint8_t* buffer, uint32_t capacity,
                                 uint32_t& outLength) const;

    virtual bool isProtected(int slot) const;
    static bool headerProtected(const uint8_t* header);
    virtual ModelStatus setProtect(int slot, bool on);
    static ModelStatus setHeaderProtected(uint8_t* header, bool on);
    // 16 characters and a zero into `text`: "[   No Data!   ]" for an empty slot.
    virtual ModelStatus title(int slot, char* text) const;
    static void headerTitle(const uint8_t* header, char* text);
    virtual ModelStatus setTitle(int slot, const char* title);
    // Up to 16 characters of `title`, blank-padded, then the zero byte behind them.
    static void setHeaderTitle(uint8_t* header, const char* title);

    virtual void resetOrder();
    virtual uint32_t orderTableSize() const { return kAutomixOrderTableBytes; }
    // Big-endian 16-bit entries, slot by slot.
    virtual void getOrderTable(uint8_t* out) const;
    // Refused (kStatusBadIndex, nothing changed) unless the table is a permutation of the items.
    virtual ModelStatus setOrderTable(const uint8_t* table);
    virtual ModelStatus moveEntries(int from, int to, int count);
    virtual ModelStatus swapEntries(int first, int second, int count);

    virtual void setUseConsoleSizes(bool on) { m_useConsoleSizes = on; }
    bool useConsoleSizes() const { return m_useConsoleSizes; }
    virtual ModelStatus checkSpace() const;
    // The room for storing into a slot: the free memory and what the slot's memory takes now.
    virtual uint64_t spaceForSlot(int slot, bool useConsoleSizes) const;
    virtual bool hasData(int slot) const;
    virtual uint32_t itemLength(int slot) const;
    // 1024 + the current body length, 0 without a current automix.
    virtual uint32_t currentSize() const;
    // The expanded size of a slot's memory, 0 when it is shorter than a header.
    virtual uint64_t expandedSize(int slot) const;
    static uint64_t imageExpandedSize(const uint8_t* header);
    virtual uint32_t headerSize() const { return kAutomixHeaderBytes; }

    // Free bytes of the automix memory besides the memories and the current automix.
    uint64_t freeSpace() const;
    // The room for the current automix.
    uint64_t available(bool useConsoleSizes) const;
    static bool hasTag(const uint8_t* image, uint32_t length);
    // What `length` bytes take of the automix memory: whole blocks.
    static uint64_t footprint(uint64_t length);

private:
    using Bytes = std::vector<uint8_t>;

    bool validSlot(int slot) const { return slot >= 0 && slot < kAutomixSlotCount; }
    bool isReadOnly(int slot) const { return slot >= m_readOnlyFirst && slot <= m_readOnlyLast; }
    bool blockReadOnly(int first, int count) const
    {
        return first <= m_readOnlyLast && first + count > m_readOnlyFirst;
    }
    const Bytes& item(int slot) const { return m_items[m_order[size_t(slot)]]; }
    Bytes& item(int slot) { return m_items[m_order[size_t(slot)]]; }
    // The memories outside the read-only range and the current automix.
    uint64_t memoriesFootprint() const;
    uint64_t currentFootprint() const { return footprint(m_body.size()); }
    bool consoleSizesApply(bool asked) const { return asked && m_useConsoleSizes && m_elements; }
    uint64_t consoleFigure(uint32_t param) const;
    ModelStatus compressParts(const uint8_t* header, const uint8_t* body, uint32_t bodyLength, uint8_t* buffer,
                              uint32_t capacity, uint32_t& outLength) const;
    // An image from outside: present, tagged and longer than a header (else `whenShort`).
    static ModelStatus checkImage(const uint8_t* image, uint32_t length, ModelStatus whenShort);
    // kStatusBadIndex for a slot past the end, kStatusNoItem for an empty one.
    ModelStatus occupied(int slot) const;
    // Whether a memory may be cleared or renamed: it exists, is writable and not protected.
    ModelStatus changeable(int slot) const;
    // Which header bytes a slot edit may touch: a memory shorter than a header has none.
    ModelStatus editableHeader(int slot) const;

    std::array<Bytes, kAutomixSlotCount> m_items;
    std::array<uint16_t, kAutomixSlotCount> m_order{};
    std::array<uint8_t, kAutomixHeaderBytes> m_header{};
    Bytes m_body;
    int m_readOnlyFirst = 0;
    int m_readOnlyLast = 0;
    bool m_useConsoleSizes = false;
    CElement* const* m_elements = nullptr;
};
