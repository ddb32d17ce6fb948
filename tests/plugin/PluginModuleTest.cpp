// The module as a host loads it: dlopen, the four exports, the registry it writes, and an
// unloading as soon as the module says it may.

#include "platform/com/IClassFactory.h"
#include "platform/com/IPropertyPage.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/MPInterfaces.h"
#include "platform/win/WinRegistry.h"
#include "platform/win/WinWindow.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginIds.h"
#include "tests/plugin/ModuleObjects.h"
#include "tests/plugin/PictureThreads.h"
#include "tests/support/LoadedCore.h"
#include "tests/support/ProcessEnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Asks the module until it says it may be unloaded, without running the event loop (nothing the
// module left for the loop runs before the unloading); whether it said so within a minute (a
// hang: a stopped picture fill ends within a frame of its drawing).
bool mayUnload(DllCanUnloadNowFunction canUnloadNow)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (canUnloadNow() != S_OK) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

const WCHAR* w(const std::u16string& s) { return reinterpret_cast<const WCHAR*>(s.c_str()); }

std::u16string text(REFCLSID clsid)
{
    LPOLESTR t = nullptr;
    StringFromCLSID(clsid, &t);
    std::u16string result(t);
    CoTaskMemFree(t);
    return result;
}

class Module : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv(WinRegistry::kFileVariable, QFile::encodeName(m_dir.filePath(QStringLiteral("registry.json"))));
        m_module = dlopen(KR_PLUGIN_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_module, nullptr) << dlerror();
        getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(m_module, "DllGetClassObject"));
        canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(m_module, "DllCanUnloadNow"));
        registerServer = reinterpret_cast<DllRegisterServerFunction>(dlsym(m_module, "DllRegisterServer"));
        unregisterServer = reinterpret_cast<DllUnregisterServerFunction>(dlsym(m_module, "DllUnregisterServer"));
        ASSERT_TRUE(getClassObject && canUnloadNow && registerServer && unregisterServer);
    }
    void TearDown() override
    {
        if (m_module) {
            EXPECT_EQ(canUnloadNow(), S_OK);
            dlclose(m_module);
        }
        qunsetenv(WinRegistry::kFileVariable);
        EXPECT_EQ(WinRegistry::openKeyCount(), 0);
    }

    std::u16string readString(HKEY root, const std::u16string& path, const std::u16string& name)
    {
        HKEY key = nullptr;
        if (RegOpenKeyW(root, w(path), &key) != ERROR_SUCCESS)
            return u"<no key>";
        WCHAR buffer[600] = {};
        DWORD bytes = sizeof buffer, type = 0;
        const LONG read = RegQueryValueExW(key, name.empty() ? nullptr : w(name), nullptr, &type,
                                           reinterpret_cast<BYTE*>(buffer), &bytes);
        RegCloseKey(key);
        return read == ERROR_SUCCESS && type == REG_SZ ? std::u16string(buffer) : u"<no value>";
    }

    QTemporaryDir m_dir;
    void* m_module = nullptr;
    DllGetClassObjectFunction getClassObject = nullptr;
    DllCanUnloadNowFunction canUnloadNow = nullptr;
    DllRegisterServerFunction registerServer = nullptr;
    DllUnregisterServerFunction unregisterServer = nullptr;
};

} // namespace

TEST_F(Module, EveryCallHandsOutAFreshFactoryWithCountOne)
{
    for (REFCLSID clsid : {CLSID_KR7310Editor, CLSID_KR7310PropertyPage}) {
        IClassFactory* first = nullptr;
        IClassFactory* second = nullptr;
        ASSERT_EQ(getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&first)), S_OK);
        ASSERT_EQ(getClassObject(clsid, IID_IUnknown, reinterpret_cast<void**>(&second)), S_OK);
        EXPECT_NE(first, second);
        EXPECT_EQ(first->AddRef(), 2u) << "handed out with count 1";
        EXPECT_EQ(first->Release(), 1u);
        EXPECT_EQ(first->Release(), 0u);
        EXPECT_EQ(second->Release(), 0u);
    }
    void* none = &none;
    EXPECT_EQ(getClassObject(IID_IUnknown, IID_IClassFactory, &none), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(none, nullptr);
}

