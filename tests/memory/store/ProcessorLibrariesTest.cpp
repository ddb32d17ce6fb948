#include "effects/EffectPlacement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/store/CEffectLibrary.h"
#include "memory/store/CPresetLibrary.h"
#include "memory/store/ItemImage.h"
#include "memory/store/StoreStatus.h"
#include "tests/memory/store/ChannelKinds.h"
#include "tests/memory/store/MemoryImageTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kReverbHall = 0, kReverb51 = 43;

std::string hex(const uint8_t* bytes, size_t count)
{
    std::string text;
    char digits[3];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        text += digits;
    }
    return text;
}

class ProcessorLibraries : public MemoryImageTest
{
protected:
    ProcessorLibraries() : MemoryImageTest(effectPlacementRule()) {}

    CLibraryBase& library(uint32_t kind) const { return *dynamic_cast<CLibraryBase*>(memory.library(kind)); }
    std::string title(uint32_t kind, uint32_t slot) const
    {
        char text[kTitleTextBytes];
        library(kind).title(slot, text);
        return text;
    }
    int32_t slotValue(uint32_t kind, uint32_t slot, uint32_t element, uint32_t param) const
    {
        int32_t value = -9999;
        EXPECT_EQ(library(kind).slotValue(slot, element, param, value), kStatusOk);
        return value;
    }
};

