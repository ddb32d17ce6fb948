// Random named addresses to the address parser. A parsed table must keep to its fixed size and
// every segment must carry what the grammar allows.

#include "memory/api/cells/NamedAddress.h"
#include "memory/model/ParamNameRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Lookups need a use of the name registry, held for the fuzzer's whole run.
const int kRegistryUse = acquireParamNameRegistry();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)kRegistryUse;
    const QByteArray address(reinterpret_cast<const char*>(data), qsizetype(size));
    TSegmentTable table;
    const EAddressParse result = parseNamedAddress(address, table);
    if (result != EAddressParse::ok) {
        if (table.size != 0)
            std::abort();
        return 0;
    }
    if (table.size < 1 || table.size > kMaxAddressEntries)
        std::abort();
    for (int i = 0; i < table.size; ++i) {
        if (table.entries[size_t(i)].group > 5)
            std::abort();
    }
    return 0;
}
