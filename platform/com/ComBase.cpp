/*
 * Converts GUIDs to and from their braced text and implements the task allocator with its test
 * seams. Both text directions pass through a 16-byte array in print order, so one table of digit
 * positions serves formatting and parsing. The formatted string comes from CoTaskMemAlloc, so it
 * counts as a block in use until freed, and an armed failure can hit it too.
 */
#include "platform/com/ComBase.h"

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<long> g_blocksInUse{0};
// Negative is disarmed; 0 makes the next allocation fail.
std::atomic<int> g_failCountdown{-1};

constexpr int kGuidTextLength = 38; // without the terminating 0

// Positions of the hex digit pairs of the braced text, byte by byte in the order the GUID's
// fields print: Data1 (4 bytes), Data2 (2), Data3 (2), Data4 (8).
constexpr int kBytePositions[16] = {1, 3, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 29, 31, 33, 35};
// The gaps between digit pairs: the pair at 7 fills 7 and 8, the dash takes 9, the next pair
// starts at 10.
constexpr int kDashPositions[4] = {9, 14, 19, 24};

char16_t hexDigit(unsigned value) { return static_cast<char16_t>(value < 10 ? u'0' + value : u'A' + value - 10); }

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// Shifts make the order independent of the machine's: Data1 0x12345678 gives 12 34 56 78.
void guidBytes(const GUID& guid, std::uint8_t out[16])
{
    out[0] = static_cast<std::uint8_t>(guid.Data1 >> 24);
    out[1] = static_cast<std::uint8_t>(guid.Data1 >> 16);
    out[2] = static_cast<std::uint8_t>(guid.Data1 >> 8);
    out[3] = static_cast<std::uint8_t>(guid.Data1);
    out[4] = static_cast<std::uint8_t>(guid.Data2 >> 8);
    out[5] = static_cast<std::uint8_t>(guid.Data2);
    out[6] = static_cast<std::uint8_t>(guid.Data3 >> 8);
    out[7] = static_cast<std::uint8_t>(guid.Data3);
    for (int i = 0; i < 8; ++i)
        out[8 + i] = guid.Data4[i];
}

GUID guidFromBytes(const std::uint8_t in[16])
{
    GUID guid{};
    // Widened before shifting, as a byte of 0x80 or more promoted to int would reach the sign bit.
    guid.Data1 = std::uint32_t(in[0]) << 24 | std::uint32_t(in[1]) << 16 | std::uint32_t(in[2]) << 8 | in[3];
    guid.Data2 = static_cast<std::uint16_t>(in[4] << 8 | in[5]);
    guid.Data3 = static_cast<std::uint16_t>(in[6] << 8 | in[7]);
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = in[8 + i];
    return guid;
}
} // namespace

HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text)
{
    if (!text)
        return E_INVALIDARG;
    *text = static_cast<LPOLESTR>(CoTaskMemAlloc((kGuidTextLength + 1) * sizeof(OLECHAR)));
    if (!*text)
        return E_OUTOFMEMORY;
    LPOLESTR out = *text;
    out[0] = u'{';
    for (int dash : kDashPositions)
        out[dash] = u'-';
    out[kGuidTextLength - 1] = u'}';
    out[kGuidTextLength] = 0;
    std::uint8_t bytes[16];
    guidBytes(clsid, bytes);
    for (int i = 0; i < 16; ++i) {
        out[kBytePositions[i]] = hexDigit(bytes[i] >> 4);
        out[kBytePositions[i] + 1] = hexDigit(bytes[i] & 0xF);
    }
    return S_OK;
}

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid)
{
    if (!text || !clsid)
        return E_INVALIDARG;
    *clsid = CLSID_NULL;
    // Every character is checked before the next is read, so a short string stops at its 0.
    for (int i = 0; i < kGuidTextLength; ++i)
        if (text[i] == 0)
            return CO_E_CLASSSTRING;
    // Reading index 38 is within bounds because the loop above found no 0 before it.
    if (text[0] != u'{' || text[kGuidTextLength - 1] != u'}' || text[kGuidTextLength] != 0)
        return CO_E_CLASSSTRING;
    for (int dash : kDashPositions)
        if (text[dash] != u'-')
            return CO_E_CLASSSTRING;
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; ++i) {
        const int high = hexValue(text[kBytePositions[i]]);
        const int low = hexValue(text[kBytePositions[i] + 1]);
        // Tested before combining, since -1 would corrupt the byte; clsid stays CLSID_NULL until
        // all 16 pairs have parsed.
        if (high < 0 || low < 0)
            return CO_E_CLASSSTRING;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    *clsid = guidFromBytes(bytes);
    return S_OK;
}

void* CoTaskMemAlloc(SIZE_T bytes)
{
    int countdown = g_failCountdown.load();
    // A failed exchange reloads countdown, which ends up holding the value before this call's
    // decrement. After failAfter(2), calls see 2, 1, then 0, which fails and leaves -1, disarmed;
    // concurrent callers cannot share the 0.
    while (countdown >= 0 && !g_failCountdown.compare_exchange_weak(countdown, countdown - 1)) {}
    if (countdown == 0)
        return nullptr;
    // malloc(0) may return null, which callers would take for exhausted memory.
    void* block = std::malloc(bytes ? bytes : 1);
    if (block)
        ++g_blocksInUse;
    return block;
}

void CoTaskMemFree(void* block)
{
    if (!block)
        return;
    --g_blocksInUse;
    std::free(block);
}

long TaskMem::blocksInUse() { return g_blocksInUse.load(); }

void TaskMem::failAfter(int n) { g_failCountdown.store(n); }
