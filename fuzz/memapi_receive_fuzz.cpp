// Random system-exclusive messages to the memory API's decoder, as the port object hands them
// over. A message that is not a parameter change must leave every cell of the memory image as
// it was; any message must neither crash nor read outside its bytes.

#include "memory/api/TMemAPI.h"
#include "memory/model/CMixerMemory.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CAppServer.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

TMemAPI* g_api = nullptr;

// Every region that holds values: not the work buffers, which library operations use as
// scratch space, nor the cell flags, which the change worker consumes meanwhile.
std::vector<uint8_t> cellImage(const CMixerMemory& memory)
{
    std::vector<uint8_t> image;
    for (uint32_t region = 0; region < kRegionCount; ++region) {
        if (region == kRegionWork || region == kRegionBitmaps)
            continue;
        const uint8_t* data = memory.regionData(region);
        image.insert(image.end(), data, data + memory.regionCapacity(region));
    }
    return image;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    CAppServer::Instance();
    g_api = createMemAPI(nullptr);
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const int length = static_cast<int>(size);
    const NS_Sysex::SysexMessage parsed = NS_Sysex::parseSysex(data, length, g_api->optionCache().deviceNumber());
    const bool change = std::holds_alternative<NS_Sysex::ParameterChange>(parsed);
    std::vector<uint8_t> before;
    if (!change) {
        g_api->lock();
        before = cellImage(*g_api->memory());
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
        const bool unchanged = cellImage(*g_api->memory()) == before;
        g_api->unlock();
        if (!unchanged)
            std::abort();
    }
    return 0;
}
