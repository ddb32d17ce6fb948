// Bytes as the project stream a host hands to IPersistStream::Load. Whatever the bytes: no
// crash, no sanitizer report, and a load that fails leaves the console's memories, the cells,
// the options, the modified flag and the port choice as they were (all but the sampling rate,
// which every load derives from the console setup afterwards).
//
// Input whose first byte is odd patches a project this editor saved (the rest of the input is
// pairs of a big-endian 24-bit offset, taken modulo the project's size, and a byte to put there), so the fuzzer gets past the
// header into the options, the window states and the console's memories; any other input is
// the stream itself.

#include "fuzz/GuiFuzzApplication.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "platform/com/CMemoryStream.h"
#include "platform/host/CMidiServices.h"
#include "plugin/CompIMPInitialise.h"
#include "tests/support/SessionTestSupport.h"

#include <cstdlib>
#include <vector>

namespace {

CompIMPInitialise* g_editor = nullptr;
IPersistStream* g_persist = nullptr;
std::vector<std::uint8_t> g_saved;

struct Session
{
    std::vector<int32_t> cells;
    QByteArray memories;
    TSessionOptions::Values options;
    bool modified = false;
    QUuid ports[2];
    bool operator==(const Session&) const = default;
};

Session session(TMemAPI& api)
{
    Session now;
    {
        std::lock_guard lock(api);
        for (uint32_t e = 0; e < kElementCount; ++e) {
            const CElement* element = api.memory()->element(e);
            for (uint32_t p = 0; element && e != kBackupCurrentFs && p < element->paramCount(); ++p)
                for (uint32_t c = 0; c < element->channelCount(); ++c)
                    now.cells.push_back(element->getValue(c, p));
        }
    }
    now.memories = consoleFileOf(api);
    now.options = api.sessionOptions().currentValues();
    now.modified = api.isModified();
    now.ports[0] = g_editor->portChoice(false);
    now.ports[1] = g_editor->portChoice(true);
    return now;
}

std::vector<std::uint8_t> streamOf(const uint8_t* data, std::size_t size)
{
    if (size == 0 || (data[0] & 1) == 0)
        return {data, data + size};
    std::vector<std::uint8_t> patched = g_saved;
    for (std::size_t i = 1; i + 3 < size; i += 4) {
        const std::size_t at = std::size_t(data[i]) << 16 | std::size_t(data[i + 1]) << 8 | data[i + 2];
        patched[at % patched.size()] = data[i + 3];
    }
    return patched;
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
    auto* stream = new CMemoryStream;
    if (FAILED(g_persist->Save(stream, TRUE)))
        std::abort();
    g_saved = stream->contents();
    stream->Release();
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    TMemAPI& api = *g_editor->memoryAPI();
    const Session before = session(api);
    auto* stream = new CMemoryStream(streamOf(data, size));
    const HRESULT result = g_persist->Load(stream);
    stream->Release();
    if (FAILED(result) && !(session(api) == before))
        std::abort();
    QCoreApplication::processEvents();
    return 0;
}
