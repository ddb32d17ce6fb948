// Random bytes as scenes put into the scene memory, the way bulk dumps, console files and the
// Library window put them: either as a stored form given whole, or as plain scene bytes laid
// over a real scene and compressed, so that random cell values reach the recall as well. A
// refused put must leave the block store and the order table exactly as they were; a scene
// that was taken must recall without a failure, and every item must read back.

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/ItemImage.h"
#include "tests/memory/store/StoreFixtures.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Bits of the second input byte.
constexpr uint8_t kFixChecksum = 0x01;
constexpr uint8_t kFixLength = 0x02;
constexpr uint8_t kSecondCopies = 0x04;
constexpr uint8_t kIgnoreProtect = 0x08;
constexpr uint8_t kPlainScene = 0x10;

struct Harness
{
    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
    CSceneMemory& scenes = *static_cast<CSceneMemory*>(memory.sceneMemory());
    std::vector<uint8_t> base;
    std::vector<uint8_t> storeBefore;
    std::vector<uint8_t> orderBefore;

    Harness()
    {
        base.resize(scenes.itemSize());
        scenes.readItem(0, 0, base.data(), true);
    }

    // The block store and the order table, copied into buffers kept from run to run.
    void snapshot()
    {
        copyRegion(kRegionSceneStore, storeBefore);
        copyRegion(kRegionSceneOrder, orderBefore);
    }

    bool unchanged() const
    {
        return sameRegion(kRegionSceneStore, storeBefore) && sameRegion(kRegionSceneOrder, orderBefore);
    }

    void copyRegion(uint32_t which, std::vector<uint8_t>& to) const
    {
        to.resize(memory.regionCapacity(which));
        std::memcpy(to.data(), memory.regionData(which), to.size());
    }

    bool sameRegion(uint32_t which, const std::vector<uint8_t>& copy) const
    {
        return std::memcmp(memory.regionData(which), copy.data(), copy.size()) == 0;
    }

    // What a run put is taken out again, so the store never fills up between runs.
    void tidy(uint32_t item)
    {
        const uint32_t slot = item > kSceneSecondCopyOffset ? item - kSceneSecondCopyOffset : item;
        if (slot >= 2 && scenes.hasData(slot)) {
            scenes.setProtect(slot, false, kFlagsAll);
            scenes.clear(slot, kFlagsAll);
        }
        scenes.emptySecondCopies();
    }
};

Harness& harness()
{
    static Harness h;
    return h;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    Harness& h = harness();
    const uint32_t item = data[0] % kSceneItemCount;
    const uint8_t mode = data[1];
    h.memory.element(kSetupPreference)
        ->setValue(PreferenceChannel::kSecondSceneBank, 0, (mode & kSecondCopies) ? 1 : 0, kFlagsAll);

    std::vector<uint8_t> stored;
    if (mode & kPlainScene) {
        std::vector<uint8_t> plain = h.base;
        // Title and layout variant stay; the link word and every cell after it come from the input.
        std::memcpy(plain.data() + 18, data + 2, std::min<size_t>(size - 2, plain.size() - 20));
        stored.resize(kSceneWorkBufferBytes);
        stored.resize(h.scenes.compressImage(plain.data(), stored.data(), uint32_t(stored.size())));
    } else {
        stored.assign(data + 2, data + size);
        if ((mode & kFixLength) && stored.size() >= 24) {
            stored[20] = stored[21] = 0;
            writeWord(stored.data() + 22, uint16_t(h.scenes.itemSize() - 22));
        }
        if ((mode & kFixChecksum) && stored.size() >= 2 && stored.size() % 2 == 0)
            fixChecksum(stored.data(), uint32_t(stored.size()));
    }

    h.snapshot();
    const ModelStatus status =
        h.scenes.putItem(item, stored.data(), uint32_t(stored.size()), kFlagsAll, (mode & kIgnoreProtect) != 0);
    if (status != kStatusOk) {
        check(h.unchanged());
    } else if (item >= 1 && item < kSceneSlotCount) {
        check(h.scenes.recall(0, 0, item, kFlagsAll) == kStatusOk);
        check(h.scenes.recall(0, 0, 0, kFlagsAll) == kStatusOk);
    }
    for (uint32_t i : {0u, item}) {
        const uint8_t* out = nullptr;
        uint32_t length = 0;
        if (h.scenes.getItem(i, out, length) == kStatusOk)
            check(verifyChecksum(out, 0, length));
    }
    h.tidy(item);
    return 0;
}
