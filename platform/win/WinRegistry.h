#pragma once
// The registry: a tree of keys under three predefined roots, each key holding named values of
// type REG_SZ or REG_DWORD (other types are kept as bytes). The calls have the shapes and the
// result codes of the Windows ones; key and value names compare without regard to case.
//
// The tree is kept in one file, read at every call and rewritten after every change through
// QSaveFile, so a change is on disk when its call returns and a crash never leaves half a
// file. The file is named by the environment variable KR_REGISTRY_FILE, else it is
// "kr7310/registry.json" under the user's configuration folder. A file that cannot be read as
// a registry gives ERROR_REGISTRY_CORRUPT and is never overwritten.
//
// Threads: any; one mutex serialises the calls of the process.

#include "platform/win/WinBase.h"

#include <QString>

using HKEY = struct HKEY__*;
using PHKEY = HKEY*;

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t(0x80000000));
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t(0x80000001));
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t(0x80000002));

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// subKey: names separated by backslashes, each at most 255 units. Creates the missing keys.
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                     void* security, PHKEY result, LPDWORD disposition);
// ERROR_FILE_NOT_FOUND when the key does not exist. A null or empty subKey opens key again.
LONG RegOpenKeyW(HKEY key, LPCWSTR subKey, PHKEY result);
// A null or empty name is the key's default value.
LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD bytes);
// With data null only type and size are answered; a buffer too small gives ERROR_MORE_DATA
// and the size needed.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD bytes);
// The name of subkey `index` in name order; ERROR_NO_MORE_ITEMS past the last one,
// ERROR_MORE_DATA when the name and its 0 do not fit nameUnits.
LONG RegEnumKeyW(HKEY key, DWORD index, LPWSTR name, DWORD nameUnits);
// Deletes a key that has no subkeys (ERROR_ACCESS_DENIED when it has some).
LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey);
LONG RegCloseKey(HKEY key);

namespace WinRegistry {

inline constexpr const char* kFileVariable = "KR_REGISTRY_FILE";

// The file the registry lives in now.
QString filePath();
// Handles opened or created and not yet closed, process-wide.
int openKeyCount();

} // namespace WinRegistry
