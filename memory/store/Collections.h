#pragma once
// The six collections of console settings that are not libraries: the program and control
// change tables, the user-defined layers and keys, the setup memory and the user-assignable
// layers. Each has a fixed number of items and no storage of its own: getting an item packs
// the live cells, putting one validates, converts and unpacks it into them. Their layouts are
// the byte layouts of the console's bulk dumps of each type.
//
// No locking: callers hold the memory API's mutex.

#include "memory/store/CCollectionBase.h"

// Positions in the memory image's collection table; the others hold plain, never initialised
// collections.
enum ECollectionIndex : uint32_t {
    kCollectionProgram = 4,
    kCollectionControl = 5,
    kCollectionUdefLayer = 6,
    kCollectionUdefKey = 8,
    kCollectionSetup = 9,
    kCollectionAsgnLayer = 11,
};

struct CollectionSettings
{
    VariantTable variants;
    uint16_t currentVariant;
    uint16_t itemCount;
    RecallFilter filter; // installed at init, kept for every put
};

class CFixedCollection : public CCollectionBase
{
public:
    CFixedCollection(CMixerMemory& owner, const CollectionSettings& settings);
    void init() override;

private:
    CollectionSettings m_settings;
};

class CPragramCollection final : public CFixedCollection
{
public:
    explicit CPragramCollection(CMixerMemory& owner);
};

class CControlCollection final : public CFixedCollection
{
public:
    explicit CControlCollection(CMixerMemory& owner);
};

class CUdefLayerCollection final : public CFixedCollection
{
public:
    explicit CUdefLayerCollection(CMixerMemory& owner);
};

class CUdefKeyCollection final : public CFixedCollection
{
public:
    explicit CUdefKeyCollection(CMixerMemory& owner);
};

// Its filter keeps the cells that describe this desk rather than the show: the meter and
// remote hardware settings, the digital I/O of the installed cards, the solo bus, the automix
// hardware switch and the monitor sources.
class CSetupCollection final : public CFixedCollection
{
public:
    explicit CSetupCollection(CMixerMemory& owner);
};

class CAsgnLayerCollection final : public CFixedCollection
{
public:
    explicit CAsgnLayerCollection(CMixerMemory& owner);
};

bool setupRecallFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel, int32_t value,
                       uint32_t flags);
