#include "memory/store/CMemFile.h"

#include "memory/model/CMixerMemory.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

bool isPowerOfTwo(uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

} // namespace

CMemFile::CMemFile(CMixerMemory& owner) : m_owner(owner) {}

CMemFile::~CMemFile() { release(); }

void CMemFile::release()
{
    m_owner.release(m_blocks);
    m_owner.release(m_chain);
    m_owner.release(m_files);
    m_blocks = nullptr;
    m_chain = nullptr;
    m_files = nullptr;
    m_formatted = false;
    m_blockSize = m_blockCount = m_fileCount = 0;
}

MemFileStatus CMemFile::format(uint16_t blockSize, uint16_t blockCount, uint16_t fileCount, bool force)
{
    if (m_formatted) {
        if (force)
            emptyAll();
        return kMemFileAlreadyFormatted;
    }
    // A refused format leaves the store unformatted: nothing would back its tables.
    if (blockCount == kBlockFree || !isPowerOfTwo(blockSize))
        return kMemFileBadArgument;
    const uint32_t tag = regionTag(kRegionSceneStore);
    const uint32_t recordWords = uint32_t(fileCount) * sizeof(FileRecord) / sizeof(uint32_t);
    void* files = m_owner.allocate(recordWords, kAllocU32, tag);
    m_chain = static_cast<uint16_t*>(m_owner.allocate(blockCount, kAllocU16, tag));
    m_blocks = static_cast<uint8_t*>(m_owner.allocate(uint32_t(blockSize) * blockCount, kAllocBytes, tag));
    m_files = static_cast<FileRecord*>(files);
    for (uint32_t i = 0; i < fileCount; ++i)
        new (&m_files[i]) FileRecord{};
    m_blockSize = blockSize;
    m_blockCount = blockCount;
    m_fileCount = fileCount;
    m_formatted = true;
    // The region holds whatever it held before: a new store starts empty whatever that was.
    emptyAll();
    return kStatusOk;
}

void CMemFile::emptyAll()
{
    for (uint32_t i = 0; i < m_fileCount; ++i)
        m_files[i] = FileRecord{0, 0, kBlockLast, kMemFileClosed, 0};
    std::fill(m_chain, m_chain + m_blockCount, kBlockFree);
}

MemFileStatus CMemFile::checkFile(uint32_t file) const
{
    if (!m_formatted)
        return kMemFileNotFormatted;
    return file < m_fileCount ? kStatusOk : kMemFileBadArgument;
}

MemFileStatus CMemFile::checkMode(const FileRecord& record, uint8_t mode)
{
    if (record.mode == kMemFileClosed)
        return kMemFileNotOpen;
    return record.mode == mode ? kStatusOk : kMemFileWrongMode;
}

uint32_t CMemFile::freeBlocks() const
{
    if (!m_formatted)
        return 0;
    return uint32_t(std::count(m_chain, m_chain + m_blockCount, kBlockFree));
}

uint32_t CMemFile::freeBytes() const { return freeBlocks() * m_blockSize; }

uint16_t CMemFile::firstBlock(uint32_t file) const
{
    return checkFile(file) == kStatusOk ? m_files[file].firstBlock : kBlockLast;
}

uint32_t CMemFile::fileSize(uint32_t file) const { return checkFile(file) == kStatusOk ? m_files[file].size : 0; }

bool CMemFile::isOpen(uint32_t file) const
{
    return checkFile(file) == kStatusOk && m_files[file].mode != kMemFileClosed;
}

uint32_t CMemFile::blocksOf(uint32_t file) const
{
    if (checkFile(file) != kStatusOk)
        return 0;
    uint32_t count = 0;
    for (uint16_t b = m_files[file].firstBlock; b < m_blockCount && count < m_blockCount; b = m_chain[b])
        ++count;
    return count;
}

uint16_t CMemFile::blockAt(const FileRecord& record, uint32_t index) const
{
    uint16_t b = record.firstBlock;
    for (uint32_t i = 0; i < index && b < m_blockCount; ++i)
        b = m_chain[b];
    return b < m_blockCount ? b : kBlockLast;
}

uint16_t CMemFile::appendBlock(FileRecord& record, uint16_t last)
{
    const uint16_t* found = std::find(m_chain, m_chain + m_blockCount, kBlockFree);
    if (found == m_chain + m_blockCount)
        return kBlockLast;
    const auto number = uint16_t(found - m_chain);
    m_chain[number] = kBlockLast;
    if (last < m_blockCount)
        m_chain[last] = number;
    else
        record.firstBlock = number;
    return number;
}

void CMemFile::freeChainFrom(uint16_t b)
{
    for (uint32_t steps = 0; b < m_blockCount && steps < m_blockCount; ++steps) {
        const uint16_t next = m_chain[b];
        m_chain[b] = kBlockFree;
        b = next;
    }
}

