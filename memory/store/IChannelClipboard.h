#pragma once
// The channel copy buffer (CChCopy) of the memory image, as the memory API reaches it. The memory
// API creates it through IApiServices::createChannelClipboard and owns it; every call is made
// under the API mutex.

#include "memory/model/ModelStatus.h"

#include <cstdint>

class IChannelClipboard
{
public:
    virtual ~IChannelClipboard() = default;
    virtual bool hasData() const = 0;
    virtual ModelStatus copy(int strip, uint32_t flags) = 0;
    // 0 pasted, kStatusProtected (-11) for a protected target, 0xFFF9 (-7) when the kinds differ.
    virtual ModelStatus paste(int strip, int mode, uint32_t flags) = 0;
};
