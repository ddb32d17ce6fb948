#pragma once
// A record container for tests of its users, until the container's own writer and reader stand
// behind the memory API: the records as given, in a plain layout of its own ("FKPT", root kind,
// count, then kind, number, length and bytes per record, big-endian), and the records it was
// last asked to encode.

#include "memory/api/document/IRecordContainer.h"

#include <QtEndian>

#include <cstring>

class FakeRecordContainer final : public IRecordContainer
{
public:
    struct Copy
    {
        uint8_t kind;
        uint32_t number;
        QByteArray bytes;
        bool operator==(const Copy&) const = default;
    };

    bool encode(uint8_t rootKind, const std::vector<TContainerRecord>& records, QByteArray& out) override
    {
        encoded.clear();
        for (const TContainerRecord& record : records)
            encoded.push_back({record.kind, record.number,
                               QByteArray(reinterpret_cast<const char*>(record.data), qsizetype(record.length))});
        out = QByteArray("FKPT");
        out.append(char(rootKind));
        append32(out, uint32_t(records.size()));
        for (const TContainerRecord& record : records) {
            if (rootKind != 0 && record.kind != rootKind)
                return false;
            out.append(char(record.kind));
            append32(out, record.number);
            append32(out, record.length);
            out.append(reinterpret_cast<const char*>(record.data), qsizetype(record.length));
        }
        return true;
    }

    bool decode(const QByteArray& bytes, uint8_t& rootKind, std::vector<TContainerRecord>& out) override
    {
        if (!bytes.startsWith("FKPT") || bytes.size() < 9)
            return false;
        rootKind = uint8_t(bytes[4]);
        const uint32_t count = read32(bytes, 5);
        qsizetype at = 9;
        std::vector<TContainerRecord> records;
        for (uint32_t i = 0; i < count; ++i) {
            if (bytes.size() - at < 9)
                return false;
            TContainerRecord record;
            record.kind = uint8_t(bytes[at]);
            record.number = read32(bytes, at + 1);
            record.length = read32(bytes, at + 5);
            at += 9;
            if (uint64_t(bytes.size() - at) < record.length)
                return false;
            record.data = reinterpret_cast<const uint8_t*>(bytes.constData() + at);
            at += record.length;
            records.push_back(record);
        }
        if (at != bytes.size())
            return false;
        out = std::move(records);
        return true;
    }

    // Copies of the records of the last encode.
    std::vector<Copy> encoded;

private:
    static void append32(QByteArray& out, uint32_t value)
    {
        char bytes[4];
        qToBigEndian(value, bytes);
        out.append(bytes, 4);
    }
    static uint32_t read32(const QByteArray& bytes, qsizetype at)
    {
        return qFromBigEndian<uint32_t>(bytes.constData() + at);
    }
};
