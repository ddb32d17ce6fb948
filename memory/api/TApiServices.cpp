#include "memory/api/TApiServices.h"

#include "effects/CEffectCatalogue.h"
#include "memory/api/SceneMemoryLink.h"

std::unique_ptr<IChannelClipboard> TApiServices::createChannelClipboard(CMixerMemory&) { return nullptr; }

std::unique_ptr<IAutomixLibrary> TApiServices::createAutomixLibrary(CMixerMemory&) { return nullptr; }

// The memory image's own scene memory, seen through the console link's operations.
std::unique_ptr<ISceneMemory> TApiServices::createSceneMemory(CMixerMemory& memory)
{
    return makeSceneMemoryLink(memory);
}

std::unique_ptr<IEffectCatalogue> TApiServices::createEffectCatalogue(CMixerMemory& memory)
{
    return std::make_unique<CEffectCatalogue>(memory);
}
