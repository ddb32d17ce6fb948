#pragma once
// The record container every binary image on disk travels in (the console file, the session's
// binary part, every library file), as the session document and the library files use it: a
// whole container built from records, and the records of a whole container. The container's
// own writer and reader belong to the library layer; this is where the memory API reaches them.
//
// Record numbers are item numbers: 0-255, or 256 for the current data of a library; the
// container stores them in its own form per kind.
//
// Threads: any; an implementation keeps no state between calls.

#include <QByteArray>

#include <cstdint>
#include <vector>

struct TContainerRecord
{
    uint8_t kind = 0;
    uint32_t number = 0;
    const uint8_t* data = nullptr; // the caller's bytes: the images added, or the container read
    uint32_t length = 0;
};

class IRecordContainer
{
public:
    // A container (root kind 0; a new child file whenever the kind changes) or a plain file of
    // one kind, holding the records in the order given. False when a record is refused.
    virtual bool encode(uint8_t rootKind, const std::vector<TContainerRecord>& records, QByteArray& out) = 0;
    // Every data record of a whole container, pointing into bytes; false when the bytes are not
    // one whole, well-formed container (damaged, cut short, or something else). The root's kind
    // comes back in rootKind.
    virtual bool decode(const QByteArray& bytes, uint8_t& rootKind, std::vector<TContainerRecord>& out) = 0;

protected:
    ~IRecordContainer() = default;
};
