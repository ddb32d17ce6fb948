/*
 * Answers the module's exports and keeps the counts behind them: live objects and server locks,
 * together with the picture fill, decide whether the module may go, while the server starts tell
 * the detach how many stops are still owed. A class request is matched by its CLSID and ends in a
 * factory; registration writes the class keys and the host's plug-in key, and unregistration
 * deletes the same trees. setInstance has to come before registration or pluginDirectory, since
 * both get the module path through the recorded handle.
 */
#include "plugin/PluginModule.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/model/ParamNameRegistry.h"
#include "platform/host/CAppServer.h"
#include "platform/host/CImageServer.h"
#include "platform/host/GuidConversion.h"
#include "platform/win/WinModule.h"
#include "plugin/CompClassFactory.h"
#include "plugin/PluginIds.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <new>

namespace {

Q_LOGGING_CATEGORY(lcPlugin, "kr7310.plugin", QtWarningMsg)

std::atomic<HINSTANCE> g_instance{nullptr};
std::atomic<long> g_liveObjects{0};
std::atomic<long> g_serverLocks{0};
// Starts not yet matched by a stop; processDetach brings it down to 0.
std::atomic<long> g_serverStarts{0};

// The module path as GetModuleFileNameW gives it.
constexpr DWORD kPathUnits = 520;
// RegEnumKeyW's name buffer.
constexpr DWORD kKeyNameUnits = 255;

const WCHAR* units(const QString& text) { return reinterpret_cast<const WCHAR*>(text.utf16()); }

QString modulePath()
{
    WCHAR path[kPathUnits] = {};
    const DWORD length = GetModuleFileNameW(PluginModule::instance(), path, kPathUnits);
    // At most 519 units are taken, which keeps the length inside the buffer with room for a
    // terminator. A length of 0, the failure, gives an empty string.
    return QString::fromUtf16(path, qsizetype(std::min(length, kPathUnits - 1)));
}

// A REG_SZ value with its terminating 0, as the registry keeps strings.
LONG setString(HKEY key, const QString& name, const QString& value)
{
    // An empty name becomes null, which writes the key's default value. The size is in bytes and
    // counts the terminator: "Both" has 4 units, so (4 + 1) * 2 = 10.
    return RegSetValueExW(key, name.isEmpty() ? nullptr : units(name), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.utf16()), DWORD((value.size() + 1) * sizeof(WCHAR)));
}

// Opens the key when it already exists, so a repeated registration overwrites values instead of
// failing. On success the caller owns the handle and must close it.
LONG createKey(HKEY parent, const QString& path, HKEY& key)
{
    return RegCreateKeyExW(parent, units(path), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                           nullptr);
}

// Puts the name in the default value of the class key, and the module path and threading model in
// its InprocServer32 subkey. A failure leaves in place whatever was written before it.
HRESULT registerClsidKey(REFCLSID clsid, const QString& name, const QString& threadingModel)
{
    const QString id = clsidText(clsid);
    if (id.isEmpty())
        return E_FAIL;
    const QString classKey = QStringLiteral("CLSID\\") + id;
    HKEY key = nullptr;
    if (createKey(HKEY_CLASSES_ROOT, classKey, key) != ERROR_SUCCESS)
        return E_FAIL;
    // The result is kept and judged at the end, so the handle is closed whether or not the value
    // was written.
    const LONG named = setString(key, QString(), name);
    RegCloseKey(key);
    if (createKey(HKEY_CLASSES_ROOT, classKey + QStringLiteral("\\InprocServer32"), key) != ERROR_SUCCESS)
        return E_FAIL;
    const LONG path = setString(key, QString(), modulePath());
    const LONG model = setString(key, QStringLiteral("ThreadingModel"), threadingModel);
    RegCloseKey(key);
    // A value that did not reach the registry leaves the class unusable: a failure too.
    return named == ERROR_SUCCESS && path == ERROR_SUCCESS && model == ERROR_SUCCESS ? S_OK : E_FAIL;
}