TEST_F(Module, AWrongInterfaceGivesNoInterfaceAndLeavesNothingAlive)
{
    void* object = &object;
    EXPECT_EQ(getClassObject(CLSID_KR7310Editor, IID_IMPInitialise, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(canUnloadNow(), S_OK);
}

TEST_F(Module, ServerLocksAndLiveObjectsKeepTheModuleLoaded)
{
    IClassFactory* factory = nullptr;
    ASSERT_EQ(getClassObject(CLSID_KR7310PropertyPage, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(canUnloadNow(), S_OK);
    factory->LockServer(TRUE);
    EXPECT_EQ(factory->LockServer(2), S_OK) << "anything but TRUE lets go";
    EXPECT_EQ(canUnloadNow(), S_OK);

    IUnknown* page = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&page)), S_OK);
    factory->Release();
    EXPECT_EQ(canUnloadNow(), S_FALSE) << "a live page";
    page->Release();
    EXPECT_EQ(canUnloadNow(), S_OK);
}

TEST_F(Module, RegistersItsClassesAndTheHostEntry)
{
    ASSERT_EQ(registerServer(), S_OK);
    const std::u16string editorKey = u"CLSID\\" + text(CLSID_KR7310Editor);
    const std::u16string pageKey = u"CLSID\\" + text(CLSID_KR7310PropertyPage);
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, editorKey, u""), u"KR7310 Editor");
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, editorKey + u"\\InprocServer32", u"ThreadingModel"), u"Both");
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, pageKey, u""), u"Property Page for KR7310");
    EXPECT_EQ(readString(HKEY_CLASSES_ROOT, pageKey + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
    const QString server =
        QString::fromStdU16String(readString(HKEY_CLASSES_ROOT, editorKey + u"\\InprocServer32", u""));
    EXPECT_EQ(QFileInfo(server).canonicalFilePath(), QFileInfo(QStringLiteral(KR_PLUGIN_MODULE)).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(server).isAbsolute());

    HKEY plugin = nullptr;
    ASSERT_EQ(
        RegOpenKeyW(HKEY_LOCAL_MACHINE, w(u"Software\\Vornik\\HX2\\Plugins\\" + text(CLSID_KR7310Editor)), &plugin),
        ERROR_SUCCESS);
    DWORD type = 0, value = 0, bytes = sizeof value;
    EXPECT_EQ(RegQueryValueExW(plugin, w(u"HX2_KEY_TYPE"), nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(value, 0x1802u);
    WCHAR name[16] = {};
    bytes = sizeof name;
    EXPECT_EQ(
        RegQueryValueExW(plugin, w(u"HX2_KEY_PLUGIN_NAME"), nullptr, &type, reinterpret_cast<BYTE*>(name), &bytes),
        ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(name), u"KR7310");
    EXPECT_EQ(bytes, 14u) << "six units and the terminator";
    RegCloseKey(plugin);
}

TEST_F(Module, UnregisterRemovesTheWholeTreeOnceAndThenFails)
{
    ASSERT_EQ(registerServer(), S_OK);
    // Something else hung deep below the class key goes with it.
    HKEY deep = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, w(u"CLSID\\" + text(CLSID_KR7310Editor) + u"\\a\\b\\c\\d"), 0, nullptr,
                              0, KEY_ALL_ACCESS, nullptr, &deep, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(deep);

    EXPECT_EQ(unregisterServer(), S_OK);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyW(HKEY_CLASSES_ROOT, w(u"CLSID\\" + text(CLSID_KR7310Editor)), &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyW(HKEY_CLASSES_ROOT, w(u"CLSID\\" + text(CLSID_KR7310PropertyPage)), &key),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyW(HKEY_LOCAL_MACHINE, w(u"Software\\Vornik\\HX2\\Plugins\\" + text(CLSID_KR7310Editor)), &key),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyW(HKEY_LOCAL_MACHINE, w(u"Software\\Vornik\\HX2\\Plugins"), &key), ERROR_SUCCESS)
        << "the host's own key stays";
    RegCloseKey(key);
    EXPECT_EQ(unregisterServer(), SELFREG_E_CLASS);
}

// Ten loads of the module in one process, each creating and releasing an editor object; the
// sanitizer's leak check at exit covers what the module leaves behind.
TEST(ModuleLifetime, LoadsAndUnloadsTenTimesInOneProcess)
{
    const long blocksBefore = TaskMem::blocksInUse();
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        void* module = dlopen(KR_PLUGIN_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(module, "DllGetClassObject"));
        auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(module, "DllCanUnloadNow"));
        IClassFactory* factory = nullptr;
        ASSERT_EQ(getClassObject(CLSID_KR7310Editor, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
        IUnknown* editor = nullptr;
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&editor)), S_OK);
        factory->Release();
        EXPECT_EQ(canUnloadNow(), S_FALSE);
        editor->Release();
        QCoreApplication::processEvents();
        ASSERT_TRUE(mayUnload(canUnloadNow));
        EXPECT_EQ(dlclose(module), 0);
    }
    EXPECT_EQ(TaskMem::blocksInUse(), blocksBefore);
}

