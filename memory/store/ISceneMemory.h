#pragma once
// The scene memory (CSceneMemory, library 0) as the console link reaches it beyond the library
// operations every library has: its order table, the patch links and moves of scenes, and the
// current scene in the compressed form scenes travel in. The memory API creates it over its
// memory image through IApiServices::createSceneMemory and owns it; every call is made under the
// API mutex.

#include "memory/model/ModelStatus.h"

#include <cstdint>

class ISceneMemory
{
public:
    virtual ~ISceneMemory() = default;

    // 101 big-endian 16-bit entries.
    virtual uint32_t orderTableSize() const = 0;
    virtual void getOrderTable(uint8_t* out) const = 0;
    virtual void setOrderTable(const uint8_t* table) = 0;

    virtual ModelStatus setInPatchLink(uint32_t scene, uint8_t link, uint32_t flags) = 0;
    virtual ModelStatus setOutPatchLink(uint32_t scene, uint8_t link, uint32_t flags) = 0;
    // Both links of a stored scene (0 when none or on failure).
    virtual ModelStatus patchLinks(uint32_t scene, uint8_t& in, uint8_t& out) const = 0;
    virtual ModelStatus moveScene(uint32_t from, uint32_t to, uint32_t flags) = 0;

    // length: the buffer's capacity on entry, the bytes written on return.
    virtual ModelStatus readCurrentCompressed(uint32_t kind, uint32_t channel, uint8_t* buffer, uint32_t& length) = 0;
    virtual ModelStatus writeCurrentCompressed(uint32_t kind, uint32_t channel, uint32_t flags, const uint8_t* data,
                                               uint32_t length, bool notify) = 0;
    // Whether writeCurrentCompressed would take the image; nothing changes.
    virtual ModelStatus checkCurrentCompressed(const uint8_t* data, uint32_t length) = 0;
};
