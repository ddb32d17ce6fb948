// Random bytes as item images: validation, variant conversion, unpacking into the live memory
// (through a collection, a library slot and the current data of a library) and single image
// values, over test layouts and over every collection and library of the memory image (the six
// collections; the channel, gate, compressor, EQ and effect libraries). Nothing may be read past
// the image, and a refused image must leave the memory image exactly as it was.

#include "effects/EffectPlacement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/Collections.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"
#include "tests/memory/store/StoreFixtures.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int halved(int32_t value, int32_t& out)
{
    if (value < 0 || value > 1023)
        return -1;
    out = value / 2;
    return 0;
}

// An input channel layout whose variant 0 kept the fader and a send level in one byte.
constexpr ConversionRecord kOldLevels[] = {
    {kInputFader, 0, kStorageU8, halved},
    {kInputAUX, 2, kStorageU8, halved},
};
constexpr ConversionTable kOldLevelTable{kOldLevels};

struct Harness
{
    BuiltMemory built{effectPlacementRule()};
    CMixerMemory& memory = *built.memory;
    std::vector<LayoutVariant> inputVariants;
    std::unique_ptr<LayoutCollection> input;
    std::unique_ptr<LayoutLibrary> aux;
    std::vector<uint8_t> before;

    Harness()
    {
        const VariantTable today = kChannelLayoutVariants[0];
        inputVariants = {{today[kChannelCurrentVariant].layout, &kOldLevelTable}, today[1], today[2]};
        input = std::make_unique<LayoutCollection>(memory, inputVariants, kChannelCurrentVariant, 48, true);
        input->init();
        LibrarySettings settings;
        settings.slotCount = 8;
        settings.backupElement = kBackupMemoryChLibrary;
        settings.titleElement = kBackupChLibraryTitle;
        aux =
            std::make_unique<LayoutLibrary>(memory, kChannelLayoutVariants[2], kChannelCurrentVariant, settings, true);
        aux->init();
    }

    // The cells, the library slots and the scene store: everything a refused image must not touch.
    void snapshot()
    {
        before.clear();
        for (uint32_t region = kRegionScene; region <= kRegionLibrarySlots; ++region)
            before.insert(before.end(), memory.regionData(region),
                          memory.regionData(region) + memory.regionCapacity(region));
    }

    void expectUnchanged() const
    {
        size_t at = 0;
        for (uint32_t region = kRegionScene; region <= kRegionLibrarySlots; ++region) {
            if (std::memcmp(before.data() + at, memory.regionData(region), memory.regionCapacity(region)) != 0)
                std::abort();
            at += memory.regionCapacity(region);
        }
    }
};

constexpr uint32_t kCollections[] = {kCollectionProgram, kCollectionControl, kCollectionUdefLayer,
                                     kCollectionUdefKey, kCollectionSetup,   kCollectionAsgnLayer};
constexpr uint32_t kLibraries[] = {kLibraryChannel, kLibraryGate, kLibraryCompressor, kLibraryEqualizer,
                                   kLibraryEffect};
// Channel kinds and one beyond them.
constexpr uint32_t kKinds = 6;

CCollectionBase& collectionOf(CMixerMemory& memory, uint32_t pick)
{
    return *dynamic_cast<CCollectionBase*>(memory.collection(kCollections[pick % std::size(kCollections)]));
}

CLibraryBase& libraryOf(CMixerMemory& memory, uint32_t pick)
{
    return *dynamic_cast<CLibraryBase*>(memory.library(kLibraries[pick % std::size(kLibraries)]));
}

// The image as an item of the memory image's own collections and libraries.
ModelStatus intoMemoryImage(CMixerMemory& memory, uint8_t operation, uint8_t target, const uint8_t* image,
                            uint32_t length, bool& checkUnchanged)
{
    switch (operation & 7) {
    case 0: return collectionOf(memory, target).putItem(target / 6 % 9, image, length, kFlagsAllButTransmit, false);
    case 1: {
        CLibraryBase& library = libraryOf(memory, target);
        return library.putItem(target / 5 % (library.slotCount() + 1), image, length, kFlagsAllButTransmit, true);
    }
    case 2:
        return libraryOf(memory, operation >> 3)
            .writeCurrent(target % kKinds, target / kKinds % 50, kFlagsAllButTransmit, image, length, operation & 0x80);
    case 3: {
        // Stored into the last user slot, then recalled onto a channel; a recall writes its
        // backup record before it can fail, so only the put is held to changing nothing.
        CLibraryBase& library = libraryOf(memory, target);
        const uint32_t slot = library.slotCount() - 1;
        const ModelStatus put = library.putItem(slot, image, length, kFlagsAllButTransmit, true);
        if (put != kStatusOk)
            return put;
        checkUnchanged = false;
        return library.recall(target / 5 % kKinds, target / 30 % 8, slot, kFlagsAll);
    }
    default: {
        std::vector<uint8_t> out(8192);
        bool converted = false;
        CCollectionBase& c =
            operation & 8 ? static_cast<CCollectionBase&>(libraryOf(memory, target)) : collectionOf(memory, target);
        return c.validateImage(image, length, out.data(), uint32_t(out.size()), target, converted);
    }
    }
}

Harness& harness()
{
    static Harness h;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    Harness& h = harness();
    const uint8_t operation = data[0];
    const uint8_t target = data[1];
    // The image gets its own allocation so the sanitizer sees any read past its end.
    std::vector<uint8_t> image(data + 2, data + size);
    const uint32_t length = uint32_t(image.size());
    if (operation & 0x80 && length >= 2)
        fixChecksum(image.data(), length); // let more images past the checksum

    h.snapshot();
    ModelStatus status = kStatusOk;
    bool checkUnchanged = true;
    if (operation & 0x40) {
        status = intoMemoryImage(h.memory, operation, target, image.data(), length, checkUnchanged);
        if (status != kStatusOk && checkUnchanged)
            h.expectUnchanged();
        return 0;
    }
    switch (operation & 7) {
    case 0: status = h.input->putItem(target % 48, image.data(), length, kFlagsAll, false); break;
    case 1: status = h.aux->putItem(target % 8, image.data(), length, kFlagsAll, false); break;
    case 2: status = h.aux->writeCurrent(2, target % 8, kFlagsAll, image.data(), length, target & 1); break;
    case 3: {
        std::vector<uint8_t> out(h.input->itemSize());
        status = h.input->convertVariant(image.data(), length, out.data(), uint32_t(out.size()), target % 48);
        break;
    }
    case 4: {
        int32_t value = 0;
        status = h.input->imageValue(kInputAUX, target % 40, 0, value, image.data(), length);
        break;
    }
    case 5: status = h.input->setImageValue(kInputGate, target % 12, 0, target, image.data(), length); break;
    default: {
        std::vector<uint8_t> out(h.input->itemSize());
        bool converted = false;
        status = h.input->validateImage(image.data(), length, out.data(), uint32_t(out.size()), target % 48, converted);
        break;
    }
    }
    if (status != kStatusOk)
        h.expectUnchanged();
    return 0;
}
