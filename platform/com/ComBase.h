#pragma once
// The COM conventions the editor and the host share: the Windows scalar types, HRESULT and its
// standard codes, GUIDs, IUnknown and the task allocator. Values and shapes are those of Windows,
// so code written against COM reads the same here.

#include <compare>
#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using BOOL = int;
using UINT64 = std::uint64_t;
using ULONGLONG = std::uint64_t;
using DWORD_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using LCID = DWORD;
using WCHAR = char16_t; // UTF-16 code unit, as on Windows
using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

struct LARGE_INTEGER
{
    std::int64_t QuadPart;
};
struct ULARGE_INTEGER
{
    std::uint64_t QuadPart;
};

// ---- HRESULT -------------------------------------------------------------------------------
using HRESULT = std::int32_t;

constexpr HRESULT hresult(std::uint32_t code) { return static_cast<HRESULT>(code); }
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT NOERROR = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = hresult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = hresult(0x80004002);
inline constexpr HRESULT E_POINTER = hresult(0x80004003);
inline constexpr HRESULT E_ABORT = hresult(0x80004004);
inline constexpr HRESULT E_FAIL = hresult(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = hresult(0x8000FFFF);
inline constexpr HRESULT E_INVALIDARG = hresult(0x80070057);
inline constexpr HRESULT E_OUTOFMEMORY = hresult(0x8007000E);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = hresult(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = hresult(0x80040111);
inline constexpr HRESULT SELFREG_E_CLASS = hresult(0x80040201);
inline constexpr HRESULT CO_E_CLASSSTRING = hresult(0x800401F3);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = hresult(0x80040200);
inline constexpr HRESULT CONNECT_E_ADVISELIMIT = hresult(0x80040201);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = hresult(0x80040202);
inline constexpr HRESULT STG_E_INVALIDFUNCTION = hresult(0x80030001);
inline constexpr HRESULT STG_E_INVALIDPOINTER = hresult(0x80030009);
inline constexpr HRESULT STG_E_MEDIUMFULL = hresult(0x80030070);

// ---- GUID ----------------------------------------------------------------------------------
struct GUID
{
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
    friend constexpr std::strong_ordering operator<=>(const GUID&, const GUID&) = default;
};
static_assert(sizeof(GUID) == 16);

using CLSID = GUID;
using IID = GUID;
using REFGUID = const GUID&;
using REFCLSID = const CLSID&;
using REFIID = const IID&;

inline constexpr GUID GUID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID CLSID_NULL = GUID_NULL;

constexpr bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }
constexpr bool IsEqualIID(REFIID a, REFIID b) { return a == b; }
constexpr bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return a == b; }

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in capitals, 38 characters and a terminating 0, in
// memory from CoTaskMemAlloc that the caller frees with CoTaskMemFree.
// E_INVALIDARG for a null out pointer, E_OUTOFMEMORY (and a null string) when allocation fails.
HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text);

// Parses the braced form (either case). CO_E_CLASSSTRING and CLSID_NULL for anything else,
// E_INVALIDARG for a null pointer.
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);

// ---- Task allocator ------------------------------------------------------------------------
// Memory that crosses between the host and a plug-in. A zero-byte request still gives a block.
void* CoTaskMemAlloc(SIZE_T bytes);
void CoTaskMemFree(void* block); // null is ignored

// Test seams of the task allocator, not part of COM.
namespace TaskMem {
// Blocks handed out by CoTaskMemAlloc and not yet freed, process-wide.
long blocksInUse();
// The next n allocations succeed, the one after them fails (returns null) once; -1 disarms.
void failAfter(int n);
} // namespace TaskMem

// ---- IUnknown ------------------------------------------------------------------------------
inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// No virtual destructor, as in COM: an object is destroyed by its own Release.
struct IUnknown
{
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};
