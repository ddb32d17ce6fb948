#include "memory/store/CAutomixLibrary.h"

#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/ItemImage.h"
#include "memory/store/LzhCodec.h"
#include "memory/store/StoreStatus.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kChunkLengthBytes = 4;
// The most one 2048-byte piece takes as a stream: every code at most 16 bits, the code length
// tables of a block and the stream's own header.
constexpr uint32_t kPieceStreamBound = 2 * kAutomixPieceBytes + 1280;

uint64_t pieceCount(uint64_t bodyLength) { return (bodyLength + kAutomixPieceBytes - 1) / kAutomixPieceBytes; }

} // namespace

uint64_t automixCompressedBound(uint64_t length)
{
    const uint64_t body = length > kAutomixHeaderBytes ? length - kAutomixHeaderBytes : 0;
    return kAutomixHeaderBytes + pieceCount(body) * (kChunkLengthBytes + kPieceStreamBound);
}

CAutomixLibrary::CAutomixLibrary() { resetOrder(); }

void CAutomixLibrary::attach(CElement* const* elements)
{
    m_elements = elements;
    for (Bytes& memory : m_items)
        Bytes().swap(memory);
    resetOrder();
}

void CAutomixLibrary::clearAll()
{
    for (Bytes& memory : m_items)
        Bytes().swap(memory);
    clearCurrent();
    resetOrder();
}

// ---- memory accounting

uint64_t CAutomixLibrary::footprint(uint64_t length)
{
    return (length + kAutomixBlockBytes - 1) / kAutomixBlockBytes * kAutomixBlockBytes;
}

uint64_t CAutomixLibrary::memoriesFootprint() const
{
    uint64_t used = 0;
    for (int slot = 0; slot < kAutomixSlotCount; ++slot)
        if (!isReadOnly(slot))
            used += footprint(item(slot).size());
    return used;
}

uint64_t CAutomixLibrary::consoleFigure(uint32_t param) const
{
    const int32_t value = m_elements[kAutomixInfo]->getValue(0, param);
    return value > 0 ? uint64_t(value) : 0;
}

uint64_t CAutomixLibrary::freeSpace() const
{
    const uint64_t used = memoriesFootprint();
    const uint64_t current = currentFootprint();
    return kAutomixCapacity < used + current ? 0 : kAutomixCapacity - current - used;
}

uint64_t CAutomixLibrary::available(bool useConsoleSizes) const
{
    const uint64_t local = freeSpace() + currentFootprint();
    if (!consoleSizesApply(useConsoleSizes))
        return local;
    return std::min(local,
                    consoleFigure(AutomixInfoParam::kAutomixFreeSize)
                        + consoleFigure(AutomixInfoParam::kAutomixCurrentSize));
}

uint64_t CAutomixLibrary::spaceForSlot(int slot, bool useConsoleSizes) const
{
    uint64_t free = freeSpace();
    if (consoleSizesApply(useConsoleSizes))
        free = std::min(free, consoleFigure(AutomixInfoParam::kAutomixFreeSize));
    return free + (validSlot(slot) ? footprint(item(slot).size()) : 0);
}

ModelStatus CAutomixLibrary::checkSpace() const
{
    const uint64_t total =
        consoleSizesApply(true) ? consoleFigure(AutomixInfoParam::kAutomixTotalSize) : kAutomixCapacity;
    return total < memoriesFootprint() + currentFootprint() ? kStatusOutOfMemory : kStatusOk;
}

// ---- images

bool CAutomixLibrary::hasTag(const uint8_t* image, uint32_t length)
{
    return image && length >= kAutomixTagOffset + kAutomixTagBytes
        && std::memcmp(image + kAutomixTagOffset, kAutomixTag, kAutomixTagBytes) == 0;
}

uint64_t CAutomixLibrary::imageExpandedSize(const uint8_t* header)
{
    return header ? kAutomixHeaderBytes + uint64_t(readLong(header + kAutomixBodyLengthOffset)) : 0;
}

