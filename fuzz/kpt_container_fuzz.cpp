// Random bytes as a record container (a console file, a library file, the binary part of a
// session), copied into an allocation of exactly their size so the sanitizer sees any read past
// it. Every record handed out must lie inside the buffer, each byte of it is read, and no byte
// may be handed out twice (the reader goes forward only). What was read is then written again
// through the encoder, and must read back the same.

#include "memory/store/CKptDataDecoder.h"
#include "memory/store/CKptDataEncoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Item
{
    uint8_t kind;
    uint32_t number;
    std::vector<uint8_t> image;

    bool operator==(const Item&) const = default;
};

std::vector<Item> readAll(const std::vector<uint8_t>& bytes)
{
    std::vector<Item> items;
    CKptDataDecoder decoder;
    if (!decoder.open(kKptFormatId, bytes.data(), uint32_t(bytes.size()), 0))
        return items;
    const uint8_t* highest = bytes.data();
    uint8_t kind = 0;
    uint32_t number = 0;
    uint32_t length = 0;
    while (const uint8_t* image = decoder.next(kind, number, length)) {
        if (image < highest || image + length > bytes.data() + bytes.size())
            std::abort();
        highest = image + length;
        items.push_back({kind, number, std::vector<uint8_t>(image, image + length)});
    }
    return items;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    const std::vector<Item> items = readAll(bytes);

    CKptDataEncoder encoder;
    if (!encoder.begin(kKptFormatId, kKptContainer))
        std::abort();
    std::vector<Item> kept;
    for (const Item& item : items) {
        if (encoder.add(item.kind, item.number, item.image.data(), uint32_t(item.image.size())) != 0)
            kept.push_back(item);
    }
    uint32_t written = 0;
    const uint8_t* out = encoder.finish(written);
    if (readAll(std::vector<uint8_t>(out, out + written)) != kept)
        std::abort();
    return 0;
}
