#pragma once
// The writer of the record container (KptContainer.h): builds the record tree in memory, item by
// item, then serialises it in one pass into one buffer of the exact size.
//
//   CKptDataEncoder encoder;
//   encoder.begin(kKptFormatId, kKptContainer);        // or a library kind for a plain file
//   encoder.add(kKptScene, 5, image, length);           // every item, one kind after the other
//   uint32_t size = 0;
//   const uint8_t* bytes = encoder.finish(size);        // valid until the next begin
//
// In a container each change of kind starts a new child file, so a writer adds all items of one
// kind before the next. A refused item (unknown kind, number out of range, kind 0, another kind
// than a plain file's, no bytes) is not stored and add answers 0.
//
// Owned by its caller; no locking, no shared state: one encoder per thread.

#include "memory/store/KptContainer.h"

#include <cstdint>
#include <memory>
#include <vector>

// One record of the tree and the directory entry that points at it.
class CKptRecHdr
{
public:
    CKptRecHdr(uint8_t type, uint16_t number) : m_type(type), m_number(number) {}
    virtual ~CKptRecHdr() = default;
    CKptRecHdr(const CKptRecHdr&) = delete;
    CKptRecHdr& operator=(const CKptRecHdr&) = delete;

    // Bytes the record takes with everything under it.
    virtual uint64_t serialisedSize() const = 0;
    // Writes the record at `offset` and its directory entry at `slot` (0: the root, which has
    // none); returns the offset behind the last byte written. `buffer` holds the whole tree.
    virtual uint32_t serialise(uint8_t* buffer, uint32_t offset, uint32_t slot) const = 0;
    // Adds a data record under this one: the bytes stored, 0 when refused.
    virtual uint32_t append(uint16_t number, const uint8_t* bytes, uint32_t length);

    uint8_t type() const { return m_type; }
    uint16_t number() const { return m_number; }

protected:
    static void writeHeader(uint8_t* at, uint8_t type, uint8_t pad, uint32_t length);
    void writeEntry(uint8_t* buffer, uint32_t slot, uint32_t offset) const;

private:
    uint8_t m_type;
    uint16_t m_number;
};

// One data record with its own copy of the image, padded to even length.
class CKptMemRec final : public CKptRecHdr
{
public:
    CKptMemRec(uint16_t number, const uint8_t* bytes, uint32_t length);

    uint64_t serialisedSize() const override { return kKptHeaderBytes + m_image.size(); }
    uint32_t serialise(uint8_t* buffer, uint32_t offset, uint32_t slot) const override;

    bool padded() const { return m_padded; }

private:
    std::vector<uint8_t> m_image;
    bool m_padded;
};

// One file record: a plain file of data records, or a container of plain files.
class CKptFile final : public CKptRecHdr
{
public:
    CKptFile(uint8_t kind, uint16_t formatId);

    uint64_t serialisedSize() const override;
    uint32_t serialise(uint8_t* buffer, uint32_t offset, uint32_t slot) const override;
    uint32_t append(uint16_t number, const uint8_t* bytes, uint32_t length) override;

    // In a container a change of kind starts a new child file; a plain file takes only its own
    // kind. `number` is the stored form. The bytes added, 0 when refused.
    uint32_t addItem(uint8_t kind, uint16_t number, const uint8_t* bytes, uint32_t length);
    // The bytes the tree grows by when an item of the kind and length is added next.
    uint64_t growthFor(uint8_t kind, uint32_t length) const;

    uint8_t kind() const { return m_kind; }
    bool isContainer() const { return m_kind == kKptContainer; }
    uint32_t childCount() const { return uint32_t(m_children.size()); }

private:
    uint8_t m_kind;
    uint8_t m_flags;
    uint16_t m_version = kKptVersion;
    uint16_t m_formatId;
    std::vector<std::unique_ptr<CKptRecHdr>> m_children;
    uint8_t m_lastKind = kKptContainer;
};

class CKptDataEncoder
{
public:
    CKptDataEncoder() = default;
    CKptDataEncoder(const CKptDataEncoder&) = delete;
    CKptDataEncoder& operator=(const CKptDataEncoder&) = delete;

    // Drops any earlier tree and output and starts a root file of the kind (kKptContainer for a
    // container); false for a kind not in the table.
    bool begin(uint16_t formatId, uint8_t kind);
    // The length stored, 0 when the item was refused.
    uint32_t add(uint8_t kind, uint32_t number, const uint8_t* bytes, uint32_t length);
    // The serialised tree, owned by the encoder until the next begin; null (size 0) before begin.
    const uint8_t* finish(uint32_t& size);

private:
    std::unique_ptr<CKptFile> m_root;
    std::vector<uint8_t> m_output;
    uint64_t m_size = 0;
    bool m_finished = false;
};