ModelStatus CAutomixLibrary::compress(const uint8_t* image, uint32_t length, uint8_t* buffer, uint32_t capacity,
                                      uint32_t& outLength) const
{
    outLength = 0;
    if (!image || !buffer || length <= kAutomixHeaderBytes)
        return kStatusBadIndex;
    return compressParts(image, image + kAutomixHeaderBytes, length - kAutomixHeaderBytes, buffer, capacity, outLength);
}

ModelStatus CAutomixLibrary::compressParts(const uint8_t* header, const uint8_t* body, uint32_t bodyLength,
                                           uint8_t* buffer, uint32_t capacity, uint32_t& outLength) const
{
    outLength = 0;
    if (capacity < kAutomixHeaderBytes)
        return kStatusBufferTooSmall;
    std::memcpy(buffer, header, kAutomixHeaderBytes);
    uint64_t at = kAutomixHeaderBytes;
    uint32_t chunks = 0;
    for (uint32_t done = 0; done < bodyLength; done += kAutomixPieceBytes, ++chunks) {
        const uint32_t piece = std::min(kAutomixPieceBytes, bodyLength - done);
        if (capacity - at < kChunkLengthBytes)
            return kStatusBufferTooSmall;
        const uint32_t stream = lzhCompress(body + done, piece, buffer + at + kChunkLengthBytes,
                                            uint32_t(capacity - at - kChunkLengthBytes));
        if (stream == 0)
            return kStatusBufferTooSmall;
        writeLong(buffer + at, stream);
        at += kChunkLengthBytes + stream;
    }
    writeLong(buffer, chunks);
    outLength = uint32_t(at);
    return kStatusOk;
}

ModelStatus CAutomixLibrary::checkImage(const uint8_t* image, uint32_t length, ModelStatus whenShort)
{
    if (!image || length == 0)
        return kStatusBadIndex;
    if (!hasTag(image, length))
        return kStatusNoData;
    return length <= kAutomixHeaderBytes ? whenShort : kStatusOk;
}

ModelStatus CAutomixLibrary::checkCompressed(const uint8_t* image, uint32_t length) const
{
    if (const ModelStatus status = checkImage(image, length, kStatusBadIndex); status != kStatusOk)
        return status;
    const uint64_t expanded = imageExpandedSize(image);
    // Every chunk must lie inside the image and the streams must announce exactly the body
    // before a byte is written: a cut or forged image is refused whole.
    const uint32_t chunks = readLong(image);
    const uint64_t body = expanded - kAutomixHeaderBytes;
    uint64_t at = kAutomixHeaderBytes;
    uint64_t announced = 0;
    for (uint32_t chunk = 0; chunk < chunks; ++chunk) {
        if (length - at < kChunkLengthBytes)
            return kStatusBadImage;
        const uint32_t stream = readLong(image + at);
        at += kChunkLengthBytes;
        uint32_t pieceLength = 0;
        if (stream > length - at || !lzhStreamLength(image + at, stream, pieceLength))
            return kStatusBadImage;
        announced += pieceLength;
        if (announced > body)
            return kStatusBadImage;
        at += stream;
    }
    return announced == body ? kStatusOk : kStatusBadImage;
}

ModelStatus CAutomixLibrary::checkExpands(const uint8_t* image, uint32_t length) const
{
    if (const ModelStatus status = checkCompressed(image, length); status != kStatusOk)
        return status;
    // Each piece is expanded on its own into a piece's room; nothing the size of the whole body
    // is allocated.
    std::array<uint8_t, kAutomixPieceBytes> piece{};
    uint64_t at = kAutomixHeaderBytes;
    for (uint32_t chunk = 0, chunks = readLong(image); chunk < chunks; ++chunk) {
        const uint32_t stream = readLong(image + at);
        at += kChunkLengthBytes;
        uint32_t produced = 0;
        if (lzhDecompress(image + at, stream, piece.data(), uint32_t(piece.size()), produced) != LzhStatus::Ok)
            return kStatusBadImage;
        at += stream;
    }
    return kStatusOk;
}