MemFileStatus CMemFile::open(uint32_t file, uint32_t mode)
{
    if (const MemFileStatus status = checkFile(file); status != kStatusOk)
        return status;
    if (mode != kMemFileRead && mode != kMemFileWrite)
        return kMemFileBadArgument;
    FileRecord& record = m_files[file];
    if (record.mode != kMemFileClosed)
        return kMemFileAlreadyOpen;
    record.position = 0;
    record.mode = uint8_t(mode);
    return kStatusOk;
}

MemFileStatus CMemFile::close(uint32_t file)
{
    if (const MemFileStatus status = checkFile(file); status != kStatusOk)
        return status;
    m_files[file].position = 0;
    m_files[file].mode = kMemFileClosed;
    return kStatusOk;
}

MemFileStatus CMemFile::truncate(uint32_t file, uint32_t newSize)
{
    if (const MemFileStatus status = checkFile(file); status != kStatusOk)
        return status;
    FileRecord& record = m_files[file];
    if (const MemFileStatus status = checkMode(record, kMemFileWrite); status != kStatusOk)
        return status;
    if (record.size == 0)
        return kMemFileEmpty;
    if (newSize > record.size)
        return kMemFileBadArgument;
    if (newSize == 0) {
        freeChainFrom(record.firstBlock);
        record.firstBlock = kBlockLast;
    } else {
        const uint16_t last = blockAt(record, (newSize - 1) / m_blockSize);
        if (last < m_blockCount) {
            freeChainFrom(m_chain[last]);
            m_chain[last] = kBlockLast;
        }
    }
    record.size = newSize;
    record.position = std::min(record.position, newSize);
    return kStatusOk;
}

MemFileStatus CMemFile::size(uint32_t file, uint32_t& out, bool roundUp) const
{
    if (const MemFileStatus status = checkFile(file); status != kStatusOk)
        return status;
    out = roundUp ? allocatedBytes(file) : m_files[file].size;
    return kStatusOk;
}

MemFileStatus CMemFile::read(uint32_t file, uint32_t& inOutLength, uint8_t* destination)
{
    if (const MemFileStatus status = checkFile(file); status != kStatusOk)
        return status;
    FileRecord& record = m_files[file];
    if (const MemFileStatus status = checkMode(record, kMemFileRead); status != kStatusOk)
        return status;
    uint32_t remaining = std::min(inOutLength, record.size - std::min(record.position, record.size));
    uint32_t copied = 0;
    uint16_t b = blockAt(record, record.position / m_blockSize);
    while (remaining > 0 && b < m_blockCount) {
        const uint32_t offset = record.position % m_blockSize;
        const uint32_t n = std::min(remaining, m_blockSize - offset);
        std::memcpy(destination + copied, block(b) + offset, n);
        copied += n;
        remaining -= n;
        record.position += n;
        b = m_chain[b];
    }
    inOutLength = copied;
    return kStatusOk;
}

MemFileStatus CMemFile::write(uint32_t file, uint32_t& inOutLength, const uint8_t* source)
{
    if (const MemFileStatus status = checkFile(file); status != kStatusOk)
        return status;
    // One block is always kept spare; counted in 64 bits, so no length wraps to a small one.
    const uint64_t rounded = (uint64_t(inOutLength) + m_blockSize - 1) / m_blockSize * m_blockSize;
    if (rounded >= freeBytes())
        return kMemFileNoSpace;
    FileRecord& record = m_files[file];
    if (const MemFileStatus status = checkMode(record, kMemFileWrite); status != kStatusOk)
        return status;
    uint32_t remaining = inOutLength;
    uint32_t written = 0;
    uint32_t index = record.position / m_blockSize;
    // The block before the position's, to hang a new block behind when the chain ends there.
    uint16_t previous = index == 0 ? kBlockLast : blockAt(record, index - 1);
    while (remaining > 0) {
        uint16_t b = previous < m_blockCount ? m_chain[previous] : record.firstBlock;
        if (b >= m_blockCount)
            b = appendBlock(record, previous);
        if (b >= m_blockCount)
            break; // cannot happen after the room test
        const uint32_t offset = record.position % m_blockSize;
        const uint32_t n = std::min(remaining, m_blockSize - offset);
        std::memcpy(block(b) + offset, source + written, n);
        written += n;
        remaining -= n;
        record.position += n;
        if (offset + n == m_blockSize)
            previous = b;
    }
    record.size = std::max(record.size, record.position);
    inOutLength = written;
    return kStatusOk;
}

bool CMemFile::isConsistent() const
{
    if (!m_formatted)
        return true;
    std::vector<bool> used(m_blockCount, false);
    for (uint32_t f = 0; f < m_fileCount; ++f) {
        const FileRecord& record = m_files[f];
        if (record.position > record.size || record.mode > kMemFileWrite)
            return false;
        uint32_t count = 0;
        uint16_t b = record.firstBlock;
        for (; b < m_blockCount; b = m_chain[b]) {
            if (used[b])
                return false;
            used[b] = true;
            ++count;
        }
        if (b != kBlockLast || count != (uint64_t(record.size) + m_blockSize - 1) / m_blockSize)
            return false;
    }
    for (uint32_t b = 0; b < m_blockCount; ++b)
        if (used[b] == (m_chain[b] == kBlockFree))
            return false;
    return true;
}
