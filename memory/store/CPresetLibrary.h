#pragma once
// A library of one processing block with compiled-in presets: the gate, compressor, EQ and
// effect libraries. Its presets are built at init from rows of cell values laid into the
// element defaults, so their bytes follow the layout exactly. The compressor and EQ libraries
// switch their layout by channel kind; their entries carry no kind of their own, since every
// kind's layout has the same shape.
//
// No locking: callers hold the memory API's mutex.

#include "memory/store/CLibraryBase.h"
#include "memory/store/ItemLayouts.h"

#include <array>
#include <span>
#include <vector>

inline constexpr uint32_t kPresetValueCount = 15;

// One preset of the gate, compressor or EQ library: its title and the values of the layout's
// value run, in parameter order (as the elements store them).
struct LibraryPreset
{
    const char* title;
    std::array<int16_t, kPresetValueCount> values;
};

inline constexpr uint32_t kEffectPresetParamCount = 32; // kEffect parameters 16-47

// One preset of the effect library: its title, the effect type it loads and the type's
// algorithm parameters, as the cells store them (a wide value high half first).
struct EffectPreset
{
    const char* title;
    uint8_t type;
    std::array<uint16_t, kEffectPresetParamCount> params;
};

extern const std::span<const LibraryPreset> kGatePresets;
extern const std::span<const LibraryPreset> kCompPresets;
extern const std::span<const LibraryPreset> kEQPresets;
extern const std::span<const EffectPreset> kEffectPresets;

struct PresetLibrarySettings
{
    LibrarySettings library;
    // One table for every kind, or one per channel kind (0 input .. 4 stereo).
    std::span<const VariantTable> kindVariants;
    uint16_t currentVariant;
    // The elements of the block per channel kind; slot values read any of them as kind 0's.
    std::array<uint32_t, kChannelKindCount> kindElements;
    uint32_t firstParam; // of the value run
    uint32_t valueCount;
    std::span<const LibraryPreset> presets;
    uint32_t automixParam; // of the kind's automix record element
};

class CPresetLibrary : public CLibraryBase
{
public:
    CPresetLibrary(CMixerMemory& owner, const PresetLibrarySettings& settings);

    // Builds the presets once the layout is known.
    void init() override;
    // Kinds 0-4 choose their layout when the library has one per kind; other kinds are refused.
    ModelStatus selectKind(uint32_t kind) override;
    // A stored entry is validated by kind 0's layout: every kind's has the same shape.
    ModelStatus putItem(uint32_t slot, const uint8_t* image, uint32_t length, uint32_t flags, bool force) override;
    ModelStatus slotValueAt(uint32_t slot, uint32_t element, uint32_t param, uint32_t channel, int32_t& value) override;
    // The slot last recalled into a channel, in the automix record of the channel's kind.
    void recordAutomixLast(uint32_t kind, uint32_t channel, uint32_t slot) override;

protected:
    // Room for `count` preset images, each begun with the element defaults and its title; the
    // caller lays in each preset's own values, then finishPresets fixes the checksums.
    void startPresets(uint32_t count);
    void setPresetTitle(uint32_t index, const char* title);
    uint8_t* presetImage(uint32_t index) { return m_presets.data() + index * itemSize(); }
    void finishPresets();
    // The preset slots show the presets from `first` on (a library with a preset set per kind).
    void selectPresets(uint32_t first);

private:
    PresetLibrarySettings m_preset;
    std::vector<uint8_t> m_presets;
};

class CGateLibrary final : public CPresetLibrary
{
public:
    explicit CGateLibrary(CMixerMemory& owner);
};

class CCompLibrary final : public CPresetLibrary
{
public:
    explicit CCompLibrary(CMixerMemory& owner);
};

class CEQLibrary final : public CPresetLibrary
{
public:
    explicit CEQLibrary(CMixerMemory& owner);
};
