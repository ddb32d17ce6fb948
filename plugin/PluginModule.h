#pragma once
// The module level of the plug-in: its instance handle, the counts that decide whether it may
// be unloaded, its registration, and the small services the COM objects share (the host's
// servers, host-owned strings, the module's folder, the trace hook).
//
// Threads: any; the counts are atomic. Registration runs on the registering tool's thread.

#include "platform/win/WinBase.h"
#include "platform/win/WinRegistry.h"

#include <QString>

namespace PluginModule {

// The instance handle recorded at process attach; null before.
HINSTANCE instance();
void setInstance(HINSTANCE instance);

// Editor objects, property pages and anything else that runs code of the module later (a
// marshaller waiting to be deleted): the module may not be unloaded while one lives.
void objectCreated();
void objectDestroyed();
long liveObjects();
// IClassFactory::LockServer.
void lockServer(bool lock);
long serverLocks();
bool canUnload();

// At unload: gives back the server references the editor objects kept (each keeps one of its
// two for the module's life). The module carries its own copies of the servers, which must not
// outlive its code. Not when the process ends with the module loaded: the servers' statics have
// gone by then.
void processDetach();

// The four exports, callable without going through the module's symbol table.
HRESULT getClassObject(REFCLSID clsid, REFIID iid, void** object);
HRESULT canUnloadNow();
HRESULT registerServer();
HRESULT unregisterServer();

} // namespace PluginModule

// Takes a reference on the host's application and image servers, records the host's GUI thread
// as the editor's and takes a use count on the parameter-name registry.
void pluginServersStart();
// Gives back what one pluginServersStart took, in the reverse order.
void pluginServersStop();

// The text as a host-owned UTF-16 string (CoTaskMemAlloc, freed by the host); null when the
// allocation fails.
LPOLESTR toCoTaskMemString(const QString& text);

// The folder of the loaded module, without a trailing slash.
QString pluginDirectory();

// The debug trace hook: printf-style; writes to the debug log only when the category
// "kr7310.plugin" is enabled. Nothing may depend on it.
void traceMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Deletes subKey of parent with all its subkeys; 0 or the Win32 error that stopped it.
LONG deleteRegistryTree(HKEY parent, const QString& subKey);
