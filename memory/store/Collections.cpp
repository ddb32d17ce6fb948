#include "memory/store/Collections.h"

#include "memory/model/ElementIndex.h"
#include "memory/store/ItemLayouts.h"

namespace {

struct RefusedRange
{
    uint32_t element;
    uint32_t firstParam;
    uint32_t lastParam;
};

// Setup cells a setup image never changes.
constexpr RefusedRange kSetupRefused[] = {
    {kSetupMeterSetup, 2, 2}, {kSetupRemote, 2, 2},       {kSetupDIOParam, 46, 69}, {kSetupSoloChOn, 0, 0},
    {kSetupSoloChOn, 2, 2},   {kSetupAutomixSetup, 5, 5}, {kBackupMonitor, 0, 3},   {kBackupMonitor, 8, 13},
    {kBackupMonitor, 15, 19}, {kBackupMonitor, 21, 21},
};

} // namespace

bool setupRecallFilter(CElement* const*, uint32_t element, uint32_t param, uint32_t, int32_t, uint32_t)
{
    for (const RefusedRange& r : kSetupRefused)
        if (r.element == element && param >= r.firstParam && param <= r.lastParam)
            return false;
    return true;
}

CFixedCollection::CFixedCollection(CMixerMemory& owner, const CollectionSettings& settings)
    : CCollectionBase(owner),
      m_settings(settings)
{}

void CFixedCollection::init()
{
    setVariants(m_settings.variants, m_settings.currentVariant);
    setItemCount(m_settings.itemCount);
    setRecallFilter(m_settings.filter);
    finishInit();
}

CPragramCollection::CPragramCollection(CMixerMemory& owner)
    : CFixedCollection(owner, {kProgramLayoutVariants, 0, 1, nullptr})
{}

CControlCollection::CControlCollection(CMixerMemory& owner)
    : CFixedCollection(owner, {kControlLayoutVariants, 1, 1, nullptr})
{}

CUdefLayerCollection::CUdefLayerCollection(CMixerMemory& owner)
    : CFixedCollection(owner, {kUdefLayerLayoutVariants, 1, 4, nullptr})
{}

CUdefKeyCollection::CUdefKeyCollection(CMixerMemory& owner)
    : CFixedCollection(owner, {kUdefKeyLayoutVariants, 1, 8, nullptr})
{}

CSetupCollection::CSetupCollection(CMixerMemory& owner)
    : CFixedCollection(owner, {kSetupLayoutVariants, 6, 1, setupRecallFilter})
{}

CAsgnLayerCollection::CAsgnLayerCollection(CMixerMemory& owner)
    : CFixedCollection(owner, {kAsgnLayerLayoutVariants, 0, 4, nullptr})
{}
