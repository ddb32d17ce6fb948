/*
 * Builds the default parts for a given memory image and passes ownership of each to the caller.
 * The clipboard, the automix library and the effect catalogue are constructed directly on the
 * image.
 */
#include "memory/api/cells/TApiServices.h"

#include "effects/CEffectCatalogue.h"
#include "memory/api/cells/SceneMemoryLink.h"
#include "memory/api/cells/TAutomixLibraryPart.h"
#include "memory/api/cells/TChannelClipboardPart.h"

std::unique_ptr<IChannelClipboard> TApiServices::createChannelClipboard(CMixerMemory& memory)
{
    return std::make_unique<TChannelClipboardPart>(memory);
}

std::unique_ptr<IAutomixLibrary> TApiServices::createAutomixLibrary(CMixerMemory& memory)
{
    return std::make_unique<TAutomixLibraryPart>(memory);
}

// The memory image's own scene memory, seen through the console link's operations.
std::unique_ptr<ISceneMemory> TApiServices::createSceneMemory(CMixerMemory& memory)
{
    // Unlike the other three, this result may be null, depending on the image's scene memory.
    return makeSceneMemoryLink(memory);
}

std::unique_ptr<IEffectCatalogue> TApiServices::createEffectCatalogue(CMixerMemory& memory)
{
    return std::make_unique<CEffectCatalogue>(memory);
}
