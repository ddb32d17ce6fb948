/*
 * Collects item images into a tree of file and data records and writes the tree into one buffer.
 * begin() makes the root, add() appends copies of images while keeping the exact final size in
 * m_size, and finish() allocates that size and lets each record write itself and its directory
 * entry. After finish() nothing more is taken until the next begin().
 */
#include "memory/store/CKptDataEncoder.h"

#include "memory/store/ItemImage.h"

#include <cstring>
#include <limits>

namespace {

constexpr uint64_t kLargestContainer = std::numeric_limits<uint32_t>::max();

// Bodies are kept to even lengths: 5 becomes 6, 6 stays 6.
uint64_t paddedLength(uint32_t length) { return uint64_t(length) + (length & 1); }

} // namespace

// ---- CKptRecHdr

uint32_t CKptRecHdr::append(uint16_t, const uint8_t*, uint32_t) { return 0; }

void CKptRecHdr::writeHeader(uint8_t* at, uint8_t type, uint8_t pad, uint32_t length)
{
    at[0] = type;
    at[1] = pad;
    at[2] = 0;
    at[3] = 0;
    writeLong(at + 4, length);
}

void CKptRecHdr::writeEntry(uint8_t* buffer, uint32_t slot, uint32_t offset) const
{
    // Slot 0 means "no directory entry" and is used for the root. It cannot clash with a real
    // slot, as the root's own header lies at offset 0.
    if (slot == 0)
        return;
    writeWord(buffer + slot, m_number);
    writeWord(buffer + slot + 2, 0);
    writeLong(buffer + slot + 4, offset);
}

// ---- CKptMemRec

CKptMemRec::CKptMemRec(uint16_t number, const uint8_t* bytes, uint32_t length)
    : CKptRecHdr(kKptTypeData, number),
      m_image(bytes, bytes + length),
      m_padded((length & 1) != 0)
{
    // The extra byte counts in the stored length; the pad flag in the header lets the reader take
    // it off again.
    if (m_padded)
        m_image.push_back(0);
}

uint32_t CKptMemRec::serialise(uint8_t* buffer, uint32_t offset, uint32_t slot) const
{
    writeEntry(buffer, slot, offset);
    writeHeader(buffer + offset, kKptTypeData, m_padded ? 1 : 0, uint32_t(m_image.size()));
    std::memcpy(buffer + offset + kKptHeaderBytes, m_image.data(), m_image.size());
    // Returns the offset behind the record, which is where the next sibling starts.
    return offset + kKptHeaderBytes + uint32_t(m_image.size());
}

// ---- CKptFile

CKptFile::CKptFile(uint8_t kind, uint16_t formatId)
    : CKptRecHdr(kKptTypeFile, kind),
      m_kind(kind),
      m_flags(kind == kKptContainer ? kKptContainerFlags : 0),
      m_formatId(formatId)
{}

uint64_t CKptFile::serialisedSize() const
{
    uint64_t size = kKptFileFixedBytes + uint64_t(kKptEntryBytes) * m_children.size();
    for (const auto& child : m_children)
        size += child->serialisedSize();
    return size;
}

// Writes the fixed part, then the directory, then the children, each filling in its own entry. For
// a file at offset 0 holding records of 3 and 4 bytes, the slots are at 24 and 32, the first
// record at 40, the second at 52, and the result is 64.
uint32_t CKptFile::serialise(uint8_t* buffer, uint32_t offset, uint32_t slot) const
{
    writeEntry(buffer, slot, offset);
    const auto entries = uint32_t(m_children.size());
    uint8_t* at = buffer + offset;
    writeHeader(at, kKptTypeFile, 0, kKptFileBodyBytes);
    writeWord(at + kKptHeaderBytes, m_version);
    at[kKptHeaderBytes + 2] = m_kind;
    at[kKptHeaderBytes + 3] = m_flags;
    writeWord(at + kKptHeaderBytes + 4, uint16_t(entries));
    writeWord(at + kKptHeaderBytes + 6, m_formatId);
    writeHeader(at + kKptHeaderBytes + kKptFileBodyBytes, kKptTypeDirectory, 0, kKptEntryBytes * entries);

    uint32_t childSlot = offset + kKptFileFixedBytes;
    uint32_t next = childSlot + kKptEntryBytes * entries;
    for (const auto& child : m_children) {
        next = child->serialise(buffer, next, childSlot);
        childSlot += kKptEntryBytes;
    }
    return next;
}

