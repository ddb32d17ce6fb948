#include "platform/win/WinModule.h"

#include <QFileInfo>
#include <QString>

#include <dlfcn.h>

#include <algorithm>

namespace {

thread_local DWORD t_lastError = 0;

QString modulePath(HMODULE module)
{
    if (!module)
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(module), &info) == 0 || !info.dli_fname)
        return {};
    // dladdr reports the name the object was loaded under; the registry wants it absolute.
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

} // namespace

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD error) { t_lastError = error; }

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const QString path = modulePath(module);
    if (path.isEmpty()) {
        SetLastError(ERROR_INVALID_HANDLE);
        buffer[0] = 0;
        return 0;
    }
    const DWORD length = DWORD(path.size());
    const DWORD copied = std::min(length, size - 1);
    std::copy_n(reinterpret_cast<const WCHAR*>(path.utf16()), copied, buffer);
    buffer[copied] = 0;
    if (copied < length) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    SetLastError(ERROR_SUCCESS);
    return length;
}
