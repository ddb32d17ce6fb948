/*
 * Loads the editor's module as a COM server, gives it MIDI ports, among them an emulated console,
 * and drives it through its interfaces. start() builds clock, emulator and services, then loads
 * the module, makes the editor and its page, and connects the editor; a failed step runs stop(),
 * which undoes whatever exists so far. A project file is a header naming the editor's class
 * followed by the bytes the editor writes itself: saving collects both in a stream and puts them
 * on disk at the editor's commit, and opening hands the editor only what follows a matching
 * header.
 */
#include "hostapp/CStandInHost.h"

#include "platform/com/CMemoryStream.h"
#include "platform/com/IClassFactory.h"
#include "platform/com/IPersistStream.h"
#include "emulator/CConsoleEndpoint.h"
#include "emulator/CConsoleTicker.h"
#include "platform/host/GuidConversion.h"
#include "hostapp/CAlsaPorts.h"
#include "platform/win/WinRegistry.h"
#include "plugin/PluginExports.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <dlfcn.h>

#include <cstring>
#include <utility>

namespace {

// Taken from kProjectMagic by count, not up to a terminator, so the magic must have at least this
// many bytes.
constexpr int kMagicBytes = 8;
// How long the host waits for the module to say it may be unloaded (DllCanUnloadNow) before it
// leaves it loaded until the program ends.
constexpr int kUnloadPermissionMs = 10000;
// The text of a class id in braces: 32 hex digits, 4 hyphens and 2 braces. With the 8 bytes of
// magic a project's header is 46 bytes long.
constexpr int kClassTextBytes = 38;
constexpr DWORD kPathUnits = 520;

// Takes the pointer by reference and leaves it null, so a second call does nothing; stop() relies
// on that when it runs after a start that got only part of the way, and again from the destructor.
template <class Interface>
void releaseInterface(Interface*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

// The pointer leads into the string's own buffer: it holds only while text lives unchanged, so
// don't keep the result for a temporary beyond the call it is passed to.
const WCHAR* units(const QString& text) { return reinterpret_cast<const WCHAR*>(text.utf16()); }

// A text value of a registry key; an empty name reads the key's default value. A missing key, a
// failed read and a value of another type all give an empty string.
QString stringValue(HKEY parent, const QString& subKey, const QString& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyW(parent, units(subKey), &key) != ERROR_SUCCESS)
        return {};
    WCHAR value[kPathUnits] = {};
    // One unit less than the buffer is offered, 519 of 520, so that the last one stays zero and
    // fromUtf16 finds an end even when the stored text has no terminator.
    DWORD bytes = sizeof value - sizeof(WCHAR);
    DWORD type = REG_NONE;
    const LONG read = RegQueryValueExW(key, name.isEmpty() ? nullptr : units(name), nullptr, &type,
                                       reinterpret_cast<BYTE*>(value), &bytes);
    RegCloseKey(key);
    return read == ERROR_SUCCESS && type == REG_SZ ? QString::fromUtf16(value) : QString();
}

// The host's plug-in entry whose class is served by that module file.
bool findEditorClass(const QString& modulePath, CLSID& found)
{
    const QString pluginKey = QStringLiteral("Software\\Vornik\\HX2\\Plugins");
    HKEY plugins = nullptr;
    if (RegOpenKeyW(HKEY_LOCAL_MACHINE, units(pluginKey), &plugins) != ERROR_SUCCESS)
        return false;
    // Both sides are compared in canonical form, so a module registered through a symbolic link or
    // a relative part such as ".." still matches.
    const QString wanted = QFileInfo(modulePath).canonicalFilePath();
    bool matched = false;
    WCHAR name[256] = {};
    // Each subkey is named by a class id in text form. One whose name does not parse is skipped,
    // and the first class whose server is the wanted file ends the search.
    for (DWORD i = 0; !matched && RegEnumKeyW(plugins, i, name, 256) == ERROR_SUCCESS; ++i) {
        CLSID clsid{};
        if (FAILED(CLSIDFromString(name, &clsid)))
            continue;
        // The subkey's name is put into the path as it was read, and the empty value name asks for
        // the default value, which is where COM registration keeps the server's file.
        const QString server = stringValue(
            HKEY_CLASSES_ROOT, QStringLiteral("CLSID\\%1\\InprocServer32").arg(QString::fromUtf16(name)), QString());
        if (!server.isEmpty() && QFileInfo(server).canonicalFilePath() == wanted) {
            found = clsid;
            matched = true;
        }
    }
    RegCloseKey(plugins);
    return matched;
}

// Callers that want no text may pass null for error.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The project file as the editor's save writes it: the host's header, then what the editor
// writes, all put on disk at once when the editor commits. Nothing replaces the old file before.
class CProjectFileStream final : public CComObjectRoot, public IStream
{
public:
    // Touches no file yet: a path that cannot be written shows only at Commit.
    CProjectFileStream(const QString& path, QByteArray header)
        : CComObjectRoot(nullptr),
          m_path(path),
          m_contents(std::move(header))
    {}
    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }
    HRESULT Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT Write(const void* buffer, ULONG bytes, ULONG* written) override
    {
        // The count is cleared first, so that a refused write reports 0 bytes. A null buffer is
        // accepted with a length of 0 and adds nothing.
        if (written)
            *written = 0;
        if (!buffer && bytes)
            return E_POINTER;
        m_contents.append(static_cast<const char*>(buffer), qsizetype(bytes));
        if (written)
            *written = bytes;
        return S_OK;
    }
    HRESULT Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT Commit(DWORD) override
    {
        // QSaveFile writes to a temporary file and renames it over the old one in commit(); when
        // any of the three steps fails, the old project stays as it was.
        QSaveFile file(m_path);
        if (file.open(QIODevice::WriteOnly) && file.write(m_contents) == m_contents.size() && file.commit()) {
            m_committed = true;
            return S_OK;
        }
        m_error = file.errorString();
        // One code stands for every failure here, full disk or not; the actual reason travels in
        // m_error, which saveProject() shows in preference to the code.
        return STG_E_MEDIUMFULL;
    }

