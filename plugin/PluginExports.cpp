// The entry points of the plug-in module. Only these are visible outside it.

#include "plugin/PluginExports.h"

#include "plugin/PluginModule.h"

#include <atomic>
#include <cstdlib>

#define KR_EXPORT __attribute__((visibility("default")))

namespace {

void moduleAnchor() {}

// Linux has no loader call at attach: an address inside the module is its instance handle (what
// GetModuleFileNameW resolves).
// The module's constructor and destructor functions stand in for the loader's attach and
// detach. Unloaded, the module's destructor function runs before its static objects are
// destroyed, so the detach still finds the servers whole. A process that ends with the module
// still loaded destroys every static object first, the module's too (in the exit handlers), and
// calls the destructor function after them: the detach then says that the process ends, by a
// non-null third argument, as the Windows loader does, and the module leaves to the process
// what it would have given back.
std::atomic<bool> g_processEnds{false};
void noteProcessEnd() { g_processEnds.store(true); }

__attribute__((constructor)) void moduleAttach()
{
    // Registered with the module: an unloading runs it after the destructor function.
    std::atexit(noteProcessEnd);
    DllMain(reinterpret_cast<HINSTANCE>(&moduleAnchor), DLL_PROCESS_ATTACH, nullptr);
}
__attribute__((destructor)) void moduleDetach()
{
    static int processEnds = 1;
    DllMain(reinterpret_cast<HINSTANCE>(&moduleAnchor), DLL_PROCESS_DETACH,
            g_processEnds.load() ? &processEnds : nullptr);
}

} // namespace

extern "C" {

KR_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, void* processEnds)
{
    if (reason == DLL_PROCESS_ATTACH)
        PluginModule::setInstance(instance);
    else if (reason == DLL_PROCESS_DETACH && !processEnds)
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