namespace {

// An environment variable set for the length of a scope.
class TScopedVariable
{
public:
    TScopedVariable(const char* name, const QByteArray& value)
        : m_name(name),
          m_before(qgetenv(name)),
          m_was(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~TScopedVariable()
    {
        if (m_was)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_before;
    bool m_was;
};

} // namespace

// A host unloads the module once it says it may: by then no thread of the module runs. The
// thread that draws the picture cache in the background after an installation (a cold cache)
// would otherwise be joined in the module's detach, while the loader holds its lock, and could
// wait for that lock for ever (its first thread-local object registers with the loader). The
// module says so within two seconds of the editor's release also on a core that busy threads
// share with it: the fill's thread is never one that such a core hardly runs.
TEST(ModuleLifetime, NoThreadOfTheModuleOutlivesItsYesToUnloading)
{
    constexpr int kBusyThreads = 6;
    constexpr double kLongestWaitMs = 2000;
    QTemporaryDir cold;
    ASSERT_TRUE(cold.isValid());
    const TScopedVariable folder("KR_IMAGE_CACHE_DIR", QFile::encodeName(cold.path()));
    const TScopedVariable fill("KR_IMAGE_BACKGROUND_FILL", "1");
    // The fill's thread starts on this one core.
    const TPinnedToOneCore pinned;
    void* module = dlopen(KR_PLUGIN_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(module, "DllGetClassObject"));
    auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(module, "DllCanUnloadNow"));
    auto* editor = created<IUnknown>(getClassObject, CLSID_KR7310Editor, IID_IUnknown);
    ASSERT_NE(editor, nullptr);
    EXPECT_GT(pictureThreads(), 0) << "the pictures are drawn in the background";
    double waitMs = 0;
    {
        const TLoadedCore busy(kBusyThreads);
        editor->Release();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(mayUnload(canUnloadNow));
        waitMs = double(clock.nsecsElapsed()) / 1e6;
    }
    std::printf("the module said it may be unloaded %.0f ms after the editor's release\n", waitMs);
    EXPECT_LT(waitMs, kLongestWaitMs);
    EXPECT_EQ(pictureThreads(), 0);
    EXPECT_EQ(dlclose(module), 0);
}

// A session command leaves window work for the event loop (File > New Session opens the mixer
// window 50 ms later). A host that releases the editor and unloads the module as soon as the
// module says it may, then runs its event loop, must not be called back into unloaded code:
// the work goes with the editor.
TEST_F(Module, WorkASessionCommandLeftGoesWithTheEditorBeforeTheModuleIsUnloaded)
{
    auto* initialise = created<IMPInitialise>(getClassObject, CLSID_KR7310Editor, IID_IMPInitialise);
    ASSERT_NE(initialise, nullptr);
    auto* services = new CMidiServices;
    IMPMidiOutput* output = nullptr;
    ASSERT_EQ(services->QueryInterface(IID_IMPMidiOutput, reinterpret_cast<void**>(&output)), S_OK);
    DWORD flags = kMPConnectAll;
    ASSERT_EQ(initialise->MPConnect(services->controllingUnknown(), output, nullptr, 0, &flags), S_OK);
    auto* page = created<IPropertyPage>(getClassObject, CLSID_KR7310PropertyPage, IID_IPropertyPage);
    ASSERT_NE(page, nullptr);
    IUnknown* object = initialise;
    ASSERT_EQ(page->SetObjects(1, &object), S_OK);
    {
        QMainWindow window;
        const RECT rect{0, 0, 800, 600};
        ASSERT_EQ(page->Activate(handleOf(&window), &rect, FALSE), S_OK);
        QAction* newSession = nullptr;
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == QStringLiteral("&New Session"))
                newSession = action;
        }
        ASSERT_NE(newSession, nullptr);
        newSession->trigger();
        page->Deactivate();
    }
    page->SetObjects(0, nullptr);
    page->Release();
    initialise->MPDisconnect();
    initialise->Release();
    output->Release();
    // What the module deleted later goes while its code is there, as a host lets it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(mayUnload(canUnloadNow));
    ASSERT_EQ(dlclose(m_module), 0);
    m_module = nullptr;
    // Past the 50 ms: whatever the module left pending would call into unloaded code now.
    QTest::qWait(200);
    services->Release();
}

