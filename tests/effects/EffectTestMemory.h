/*
 * Gives effect tests a working console memory and direct access to the cells of its effect units.
 * The constructor connects its own services object to the memory, initialises it, writes the
 * preset images into the bytes that the library was pointed at, resets the memory and builds the
 * catalogue over its elements. A test then either recalls a preset through the library or writes a
 * type and its parameters raw with loadType and storeParam. Both ways end in the one effect
 * element, which storedParam and marked read back.
 */
#pragma once
// A console memory built and reset as the memory API builds it, whose effect library holds one
// factory preset per effect type (slot s holds type s - 1 up to type 60, then types 62-67) with
// parameters the test can name, and a catalogue attached to it. One verb per action.

#include "effects/CEffectDisp.h"
#include "effects/EffectPlacement.h"
#include "effects/EffectTables.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/store/ItemLayouts.h"
#include "tests/memory/store/StoreFixtures.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Types 0 to 60 fill slots 1 to 61 and types 62 to 67 fill slots 62 to 67, one image each.
inline constexpr int kEffectPresetCount = 67;

// The preset slot of a type, as the console's effect library orders them (type 61 has none).
inline int presetSlotOfType(int type) { return type < 61 ? type + 1 : type; }

class EffectTestMemory
{
public:
    // The parameters of each type's preset; by default every parameter at half its range.
    using PresetParams = std::function<std::array<std::uint16_t, kAlgorithmParamCount>(int type)>;

    explicit EffectTestMemory(PresetParams presets = halfRangePresets()) : m_presets(std::move(presets))
    {
        // The services go in before init, because fillPresets follows the library pointer that
        // createLibrary leaves in them.
        m_memory->setServices(&m_services);
        m_memory->init();
        fillPresets();
        m_memory->resetAll();
        m_catalogue = CEffectDisp::create(m_memory->elements());
    }

    CMixerMemory& memory() { return *m_memory; }
    CElement* effect() { return m_memory->element(kEffect); }
    CEffectDisp& catalogue() { return *m_catalogue; }
    CLibraryBase& effectLibrary() { return *m_services.effectLibrary; }

    // Loads a type into the unit without its preset; every algorithm parameter 0, no marks.
    void loadType(int unit, int type)
    {
        // The mix and kEffectUtility cells keep their earlier values, so a test that depends on a
        // unit being usable sets that cell itself.
        storeRaw(unit, EffectParam::kEffectType, type);
        for (int p = 0; p < kAlgorithmParamCount; ++p)
            storeRaw(unit, EffectParam::kEffectParam1 + p, 0);
        clearMarks();
    }
    // One algorithm parameter, as stored (one 14-bit half of a wide value).
    void storeParam(int unit, int param, int value) { storeRaw(unit, EffectParam::kEffectParam1 + param, value); }
    int storedParam(int unit, int param)
    {
        return effect()->getValue(std::uint32_t(unit), EffectParam::kEffectParam1 + std::uint32_t(param));
    }
    void storeRaw(int unit, int param, int value)
    {
        effect()->storeRaw(std::uint32_t(unit), std::uint32_t(param), value, false);
    }
    void setCurrentFs(int code)
    {
        m_memory->element(kBackupCurrentFs)->storeRaw(0, CurrentFsParam::kCurrentFs, code, false);
    }
    void setFrameRate(int code)
    {
        m_memory->element(kSetupTimeReference)->storeRaw(0, TimeReferenceParam::kTimeRefFrames, code, false);
    }
    bool marked(int unit, int param, std::uint32_t flags)
    {
        return effect()->testFlags(std::uint32_t(unit), EffectParam::kEffectParam1 + std::uint32_t(param), flags,
                                   false);
    }
    void clearMarks() { effect()->clearAllFlags(kFlagsAll); }

