#include "platform/win/WinModule.h"

#include <QFileInfo>
#include <QString>

#include <dlfcn.h>

#include <algorithm>

namespace {

// Kept in the static TLS block. In the loaded plug-in it would otherwise live in a block glibc
// mallocs per thread on first use, and clang 14's address sanitizer runtime takes such a block that
// lands 16 bytes into a page for the headed block of an old glibc: it reads garbage as the block's
// bounds and its leak check at exit crashes ("Tracer caught signal 11"). Four bytes fit easily in
// the room glibc keeps spare for the static TLS of loaded modules.
__attribute__((tls_model("initial-exec"))) thread_local DWORD t_lastError = 0;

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
