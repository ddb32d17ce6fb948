#pragma once
// The accessors of the bulk types: one item image of a collection, a library, the scene memory,
// the automix library or the plug-in effect card data, read and written under the API mutex.
// Data from the console lands with every cell flag but transmission, so it is not sent back.
// A library or collection is resolved once, when the table is built; the automix library and
// the plug-in card data are reached through the memory API at each call.

#include "memory/api/link/TBulkDescriptor.h"
#include "memory/api/link/TGetSetDataInterface.h"

#include <memory>

class CCollectionBase;
class CLibraryBase;
class ISceneMemory;
class TMemAPI;

// The collections of the collection types (S, L, V, U, P, C).
template <class Collection>
class TCollectionAccessor final : public TGetSetDataInterface
{
public:
    TCollectionAccessor(TMemAPI& api, Collection* target) : m_api(api), m_target(target) {}

    int16_t getData(bool current, uint16_t index, uint16_t sub, uint8_t* buffer, uint32_t& length,
                    bool compressed) override;
    uint32_t dataSize(bool current, uint16_t index) override;
    int16_t setData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                    bool compressed) override;
    int16_t checkData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                      bool compressed) override;
    bool isClearable() override { return true; }
    uint32_t largestItem() override;

private:
    TMemAPI& m_api;
    Collection* m_target;
};

// The libraries of the library types but the scene memory and the automix library.
template <class Library>
class TNCAccessor final : public TGetSetDataInterface
{
public:
    TNCAccessor(TMemAPI& api, Library* target) : m_api(api), m_target(target) {}

    int16_t getData(bool current, uint16_t index, uint16_t sub, uint8_t* buffer, uint32_t& length,
                    bool compressed) override;
    uint32_t dataSize(bool current, uint16_t index) override;
    int16_t setData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                    bool compressed) override;
    int16_t checkData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                      bool compressed) override;
    bool isClearable() override { return true; }
    uint32_t largestItem() override;
    void currentSent(uint16_t index, uint16_t sub) override;

private:
    TMemAPI& m_api;
    Library* m_target;
};

// The scene memory: its slots and plain current scene as a library, its compressed current
// scene through its own operations.
class TSceneMemoryAccessor final : public TGetSetDataInterface
{
public:
    TSceneMemoryAccessor(TMemAPI& api, CLibraryBase* library, ISceneMemory* scenes)
        : m_api(api),
          m_library(library),
          m_scenes(scenes)
    {}

    int16_t getData(bool current, uint16_t index, uint16_t sub, uint8_t* buffer, uint32_t& length,
                    bool compressed) override;
    uint32_t dataSize(bool current, uint16_t index) override;
    int16_t setData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                    bool compressed) override;
    int16_t checkData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                      bool compressed) override;
    bool isClearable() override { return true; }
    uint32_t largestItem() override;

private:
    TMemAPI& m_api;
    CLibraryBase* m_library;
    ISceneMemory* m_scenes;
};

// The automix library; without one, nothing is read or stored and every call succeeds.
class TAutomixAccessor final : public TGetSetDataInterface
{
public:
    explicit TAutomixAccessor(TMemAPI& api) : m_api(api) {}

    int16_t getData(bool current, uint16_t index, uint16_t sub, uint8_t* buffer, uint32_t& length,
                    bool compressed) override;
    uint32_t dataSize(bool current, uint16_t index) override;
    int16_t setData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                    bool compressed) override;
    int16_t checkData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                      bool compressed) override;
    bool isClearable() override { return false; }
    uint32_t largestItem() override { return kLargestConsoleItem; }

private:
    TMemAPI& m_api;
};

// The memory API's two plug-in effect card byte arrays, index 0 and 1.
class TPluginEffectCardAccessor final : public TGetSetDataInterface
{
public:
    explicit TPluginEffectCardAccessor(TMemAPI& api) : m_api(api) {}

    // A null buffer asks for the length only.
    int16_t getData(bool current, uint16_t index, uint16_t sub, uint8_t* buffer, uint32_t& length,
                    bool compressed) override;
    uint32_t dataSize(bool current, uint16_t index) override;
    int16_t setData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                    bool compressed) override;
    int16_t checkData(bool current, uint16_t index, uint16_t sub, const uint8_t* data, uint32_t length,
                      bool compressed) override;
    bool isClearable() override { return false; }
    uint32_t largestItem() override { return kLargestConsoleItem; }

private:
    TMemAPI& m_api;
};

// The accessor of one row of the bulk type table, bound to its target in the memory API.
std::unique_ptr<TGetSetDataInterface> createBulkAccessor(TMemAPI& api, const TBulkTypeRow& row);
