#pragma once
// Parts of the layers below the memory API that it builds on construction and that the library
// layer and the effect catalogue do not provide yet: the channel copy buffer, the automix
// library, the scene memory's own operations and the effect parameter catalogue. Installed once, before the first memory API is
// created; a part left null is absent (paste and the automix library then fail, and the effect
// element is read and written cell by cell).

#include "memory/api/IAutomixLibrary.h"
#include "memory/api/IChannelClipboard.h"
#include "memory/api/IEffectCatalogue.h"
#include "memory/api/ISceneMemory.h"

#include <memory>

class CMixerMemory;

struct TLowerLayers
{
    std::unique_ptr<IChannelClipboard> (*createChannelClipboard)(CMixerMemory& memory) = nullptr;
    // Created over the element table and attached to it.
    std::unique_ptr<IAutomixLibrary> (*createAutomixLibrary)(CMixerMemory& memory) = nullptr;
    // Over the memory image's scene memory, after the image was initialised; left null, the
    // memory API links the memory image's own scene memory.
    std::unique_ptr<ISceneMemory> (*createSceneMemory)(CMixerMemory& memory) = nullptr;
    // CEffectDisp::create over the memory image's elements; called again on every reset.
    std::unique_ptr<IEffectCatalogue> (*createEffectCatalogue)(CMixerMemory& memory) = nullptr;
};

void installLowerLayers(const TLowerLayers& layers);
const TLowerLayers& lowerLayers();
