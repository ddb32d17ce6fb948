// Random bytes as a compressed automix image, as a bulk dump or a library file brings it: expanded
// into a buffer of exactly the size its header announces (so the sanitizer sees any write past
// it), then taken through the library as a memory and as the current automix. An image the
// library accepts must compress and expand back to the same automix, and the slot edits must
// stay inside the memory.

#include "memory/store/CAutomixLibrary.h"
#include "memory/store/CLibraryBase.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The library bounds its own expansions by the console's automix memory; the direct call takes
// smaller images only, to keep each run fast.
constexpr uint64_t kLargestExpansion = 1u << 18;

void expandExactly(const CAutomixLibrary& library, const std::vector<uint8_t>& image)
{
    if (!CAutomixLibrary::hasTag(image.data(), uint32_t(image.size())) || image.size() <= kAutomixHeaderBytes)
        return;
    const uint64_t announced = CAutomixLibrary::imageExpandedSize(image.data());
    if (announced > kLargestExpansion)
        return;
    std::vector<uint8_t> out(announced);
    library.expand(image.data(), uint32_t(image.size()), out.data(), uint32_t(out.size()));
}

void roundTripCurrent(CAutomixLibrary& library)
{
    std::vector<uint8_t> current(library.currentSize());
    if (library.getCurrent(current.data(), uint32_t(current.size())) != kStatusOk)
        std::abort();
    std::vector<uint8_t> packed(size_t(automixCompressedBound(current.size())));
    uint32_t length = 0;
    if (library.getCurrentCompressed(packed.data(), uint32_t(packed.size()), length) != kStatusOk)
        std::abort();
    packed.resize(length);
    std::vector<uint8_t> again(current.size());
    if (library.expand(packed.data(), length, again.data(), uint32_t(again.size())) != kStatusOk)
        std::abort();
    // The first four bytes carry the chunk count of the form the automix came from.
    for (size_t i = 4; i < current.size(); ++i)
        if (again[i] != current[i])
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> image(data, data + size);
    CAutomixLibrary library;
    expandExactly(library, image);

    if (library.putCurrentCompressed(image.data(), uint32_t(image.size()), false) == kStatusOk)
        roundTripCurrent(library);

    if (library.putItem(3, image.data(), uint32_t(image.size()), false, false) == kStatusOk) {
        char title[kTitleTextBytes];
        library.title(3, title);
        library.setTitle(3, "Fuzzed title");
        library.setProtect(3, false);
        if (library.itemLength(3) != image.size())
            std::abort();
        library.clearCurrent();
        if (library.recall(3) == kStatusOk)
            roundTripCurrent(library);
    }
    return 0;
}
