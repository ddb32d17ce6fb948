// Started by CImageServerFillTest: after a first start of the background fill that draws (one
// picture), draws every picture of the manifest whole on a thread of its own, as the fill does,
// and ends with status 0 when none of those drawings registered an exit handler (the destructor
// of a static made on its first use). A static made then would be destroyed at exit() before the
// fill's joiner, which was registered at that first start, and a fill drawing at exit() would use
// it destroyed.

#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"

#include <QApplication>

#include <atomic>
#include <cstdio>
#include <thread>

#include <dlfcn.h>

namespace {
std::atomic<bool> g_watching{false};
std::atomic<int> g_registered{0};
} // namespace

// Every exit handler of the process passes here on its way to the C library's own.
extern "C" int __cxa_atexit(void (*handler)(void*), void* argument, void* module)
{
    using Register = int (*)(void (*)(void*), void*, void*);
    static const auto next = reinterpret_cast<Register>(::dlsym(RTLD_NEXT, "__cxa_atexit"));
    if (g_watching.load()) {
        g_registered.fetch_add(1);
        Dl_info where{};
        ::dladdr(reinterpret_cast<void*>(handler), &where);
        std::fprintf(stderr, "exit handler registered by a drawing: %s in %s\n",
                     where.dli_sname ? where.dli_sname : "(unnamed)", where.dli_fname ? where.dli_fname : "?");
    }
    return next(handler, argument, module);
}

// The font library keeps caches it never frees, filled when Qt first needs a font; they are not
// the library's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CImageServer::Instance();
    CImageServer::setBackgroundFillEnabled(true);
    CImageServer::fillCacheInBackground({QStringLiteral("EQBack.png")});
    CImageServer::waitForBackgroundFill();
    g_watching.store(true);
    std::thread drawing([] {
        for (const TImageSpec& row : CImageLibrary::builtInManifest())
            CImageLibrary::draw(row);
    });
    drawing.join();
    g_watching.store(false);
    CImageServer::release();
    return g_registered.load() == 0 ? 0 : 1;
}