    static PresetParams halfRangePresets()
    {
        return [](int type) {
            std::array<std::uint16_t, kAlgorithmParamCount> params{};
            for (int p = 0; p < effectTypeTable[type].paramCount; ++p) {
                const std::uint16_t index = algorithmDescriptor(type, p);
                const EffectParamDesc* d = paramDesc(index);
                if (!d || index == kSampleCountDescriptor) // low halves come with their high half
                    continue;
                // A wide value takes two neighbouring parameters of 14 bits each: a half of 48000
                // would be stored as 2 and 15232, since 2 * 16384 + 15232 = 48000.
                const std::int32_t half = d->max / 2;
                if (d->max >= kWideParamMax) {
                    params[std::size_t(p)] = std::uint16_t(half >> kParamBits);
                    params[std::size_t(p + 1)] = std::uint16_t(half & kParamMask);
                } else {
                    params[std::size_t(p)] = std::uint16_t(half);
                }
            }
            return params;
        };
    }

private:
    class Services : public CStoreServices
    {
    public:
        std::unique_ptr<IMemoryLibrary> createLibrary(uint32_t kind, CMixerMemory& owner) override
        {
            if (kind != kLibraryEffect)
                return CStoreServices::createLibrary(kind, owner);
            LibrarySettings settings;
            settings.slotCount = 129;
            settings.presetCount = kEffectPresetCount;
            // The library gets the address of the bytes while they are still zero; fillPresets
            // writes into the same buffer later, so the vector must not be resized after this.
            settings.presetData = presetData.data();
            settings.firstNumber = 1;
            auto library = std::make_unique<LayoutLibrary>(owner, kVariants, 0, settings, false);
            // Ownership goes to the caller; this raw pointer stays usable only while that owner
            // keeps the library alive.
            effectLibrary = library.get();
            return library;
        }

        static constexpr LayoutEntry kLayout[] = {
            layoutEntry(kBackupEfLibraryTitle, 1, 0, 15, 0xC000), layoutEntry(kSceneVersion, 1, 0, 0, 0x8000),
            layoutEntry(kSceneAttribute, 1, 0, 0, 0x9000),        layoutEntry(kEffect, 1, 16, 49, 0xE000),
            layoutEntry(kSceneCheckSum, 1, 0, 0, 0x0000),
        };
        static constexpr ItemLayout kItem = {kLayout};
        static constexpr LayoutVariant kVariant[] = {{&kItem, nullptr}};
        static constexpr VariantTable kVariants = kVariant;

        // The images lie itemSize() bytes apart, so 256 bytes per preset suffice only while an
        // item is no larger than that.
        std::vector<std::uint8_t> presetData = std::vector<std::uint8_t>(kEffectPresetCount * 256, 0);
        LayoutLibrary* effectLibrary = nullptr;
    };

    void fillPresets()
    {
        LayoutLibrary& library = *m_services.effectLibrary;
        const std::uint32_t size = library.itemSize();
        for (int type = 0; type < kEffectTypeCount; ++type) {
            // presetSlotOfType(61) gives 61, the slot of type 60, so filling type 61 would
            // overwrite that preset.
            if (type == 61)
                continue;
            // Slots count from 1 and images from 0: type 57 has slot 58 and starts at 57 * size.
            std::uint8_t* image = m_services.presetData.data() + std::size_t(presetSlotOfType(type) - 1) * size;
            const auto params = m_presets(type);
            for (int p = 0; p < kAlgorithmParamCount; ++p)
                library.setImageValue(kEffect, EffectParam::kEffectParam1 + std::uint32_t(p), 0, params[std::size_t(p)],
                                      image, size);
            library.setImageValue(kEffect, EffectParam::kEffectMix, 0, 100, image, size);
            library.setImageValue(kEffect, EffectParam::kEffectType, 0, type, image, size);
            library.setTitleRaw(image, effectTypeTable[std::size_t(type)].name);
        }
    }

    PresetParams m_presets;
    // Declared before the memory so that it is destroyed after it: the library made by
    // createLibrary was given a pointer into presetData. The catalogue, declared last, goes first.
    Services m_services;
    std::unique_ptr<CMixerMemory> m_memory = std::make_unique<CMixerMemory>(effectPlacementRule());
    std::unique_ptr<CEffectDisp> m_catalogue;
};
