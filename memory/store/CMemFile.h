#pragma once
// A small file system in memory: a fixed number of numbered files whose bytes live in
// fixed-size blocks, chained by a table of 16-bit block numbers. The scene memory keeps each
// stored scene as one file, so that scenes of very different compressed sizes share one pool.
// All storage comes from the memory image's scene-store region and lives as long as it; the
// store is saved and transferred only through the scene memory.
//
// No locking: the scene memory's callers hold the memory API's mutex. No file stays open
// between calls of the scene memory.

#include "memory/model/ModelStatus.h"

#include <cstdint>

class CMixerMemory;

// Status codes of the block store, in the model's 16-bit family (0 is success).
using MemFileStatus = ModelStatus;
inline constexpr MemFileStatus kMemFileNotFormatted = 0xFC0F;
inline constexpr MemFileStatus kMemFileEmpty = 0xFC10; // truncating a file of no bytes
inline constexpr MemFileStatus kMemFileAlreadyFormatted = 0xFC11;
inline constexpr MemFileStatus kMemFileBadArgument = 0xFC12; // file number, open mode, size or geometry
inline constexpr MemFileStatus kMemFileNoSpace = 0xFC13;
inline constexpr MemFileStatus kMemFileWrongMode = 0xFC15; // not allowed in the file's open mode
inline constexpr MemFileStatus kMemFileNotOpen = 0xFC16;
inline constexpr MemFileStatus kMemFileAlreadyOpen = 0xFC17;

enum MemFileMode : uint8_t { kMemFileClosed = 0, kMemFileRead = 1, kMemFileWrite = 2 };

// Chain table entries besides the number of the next block.
inline constexpr uint16_t kBlockFree = 0xFFFF;
inline constexpr uint16_t kBlockLast = 0xFFFE; // also: the first block of a file without blocks

class CMemFile
{
public:
    explicit CMemFile(CMixerMemory& owner);
    ~CMemFile();
    CMemFile(const CMemFile&) = delete;
    CMemFile& operator=(const CMemFile&) = delete;

    // The first successful call allocates the tables and blocks and leaves every file empty;
    // blockSize must be a power of two. Later calls allocate nothing and answer
    // kMemFileAlreadyFormatted; with force they first empty every file and free every block.
    MemFileStatus format(uint16_t blockSize, uint16_t blockCount, uint16_t fileCount, bool force);
    // Returns the blocks, tables and file records to the owner; the store is unformatted after.
    void release();

    // mode kMemFileRead or kMemFileWrite; the position starts at 0.
    MemFileStatus open(uint32_t file, uint32_t mode);
    MemFileStatus close(uint32_t file);
    // Open for writing and not empty; keeps the first newSize bytes and frees the blocks after.
    MemFileStatus truncate(uint32_t file, uint32_t newSize);
    // roundUp: the room the file takes, whole blocks.
    MemFileStatus size(uint32_t file, uint32_t& out, bool roundUp) const;
    // Open for reading. Copies up to inOutLength bytes from the position on and leaves the count
    // copied in inOutLength; a read never goes past the file's size.
    MemFileStatus read(uint32_t file, uint32_t& inOutLength, uint8_t* destination);
    // Asks for room first: the length rounded up to whole blocks must be below the free bytes,
    // so a write never runs out of blocks half way. Then the file must be open for writing. Bytes
    // go to the file's own blocks from the position on, and to new blocks past its end.
    MemFileStatus write(uint32_t file, uint32_t& inOutLength, const uint8_t* source);

    bool isFormatted() const { return m_formatted; }
    uint16_t blockSize() const { return m_blockSize; }
    uint16_t blockCount() const { return m_blockCount; }
    uint16_t fileCount() const { return m_fileCount; }
    // Free blocks times the block size; 0 when not formatted.
    uint32_t freeBytes() const;
    uint32_t freeBlocks() const;
    // Blocks in a file's chain; 0 for a bad file number.
    uint32_t blocksOf(uint32_t file) const;
    // The room a file takes, whole blocks; 0 for a bad file number.
    uint32_t allocatedBytes(uint32_t file) const { return blocksOf(file) * m_blockSize; }
    uint32_t fileSize(uint32_t file) const;
    bool isOpen(uint32_t file) const;
    // The raw tables, for the tests.
    uint16_t chainEntry(uint32_t block) const { return block < m_blockCount ? m_chain[block] : kBlockFree; }
    uint16_t firstBlock(uint32_t file) const;
    // Every block in at most one chain and the free ones in none, every chain as long as its
    // file's size needs and ended by kBlockLast, every position within its file.
    bool isConsistent() const;

private:
    struct FileRecord
    {
        uint32_t size;
        uint32_t position;
        uint16_t firstBlock;
        uint8_t mode;
        uint8_t reserved;
    };

    MemFileStatus checkFile(uint32_t file) const;
    static MemFileStatus checkMode(const FileRecord& record, uint8_t mode);
    void emptyAll();
    // The block holding byte `index * blockSize` of a file; kBlockLast when the chain is shorter.
    uint16_t blockAt(const FileRecord& record, uint32_t index) const;
    // Takes the lowest free block and hangs it behind `last` (kBlockLast: as the first block).
    uint16_t appendBlock(FileRecord& record, uint16_t last);
    void freeChainFrom(uint16_t block);
    uint8_t* block(uint16_t number) const { return m_blocks + uint32_t(number) * m_blockSize; }

    CMixerMemory& m_owner;
    bool m_formatted = false;
    uint16_t m_blockSize = 0;
    uint16_t m_blockCount = 0;
    uint16_t m_fileCount = 0;
    FileRecord* m_files = nullptr;
    uint16_t* m_chain = nullptr;
    uint8_t* m_blocks = nullptr;
};