    bool committed() const { return m_committed; }
    // Why the commit failed, in the file system's words.
    QString errorText() const { return m_error; }

private:
    // Private, so that the stream can be neither deleted directly nor put on the stack: it goes
    // with its last Release, even if the editor still holds a reference when saveProject() is
    // done.
    ~CProjectFileStream() override = default;
    IUnknown* findInterface(REFIID iid) override
    {
        return iid == IID_IStream || iid == IID_ISequentialStream ? static_cast<IStream*>(this) : nullptr;
    }

    QString m_path;
    QByteArray m_contents;
    bool m_committed = false;
    QString m_error;
};

// Why a file that is no project is refused: the editor's own files, opened here by mistake, by
// what they are and where they open, as the editor tells them apart by their first bytes.
QString notAProjectText(const QByteArray& contents)
{
    // Each text returned here ends with its own full stop, because openProject() puts it last in
    // its message and adds none.
    static const QByteArray sessionStart = QByteArray::fromHex("00000003");
    static const QByteArray containerStart = QByteArray::fromHex("0100000000000008");
    constexpr qsizetype kContainerKindByte = 10;
    if (contents.startsWith(sessionStart))
        return QStringLiteral("the file is a session of the editor; open it with the editor's File > Open Session.");
    // The kind is at index 10, so at least 11 bytes are needed; a shorter file gets the general
    // text at the end instead of a read beyond its contents.
    if (contents.startsWith(containerStart) && contents.size() > kContainerKindByte)
        return contents[kContainerKindByte] == 0
            ? QStringLiteral("the file is a console file of the editor; open it with the editor's File > Open "
                             "Session.")
            : QStringLiteral("the file is a library file of the editor; open it in the editor's Library "
                             "window.");
    return QStringLiteral("it is not a project of this editor.");
}

} // namespace

