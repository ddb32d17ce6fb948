#pragma once
// The effect library: the complete setting of one internal effect unit (its 32 algorithm
// parameters, mix and effect type), one preset per effect type. The item is the effect unit.
// Every operation that would place an entry into a unit first asks the effect placement rule
// whether the entry's type may run there; an entry stored from a unit carries that unit's own
// effect title, and a recalled entry names the unit's effect. The backup record is kept per
// unit.
//
// No locking: callers hold the memory API's mutex.

#include "memory/store/CPresetLibrary.h"

class CEffectLibrary final : public CPresetLibrary
{
public:
    explicit CEffectLibrary(CMixerMemory& owner);

    void init() override;
    ModelStatus pack(uint32_t unit, uint8_t* out) override;
    ModelStatus unpack(uint32_t unit, uint32_t flags, bool apply, const uint8_t* image, uint32_t length) override;
    ModelStatus store(uint32_t kind, uint32_t unit, uint32_t slot, uint32_t flags) override;
    ModelStatus recall(uint32_t kind, uint32_t unit, uint32_t slot, uint32_t flags) override;
    // Renames the slot, and the effect of every unit whose last entry it is.
    ModelStatus setTitle(uint32_t slot, const char* title, uint32_t flags) override;
    void currentTitleOf(uint32_t kind, uint32_t unit, char* out) const override;
    ModelStatus setCurrentTitle(uint32_t kind, uint32_t unit, const char* title, uint32_t flags) override;
    void recordAutomixLast(uint32_t kind, uint32_t unit, uint32_t slot) override;
    ModelStatus snapshotToUndoBuffer(uint32_t kind, uint32_t unit, const uint8_t* image, uint32_t length) override;

protected:
    uint32_t backupChannel(uint32_t unit) const override { return unit; }

private:
    // The placement rule for a type in a unit, against the live types of units 0 and 1.
    ModelStatus placement(uint32_t unit, int32_t type) const;
    ModelStatus placementOfImage(uint32_t unit, const uint8_t* image, uint32_t length, ModelStatus& answer) const;
};
