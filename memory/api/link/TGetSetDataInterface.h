#pragma once
// The accessor of one bulk type: reads and writes one item image of it. current, index and sub
// come from the item number (TBulkDescriptor). Every accessor takes the API mutex itself.

#include <cstdint>

class TGetSetDataInterface
{
public:
    virtual ~TGetSetDataInterface() = default;
    // Copies one item image into buffer, 0 on success. length holds the buffer's capacity on
    // entry and the bytes written on return.
    virtual int16_t getData(bool current, uint16_t index, uint16_t sub, uint8_t* buffer, uint32_t& length,
                            bool compressed) = 0;
    // The size of the item image in bytes; 0 when the item is empty.
    virtual uint32_t dataSize(bool current, uint16_t index) = 0;
    // Stores an item image received from the console (compressed for the current scene and
    // automix) or read from a console file.
    virtual int16_t setData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                            bool compressed) = 0;
    // Whether setData would take the image; nothing changes. 0 when it would.
    virtual int16_t checkData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                              bool compressed) = 0;
    // True when an empty item from the console is a library clear rather than an empty image.
    virtual bool isClearable() = 0;
    // The largest item image of the type in bytes: a multi-block item is assembled up to it.
    virtual uint32_t largestItem() = 0;
    // The current item went to the console as it stands: the console takes it as a write of its
    // current data and derives its own cells from it, so the editor derives its own the same way.
    virtual void currentSent(uint16_t /*index*/, uint16_t /*sub*/) {}
};