CStandInHost::CStandInHost(Options options) : m_options(std::move(options))
{
    // Settled once here, so that loading, the registry search and the error texts all name the
    // same file.
    if (m_options.modulePath.isEmpty())
        m_options.modulePath = defaultModulePath();
}

CStandInHost::~CStandInHost() { stop(); }

QString CStandInHost::defaultModulePath()
{
#ifdef KR_PLUGIN_MODULE_PATH
    // The path built into the program counts only while a file exists there; otherwise the module
    // is expected beside the program.
    if (QFileInfo::exists(QStringLiteral(KR_PLUGIN_MODULE_PATH)))
        return QStringLiteral(KR_PLUGIN_MODULE_PATH);
#endif
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kr7310.so");
}

bool CStandInHost::start(QString* error)
{
    // A second start would overwrite the pointers to the running editor without releasing them.
    // After stop(), m_editor is null and a new start is possible.
    if (m_editor) {
        setError(error, QStringLiteral("The editor is already started in this host."));
        return false;
    }
    // Each of clock, endpoint and ticker is built from the one before it, and stop() drops them in
    // the reverse order.
    m_clock = std::make_unique<CSteadyConsoleClock>();
    m_emulatorEndpoint = std::make_shared<CConsoleEndpoint>(*m_clock);
    m_emulatorEndpoint->emulator().setWireRate(m_options.emulatorWireRate);
    m_ticker = std::make_unique<CConsoleTicker>(m_emulatorEndpoint->emulator());
    m_services = new CMidiServices;
    if (!m_options.emulatorHeartbeat)
        m_emulatorEndpoint->emulator().setHeartbeatPeriod(0);
    // Fixed ids: a project names its ports by id, and the emulator is the same port every time.
    const QString name = QString::fromLatin1(kEmulatorPortName);
    // Input and output share one endpoint, so what the editor sends and what it receives belong to
    // the same emulated console.
    m_emulatorPorts.input = m_services->addPort(kMPDirectionInput, name, m_emulatorEndpoint, 0, kEmulatorInputId);
    m_emulatorPorts.output = m_services->addPort(kMPDirectionOutput, name, m_emulatorEndpoint, 0, kEmulatorOutputId);
    if (m_options.alsaPorts)
        addAlsaPorts();
    // The order matters: the objects come from the loaded module, and only a made editor can be
    // connected. The first failure skips the remaining steps and leaves its text in error.
    if (!loadModule(error) || !createObjects(error) || !connectEditor(error)) {
        stop();
        return false;
    }
    return true;
}

void CStandInHost::addAlsaPorts()
{
    // A port keeps its id across sessions as long as the machine names it the same.
    static const QUuid kNamespace(QStringLiteral("{5d0c7a8e-2f41-4a57-9c1b-7e3f10a2b6d4}"));
    for (CAlsaPort& port : discoverAlsaPorts()) {
        // The direction is part of the key, so an input and an output with the same name get
        // different ids: "in:Synth" and "out:Synth".
        const QString key = (port.output ? QStringLiteral("out:") : QStringLiteral("in:")) + port.name;
        m_services->addPort(port.output ? kMPDirectionOutput : kMPDirectionInput, port.name, port.endpoint, 0,
                            toGuid(QUuid::createUuidV5(kNamespace, key)));
    }
}

