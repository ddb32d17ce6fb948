// Started by PluginModuleTest: a host that loads the module, shows the editor's page, and ends
// with the module still loaded, as a host does that quits while something of the module still
// holds it (a synchronous call's marshaller lives on for a while) or that never unloads. The
// first argument says what the host still holds when it ends ("editor": the editor object;
// "nothing": everything released), the second how it ends ("exit": exit() with the
// application still there; "return": the application deleted, then back from main). It must
// end with status 0. A fourth argument names a file into which it writes, as its end begins,
// the time of the system's monotonic clock in nanoseconds and how many threads of the module's
// background picture fill run then, so that the test can time the end. A fifth gives a number
// of threads that spin at the normal priority on the core the host runs on from just before
// its end (started on one core, the host then ends with that core busy).

#include "platform/com/IClassFactory.h"
#include "platform/com/IPropertyPage.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/MPInterfaces.h"
#include "platform/win/WinWindow.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginIds.h"
#include "tests/plugin/ModuleObjects.h"
#include "tests/plugin/PictureThreads.h"
#include "tests/support/ProcessEnd.h"

#include <QApplication>
#include <QMainWindow>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The font library keeps caches it never frees, filled when Qt first needs a font; they are not
// the module's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

namespace {

// What the host holds at its end stays reachable.
IMPInitialise* g_editor = nullptr;
CMidiServices* g_services = nullptr;

// The end begins now: the busy threads the fifth argument asks for start, and the time and the
// picture threads go to the file the fourth argument names, if any.
void noteTheEnd(int argc, char** argv)
{
    if (argc >= 5)
        noteEndBegins(argv[4], argc > 5 ? std::atoi(argv[5]) : 0, pictureThreads());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s module editor|nothing exit|return [end-time-file [busy-threads]]\n", argv[0]);
        return 2;
    }
    const bool holdsEditor = std::strcmp(argv[2], "editor") == 0;
    const bool callsExit = std::strcmp(argv[3], "exit") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* app = new QApplication(argc, argv);
    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(module, "DllGetClassObject"));
    g_editor = created<IMPInitialise>(getClassObject, CLSID_KR7310Editor, IID_IMPInitialise);
    auto* page = created<IPropertyPage>(getClassObject, CLSID_KR7310PropertyPage, IID_IPropertyPage);
    if (!g_editor || !page)
        return 2;
    g_services = new CMidiServices;
    IMPMidiOutput* output = nullptr;
    g_services->QueryInterface(IID_IMPMidiOutput, reinterpret_cast<void**>(&output));
    DWORD flags = kMPConnectAll;
    g_editor->MPConnect(g_services->controllingUnknown(), output, nullptr, 0, &flags);
    IUnknown* object = g_editor;
    page->SetObjects(1, &object);
    {
        // The page's windows take their pictures from the module's image library.
        QMainWindow window;
        window.resize(1200, 800);
        window.show();
        const RECT rect{0, 0, 1200, 800};
        if (page->Activate(handleOf(&window), &rect, FALSE) != S_OK)
            return 2;
        QApplication::processEvents();
        page->Deactivate();
    }
    page->SetObjects(0, nullptr);
    page->Release();
    if (!holdsEditor) {
        g_editor->MPDisconnect();
        g_editor->Release();
        g_editor = nullptr;
        output->Release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The module is never unloaded.
    noteTheEnd(argc, argv);
    if (callsExit)
        std::exit(0);
    delete app;
    return 0;
}
