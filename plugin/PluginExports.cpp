// The entry points of the plug-in module. Only these are visible outside it.

#include "plugin/PluginExports.h"

#include "plugin/PluginModule.h"

#define KR_EXPORT __attribute__((visibility("default")))

namespace {

void moduleAnchor() {}

// Linux has no loader call at attach: an address inside the module is its instance handle (what
// GetModuleFileNameW resolves).
// The module's constructor and destructor functions stand in for the loader's attach and
// detach. The destructor runs before the module's static objects are destroyed, so the detach
// still finds the servers whole.
__attribute__((constructor)) void moduleAttach()
{
    DllMain(reinterpret_cast<HINSTANCE>(&moduleAnchor), DLL_PROCESS_ATTACH, nullptr);
}
__attribute__((destructor)) void moduleDetach()
{
    DllMain(reinterpret_cast<HINSTANCE>(&moduleAnchor), DLL_PROCESS_DETACH, nullptr);
}

} // namespace

extern "C" {

KR_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
        PluginModule::setInstance(instance);
    else if (reason == DLL_PROCESS_DETACH)
        PluginModule::processDetach();
    return TRUE;
}

KR_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    return PluginModule::getClassObject(clsid, iid, object);
}

KR_EXPORT HRESULT DllCanUnloadNow() { return PluginModule::canUnloadNow(); }

KR_EXPORT HRESULT DllRegisterServer() { return PluginModule::registerServer(); }

KR_EXPORT HRESULT DllUnregisterServer() { return PluginModule::unregisterServer(); }
}