bool CStandInHost::loadModule(QString* error)
{
    // RTLD_NOW resolves the module's functions at once, so a missing one fails here with a message
    // and not later in the middle of a call. RTLD_LOCAL keeps its symbols out of the lookup for
    // modules loaded afterwards.
    m_module = dlopen(QFile::encodeName(m_options.modulePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_module) {
        setError(error,
                 QStringLiteral("Could not load the editor's module %1: %2.")
                     .arg(m_options.modulePath, QString::fromLocal8Bit(dlerror())));
        return false;
    }
    if (m_options.registerModule) {
        // A module without this export counts as one that failed to register, with E_FAIL
        // (80004005) in the message. With registerModule off, the registry must already hold the
        // entries that createObjects() looks for.
        auto registerServer = reinterpret_cast<DllRegisterServerFunction>(dlsym(m_module, "DllRegisterServer"));
        const HRESULT registered = registerServer ? registerServer() : E_FAIL;
        if (FAILED(registered)) {
            setError(error,
                     QStringLiteral("The editor's module %1 could not register itself in the registry file %2 "
                                    "(code 0x%3).")
                         .arg(m_options.modulePath, WinRegistry::filePath())
                         .arg(quint32(registered), 8, 16, QLatin1Char('0')));
            return false;
        }
    }
    return true;
}

bool CStandInHost::createObjects(QString* error)
{
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(m_module, "DllGetClassObject"));
    if (!getClassObject) {
        setError(error,
                 QStringLiteral("%1 is not an editor module for this host: it has no class objects to give.")
                     .arg(m_options.modulePath));
        return false;
    }
    // The host knows its plug-ins by their registry entries, not by their code.
    CLSID editorClass{};
    if (!findEditorClass(m_options.modulePath, editorClass)) {
        setError(error, QStringLiteral("The editor's module %1 is not registered as a plug-in in the registry file %2.")
                            .arg(m_options.modulePath, WinRegistry::filePath()));
        return false;
    }
    // The factory is needed for this one object only and is released whether or not the editor was
    // made.
    IClassFactory* factory = nullptr;
    HRESULT result = getClassObject(editorClass, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (SUCCEEDED(result)) {
        result = factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&m_editor));
        factory->Release();
    }
    if (FAILED(result) || !m_editor) {
        setError(error, QStringLiteral("The editor's module %1 could not make the editor.").arg(m_options.modulePath));
        return false;
    }
    // The results are not looked at here: a missing interface leaves its member null, and the
    // check before SetObjects refuses the editor for any of the three parts.
    m_editor->QueryInterface(IID_IMPInitialise, reinterpret_cast<void**>(&m_initialise));
    m_editor->QueryInterface(IID_IMPEventFilter, reinterpret_cast<void**>(&m_filter));

    ISpecifyPropertyPages* pages = nullptr;
    CAUUID ids{};
    if (SUCCEEDED(m_editor->QueryInterface(IID_ISpecifyPropertyPages, reinterpret_cast<void**>(&pages)))) {
        // Only the first page the editor names is used; further ones are ignored.
        if (SUCCEEDED(pages->GetPages(&ids)) && ids.cElems > 0) {
            factory = nullptr;
            if (SUCCEEDED(getClassObject(ids.pElems[0], IID_IClassFactory, reinterpret_cast<void**>(&factory)))) {
                factory->CreateInstance(nullptr, IID_IPropertyPage, reinterpret_cast<void**>(&m_page));
                factory->Release();
            }
        }
        // The array belongs to the caller. ids started zeroed, so without an array this frees
        // null, which CoTaskMemFree allows.
        CoTaskMemFree(ids.pElems);
        pages->Release();
    }
    if (!m_initialise || !m_filter || !m_page) {
        setError(error, QStringLiteral("The editor of the module %1 lacks a part this host needs (its page, its "
                                       "start or its MIDI filter).")
                            .arg(m_options.modulePath));
        return false;
    }
    // Gives the page the editor as its one object. stop() takes it back before it releases the
    // editor.
    m_page->SetObjects(1, &m_editor);
    return true;
}

bool CStandInHost::connectEditor(QString* error)
{
    IMPMidiOutput* output = nullptr;
    m_services->QueryInterface(IID_IMPMidiOutput, reinterpret_cast<void**>(&output));
    // Passed by address: the filter is then added with whatever MPConnect leaves here, not
    // necessarily with everything the host offered.
    DWORD flags = kMPConnectAll;
    const HRESULT result = m_initialise->MPConnect(m_services->controllingUnknown(), output, nullptr, 0, &flags);
    releaseInterface(output);
    if (FAILED(result)) {
        setError(error, QStringLiteral("The editor could not be connected to the host's MIDI ports (code 0x%1).")
                            .arg(quint32(result), 8, 16, QLatin1Char('0')));
        return false;
    }
    m_services->addEventFilter(m_filter, flags);
    // Set only once both the connection and the filter are in place, so stop() undoes either both
    // or neither.
    m_connected = true;
    return true;
}

