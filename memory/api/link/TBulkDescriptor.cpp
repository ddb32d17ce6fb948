/*
 * Turns an item number into what an accessor expects: current or stored, an index and a sub-index.
 * The three answers all rest on rangeOf(), so the ranges of the type's table row decide them, and
 * heldImage() combines them to read one item.
 */
#include "memory/api/link/TBulkDescriptor.h"

#include <algorithm>

namespace {

constexpr int32_t kChannelKindStride = 128;
constexpr int32_t kFirstChannelBase = kCurrentItem;
constexpr int32_t kLastChannelBase = kCurrentItem + 4 * kChannelKindStride;
constexpr int32_t kFirstCurrentChannelBase = kUndoItem + kCurrentItem;

} // namespace

TBulkDescriptor::TBulkDescriptor(const TBulkTypeRow& row, std::unique_ptr<TGetSetDataInterface> access)
    : id(row.id),
      libraryCode(row.libraryCode),
      fileRecordType(row.fileRecordType),
      fileOrder(row.order),
      syncOrder(row.order),
      fileItemOffset(row.fileItemOffset),
      ranges(row.ranges),
      accessor(std::move(access)),
      name(QString::fromLatin1(row.name)),
      letter(static_cast<uint16_t>(row.letter)),
      timeoutMs(row.timeoutMs)
{}

const TBulkItemRange* TBulkDescriptor::rangeOf(int item) const
{
    for (const TBulkItemRange& range : ranges) {
        // The undo entry has last = -1, so the ordinary test could not match it; it is compared
        // with 8192 by itself.
        if (range.first == kUndoItem && range.last < 0 ? item == kUndoItem : range.first <= item && item <= range.last)
            return &range;
    }
    return nullptr;
}

bool TBulkDescriptor::isLibraryItem(int item) const
{
    const TBulkItemRange* range = rangeOf(item);
    return !range || range->base < kCurrentItem;
}

uint16_t TBulkDescriptor::accessorIndex(int item) const
{
    const TBulkItemRange* range = rangeOf(item);
    if (!range)
        return static_cast<uint16_t>(item);
    // The kind comes from the start of the range, not from the item: 385 lies in 384..391, so the
    // index is (384 - 256) / 128 = 1, and subIndex() gives 385 - 384 = 1.
    if (range->first >= kFirstChannelBase && range->first <= kLastChannelBase)
        return static_cast<uint16_t>((range->first - kFirstChannelBase) / kChannelKindStride);
    if (range->first == kUndoItem)
        return 0;
    if (range->first >= kFirstCurrentChannelBase)
        return static_cast<uint16_t>((range->first - kFirstCurrentChannelBase) / kChannelKindStride);
    return static_cast<uint16_t>(item);
}

uint16_t TBulkDescriptor::subIndex(int item) const
{
    const TBulkItemRange* range = rangeOf(item);
    if (range && range->base >= kCurrentItem)
        return static_cast<uint16_t>(item - range->base);
    return static_cast<uint16_t>(item);
}

std::vector<uint8_t> TBulkDescriptor::heldImage(int item)
{
    const bool current = !isLibraryItem(item);
    const uint16_t index = accessorIndex(item);
    const uint32_t size = accessor->dataSize(current, index);
    if (size == 0)
        return {};
    // The compressed form asked for below can exceed dataSize(), so the buffer takes the larger
    // bound and is cut to the delivered length afterwards.
    std::vector<uint8_t> image(std::max(size, accessor->largestItem()));
    uint32_t length = uint32_t(image.size());
    if (accessor->getData(current, index, subIndex(item), image.data(), length, true) != 0)
        return {};
    image.resize(length);
    return image;
}