ModelStatus CAutomixLibrary::expand(const uint8_t* image, uint32_t length, uint8_t* buffer, uint32_t capacity) const
{
    if (!buffer)
        return kStatusBadIndex;
    if (const ModelStatus status = checkImage(image, length, kStatusBadIndex); status != kStatusOk)
        return status;
    if (capacity < imageExpandedSize(image))
        return kStatusBufferTooSmall;
    if (const ModelStatus status = checkCompressed(image, length); status != kStatusOk)
        return status;

    const uint32_t chunks = readLong(image);
    std::memcpy(buffer, image, kAutomixHeaderBytes);
    uint64_t at = kAutomixHeaderBytes;
    uint64_t written = kAutomixHeaderBytes;
    for (uint32_t chunk = 0; chunk < chunks; ++chunk) {
        const uint32_t stream = readLong(image + at);
        at += kChunkLengthBytes;
        uint32_t pieceLength = 0;
        lzhStreamLength(image + at, stream, pieceLength);
        uint32_t produced = 0;
        if (lzhDecompress(image + at, stream, buffer + written, pieceLength, produced) != LzhStatus::Ok)
            return kStatusBadImage;
        written += produced;
        at += stream;
    }
    return kStatusOk;
}

// ---- memories

bool CAutomixLibrary::hasData(int slot) const { return validSlot(slot) && !item(slot).empty(); }

uint32_t CAutomixLibrary::itemLength(int slot) const { return validSlot(slot) ? uint32_t(item(slot).size()) : 0; }

uint64_t CAutomixLibrary::expandedSize(int slot) const
{
    if (!validSlot(slot) || item(slot).size() < kAutomixHeaderBytes)
        return 0;
    return imageExpandedSize(item(slot).data());
}

ModelStatus CAutomixLibrary::putItem(int slot, const uint8_t* image, uint32_t length, bool useConsoleSizes,
                                     bool ignoreProtection)
{
    if (slot == 0)
        return kStatusNotInitialised;
    if (!image || length == 0)
        return kStatusBadIndex;
    if (!hasTag(image, length))
        return kStatusNoData;
    if (!validSlot(slot))
        return kStatusBadIndex;
    if (spaceForSlot(slot, useConsoleSizes) < length)
        return kStatusOutOfMemory;
    if (!ignoreProtection && isProtected(slot))
        return kStatusProtected;
    item(slot).assign(image, image + length);
    return kStatusOk;
}

ModelStatus CAutomixLibrary::getItem(int slot, uint8_t* buffer, uint32_t capacity) const
{
    if (slot == 0)
        return kStatusNotInitialised;
    if (!validSlot(slot) || !buffer || capacity == 0)
        return kStatusBadIndex;
    const Bytes& memory = item(slot);
    if (memory.empty())
        return kStatusNoItem;
    if (capacity < memory.size())
        return kStatusBufferTooSmall;
    std::memcpy(buffer, memory.data(), memory.size());
    return kStatusOk;
}

ModelStatus CAutomixLibrary::store(int slot, const uint8_t* image, uint32_t length)
{
    if (!validSlot(slot) || !image || length == 0)
        return kStatusBadIndex;
    if (isReadOnly(slot))
        return kStatusReadOnly;
    if (isProtected(slot))
        return kStatusProtected;
    Bytes previous = item(slot);
    const ModelStatus put = putItem(slot, image, length, false, false);
    if (put != kStatusOk)
        return put;
    const ModelStatus current = putCurrentCompressed(image, length, false);
    if (current != kStatusOk)
        item(slot).swap(previous);
    return current;
}

ModelStatus CAutomixLibrary::recall(int slot)
{
    if (const ModelStatus status = occupied(slot); status != kStatusOk)
        return status;
    if (available(true) < expandedSize(slot))
        return kStatusOutOfMemory;
    if (slot == 0)
        return kStatusOk;
    const Bytes& memory = item(slot);
    return putCurrentCompressed(memory.data(), uint32_t(memory.size()), false);
}

