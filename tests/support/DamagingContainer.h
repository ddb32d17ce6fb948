#pragma once
// The memory API's record container with one record damaged as it is written: a file that is
// whole and well-formed, but holds one item its store would refuse.

#include "memory/api/document/TKptRecordContainer.h"

#include <cstdint>
#include <vector>

class DamagingContainer final : public IRecordContainer
{
public:
    enum class Damage { FlipMiddleByte, CutShort };

    bool encode(uint8_t rootKind, const std::vector<TContainerRecord>& records, QByteArray& out) override
    {
        std::vector<TContainerRecord> written = records;
        std::vector<uint8_t> damaged;
        if (target < written.size()) {
            TContainerRecord& record = written[target];
            damaged.assign(record.data, record.data + record.length);
            if (damage == Damage::FlipMiddleByte && !damaged.empty())
                damaged[damaged.size() / 2] ^= 0x5A;
            if (damage == Damage::CutShort && damaged.size() > 2)
                damaged.resize(damaged.size() - 2);
            record.data = damaged.data();
            record.length = uint32_t(damaged.size());
        }
        return TKptRecordContainer::instance().encode(rootKind, written, out);
    }
    bool decode(const QByteArray& bytes, uint8_t& rootKind, std::vector<TContainerRecord>& out) override
    {
        return TKptRecordContainer::instance().decode(bytes, rootKind, out);
    }

    // The record damaged, counted in the order the records are written; none past the last.
    size_t target = 0;
    Damage damage = Damage::FlipMiddleByte;
};
