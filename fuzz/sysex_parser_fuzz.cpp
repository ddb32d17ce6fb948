// Random byte strings to the system-exclusive parser and the 7-bit unpacker. Every view of a
// parsed message is read to its end, so a view that reaches past the input is caught.

#include "memory/wire/BulkPacking.h"
#include "memory/wire/SysexMessage.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace {

volatile uint32_t gSink;

uint32_t touch(std::span<const uint8_t> view)
{
    uint32_t sum = 0;
    for (uint8_t b : view)
        sum += b;
    return sum;
}

uint32_t touch(const NS_Sysex::SysexMessage& message)
{
    using namespace NS_Sysex;
    return std::visit(
        [](const auto& m) -> uint32_t {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, ParameterChange>) {
                uint32_t sum = 0;
                for (int i = 0; i < m.valueCount(); ++i)
                    sum += static_cast<uint32_t>(m.value(i));
                return sum + static_cast<uint32_t>(m.cell.elementIndex());
            } else if constexpr (std::is_same_v<T, OrderTable> || std::is_same_v<T, BulkBlock>) {
                std::vector<uint8_t> raw(m.packedData.size());
                unpack7bit(m.packedData.data(), static_cast<int>(m.packedData.size()), raw.data());
                return touch(m.packedData) + touch(raw);
            } else if constexpr (std::is_same_v<T, MeterData>) {
                return touch(m.pairs);
            } else {
                return 0;
            }
        },
        message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // The device number comes from the input too, so every status nibble is reachable.
    const int device = size > 0 ? data[0] & 0x0F : 0;
    const int length = static_cast<int>(size);
    gSink = touch(NS_Sysex::parseSysex(data, length, device));

    std::vector<uint8_t> out(static_cast<std::size_t>(NS_Sysex::unpackedLength(length)));
    NS_Sysex::unpack7bit(data, length, out.data());
    std::vector<uint8_t> inPlace(data, data + size);
    NS_Sysex::unpack7bit(inPlace.data(), length, inPlace.data());
    return 0;
}