ModelStatus CAutomixLibrary::changeable(int slot) const
{
    if (const ModelStatus status = occupied(slot); status != kStatusOk)
        return status;
    if (isReadOnly(slot))
        return kStatusReadOnly;
    if (isProtected(slot))
        return kStatusProtected;
    return kStatusOk;
}

ModelStatus CAutomixLibrary::clear(int slot)
{
    const ModelStatus status = changeable(slot);
    if (status == kStatusOk)
        Bytes().swap(item(slot));
    return status;
}

// ---- the current automix

uint32_t CAutomixLibrary::currentSize() const
{
    return m_body.empty() ? 0 : kAutomixHeaderBytes + uint32_t(m_body.size());
}

ModelStatus CAutomixLibrary::clearCurrent()
{
    if (m_body.empty())
        return kStatusNoItem;
    Bytes().swap(m_body);
    m_header.fill(0);
    return kStatusOk;
}

ModelStatus CAutomixLibrary::putCurrent(const uint8_t* image, uint32_t length, bool useConsoleSizes)
{
    if (const ModelStatus status = checkImage(image, length, kStatusBadImage); status != kStatusOk)
        return status;
    if (available(useConsoleSizes) < length - kAutomixHeaderBytes)
        return kStatusOutOfMemory;
    std::memcpy(m_header.data(), image, kAutomixHeaderBytes);
    m_body.assign(image + kAutomixHeaderBytes, image + length);
    return kStatusOk;
}

ModelStatus CAutomixLibrary::getCurrent(uint8_t* buffer, uint32_t capacity) const
{
    if (m_body.empty())
        return kStatusNoItem;
    if (!buffer || capacity == 0)
        return kStatusBadIndex;
    if (capacity < currentSize())
        return kStatusBufferTooSmall;
    std::memcpy(buffer, m_header.data(), kAutomixHeaderBytes);
    std::memcpy(buffer + kAutomixHeaderBytes, m_body.data(), m_body.size());
    return kStatusOk;
}

ModelStatus CAutomixLibrary::getCurrentCompressed(uint8_t* buffer, uint32_t capacity, uint32_t& length) const
{
    length = 0;
    if (m_body.empty())
        return kStatusNoItem;
    if (!buffer)
        return kStatusBadIndex;
    return compressParts(m_header.data(), m_body.data(), uint32_t(m_body.size()), buffer, capacity, length);
}

ModelStatus CAutomixLibrary::putCurrentCompressed(const uint8_t* image, uint32_t length, bool useConsoleSizes)
{
    if (const ModelStatus status = checkImage(image, length, kStatusBadIndex); status != kStatusOk)
        return status;
    // The header names the size: nothing larger than the console's automix memory is allocated.
    const uint64_t expanded = imageExpandedSize(image);
    if (expanded - kAutomixHeaderBytes > std::min<uint64_t>(kAutomixCapacity, available(useConsoleSizes)))
        return kStatusOutOfMemory;
    Bytes plain(expanded);
    const ModelStatus status = expand(image, length, plain.data(), uint32_t(plain.size()));
    if (status != kStatusOk)
        return status;
    return putCurrent(plain.data(), uint32_t(plain.size()), useConsoleSizes);
}

// ---- titles and protection

ModelStatus CAutomixLibrary::occupied(int slot) const
{
    if (!validSlot(slot))
        return kStatusBadIndex;
    return hasData(slot) ? kStatusOk : kStatusNoItem;
}

ModelStatus CAutomixLibrary::editableHeader(int slot) const
{
    if (const ModelStatus status = occupied(slot); status != kStatusOk)
        return status;
    return item(slot).size() < kAutomixHeaderBytes ? kStatusBadImage : kStatusOk;
}

bool CAutomixLibrary::isProtected(int slot) const
{
    if (!validSlot(slot))
        return true;
    const Bytes& memory = item(slot);
    return memory.size() >= kAutomixHeaderBytes && headerProtected(memory.data());
}

bool CAutomixLibrary::headerProtected(const uint8_t* header) { return header && header[kAutomixProtectOffset] != 0; }

