#pragma once
// Builds the library layer's objects for the memory image: the libraries, the collections, the
// scene memory and the copy buffers. Objects whose class this layer does not have get the plain
// base, which stays uninitialised and answers every item with kStatusNotInitialised.

#include "memory/model/MemoryServices.h"

class CStoreServices : public IMemoryServices
{
public:
    std::unique_ptr<IMemorySceneMemory> createSceneMemory(CMixerMemory& owner, uint8_t* sceneImage) override;
    std::unique_ptr<IMemoryLibrary> createLibrary(uint32_t kind, CMixerMemory& owner) override;
    std::unique_ptr<IMemoryCopyBuffer> createChannelCopy(CMixerMemory& owner) override;
    std::unique_ptr<IMemoryCopyBuffer> createGlobalCopy(CMixerMemory& owner) override;
    std::unique_ptr<IMemoryCollection> createCollection(uint32_t index, CMixerMemory& owner) override;
};
