// A stream of console messages (cut after every F7) to the memory API while every meter is
// registered, a clock notifier listens and a transfer counts the bulk blocks: meter data, clock
// data and bulk blocks as a synchronisation takes them. Nothing may crash or read outside its
// message; every meter value stays a pair of 7-bit bytes and the progress counts never go back.

#include "fuzz/GuiFuzzApplication.h"
#include "fuzz/MessageStream.h"
#include "memory/api/link/CCurrentTime.h"
#include "memory/api/link/IBulkProgress.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexConstants.h"
#include "platform/host/CAppServer.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class CountingProgress final : public IBulkProgress
{
public:
    void addToTotal(int count) override
    {
        if (count < 0)
            std::abort();
        total += count;
    }
    void addDone(int count) override
    {
        if (count < 0)
            std::abort();
        done += count;
    }
    long long total = 0;
    long long done = 0;
};

TMemAPI* g_api = nullptr;
CountingProgress g_progress;

constexpr std::array<std::array<int, 3>, 6> kMeters{{
    {kMeterInputRaw, 6, 48},
    {kMeterBusRaw, 4, 8},
    {kMeterAUXRaw, 4, 8},
    {kMeterMatrixRaw, 4, 1},
    {kMeterStereoRaw, 4, 2},
    {kMeterEffectRaw, 32, 4},
}};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startGuiFuzzApplication(argc, argv);
    CAppServer::Instance();
    g_api = createMemAPI(nullptr);
    closeEveryDialog(*g_api);
    for (const auto& [element, points, channels] : kMeters) {
        for (int point = 0; point < points; ++point) {
            for (int channel = 0; channel < channels; ++channel)
                g_api->registerMeter(true, nullptr, element, point, channel);
        }
    }
    new CCurrentTime(g_api, g_api, nullptr);
    g_api->setBulkProgress(&g_progress);
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const long long total = g_progress.total;
    const long long done = g_progress.done;
    receiveEachMessage(data, size, [](int length, const uint8_t* message) { g_api->receive(length, message); });
    QCoreApplication::processEvents();
    for (int slot = 0; slot < TMeterObserverProxy::kSlotCount; ++slot) {
        if (const CMeterObserverElement* meter = g_api->meterHub()->element(slot)) {
            for (UINT8 byte : meter->values()) {
                if (byte > NS_Sysex::kDataBits)
                    std::abort();
            }
        }
    }
    if (g_progress.total < total || g_progress.done < done)
        std::abort();
    return 0;
}
