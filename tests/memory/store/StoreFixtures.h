#pragma once
// Collections and libraries over a given variant table, for the tests, the fuzz target and the
// benchmarks: the real engine with a layout chosen by the test.

#include "memory/model/CMixerMemory.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CStoreServices.h"
#include "tests/support/FakePlacementRule.h"

#include <memory>

class LayoutCollection : public CCollectionBase
{
public:
    LayoutCollection(CMixerMemory& owner, VariantTable variants, uint16_t current, uint16_t items, bool direct,
                     bool raw = false)
        : CCollectionBase(owner),
          m_variants(variants),
          m_current(current),
          m_items(items),
          m_direct(direct),
          m_raw(raw)
    {}

    void init() override
    {
        setVariants(m_variants, m_current);
        setItemCount(m_items);
        setDirectWriteAllowed(m_direct);
        setRawMode(m_raw);
        finishInit();
    }

    using CCollectionBase::workBuffer;

private:
    VariantTable m_variants;
    uint16_t m_current;
    uint16_t m_items;
    bool m_direct;
    bool m_raw;
};

class LayoutLibrary : public CLibraryBase
{
public:
    // Item count 0: a per-channel library, whose item is the channel; 1: one current item.
    LayoutLibrary(CMixerMemory& owner, VariantTable variants, uint16_t current, const LibrarySettings& settings,
                  bool direct, uint16_t items = 0)
        : CLibraryBase(owner),
          m_variants(variants),
          m_current(current),
          m_direct(direct),
          m_items(items)
    {
        configure(settings);
    }

    void init() override
    {
        setVariants(m_variants, m_current);
        setItemCount(m_items);
        setDirectWriteAllowed(m_direct);
        finishInit();
    }

    using CLibraryBase::slotImage;

private:
    VariantTable m_variants;
    uint16_t m_current;
    bool m_direct;
    uint16_t m_items;
};

// A memory image built and reset as the memory API does, with the library layer's factory.
// Effects are placed by `placement`, which allows every placement until a test answers
// otherwise, or by the rule given (the fuzz target and benchmarks give the catalogue's).
struct BuiltMemory
{
    BuiltMemory() : BuiltMemory(placement) {}
    BuiltMemory(BuiltMemory&&) = delete; // the memory image keeps a reference to placement
    explicit BuiltMemory(const IEffectPlacementRule& rule) : memory(std::make_unique<CMixerMemory>(rule))
    {
        memory->setServices(&services);
        memory->init();
        memory->resetAll();
    }

    FakePlacementRule placement;
    CStoreServices services;
    std::unique_ptr<CMixerMemory> memory;
};
