#pragma once
// Sessions for the session document's tests, benchmarks and fuzz targets: one with every
// console-file item filled, and the console's memories as a console file, for comparing two
// sessions or one before and after a read.

#include "memory/api/document/SessionStream.h"
#include "memory/api/cells/TMemAPI.h"

#include <QByteArray>
#include <QDataStream>

#include <vector>

// Fills every user slot of every library from the slot in front of the user slots (a preset,
// or the scene memory's initial scene; a later range of a type reuses the image of an earlier
// one), and the plug-in card buffers.
inline void populateEverySlot(TMemAPI& api)
{
    for (auto& [letter, type] : api.bulkDescriptors(false)) {
        std::vector<uint8_t> source(kLargestConsoleItem);
        uint32_t length = 0;
        for (const TBulkItemRange& range : type.ranges) {
            if (!(range.flags & kRangeInConsoleFile) || range.base >= kCurrentItem || range.first < 1)
                continue;
            const uint16_t from = uint16_t(range.first - 1);
            uint32_t fromLength = uint32_t(source.size());
            if (type.accessor->dataSize(false, from) != 0
                && type.accessor->getData(false, from, from, source.data(), fromLength, true) == 0)
                length = fromLength;
            for (int item = range.first; length && item <= range.last; ++item)
                type.accessor->setData(false, uint16_t(item), uint16_t(item), source.data(), length, true);
        }
    }
    const uint8_t card[] = {1, 2, 3};
    api.setPluginCardData(0, card, 3);
    api.setPluginCardData(1, card, 2);
}

// The console's memories (every library, collection, the scene memory with the current scene
// and the automix library) as the memory API's record container lays them out in a file.
inline QByteArray consoleFileOf(TMemAPI& api)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinSessionStreamVersion(out);
    api.writeDocument(out, TMemAPIBasic::kDocumentConsoleFile);
    return bytes;
}
