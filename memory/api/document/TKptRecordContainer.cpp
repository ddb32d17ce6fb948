/*
 * Packs records into one container image and takes such an image apart again. Decoding lets the
 * library's decoder hand out the records, then walks the directories separately and compares the
 * record count and the end of the data. The decoded records point into the caller's bytes, which
 * must outlive them.
 */
#include "memory/api/document/TKptRecordContainer.h"

#include "memory/store/CKptDataDecoder.h"
#include "memory/store/CKptDataEncoder.h"

#include <QtEndian>

namespace {

// The data records the directories of the file at offset list, nested files followed as the
// reader follows them; -1 when a header is not where the directory says.
int64_t listedRecords(const uint8_t* bytes, uint64_t size, uint64_t offset, uint32_t depth)
{
    // The size is tested before the type byte is read, which keeps this and the fixed fields below
    // within the buffer; the depth limit ends directories that lead back to themselves.
    if (depth > kKptMaxDepth || offset + kKptFileFixedBytes > size || bytes[offset] != kKptTypeFile)
        return -1;
    const uint8_t kind = bytes[offset + kKptHeaderBytes + 2];
    const uint16_t entries = qFromBigEndian<uint16_t>(bytes + offset + kKptHeaderBytes + 4);
    // Only a container's entries lead to further files; in any other kind each entry counts as one
    // record.
    if (kind != kKptContainer)
        return entries;
    int64_t total = 0;
    for (uint32_t i = 0; i < entries; ++i) {
        const uint64_t entry = offset + kKptFileFixedBytes + uint64_t(i) * kKptEntryBytes;
        if (entry + kKptEntryBytes > size)
            return -1;
        const int64_t child = listedRecords(bytes, size, qFromBigEndian<uint32_t>(bytes + entry + 4), depth + 1);
        if (child < 0)
            return -1;
        total += child;
    }
    return total;
}

} // namespace

bool TKptRecordContainer::encode(uint8_t rootKind, const std::vector<TContainerRecord>& records, QByteArray& out)
{
    CKptDataEncoder encoder;
    if (!encoder.begin(kKptFormatId, rootKind))
        return false;
    for (const TContainerRecord& record : records) {
        if (encoder.add(record.kind, record.number, record.data, record.length) == 0)
            return false;
    }
    uint32_t size = 0;
    const uint8_t* bytes = encoder.finish(size);
    if (!bytes)
        return false;
    out = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
    return true;
}

bool TKptRecordContainer::decode(const QByteArray& bytes, uint8_t& rootKind, std::vector<TContainerRecord>& out)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const auto size = uint32_t(bytes.size());
    CKptDataDecoder decoder;
    if (!decoder.open(kKptFormatId, data, size, 0))
        return false;
    std::vector<TContainerRecord> records;
    uint64_t end = 0;
    uint8_t kind = 0;
    uint32_t number = 0;
    uint32_t length = 0;
    while (const uint8_t* image = decoder.next(kind, number, length)) {
        records.push_back({kind, number, image, length});
        // An odd length is followed by one padding byte: an image at 100 with length 5 ends at
        // 106. Taking the maximum means the records need not come in file order.
        end = std::max<uint64_t>(end, uint64_t(image - data) + length + (length & 1));
    }
    const int64_t listed = listedRecords(data, size, 0, 0);
    if (listed < 0 || uint64_t(listed) != records.size())
        return false;
    // A plain file without records ends with its directory.
    if (records.empty() ? size != kKptFileFixedBytes : end != size)
        return false;
    // Set only once all checks have passed; a refused container leaves both outputs as they were.
    rootKind = decoder.rootKind();
    out = std::move(records);
    return true;
}

TKptRecordContainer& TKptRecordContainer::instance()
{
    static TKptRecordContainer container;
    return container;
}