// Empty when the class identifier has no text form. Callers must stop on that: unregisterServer
// deletes the whole tree under the path it gets here.
QString hostPluginKey()
{
    const QString id = clsidText(CLSID_KR7310Editor);
    return id.isEmpty() ? QString() : QString::fromUtf16(kHostPluginKey) + QLatin1Char('\\') + id;
}

template <class Factory>
HRESULT handOutFactory(REFIID iid, void** object)
{
    auto* factory = new (std::nothrow) Factory;
    if (!factory)
        return E_OUTOFMEMORY;
    // A successful query takes a reference for the caller. Release then gives up the one from
    // creation, so a factory that lacks the interface goes away, and otherwise the caller alone
    // keeps it alive.
    const HRESULT result = factory->QueryInterface(iid, object);
    factory->Release();
    return result;
}

} // namespace

HINSTANCE PluginModule::instance() { return g_instance.load(); }

void PluginModule::setInstance(HINSTANCE instance) { g_instance.store(instance); }

void PluginModule::objectCreated() { ++g_liveObjects; }

// The decrement and its result are one atomic step, so a single caller sees the 0: with 2 live
// objects the first call gets 1 and does nothing, the second gets 0.
void PluginModule::objectDestroyed()
{
    // With nothing of the module left in use, the pictures are drawn for no window of this
    // process: the fill stops, and the module may soon be unloaded.
    if (--g_liveObjects == 0)
        CImageServer::stopBackgroundFill();
}

long PluginModule::liveObjects() { return g_liveObjects.load(); }

void PluginModule::lockServer(bool lock)
{
    if (lock)
        ++g_serverLocks;
    else
        --g_serverLocks;
}

long PluginModule::serverLocks() { return g_serverLocks.load(); }

// The picture fill's thread runs this module's code until it has ended: a stopped fill ends
// within a frame of its drawing.
bool PluginModule::canUnload()
{
    return g_liveObjects.load() == 0 && g_serverLocks.load() == 0 && CImageServer::backgroundFillGone();
}

void PluginModule::processDetach()
{
    // pluginServersStop lowers the count itself, so 3 unmatched starts give 3 stops and the loop
    // ends.
    while (g_serverStarts.load() > 0)
        pluginServersStop();
}

// The result is set to null before the class is looked up, so a request for an unknown class does
// not leave the caller with a stale pointer.
HRESULT PluginModule::getClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (clsid == CLSID_KR7310Editor)
        return handOutFactory<CompIMPInitialiseFactory>(iid, object);
    if (clsid == CLSID_KR7310PropertyPage)
        return handOutFactory<CompIPropertyPageFactory>(iid, object);
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT PluginModule::canUnloadNow()
{
    if (!canUnload())
        return S_FALSE;
    traceMessage("Unloading Component DLL\n");
    return S_OK;
}

// Stops at the first key that fails and takes nothing back. Since existing keys are opened and
// their values overwritten, it can be run again.
HRESULT PluginModule::registerServer()
{
    const QString model = QString::fromUtf16(kModelName);
    if (FAILED(registerClsidKey(CLSID_KR7310Editor, model + QStringLiteral(" Editor"), QStringLiteral("Both"))))
        return SELFREG_E_CLASS;
    if (FAILED(registerClsidKey(CLSID_KR7310PropertyPage, QStringLiteral("Property Page for ") + model,
                                QStringLiteral("Apartment"))))
        return SELFREG_E_CLASS;
    const QString pluginKey = hostPluginKey();
    if (pluginKey.isEmpty())
        return SELFREG_E_CLASS;
    HKEY key = nullptr;
    if (createKey(HKEY_LOCAL_MACHINE, pluginKey, key) != ERROR_SUCCESS)
        return SELFREG_E_CLASS;
    const DWORD type = kHostPluginType;
    const LONG typed = RegSetValueExW(key, reinterpret_cast<const WCHAR*>(kHostKeyType), 0, REG_DWORD,
                                      reinterpret_cast<const BYTE*>(&type), sizeof type);
    RegCloseKey(key);
    if (createKey(HKEY_LOCAL_MACHINE, pluginKey, key) != ERROR_SUCCESS)
        return SELFREG_E_CLASS;
    const LONG named = setString(key, QString::fromUtf16(kHostKeyPluginName), model);
    RegCloseKey(key);
    return typed == ERROR_SUCCESS && named == ERROR_SUCCESS ? S_OK : SELFREG_E_CLASS;
}