uint32_t CKptFile::append(uint16_t number, const uint8_t* bytes, uint32_t length)
{
    m_children.push_back(std::make_unique<CKptMemRec>(number, bytes, length));
    return length;
}

uint32_t CKptFile::addItem(uint8_t kind, uint16_t number, const uint8_t* bytes, uint32_t length)
{
    // A plain file accepts its own kind only; 0 means refused.
    if (!isContainer())
        return kind == m_kind ? append(number, bytes, length) : 0;
    if (kind == kKptContainer)
        return 0;
    // Only consecutive items of one kind share a child file: the kinds A, A, B, A make three
    // files, which keeps the order of adding.
    if (m_children.empty() || kind != m_lastKind)
        m_children.push_back(std::make_unique<CKptFile>(kind, m_formatId));
    m_lastKind = kind;
    return m_children.back()->append(number, bytes, length);
}

// Must be asked before addItem(), which changes the children and m_lastKind it depends on. Five
// bytes opening a new child file cost 8 + 8 + 6 = 22 for the record and 8 + 24 = 32 for the file,
// 54 together.
uint64_t CKptFile::growthFor(uint8_t kind, uint32_t length) const
{
    uint64_t growth = kKptEntryBytes + kKptHeaderBytes + paddedLength(length);
    if (isContainer() && (m_children.empty() || kind != m_lastKind))
        growth += kKptEntryBytes + kKptFileFixedBytes;
    return growth;
}

// ---- CKptDataEncoder

bool CKptDataEncoder::begin(uint16_t formatId, uint8_t kind)
{
    // The old state is dropped even if the kind is then refused, and a pointer from an earlier
    // finish() becomes invalid.
    m_root.reset();
    m_output.clear();
    m_output.shrink_to_fit();
    m_size = 0;
    m_finished = false;
    if (!kptKnownKind(kind))
        return false;
    m_root = std::make_unique<CKptFile>(kind, formatId);
    m_size = m_root->serialisedSize();
    return true;
}

uint32_t CKptDataEncoder::add(uint8_t kind, uint32_t number, const uint8_t* bytes, uint32_t length)
{
    // An empty image is refused too, since a return of 0 stands for failure.
    if (!m_root || m_finished || !bytes || length == 0 || kind == kKptContainer)
        return 0;
    const std::optional<uint16_t> stored = kptStoredNumber(kind, number);
    if (!stored)
        return 0;
    // Offsets and lengths are 32-bit: a tree that outgrows them cannot be written.
    const uint64_t growth = m_root->growthFor(kind, length);
    // The sum is made in 64 bits. Keeping m_size within 32 bits is also what makes the narrower
    // offsets in serialise() and the cast in finish() lossless.
    if (m_size + growth > kLargestContainer)
        return 0;
    const uint32_t added = m_root->addItem(kind, *stored, bytes, length);
    // A kind the root refuses adds nothing to the tree and so must not add to the size.
    if (added != 0)
        m_size += growth;
    return added;
}

const uint8_t* CKptDataEncoder::finish(uint32_t& size)
{
    size = 0;
    if (!m_root)
        return nullptr;
    if (!m_finished) {
        // serialise() does no bounds checks, so m_size must match the tree exactly; a change to
        // the record layout has to be made in growthFor() and serialisedSize() as well. Later
        // calls return the same buffer.
        m_output.assign(size_t(m_size), 0);
        m_root->serialise(m_output.data(), 0, 0);
        m_finished = true;
    }
    size = uint32_t(m_output.size());
    return m_output.data();
}
