/*
 * Forwards channel copy and paste to the memory image's CChCopy, looked up afresh on each call.
 */
#include "memory/api/cells/TChannelClipboardPart.h"

#include "memory/model/CMixerMemory.h"
#include "memory/store/CChCopy.h"

TChannelClipboardPart::TChannelClipboardPart(CMixerMemory& memory) : m_memory(memory) {}

// Null when the image holds no channel copy or one of another type, so callers test it first.
CChCopy* TChannelClipboardPart::clipboard() const { return dynamic_cast<CChCopy*>(m_memory.channelCopy()); }

bool TChannelClipboardPart::hasData() const
{
    const CChCopy* copy = clipboard();
    return copy && copy->hasData();
}

ModelStatus TChannelClipboardPart::copy(int strip, uint32_t)
{
    CChCopy* copy = clipboard();
    return copy ? copy->copy(strip, false) : kStatusNotInitialised;
}

ModelStatus TChannelClipboardPart::paste(int strip, int mode, uint32_t flags)
{
    CChCopy* copy = clipboard();
    // Modes 1, 2 and -1 all become true; unlike in copy, the flags are passed on.
    return copy ? copy->paste(strip, mode != 0, flags) : kStatusNotInitialised;
}