ModelStatus CAutomixLibrary::setHeaderProtected(uint8_t* header, bool on)
{
    if (!header)
        return kStatusNotInitialised;
    header[kAutomixProtectOffset] = on ? 1 : 0;
    return kStatusOk;
}

ModelStatus CAutomixLibrary::setProtect(int slot, bool on)
{
    const ModelStatus editable = editableHeader(slot);
    if (editable != kStatusOk)
        return editable;
    return setHeaderProtected(item(slot).data(), on);
}

ModelStatus CAutomixLibrary::title(int slot, char* text) const
{
    std::memcpy(text, kEmptySlotTitle, kTitleTextBytes);
    if (const ModelStatus status = occupied(slot); status != kStatusOk)
        return status;
    if (item(slot).size() >= kAutomixHeaderBytes)
        headerTitle(item(slot).data(), text);
    return kStatusOk;
}

void CAutomixLibrary::headerTitle(const uint8_t* header, char* text)
{
    std::memcpy(text, header + kAutomixTitleOffset, kAutomixTitleBytes);
    text[kAutomixTitleBytes] = 0;
}

void CAutomixLibrary::setHeaderTitle(uint8_t* header, const char* title)
{
    const size_t given = title ? strnlen(title, kAutomixTitleBytes) : 0;
    std::memset(header + kAutomixTitleOffset, ' ', kAutomixTitleBytes);
    std::memcpy(header + kAutomixTitleOffset, title, given);
    header[kAutomixTitleEndOffset] = 0;
}

ModelStatus CAutomixLibrary::setTitle(int slot, const char* title)
{
    ModelStatus status = changeable(slot);
    if (status == kStatusOk)
        status = editableHeader(slot);
    if (status == kStatusOk)
        setHeaderTitle(item(slot).data(), title);
    return status;
}

// ---- order

void CAutomixLibrary::resetOrder()
{
    for (int slot = 0; slot < kAutomixSlotCount; ++slot)
        m_order[size_t(slot)] = uint16_t(slot);
}

void CAutomixLibrary::getOrderTable(uint8_t* out) const
{
    for (int slot = 0; slot < kAutomixSlotCount; ++slot)
        writeWord(out + 2 * slot, m_order[size_t(slot)]);
}

ModelStatus CAutomixLibrary::setOrderTable(const uint8_t* table)
{
    std::array<uint16_t, kAutomixSlotCount> order{};
    std::array<bool, kAutomixSlotCount> seen{};
    for (int slot = 0; slot < kAutomixSlotCount; ++slot) {
        const uint16_t entry = readWord(table + 2 * slot);
        if (entry >= kAutomixSlotCount || seen[entry])
            return kStatusBadIndex;
        seen[entry] = true;
        order[size_t(slot)] = entry;
    }
    m_order = order;
    return kStatusOk;
}

ModelStatus CAutomixLibrary::moveEntries(int from, int to, int count)
{
    const int last = kAutomixSlotCount - 1;
    if (from == to || count <= 0 || from < 0 || to < 0 || from > last - count + 1 || (from < to && to < from + count))
        return kStatusBadIndex;
    // Towards the end the block lands right before the entry that was at `to`.
    const int landing = from > to ? to : to - count;
    if (landing + count - 1 > last)
        return kStatusBadIndex;
    if (blockReadOnly(from, count) || blockReadOnly(to, count))
        return kStatusReadOnly;
    const auto first = m_order.begin();
    if (from > to)
        std::rotate(first + to, first + from, first + from + count);
    else
        std::rotate(first + from, first + from + count, first + to);
    return kStatusOk;
}

ModelStatus CAutomixLibrary::swapEntries(int first, int second, int count)
{
    const int last = kAutomixSlotCount - 1;
    if (first == second || count <= 0 || first < 0 || second < 0 || first > last - count + 1
        || second > last - count + 1 || std::abs(first - second) < count)
        return kStatusBadIndex;
    if (blockReadOnly(first, count) || blockReadOnly(second, count))
        return kStatusReadOnly;
    std::swap_ranges(m_order.begin() + first, m_order.begin() + first + count, m_order.begin() + second);
    return kStatusOk;
}
