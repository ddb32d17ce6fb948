// Started by the image library's tests: another program, built apart from the test, that asks
// the disk cache of its process for the built-in pictures named after its first argument, as a
// window of it would, and writes into the file the first argument names how each came: "mapped"
// (from a file already there), "drawn" (into a new file) or "in memory". With "--fill" instead of
// names it starts the image server's background fill, as the plug-in does at its start, waits
// for its end and writes how many frames this process drew. Ends with status 0 when it got every
// picture.

#include "platform/host/CImageDiskCache.h"
#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

const char* originName(CImageDiskCache::EOrigin origin)
{
    switch (origin) {
    case CImageDiskCache::EOrigin::kMapped: return "mapped";
    case CImageDiskCache::EOrigin::kDrawnToFile: return "drawn";
    case CImageDiskCache::EOrigin::kDrawnInMemory: return "in memory";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s result-file --fill|picture...\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    FILE* result = std::fopen(argv[1], "w");
    if (!result)
        return 2;
    if (qstrcmp(argv[2], "--fill") == 0) {
        CImageServer::Instance();
        CImageServer::setBackgroundFillEnabled(true);
        CImageServer::fillCacheInBackground();
        CImageServer::waitForBackgroundFill();
        std::fprintf(result, "frames %llu\n", static_cast<unsigned long long>(CImageLibrary::framesDrawn()));
        std::fclose(result);
        CImageServer::release();
        return 0;
    }
    const CImageLibrary& library = CImageLibrary::builtIn();
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        const TImageSpec* row = library.find(QString::fromLocal8Bit(argv[i]));
        auto origin = CImageDiskCache::EOrigin::kDrawnInMemory;
        if (!row || CImageDiskCache::forThisProcess().picture(*library.firstAlike(row), &origin).isNull())
            status = 1;
        std::fprintf(result, "%s %s\n", argv[i], originName(origin));
    }
    std::fclose(result);
    return status;
}
