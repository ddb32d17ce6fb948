#include "memory/store/CStoreServices.h"

#include "memory/store/CCollectionBase.h"
#include "memory/store/CLibraryBase.h"

std::unique_ptr<IMemorySceneMemory> CStoreServices::createSceneMemory(CMixerMemory&, uint8_t*) { return nullptr; }

std::unique_ptr<IMemoryLibrary> CStoreServices::createLibrary(uint32_t, CMixerMemory& owner)
{
    return std::make_unique<CLibraryBase>(owner);
}

std::unique_ptr<IMemoryCopyBuffer> CStoreServices::createChannelCopy(CMixerMemory&) { return nullptr; }

std::unique_ptr<IMemoryCopyBuffer> CStoreServices::createGlobalCopy(CMixerMemory&) { return nullptr; }

std::unique_ptr<IMemoryCollection> CStoreServices::createCollection(uint32_t, CMixerMemory& owner)
{
    return std::make_unique<CCollectionBase>(owner);
}