HRESULT CStandInHost::activatePage(HWND window)
{
    if (!m_page)
        return E_UNEXPECTED;
    // The page's size is asked for first, since Activate needs a rectangle.
    PROPPAGEINFO info{};
    if (m_page->GetPageInfo(&info) != S_OK)
        return E_FAIL;
    // GetPageInfo allocates these texts for its caller; the host shows none of them but still has
    // to free them.
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszDocString);
    CoTaskMemFree(info.pszHelpFile);
    // The page sits at the window's origin in its own size: 800 by 600 gives the rectangle 0, 0,
    // 800, 600.
    const RECT rect{0, 0, info.size.cx, info.size.cy};
    const HRESULT result = m_page->Activate(window, &rect, FALSE);
    // Only S_OK marks the page active, and only an active page is deactivated later.
    m_pageActive = result == S_OK;
    return result;
}

// A trailing slash means a folder even when nothing exists there yet; without one, the path must
// be an existing folder.
bool CStandInHost::namesFolder(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) || QFileInfo(path).isDir();
}

// Adds the suffix only to a file name that has none: "song" gets it, "song.v2" stays as it is
// because "v2" already counts as a suffix. Empty paths and folders come back unchanged.
QString CStandInHost::withProjectSuffix(const QString& path)
{
    if (path.isEmpty() || namesFolder(path) || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + QLatin1String(kProjectSuffix);
}

// The flag is cleared in any case, so repeated calls reach the page once at most.
void CStandInHost::deactivatePage()
{
    if (m_pageActive && m_page)
        m_page->Deactivate();
    m_pageActive = false;
}

// Takes everything down from the page inwards: page, connection, interfaces, module, then the
// services and the emulator. Each step tests for what it undoes, so it also serves a start that
// failed halfway, and the destructor after an explicit stop.
void CStandInHost::stop()
{
    deactivatePage();
    if (m_connected) {
        m_services->removeEventFilter(m_filter);
        m_initialise->MPDisconnect();
        m_connected = false;
    }
    // The page lets go of the editor first, so that its hold does not keep the editor alive past
    // the releases below.
    if (m_page)
        m_page->SetObjects(0, nullptr);
    releaseInterface(m_page);
    releaseInterface(m_filter);
    releaseInterface(m_initialise);
    releaseInterface(m_editor);
    if (m_module) {
        // Objects of the module whose deletion is posted (deleteLater) must go while its code
        // is still there.
        QCoreApplication::processEvents();
        // Needed besides processEvents, which leaves deferred deletions pending when it is called
        // outside a running event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto canUnload = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(m_module, "DllCanUnloadNow"));
        // Unloaded when the module says it may: what still runs its code (a marshaller waiting
        // for its deferred deletion, a worker thread ending) keeps it, and the event loop runs
        // meanwhile. A module that never says so stays loaded.
        QDeadlineTimer permission(kUnloadPermissionMs);
        // A module without this export is unloaded at once. In the loop below canUnload is
        // therefore never null.
        bool may = !canUnload || canUnload() == S_OK;
        while (!may && !permission.hasExpired()) {
            // Each turn gives events up to 5 ms and then sleeps for 1 ms, so that worker threads
            // can finish without this one spinning.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QThread::msleep(1);
            may = canUnload() == S_OK;
        }
        if (may)
            dlclose(m_module);
        // Forgotten even when it stays loaded after the 10 seconds; a later start() calls dlopen
        // again.
        m_module = nullptr;
    }
    // These go after the wait above, during which code of the module may still be running.
    releaseInterface(m_services);
    m_ticker.reset();
    m_emulatorEndpoint.reset();
    m_clock.reset();
}

// Only between a successful start() and stop(): outside that span there is no endpoint to reach
// through.
CConsoleEmulator& CStandInHost::emulator() { return m_emulatorEndpoint->emulator(); }

// One line for each port, inputs before outputs, in the form "input: name". Empty before start();
// a direction whose ports cannot be read is left out.
QStringList CStandInHost::portList() const
{
    QStringList list;
    if (!m_services)
        return list;
    for (DWORD direction : {kMPDirectionInput, kMPDirectionOutput}) {
        MPPortList ports{};
        if (FAILED(m_services->getPorts(direction, &ports)))
            continue;
        for (ULONG i = 0; i < ports.count; ++i) {
            list << QStringLiteral("%1: %2").arg(direction == kMPDirectionInput ? "input" : "output",
                                                 QString::fromUtf16(ports.entries[i].name));
            // The list and each name in it are separate allocations that the caller owns, so the
            // names are freed one by one before the array.
            CoTaskMemFree(ports.entries[i].name);
        }
        CoTaskMemFree(ports.entries);
    }
    return list;
}

bool CStandInHost::isEditorModified() const
{
    IPersistStream* persist = nullptr;
    if (!m_editor || FAILED(m_editor->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&persist))))
        return false;
    // IsDirty answers S_OK for changed and S_FALSE for unchanged, both of them success codes, so
    // SUCCEEDED would call every session changed.
    const bool dirty = persist->IsDirty() == S_OK;
    persist->Release();
    return dirty;
}

