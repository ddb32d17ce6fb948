// Started by CImageDiskCacheTest: another program, built apart from the test, that asks the disk
// cache of its process for the built-in pictures named after its first argument, as a window of
// it would, and writes into the file the first argument names how each came: "mapped" (from a
// file already there), "drawn" (into a new file) or "in memory". Ends with status 0 when it got
// every picture.

#include "platform/host/CImageDiskCache.h"
#include "platform/host/CImageLibrary.h"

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
        std::fprintf(stderr, "usage: %s result-file picture...\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    FILE* result = std::fopen(argv[1], "w");
    if (!result)
        return 2;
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
