// Random bytes as item images: validation, variant conversion, unpacking into the live memory
// (through a collection, a library slot and the current data of a library) and single image
// values. Nothing may be read past the image, and a refused image must leave the memory image
// exactly as it was.

#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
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
    BuiltMemory built;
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