// The host's key goes first, and the first tree that cannot be deleted ends the call with the
// later ones untouched. A key that is already absent counts as such a failure.
HRESULT PluginModule::unregisterServer()
{
    const QString pluginKey = hostPluginKey();
    if (pluginKey.isEmpty() || deleteRegistryTree(HKEY_LOCAL_MACHINE, pluginKey) != ERROR_SUCCESS)
        return SELFREG_E_CLASS;
    for (REFCLSID clsid : {CLSID_KR7310Editor, CLSID_KR7310PropertyPage}) {
        const QString id = clsidText(clsid);
        if (id.isEmpty() || deleteRegistryTree(HKEY_CLASSES_ROOT, QStringLiteral("CLSID\\") + id) != ERROR_SUCCESS)
            return SELFREG_E_CLASS;
    }
    return S_OK;
}

LONG deleteRegistryTree(HKEY parent, const QString& subKey)
{
    HKEY key = nullptr;
    if (const LONG opened = RegOpenKeyW(parent, units(subKey), &key); opened != ERROR_SUCCESS)
        return opened;
    LONG stop = ERROR_SUCCESS;
    for (;;) {
        WCHAR name[kKeyNameUnits] = {};
        // The index stays 0 because each deleted child moves the next one to the front: with
        // children A and B the loop deletes A, then B, then gets ERROR_NO_MORE_ITEMS. A rising
        // index would skip keys.
        stop = RegEnumKeyW(key, 0, name, kKeyNameUnits);
        if (stop == ERROR_SUCCESS)
            stop = deleteRegistryTree(key, QString::fromUtf16(name));
        if (stop != ERROR_SUCCESS)
            break;
    }
    // Running out of children is the normal end, after which the key itself can go. Another error,
    // from the enumeration or from a child's deletion, is returned and ends the loop of the
    // calling level too.
    LONG result = stop;
    if (stop == ERROR_NO_MORE_ITEMS || stop == ERROR_BADKEY)
        result = RegDeleteKeyW(parent, units(subKey));
    RegCloseKey(key);
    return result;
}

void pluginServersStart()
{
    ++g_serverStarts;
    CAppServer::Instance();
    recordGuiThread(CAppServer::guiThread());
    CImageServer::Instance();
    // After an installation or a change of the drawing the pictures are drawn while the user is
    // still at the first page, not when each window first opens.
    CImageServer::fillCacheInBackground();
    acquireParamNameRegistry();
}

void pluginServersStop()
{
    // Lowered here rather than in processDetach, so that a start already given back is not stopped
    // a second time at the detach.
    --g_serverStarts;
    releaseParamNameRegistry();
    CImageServer::release();
    CAppServer::release();
}

LPOLESTR toCoTaskMemString(const QString& text)
{
    // One unit more than the text, for the terminator that the copy does not bring along. An empty
    // text still gets an allocated string, so null means a failed allocation.
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((size_t(text.size()) + 1) * sizeof(OLECHAR)));
    if (!copy)
        return nullptr;
    std::copy_n(reinterpret_cast<const OLECHAR*>(text.utf16()), text.size(), copy);
    copy[text.size()] = 0;
    return copy;
}

QString pluginDirectory() { return QFileInfo(modulePath()).absolutePath(); }

void traceMessage(const char* format, ...)
{
    if (!lcPlugin().isDebugEnabled())
        return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // Longer messages are cut to 511 characters and the terminator.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // Passed through "%s" so that a percent sign in the finished text is not read as a format
    // again.
    qCDebug(lcPlugin, "%s", text);
}
