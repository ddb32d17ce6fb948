/*
 * Reads a tree of nested file records in place, using m_levels as a stack of open directories and
 * m_frontier as the point behind which everything has been read. open() pushes the root and, for
 * containers, the chain of first children; next() then takes entries from the top level and pops
 * it when it is exhausted or breaks a rule. Since each accepted record moves the frontier forward,
 * the walk must end.
 */
#include "memory/store/CKptDataDecoder.h"

#include "memory/store/ItemImage.h"

#include <algorithm>

bool CKptDataDecoder::open(uint16_t formatId, const uint8_t* buffer, uint32_t size, uint32_t start)
{
    m_levels.clear();
    m_formatId = formatId;
    m_buffer = buffer;
    m_size = buffer ? size : 0;
    m_frontier = start;
    m_rootKind = kKptContainer;
    if (!openFile(start)) {
        m_levels.clear();
        return false;
    }
    // Taken from the bottom of the stack, because opening a container has also pushed its child on
    // top.
    m_rootKind = m_levels.front().kind;
    return true;
}

bool CKptDataDecoder::fresh(uint64_t offset, uint64_t bytes) const
{
    // The offset is compared with the size before the subtraction, which therefore cannot wrap.
    // With 100 bytes, offset 96 and 8 bytes wanted, 8 exceeds the 4 left and the answer is false.
    return offset >= m_frontier && offset <= m_size && bytes <= m_size - offset;
}

bool CKptDataDecoder::openFile(uint64_t offset)
{
    if (m_levels.size() >= kKptMaxDepth || !fresh(offset, kKptFileFixedBytes))
        return false;
    const uint8_t* header = at(offset);
    const uint8_t* body = header + kKptHeaderBytes;
    const uint8_t* directory = body + kKptFileBodyBytes;
    if (header[0] != kKptTypeFile || readLong(header + 4) != kKptFileBodyBytes)
        return false;
    if (readWord(body) > kKptVersion || directory[0] != kKptTypeDirectory)
        return false;
    const uint8_t kind = body[2];
    const uint8_t flags = body[3];
    const bool container = kind == kKptContainer;
    if (flags != (container ? kKptContainerFlags : 0))
        return false;

    // Entries that would lie past the end are as good as absent; children must lie behind the
    // whole directory, whatever part of it the buffer holds.
    const uint64_t first = offset + kKptFileFixedBytes;
    const uint64_t declared = first + readLong(directory + 4);
    // Rounds down to whole entries: with 8-byte entries, 21 bytes behind `first` give 16, so two
    // entries.
    const uint64_t inside = first + (std::min(declared, m_size) - first) / kKptEntryBytes * kKptEntryBytes;
    // Uses the declared end, not the clipped one. If the directory runs past the buffer, so does
    // the frontier, and fresh() then refuses each of its children.
    m_frontier = declared;
    m_levels.push_back(Level{kind, container, first, inside});
    if (!container)
        return true;

    uint16_t number = 0;
    uint64_t child = 0;
    // A container without a usable first child does not open. The failed child has already left
    // the stack or never entered it, so the pop removes this container.
    if (!takeEntry(number, child) || number == 0 || !openFile(child)) {
        m_levels.pop_back();
        return false;
    }
    return true;
}

bool CKptDataDecoder::takeEntry(uint16_t& number, uint64_t& offset)
{
    // Needs an open level. The entry is used up even if the caller then rejects it.
    Level& level = m_levels.back();
    if (level.entry >= level.end)
        return false;
    number = readWord(at(level.entry));
    offset = readLong(at(level.entry) + 4);
    level.entry += kKptEntryBytes;
    return true;
}

const uint8_t* CKptDataDecoder::next(uint8_t& kind, uint32_t& number, uint32_t& length)
{
    while (!m_levels.empty()) {
        uint16_t stored = 0;
        uint64_t offset = 0;
        if (m_levels.back().container) {
            // The open child is done: the container goes on with its next child file, and stops
            // at an entry of number 0 or a child that does not open.
            if (!takeEntry(stored, offset) || stored == 0 || !openFile(offset))
                m_levels.pop_back();
            continue;
        }
        if (!takeEntry(stored, offset) || !fresh(offset, kKptHeaderBytes)) {
            m_levels.pop_back();
            continue;
        }
        const uint8_t* header = at(offset);
        const uint8_t pad = header[1];
        const uint32_t body = readLong(header + 4);
        // `body < pad` keeps the length below from wrapping when a padded record declares no
        // bytes.
        if (header[0] != kKptTypeData || pad > 1 || body < pad || !fresh(offset, kKptHeaderBytes + uint64_t(body))) {
            m_levels.pop_back();
            continue;
        }
        // Moved before the item number is looked at, so a record skipped for its number still
        // counts as read. A body of 6 with pad 1 moves it 14 bytes past `offset` and yields length
        // 5.
        m_frontier = offset + kKptHeaderBytes + body;
        const uint8_t fileKind = m_levels.back().kind;
        const std::optional<uint32_t> item = kptItemNumber(fileKind, stored);
        if (!item)
            continue; // a number no writer stores names no item
        kind = fileKind;
        number = *item;
        length = body - pad;
        return header + kKptHeaderBytes;
    }
    return nullptr;
}
