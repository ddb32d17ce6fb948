// Random bytes as LZH streams, expanded whole and then one byte longer at a time (every prefix
// in an allocation of its own), so the sanitizer sees any read past the stream and any write
// past the announced length. A first byte with bit 0 set makes the rest plain data instead: it
// is compressed into an output of exactly the room it needs, and must expand back to itself.

#include "memory/store/LzhCodec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Larger announced lengths are refused without writing anything.
constexpr uint32_t kLargestOutput = 1u << 16;
// Every prefix is tried only of short streams of short data, to keep each run fast.
constexpr size_t kLongestPrefixWalk = 600;
constexpr uint32_t kLargestPrefixOutput = 1u << 14;

// The stream in an allocation of exactly its size, expanded into `out`, which is exactly as
// long as the whole stream announces.
LzhStatus expandCopy(const uint8_t* data, size_t size, std::vector<uint8_t>& out)
{
    const std::vector<uint8_t> stream(data, data + size);
    uint32_t length = 0;
    const LzhStatus status =
        lzhDecompress(stream.data(), uint32_t(stream.size()), out.data(), uint32_t(out.size()), length);
    if (status == LzhStatus::Ok && length != out.size())
        std::abort();
    return status;
}

void expandStream(const uint8_t* data, size_t size)
{
    uint32_t announced = 0;
    if (!lzhStreamLength(data, uint32_t(size), announced))
        return;
    if (announced > kLargestOutput) {
        uint8_t none = 0;
        uint32_t length = 0;
        if (lzhDecompress(data, uint32_t(size), &none, 0, length) != LzhStatus::NoRoom)
            std::abort();
        return;
    }
    std::vector<uint8_t> whole(announced);
    const LzhStatus status = expandCopy(data, size, whole);
    if (size > kLongestPrefixWalk || announced > kLargestPrefixOutput)
        return;
    std::vector<uint8_t> out(announced);
    for (size_t n = kLzhHeaderBytes; n < size; ++n) {
        // A prefix that expands holds every bit the codes need: the whole stream agrees.
        if (expandCopy(data, n, out) == LzhStatus::Ok && (status != LzhStatus::Ok || out != whole))
            std::abort();
    }
}

void roundTrip(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> input(data, data + size);
    std::vector<uint8_t> scratch(2 * size + 2048);
    const uint32_t needed = lzhCompress(input.data(), uint32_t(size), scratch.data(), uint32_t(scratch.size()));
    if (size == 0) {
        if (needed != 0)
            std::abort();
        return;
    }
    if (needed == 0)
        std::abort();
    std::vector<uint8_t> exact(needed);
    if (lzhCompress(input.data(), uint32_t(size), exact.data(), needed) != needed
        || std::memcmp(exact.data(), scratch.data(), needed) != 0)
        std::abort();
    std::vector<uint8_t> tooSmall(needed - 1);
    if (lzhCompress(input.data(), uint32_t(size), tooSmall.data(), needed - 1) != 0)
        std::abort();
    std::vector<uint8_t> out(size);
    uint32_t length = 0;
    if (lzhDecompress(exact.data(), needed, out.data(), uint32_t(size), length) != LzhStatus::Ok || out != input)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] & 1)
        roundTrip(data + 1, size - 1);
    else
        expandStream(data + 1, size - 1);
    return 0;
}