HRESULT CStandInHost::saveProject(const QString& path, QString* error)
{
    // Checked before the editor is asked to write anything. The path is otherwise used as given;
    // adding a suffix is up to the caller.
    if (namesFolder(path)) {
        setError(error, QStringLiteral("Could not save the project as %1: that is a folder, not a file.").arg(path));
        return E_FAIL;
    }
    IPersistStream* persist = nullptr;
    if (!m_editor || FAILED(m_editor->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&persist)))) {
        setError(error, QStringLiteral("Could not save the project %1: the editor is not loaded.").arg(path));
        return E_FAIL;
    }
    CLSID clsid{};
    persist->GetClassID(&clsid);
    // The editor commits the stream once it has written its session, and only a commit that put
    // the file on disk lets it count the session as saved.
    auto* stream = new CProjectFileStream(path, QByteArray(kProjectMagic, kMagicBytes) + clsidText(clsid).toLatin1());
    // TRUE asks the editor to count its session as unchanged once it is saved.
    const HRESULT saved = persist->Save(stream, TRUE);
    persist->Release();
    // Both answers are read before the Release below, which may destroy the stream.
    const bool committed = stream->committed();
    const QString fileError = stream->errorText();
    stream->Release();
    // The file system's reason comes first because it tells the user more than the code that the
    // editor passes on.
    if (!fileError.isEmpty()) {
        setError(error, QStringLiteral("Could not save the project %1: %2.").arg(path, fileError));
        return E_FAIL;
    }
    // A Save that reports success without having committed still wrote no file, so it fails too,
    // with E_FAIL in place of the success code.
    if (FAILED(saved) || !committed) {
        setError(error,
                 QStringLiteral("Could not save the project %1: the editor could not write its session (code 0x%2).")
                     .arg(path)
                     .arg(quint32(FAILED(saved) ? saved : E_FAIL), 8, 16, QLatin1Char('0')));
        return FAILED(saved) ? saved : E_FAIL;
    }
    return S_OK;
}

