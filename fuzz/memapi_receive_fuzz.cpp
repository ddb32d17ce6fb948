// Random system-exclusive messages to the memory API's decoder, as the port object hands them
// over. Only a parameter change, a library function (the console recalled, stored, titled or
// cleared an item), a pair function or a bulk block (the console's current data) may touch a
// cell of the memory image; any other message must leave it as it was, and no message may
// crash or read outside its bytes.

#include "fuzz/GuiFuzzApplication.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/CMixerMemory.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CAppServer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

TMemAPI* g_api = nullptr;

// Every region that holds values: not the work buffers, which library operations use as
// scratch space, nor the cell flags, which the change worker consumes meanwhile. The regions
// stay where they are for the memory API's life, so one buffer holds them all, and an input is
// compared region by region without a copy.
struct Region
{
    const uint8_t* data;
    size_t bytes;
    size_t offset;
};
std::vector<Region> g_regions;
std::vector<uint8_t> g_before;

void findRegions(const CMixerMemory& memory)
{
    size_t offset = 0;
    for (uint32_t region = 0; region < kRegionCount; ++region) {
        if (region == kRegionWork || region == kRegionBitmaps)
            continue;
        g_regions.push_back(Region{memory.regionData(region), memory.regionCapacity(region), offset});
        offset += memory.regionCapacity(region);
    }
    g_before.resize(offset);
}

void keepRegions()
{
    for (const Region& r : g_regions)
        std::memcpy(g_before.data() + r.offset, r.data, r.bytes);
}

bool regionsKept()
{
    for (const Region& r : g_regions)
        if (std::memcmp(g_before.data() + r.offset, r.data, r.bytes) != 0)
            return false;
    return true;
}

// What the decoder takes a message for: MIDI real-time bytes inside it do not count.
bool mayChangeCells(const uint8_t* data, std::size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    bytes.erase(std::remove_if(bytes.begin(), bytes.end(), [](uint8_t b) { return b >= NS_Sysex::kFirstRealTimeByte; }),
                bytes.end());
    const NS_Sysex::SysexMessage parsed =
        NS_Sysex::parseSysex(bytes.data(), static_cast<int>(bytes.size()), g_api->sessionOptions().deviceNumber());
    return std::holds_alternative<NS_Sysex::ParameterChange>(parsed)
        || std::holds_alternative<NS_Sysex::LibraryFunction>(parsed)
        || std::holds_alternative<NS_Sysex::PairFunction>(parsed)
        || std::holds_alternative<NS_Sysex::BulkBlock>(parsed);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startGuiFuzzApplication(argc, argv);
    CAppServer::Instance();
    g_api = createMemAPI(nullptr);
    closeEveryDialog(*g_api);
    QCoreApplication::processEvents();
    g_api->lock();
    findRegions(*g_api->memory());
    g_api->unlock();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const int length = static_cast<int>(size);
    const bool change = mayChangeCells(data, size);
    if (!change) {
        g_api->lock();
        keepRegions();
        g_api->unlock();
    }
    // An exact-size copy: the sanitizer sees any read beyond the message.
    auto message = std::make_unique<uint8_t[]>(size);
    if (size > 0)
        std::memcpy(message.get(), data, size);
    g_api->receive(length, message.get());
    QCoreApplication::processEvents();
    if (!change) {
        g_api->lock();
        const bool unchanged = regionsKept();
        g_api->unlock();
        if (!unchanged)
            std::abort();
    }
    return 0;
}
