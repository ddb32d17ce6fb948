// Random bytes as the project stream a host hands to IPersistStream::Load. Whatever the bytes,
// no crash, no sanitizer report, and a load that fails leaves every cell as it was, but the
// sampling rate that every load derives from the console setup afterwards.

#include "fuzz/GuiFuzzApplication.h"
#include "memory/api/TMemAPI.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "platform/com/CMemoryStream.h"
#include "platform/host/CMidiServices.h"
#include "plugin/CompIMPInitialise.h"

#include <cstdlib>
#include <vector>

namespace {

CompIMPInitialise* g_editor = nullptr;
IPersistStream* g_persist = nullptr;

std::vector<int32_t> cells(TMemAPI& api)
{
    std::vector<int32_t> values;
    std::lock_guard lock(api);
    for (uint32_t e = 0; e < kElementCount; ++e) {
        const CElement* element = api.memory()->element(e);
        for (uint32_t p = 0; element && e != kBackupCurrentFs && p < element->paramCount(); ++p)
            for (uint32_t c = 0; c < element->channelCount(); ++c)
                values.push_back(element->getValue(c, p));
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startGuiFuzzApplication(argc, argv);
    auto* services = new CMidiServices; // the editor's host for the whole run
    g_editor = new CompIMPInitialise(nullptr);
    DWORD flags = kMPConnectAll;
    if (FAILED(g_editor->MPConnect(services->controllingUnknown(), nullptr, nullptr, 0, &flags)))
        std::abort();
    g_editor->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&g_persist));
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    TMemAPI& api = *g_editor->memoryAPI();
    const std::vector<int32_t> before = cells(api);
    auto* stream = new CMemoryStream(std::vector<std::uint8_t>(data, data + size));
    const HRESULT result = g_persist->Load(stream);
    stream->Release();
    if (FAILED(result) && cells(api) != before)
        std::abort();
    QCoreApplication::processEvents();
    return 0;
}