HRESULT CStandInHost::openProject(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("Could not open the project %1: %2.").arg(path, file.errorString()));
        return E_FAIL;
    }
    // Tested before readAll, so that a huge file chosen by mistake is not read into memory.
    if (file.size() > kMaxProjectBytes) {
        setError(error,
                 QStringLiteral("Could not open the project %1: it is far larger than any project, so it is not a "
                                "project of this host.")
                     .arg(path));
        return E_FAIL;
    }
    const QByteArray contents = file.readAll();
    IPersistStream* persist = nullptr;
    if (!m_editor || FAILED(m_editor->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&persist)))) {
        setError(error, QStringLiteral("Could not open the project %1: the editor is not loaded.").arg(path));
        return E_FAIL;
    }
    CLSID clsid{};
    persist->GetClassID(&clsid);
    const QByteArray header = QByteArray(kProjectMagic, kMagicBytes) + clsidText(clsid).toLatin1();
    // The header is built from the running editor's own class id, so a project of another editor
    // class is refused as well. The second test requires the full 46 bytes, 8 of magic and 38 of
    // class text.
    if (!contents.startsWith(header) || header.size() != kMagicBytes + kClassTextBytes) {
        persist->Release();
        // The empty file has to be tested first, since every header also starts with nothing.
        // Contents that are themselves the beginning of the header, say its first 20 bytes, are a
        // project cut short.
        if (contents.isEmpty())
            setError(error, QStringLiteral("Could not open the project %1: the file is empty.").arg(path));
        else if (header.startsWith(contents))
            setError(error,
                     QStringLiteral("Could not open the project %1: the file is cut short or damaged.").arg(path));
        else
            setError(error, QStringLiteral("Could not open the project %1: %2").arg(path, notAProjectText(contents)));
        return E_FAIL;
    }
    // The editor gets only the bytes it wrote itself, so its reading starts at 0 just as if there
    // were no header.
    const QByteArray body = contents.mid(header.size());
    auto* stream = new CMemoryStream(std::vector<std::uint8_t>(body.begin(), body.end()));
    const HRESULT loaded = persist->Load(stream);
    // The editor reads a length before its session: a file that ends before it does was cut
    // short (a copy that stopped, a full disk).
    const bool cutShort = stream->readPastEnd();
    stream->Release();
    persist->Release();
    // Only S_OK counts as opened. For the rest, reading past the end is reported ahead of the
    // code, because it names the cause more plainly.
    if (loaded == S_OK)
        return loaded;
    if (cutShort)
        setError(error, QStringLiteral("Could not open the project %1: the file is cut short or damaged.").arg(path));
    else if (loaded == E_OUTOFMEMORY)
        setError(error,
                 QStringLiteral("Could not open the project %1: there is not enough memory to read it.").arg(path));
    else
        setError(
            error,
            QStringLiteral("Could not open the project %1: the editor could not read the session in it; the file is "
                           "damaged or was written by another version (code 0x%2).")
                .arg(path)
                .arg(quint32(loaded), 8, 16, QLatin1Char('0')));
    return loaded;
}

// The caller owns the reference returned and must release it. Null when there is no editor or it
// lacks this interface.
IMPServices* CStandInHost::editorServices() const
{
    IMPServices* services = nullptr;
    if (!m_editor || FAILED(m_editor->QueryInterface(IID_IMPServices, reinterpret_cast<void**>(&services))))
        return nullptr;
    return services;
}

// Blocks until the editor is done. The reference taken here keeps the services alive for the whole
// call.
HRESULT CStandInHost::synchronize(bool toConsole, int option, IMPClientProgressHandler* progress)
{
    IMPServices* services = editorServices();
    if (!services)
        return E_UNEXPECTED;
    // Added to the caller's option as a flag, so an unattended host never has to be told so by
    // each caller.
    const int unattended = m_options.unattended ? SyncOption::kUnattended : 0;
    const HRESULT result = services->synchronize(toConsole, progress, option | unattended);
    services->Release();
    return result;
}

// False also when there is no editor or it does not answer, so false alone does not prove that the
// editor is online.
bool CStandInHost::isEditorOffline() const
{
    IMPServices* services = editorServices();
    if (!services)
        return false;
    bool offline = false;
    // Only the offline state is wanted; the null arguments leave out the other answers.
    const HRESULT asked = services->getSyncOptions(nullptr, nullptr, nullptr, &offline, nullptr);
    services->Release();
    return asked == S_OK && offline;
}

// Takes a reference of its own, so it depends on nothing held by a synchronize() call that is
// still blocking on its worker thread.
HRESULT CStandInHost::cancelSynchronization()
{
    IMPServices* services = editorServices();
    if (!services)
        return E_UNEXPECTED;
    const HRESULT result = services->cancelSynchronization();
    services->Release();
    return result;
}
