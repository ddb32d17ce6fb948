#pragma once
// The reader of the record container (KptContainer.h): walks a caller's buffer in place and hands
// out one data record after the other, each as a pointer into that buffer.
//
//   CKptDataDecoder decoder;
//   if (decoder.open(kKptFormatId, bytes, size, 0)) {
//       uint8_t kind; uint32_t number, length;
//       while (const uint8_t* image = decoder.next(kind, number, length))
//           ...;                                        // image stays valid while `bytes` does
//   }
//
// The buffer comes from outside (a file, the host's project stream), so the reader trusts none of
// it: it never reads outside the buffer, follows at most kKptMaxDepth nested files, and reads the
// tree in one forward pass: every record must begin at or behind the end of the record read
// before it (a file's record ends with its directory). A directory that points back at itself,
// at an ancestor or into a record already read is not followed, so a malformed container can
// neither loop nor make the reader visit a byte twice. Whatever breaks those rules ends the
// iteration of the file it is met in, as if that directory were exhausted; the records read
// before it stand. The caller decides what a short read means.
//
// Owned by its caller; no locking: one decoder per thread.

#include "memory/store/KptContainer.h"

#include <cstdint>
#include <vector>

class CKptDataDecoder
{
public:
    CKptDataDecoder() = default;
    CKptDataDecoder(const CKptDataDecoder&) = delete;
    CKptDataDecoder& operator=(const CKptDataDecoder&) = delete;

    // Checks the file record at `start` and positions the reader on its directory; a container
    // also opens its first child file. Directory offsets count from `buffer`'s first byte. The
    // format id is kept, not compared. After a failed open, next answers null at once.
    bool open(uint16_t formatId, const uint8_t* buffer, uint32_t size, uint32_t start);
    // The next item image, or null at the end. `kind` is the kind of the file that holds it,
    // `number` the item number as the kind stores it mapped back, `length` without the padding.
    const uint8_t* next(uint8_t& kind, uint32_t& number, uint32_t& length);

    uint16_t formatId() const { return m_formatId; }
    // The kind of the file opened: kKptContainer or the kind of a plain file.
    uint8_t rootKind() const { return m_rootKind; }

private:
    // One open file: its kind and what is left of its directory.
    struct Level
    {
        uint8_t kind;
        bool container;
        uint64_t entry; // the next directory entry to take
        uint64_t end;   // behind the last whole entry inside the buffer
    };

    // Opens the file record at `offset` as the newest level (and a container's first child);
    // false when it breaks a rule.
    bool openFile(uint64_t offset);
    // The next entry of the top level: number and offset; false when the directory is exhausted.
    bool takeEntry(uint16_t& number, uint64_t& offset);
    // Whether `bytes` bytes at `offset` lie inside the buffer and behind what was read before.
    bool fresh(uint64_t offset, uint64_t bytes) const;
    const uint8_t* at(uint64_t offset) const { return m_buffer + offset; }

    const uint8_t* m_buffer = nullptr;
    uint64_t m_size = 0;
    uint64_t m_frontier = 0; // behind the last record read
    uint16_t m_formatId = 0;
    uint8_t m_rootKind = kKptContainer;
    std::vector<Level> m_levels;
};
