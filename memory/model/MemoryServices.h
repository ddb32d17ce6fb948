#pragma once
// What the memory image needs of the libraries, collections, scene memory and copy buffers
// that live in the layer above it. The memory image creates them through IMemoryServices at
// init, owns them, and calls only the operations below while it builds or resets itself;
// everything else reaches them directly through their own classes.

#include "memory/model/LibraryKind.h"
#include "memory/model/ModelStatus.h"

#include <cstdint>
#include <memory>

class CMixerMemory;

inline constexpr uint32_t kLibraryCount = 11; // indexed by library kind 0 (scene) .. 10 (surround monitor)
inline constexpr uint32_t kCollectionCount = 12;

class IMemoryCollection
{
public:
    virtual ~IMemoryCollection() = default;
    // Takes the collection's buffers from the memory image's regions.
    virtual void init() = 0;
    virtual void markItemCells(uint32_t item, uint32_t flags) = 0;
};

class IMemoryLibrary : public IMemoryCollection
{
public:
    virtual uint32_t slotCount() const = 0;
    virtual ModelStatus clear(uint32_t item, uint32_t flags) = 0;
    virtual void resetTitles() = 0;
    virtual ModelStatus recall(uint32_t kind, uint32_t target, uint32_t item, uint32_t flags) = 0;
    virtual ModelStatus store(uint32_t kind, uint32_t target, uint32_t item, uint32_t flags) = 0;
    virtual void setPresetsWritable(bool on) = 0;
    // Marks the cells of the library's current item (target 0: the whole current data).
    virtual void markTarget(uint32_t target, uint32_t flags) = 0;
};

class IMemorySceneMemory : public IMemoryLibrary
{
public:
    virtual void formatStore() = 0;
    virtual void resetOrder() = 0;
    // The patch links of the current scene image.
    virtual void setCurrentInLink(uint8_t link) = 0;
    virtual void setCurrentOutLink(uint8_t link) = 0;
    // Free space of the scene store in percent of its usable size; when the store cannot be
    // measured, the store's non-zero 16-bit status code instead.
    virtual int32_t freeStorePercent() = 0;
    // Copies the scene files of one half of the store into the other (reverse false: 1-100 into
    // 101-200), stopping at the first failing copy, whose status it returns.
    virtual ModelStatus copyScenesToSecondBank(bool reverse) = 0;
    // Empties the second-half file of every scene 1-99 that holds data.
    virtual void dropSecondBank() = 0;
};

class IMemoryCopyBuffer
{
public:
    virtual ~IMemoryCopyBuffer() = default;
    virtual void init() = 0;
    // Forgets what was copied; the scene memory calls it whenever scenes change under a copy.
    virtual void dropBuffers() {}
};

// Installed on the memory image before init by whoever owns the library layer.
class IMemoryServices
{
public:
    virtual ~IMemoryServices() = default;
    virtual std::unique_ptr<IMemorySceneMemory> createSceneMemory(CMixerMemory& owner, uint8_t* sceneImage) = 0;
    // Library kinds 1-10.
    virtual std::unique_ptr<IMemoryLibrary> createLibrary(uint32_t kind, CMixerMemory& owner) = 0;
    virtual std::unique_ptr<IMemoryCopyBuffer> createChannelCopy(CMixerMemory& owner) = 0;
    virtual std::unique_ptr<IMemoryCopyBuffer> createGlobalCopy(CMixerMemory& owner) = 0;
    virtual std::unique_ptr<IMemoryCollection> createCollection(uint32_t index, CMixerMemory& owner) = 0;
};