TEST_F(ProcessorLibraries, EachLibraryHasItsSlotsPresetsAndNumbers)
{
    struct Case
    {
        const char* what;
        uint32_t kind;
        uint32_t slots;
        uint32_t presets;
        uint32_t itemSize;
        uint32_t slot;
        const char* number;
    };
    const Case kCases[] = {
        {"gate", kLibraryGate, 129, 4, 28, 1, "  1."},
        {"compressor", kLibraryCompressor, 129, 36, 30, 37, " 37."},
        {"EQ", kLibraryEqualizer, 201, 40, 42, 200, "200."},
        {"effect", kLibraryEffect, 129, 67, 88, 0, "  U."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CLibraryBase& lib = library(c.kind);
        EXPECT_EQ(lib.slotCount(), c.slots);
        EXPECT_EQ(lib.presetCount(), c.presets);
        EXPECT_EQ(lib.itemSize(), c.itemSize);
        EXPECT_TRUE(lib.isReadOnlySlot(c.presets));
        EXPECT_FALSE(lib.isReadOnlySlot(c.presets + 1));
        char number[kSlotNumberTextBytes];
        ASSERT_EQ(lib.slotNumberText(c.slot, number), 0);
        EXPECT_STREQ(number, c.number);
        for (uint32_t slot = 1; slot <= c.presets; ++slot) {
            SCOPED_TRACE(slot);
            ASSERT_TRUE(lib.hasData(slot));
            uint16_t variant = 9;
            EXPECT_EQ(lib.slotVariant(slot, variant), kStatusOk);
            EXPECT_EQ(variant, 0);
            uint8_t attributes = 9;
            EXPECT_EQ(lib.slotAttributes(slot, attributes), kStatusOk);
            EXPECT_EQ(attributes, 0);
            EXPECT_EQ(title(c.kind, slot).size(), 16u);
        }
        // A preset cannot be overwritten.
        EXPECT_EQ(lib.store(kInputKind, 0, c.presets, kFlagsAll), kStatusReadOnly);
        EXPECT_FALSE(lib.hasData(c.presets + 1));
    }
}

TEST_F(ProcessorLibraries, PresetsHoldTheFactoryValues)
{
    // Gate slot 1, "Gate": type, attack, range, hold, decay, then the 16-bit threshold.
    const uint8_t* gate = nullptr;
    ASSERT_EQ(library(kLibraryGate).slotData(1, gate), kStatusOk);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gate), 16), "Gate            ");
    EXPECT_EQ(hex(gate + 16, 10),
              "0000"
              "00"
              "0000c83c2c"
              "fefc");
    EXPECT_TRUE(verifyChecksum(gate, 0, 28));

    struct Case
    {
        const char* what;
        uint32_t kind;
        uint32_t slot;
        const char* title;
        uint32_t element;
        uint32_t firstParam;
        std::vector<int32_t> values;
    };
    const Case kCases[] = {
        {"ducker", kLibraryGate, 2, "Ducking         ", kInputGate, 5, {1, 93, -22, 202, 113, -190}},
        {"first compressor", kLibraryCompressor, 1, "Comp            ", kInputComp, 3, {0, 60, 37, 6, 0, 2, -80}},
        {"limiter", kLibraryCompressor, 34, "Limiter2        ", kInputComp, 3, {0, 0, 43, 15, 0, 0, 0}},
        {"last compressor", kLibraryCompressor, 36, "Total Comp2     ", kInputComp, 3, {0, 11, 30, 11, 60, 1, -160}},
        {"bass drum EQ",
         kLibraryEqualizer,
         2,
         "Bass Drum 2     ",
         kInputEQ,
         0,
         {0, 17, 28, 80, 0, 7, 56, -70, 13, 88, 60, 43, 116, 0, 1}},
        {"last EQ",
         kLibraryEqualizer,
         40,
         "Narrator        ",
         kInputEQ,
         0,
         {0, 8, 33, -40, 0, 3, 66, -10, 24, 88, 20, 42, 112, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(title(c.kind, c.slot), c.title);
        for (size_t k = 0; k < c.values.size(); ++k)
            EXPECT_EQ(slotValue(c.kind, c.slot, c.element, c.firstParam + uint32_t(k)), c.values[k]) << k;
    }
}

TEST_F(ProcessorLibraries, ACompressorEntryRecallsOntoAnyChannelKind)
{
    CLibraryBase& comp = library(kLibraryCompressor);
    const int32_t values[] = {2, 30, 40, 9, 100, 12, -150};
    for (uint32_t k = 0; k < 7; ++k)
        ASSERT_EQ(el(kBusComp)->setValueCore(1, 3 + k, values[k], kFlagsAll), kStatusOk);
    ASSERT_EQ(comp.store(kBusKind, 1, 40, kFlagsAll), kStatusOk);
    // Read back as any compressor element, the entry holds the bus's values.
    EXPECT_EQ(slotValue(kLibraryCompressor, 40, kBusComp, 9), -150);
    EXPECT_EQ(slotValue(kLibraryCompressor, 40, kStereoComp, 3), 2);
    EXPECT_EQ(comp.recall(kInputKind, 6, 40, kFlagsAll), kStatusOk);
    for (uint32_t k = 0; k < 7; ++k)
        EXPECT_EQ(get(kInputComp, 3 + k, 6), values[k]) << k;
    EXPECT_EQ(comp.recall(kStereoKind, 1, 40, kFlagsAll), kStatusOk);
    EXPECT_EQ(get(kStereoComp, 9, 1), -150);
    // The matrix has no layout here, and there is no sixth kind.
    EXPECT_EQ(comp.store(kMatrixKind, 0, 41, kFlagsAll), kStatusBadIndex);
    EXPECT_EQ(comp.store(7, 0, 41, kFlagsAll), kStatusBadIndex);
    Bytes image(comp.itemSize());
    ASSERT_EQ(comp.copyItem(40, image.data(), uint32_t(image.size())), kStatusOk);
    EXPECT_EQ(comp.writeCurrent(kMatrixKind, 0, kFlagsAll, image.data(), uint32_t(image.size()), false),
              kStatusBadLayout);
    // Stored entries are put whatever kind was chosen last.
    EXPECT_EQ(comp.putItem(41, image.data(), uint32_t(image.size()), kFlagsAll, false), kStatusOk);
    EXPECT_EQ(comp.writeCurrent(kStereoKind, 0, kFlagsAll, image.data(), uint32_t(image.size()), false), kStatusOk);
}

TEST_F(ProcessorLibraries, TheLastRecallIsRecordedForTheAutomix)
{
    library(kLibraryEqualizer).recordAutomixLast(kBusKind, 5, 77);
    EXPECT_EQ(get(kAutomixBusLib, 1, 5), 77);
    library(kLibraryGate).recordAutomixLast(kInputKind, 40, 9);
    EXPECT_EQ(get(kAutomixInputLib, 2, 40), 9);
    library(kLibraryCompressor).recordAutomixLast(kStereoKind, 1, 3);
    EXPECT_EQ(get(kAutomixStereoLib, 3, 1), 3);
    library(kLibraryEffect).recordAutomixLast(0, 2, 70);
    EXPECT_EQ(get(kAutomixEffectLib, 0, 2), 70);
}

class EffectLibrary : public ProcessorLibraries
{
protected:
    CLibraryBase& effects() const { return library(kLibraryEffect); }
    void setTitle(uint32_t unit, const char* text)
    {
        for (uint32_t p = 0; p < 16; ++p)
            set(kEffect, p, unit, text[p]);
    }
    std::string unitTitle(uint32_t unit) const
    {
        char text[kTitleTextBytes];
        effects().currentTitleOf(0, unit, text);
        return text;
    }
};

TEST_F(EffectLibrary, TheResetLoadsTheFirstFourPresetsIntoTheUnits)
{
    const char* kTitles[] = {"Reverb Hall     ", "Reverb Room     ", "Reverb Stage    ", "Reverb Plate    "};
    for (uint32_t unit = 0; unit < 4; ++unit) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(get(kEffect, EffectParam::kEffectType, unit), int32_t(unit));
        EXPECT_EQ(unitTitle(unit), kTitles[unit]);
    }
    // One preset per type, type 61 left out.
    EXPECT_EQ(slotValue(kLibraryEffect, 61, kEffect, EffectParam::kEffectType), 60);
    EXPECT_EQ(slotValue(kLibraryEffect, 62, kEffect, EffectParam::kEffectType), 62);
    EXPECT_EQ(title(kLibraryEffect, 67), "Tandrel         ");
    EXPECT_EQ(slotValue(kLibraryEffect, 67, kEffect, EffectParam::kEffectType), 67);
    EXPECT_FALSE(effects().hasData(0));
}

