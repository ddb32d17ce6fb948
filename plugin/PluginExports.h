#pragma once
// The module's exports as a host finds them with dlsym, with C linkage and these shapes.

#include "platform/win/WinBase.h"

extern "C" {
BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved);
HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object);
HRESULT DllCanUnloadNow();
HRESULT DllRegisterServer();
HRESULT DllUnregisterServer();
}

using DllGetClassObjectFunction = HRESULT (*)(REFCLSID, REFIID, void**);
using DllCanUnloadNowFunction = HRESULT (*)();
using DllRegisterServerFunction = HRESULT (*)();
using DllUnregisterServerFunction = HRESULT (*)();
