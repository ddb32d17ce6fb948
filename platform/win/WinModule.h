#pragma once
// The module calls: the path of a loaded module and the last error of the calling thread.

#include "platform/win/WinBase.h"

// Writes the module's full path (the shared object that contains the address `module`; null
// is the executable) into buffer, at most size units including the terminating 0. Returns the
// length without the 0; when the path does not fit it is cut to size - 1 units, the result is
// size and the last error ERROR_INSUFFICIENT_BUFFER. 0 (and a last error) on failure.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

DWORD GetLastError();
void SetLastError(DWORD error);
