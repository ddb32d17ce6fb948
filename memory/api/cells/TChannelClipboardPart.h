#pragma once
// The memory image's channel copy (CChCopy) behind the interface the memory API calls; it keeps
// no state of its own and must not outlive the memory image. TApiServices creates it.
//
// Owned by the memory API; every call is made under the API mutex.

#include "memory/store/IChannelClipboard.h"

class CChCopy;
class CMixerMemory;

class TChannelClipboardPart final : public IChannelClipboard
{
public:
    explicit TChannelClipboardPart(CMixerMemory& memory);

    bool hasData() const override;
    // From the live mix.
    ModelStatus copy(int strip, uint32_t flags) override;
    // Mode 0 pastes into the live mix, any other into the dialled scene.
    ModelStatus paste(int strip, int mode, uint32_t flags) override;

private:
    CChCopy* clipboard() const;

    CMixerMemory& m_memory;
};