namespace {

// Runs the exit child on a core of its own, with the given busy threads sharing that core from its
// end on; fails the calling test (and answers nullopt) when it did not end with status 0 or noted
// no end. The environment adds to the child's.
std::optional<TChildEnd> runHostEndingOnABusyCore(const char* held, const char* end, int busyThreads,
                                                  std::vector<std::string> environment)
{
    return runChildTimingItsEnd(
        [&](const std::string& endFile) {
            return std::vector<std::string>{KR_MODULE_EXIT_CHILD, KR_PLUGIN_MODULE, held, end, endFile,
                                            std::to_string(busyThreads)};
        },
        std::move(environment));
}

} // namespace

// A host may end while the module is still loaded: one that never unloads, or one that quits
// within the two seconds that a synchronous call's marshaller holds the module after the call
// (the question before a transfer from the console replaces edits made offline). The module's
// clean-up at the process's end must not use what the end destroyed before it, with the editor
// object still held or released, at exit() or on the way back from main. Each host starts on
// an empty picture cache, so that the pictures are still drawn in the background when it ends
// on a busy core: nothing the drawing has in flight is left over at the end (a sanitizer build
// checks for leaks as the process ends).
TEST(ModuleLifetime, AHostThatEndsWithTheModuleLoadedEndsCleanly)
{
    constexpr int kBusyThreads = 2;
    for (const char* held : {"editor", "nothing"}) {
        for (const char* end : {"exit", "return"}) {
            SCOPED_TRACE(std::string(held) + " held, " + end);
            const std::optional<TChildEnd> ended = runHostEndingOnABusyCore(held, end, kBusyThreads, {});
            // Released, the editor stops the fill, which may have ended before the host does.
            if (ended && std::string_view(held) == "editor")
                EXPECT_GT(ended->inFlight, 0) << "the end came after the fill";
        }
    }
}

// The same ends on a core that busy threads at the normal priority share with the host (a
// build or a DAW beside the editor), while the pictures of an empty cache are still drawn in
// the background: each ends within two seconds, however little of the core a thread of a lower
// priority would get. The host starts on one core of its own and has the busy threads start as
// its end begins. The leak check a sanitizer runs at the end is left out of the time (the test
// above makes it): the time is what the end waits for.
TEST(ModuleLifetime, AHostThatEndsWhileThePicturesAreDrawnEndsPromptlyOnABusyCore)
{
    constexpr int kBusyThreads = 6;
    constexpr double kLongestEndMs = 2000;
    const std::string sanitizer = "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS").toStdString() + ":detect_leaks=0";
    for (const char* held : {"editor", "nothing"}) {
        for (const char* end : {"exit", "return"}) {
            SCOPED_TRACE(std::string(held) + " held, " + end);
            const std::optional<TChildEnd> ended = runHostEndingOnABusyCore(held, end, kBusyThreads, {sanitizer});
            if (!ended)
                continue;
            if (std::string_view(held) == "editor")
                EXPECT_GT(ended->inFlight, 0) << "the end came after the fill";
            const double endMs = ended->endMs();
            std::printf("%s held, %s: ended %.0f ms after its end began\n", held, end, endMs);
            EXPECT_LT(endMs, kLongestEndMs);
        }
    }
}
