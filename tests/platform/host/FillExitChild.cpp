// A program that ends with exit() while the image library's background fill draws, as a fuzz
// target or any program that never deletes its application object does: started by
// CImageServerFillTest with the milliseconds to wait before exit() as its argument, it must end
// with status 0.

#include "platform/host/CImageServer.h"

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <thread>

// The font library keeps caches it never frees, filled when Qt first needs a font; they are not
// the library's. A program that ends with exit() never gets to free them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int waitMs = argc > 1 ? std::atoi(argv[1]) : 0;
    new QApplication(argc, argv); // never deleted
    CImageServer::Instance();
    CImageServer::fillCacheInBackground();
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    std::exit(0);
}