TEST_F(EffectLibrary, AStoredEntryCarriesTheUnitsOwnTitle)
{
    setTitle(2, "Big Room        ");
    set(kEffect, 20, 2, 1234);
    ASSERT_EQ(effects().store(0, 2, 70, kFlagsAll), kStatusOk);
    EXPECT_EQ(title(kLibraryEffect, 70), "Big Room        ");
    EXPECT_EQ(slotValue(kLibraryEffect, 70, kEffect, 20), 1234);
    EXPECT_EQ(get(kBackupMemoryEfLibrary, BackupMemoryParam::kLast, 2), 70);
    // Each unit keeps its own record: unit 0's last entry is still the reset's preset.
    EXPECT_EQ(get(kBackupMemoryEfLibrary, BackupMemoryParam::kLast, 0), 1);

    // Recalled into unit 1, the entry names unit 1's effect.
    ASSERT_EQ(effects().recall(0, 1, 70, kFlagsAll), kStatusOk);
    EXPECT_EQ(unitTitle(1), "Big Room        ");
    EXPECT_EQ(get(kEffect, 20, 1), 1234);
    EXPECT_EQ(get(kBackupMemoryEfLibrary, BackupMemoryParam::kLast, 1), 70);
}

TEST_F(EffectLibrary, RenamingAnEntryRenamesTheUnitsItWasLastLoadedInto)
{
    ASSERT_EQ(effects().store(0, 0, 80, kFlagsAll), kStatusOk);
    ASSERT_EQ(effects().recall(0, 2, 80, kFlagsAll), kStatusOk);
    const std::string unit1 = unitTitle(1);
    ASSERT_EQ(effects().setTitle(80, "Renamed         ", kFlagsAll), kStatusOk);
    EXPECT_EQ(title(kLibraryEffect, 80), "Renamed         ");
    EXPECT_EQ(unitTitle(0), "Renamed         ");
    EXPECT_EQ(unitTitle(2), "Renamed         ");
    EXPECT_EQ(unitTitle(1), unit1);
}

TEST_F(EffectLibrary, ATypeThatMayNotRunInTheUnitIsRefusedBeforeAnythingChanges)
{
    // A four-unit-wide type runs in unit 0 only.
    set(kEffect, EffectParam::kEffectType, 0, kReverb51);
    ASSERT_EQ(effects().store(0, 0, 90, kFlagsAll), kStatusOk);
    set(kEffect, EffectParam::kEffectType, 0, kReverbHall);
    const Bytes before(memory.regionData(kRegionScene), memory.regionData(kRegionScene) + kSceneImageBytes);
    const int32_t now = get(kBackupMemoryEfLibrary, 0, 1);
    EXPECT_EQ(effects().recall(0, 1, 90, kFlagsAll), kStatusEffectNotAllowed);
    EXPECT_EQ(Bytes(memory.regionData(kRegionScene), memory.regionData(kRegionScene) + kSceneImageBytes), before);
    EXPECT_EQ(get(kBackupMemoryEfLibrary, 0, 1), now);
    EXPECT_FALSE(effects().hasData(0));

    // Nor can a unit holding such a type be stored, nor its image be written there.
    set(kEffect, EffectParam::kEffectType, 1, kReverb51);
    EXPECT_EQ(effects().store(0, 1, 91, kFlagsAll), kStatusEffectNotAllowed);
    EXPECT_FALSE(effects().hasData(91));
    Bytes image(effects().itemSize());
    ASSERT_EQ(effects().copyItem(90, image.data(), uint32_t(image.size())), kStatusOk);
    EXPECT_EQ(effects().writeCurrent(0, 2, kFlagsAll, image.data(), uint32_t(image.size()), true),
              kStatusEffectNotAllowed);
    EXPECT_EQ(effects().writeCurrent(0, 2, kFlagsAll, image.data(), uint32_t(image.size()), false),
              kStatusEffectNotAllowed);
}

TEST_F(EffectLibrary, AnEntryForAUnitTakenByUnitZeroLoadsButLeavesItUnused)
{
    set(kEffect, 20, 3, 5);
    ASSERT_EQ(effects().store(0, 3, 92, kFlagsAll), kStatusOk);
    set(kEffect, 20, 3, 6);
    set(kEffect, EffectParam::kEffectUtility, 3, 1);
    set(kEffect, EffectParam::kEffectType, 0, kReverb51);
    ASSERT_EQ(effects().recall(0, 3, 92, kFlagsAll), kStatusOk);
    EXPECT_EQ(get(kEffect, 20, 3), 5);
    EXPECT_EQ(get(kEffect, EffectParam::kEffectUtility, 3), 0);
}

} // namespace
