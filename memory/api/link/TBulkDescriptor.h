#pragma once
// The 18 kinds of bulk data: the type letter on the wire, the display name, the object in the
// memory image that holds the data, the codes of library messages and of the console file, the
// item numbers that are transferred, the answer timeout and the accessor of one item image.
//
// Item numbers: below 256 a library slot or collection item; 256 the current data of the type;
// 256 + 128 x kind + index and 8448 + 128 x kind + index the current data of one channel; 8192
// the library's undo buffer (slot 0).

#include "memory/api/link/TGetSetDataInterface.h"
#include "memory/wire/TBulkAssembly.h"

#include <QChar>
#include <QMap>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

// Range flags.
inline constexpr int32_t kRangeInConsoleFile = 2;
inline constexpr int32_t kRangeAlwaysSynchronised = 4; // with kRangeInConsoleFile
inline constexpr int32_t kRangeChannelCurrent = 8;     // only when a library subset names the item

inline constexpr int kUndoItem = 8192;
inline constexpr int kCurrentItem = 256;
inline constexpr uint8_t kNoLibraryCode = 0xFF;

// first..last inclusive; last < first is empty. base below 256 marks slots and collection items;
// 256 and up marks current data, item - base being the channel within its kind.
struct TBulkItemRange
{
    int32_t first;
    int32_t last;
    int32_t base;
    int32_t flags;
};

// The undo buffer: matches item 8192 only; in a whole synchronisation it ends a type's ranges.
inline constexpr TBulkItemRange kUndoRange{kUndoItem, -1, -1, 0};

// Where a type's accessor finds its data.
enum class EBulkAccessor : uint8_t { Collection, Library, Scene, Automix, PluginCard };

// One row of the compiled-in bulk type table; fileOrder and syncOrder hold the same value.
struct TBulkTypeRow
{
    char letter;
    const char* name;
    uint32_t id; // collection index, library kind, or 12 for the plug-in card data
    uint8_t libraryCode;
    uint8_t fileRecordType;
    uint8_t order;
    uint32_t fileItemOffset;
    std::span<const TBulkItemRange> ranges;
    uint32_t timeoutMs;
    EBulkAccessor accessor;
};

inline constexpr std::size_t kBulkTypeCount = 18;
extern const std::array<TBulkTypeRow, kBulkTypeCount> kBulkTypeTable;

// Item numbers of library types travel one lower up to 255; a received wire number is
// mapped back before the item is looked up.
class TBulkDescriptor : public TBulkAssembly
{
public:
    explicit TBulkDescriptor(const TBulkTypeRow& row, std::unique_ptr<TGetSetDataInterface> accessor);

    // The range holding the item: the first whose first <= item <= last, the undo entry for
    // 8192; null when none does.
    const TBulkItemRange* rangeOf(int item) const;
    // The matching range marks slots or collection items (also true when none matches).
    bool isLibraryItem(int item) const;
    uint16_t accessorIndex(int item) const;
    uint16_t subIndex(int item) const;
    bool isLibraryType() const { return libraryCode != kNoLibraryCode; }
    // The item as the editor would send it, read through the accessor; empty when it holds none.
    // Under the API mutex.
    std::vector<uint8_t> heldImage(int item);

    uint32_t id;
    uint8_t libraryCode;
    uint8_t fileRecordType;
    uint8_t fileOrder;
    uint8_t syncOrder;
    uint32_t fileItemOffset;
    std::span<const TBulkItemRange> ranges;
    std::unique_ptr<TGetSetDataInterface> accessor;
    QString name;
    uint16_t letter;
    uint32_t timeoutMs;
};

using TBulkDescriptorMap = std::map<char, TBulkDescriptor>;

// Type letter -> item number -> taking part. Whoever hands a subset to a transfer hands over
// its ownership.
using TLibrarySubset = QMap<QChar, QMap<int, bool>>;
