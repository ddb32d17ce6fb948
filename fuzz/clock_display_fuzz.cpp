// Console messages (cut after every F7) to the memory API while a shown time display listens to
// the console's clock, and the whole input to the clock record reader as one message. Nothing may
// crash or read outside its message; a record read holds 7-bit bytes only, and its text is one
// of the display's two shapes.

#include "fuzz/GuiFuzzApplication.h"
#include "fuzz/MessageStream.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/wire/SysexConstants.h"
#include "platform/host/CAppServer.h"
#include "widgets/controls/CTimeDisplay.h"
#include "widgets/controls/ClockRecord.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

TMemAPI* g_api = nullptr;
CTimeDisplay* g_display = nullptr;

void checkRecord(const TClockRecord& record)
{
    for (uint8_t byte : record.bytes) {
        if (byte > NS_Sysex::kDataBits)
            std::abort();
    }
    // "127:127:127.127." is the longest text, a date never longer.
    for (int reference : {0, 1}) {
        const QString text = clockText(record, reference);
        if (text.isEmpty() || text.size() > 16)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startGuiFuzzApplication(argc, argv);
    CAppServer::Instance();
    g_api = createMemAPI(nullptr);
    closeEveryDialog(*g_api);
    g_display = new CTimeDisplay(nullptr, "timeDisplay");
    g_api->attach(g_display, 0);
    g_display->show();
    g_display->resize(g_display->sizeHint());
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // An exact-size copy: the sanitizer sees any read beyond the message.
    auto whole = std::make_unique<uint8_t[]>(size);
    if (size > 0)
        std::memcpy(whole.get(), data, size);
    TClockRecord record;
    if (readClockRecord(whole.get(), size, record))
        checkRecord(record);

    receiveEachMessage(data, size, [](int length, const uint8_t* message) { g_api->receive(length, message); });
    QCoreApplication::processEvents();
    g_display->updateIfNeeded();
    checkRecord(g_display->clockRecord());
    return 0;
}
