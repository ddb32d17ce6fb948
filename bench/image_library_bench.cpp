// The stand-in image library: the first use of 200 manifest pictures (each drawn, cached and
// converted to a pixmap) and a look-up of a picture already drawn, as every control's refresh
// makes it.

#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kPictures = 200;

// 200 rows with the kinds and sizes of the built-in manifest, under names of their own.
struct BenchManifest
{
    BenchManifest()
    {
        const std::span<const TImageSpec> builtIn = CImageLibrary::builtInManifest();
        for (int i = 0; i < kPictures; ++i) {
            names.push_back("bench_" + std::to_string(i) + ".png");
            qnames.push_back(QString::fromStdString(names.back()));
        }
        for (int i = 0; i < kPictures; ++i) {
            TImageSpec row = builtIn[size_t(i) % builtIn.size()];
            row.name = names[size_t(i)].c_str();
            rows.push_back(row);
        }
    }
    std::vector<std::string> names;
    std::vector<QString> qnames;
    std::vector<TImageSpec> rows;
};

void BM_FirstUseOf200ManifestPictures(benchmark::State& state)
{
    const BenchManifest manifest;
    const CImageLibrary library(manifest.rows);
    CImageServer::Instance();
    for (auto _ : state) {
        // A new resolver drops every picture drawn before.
        CImageServer::setResolver([&](const QString& name) { return library.image(name); });
        for (const QString& name : manifest.qnames)
            benchmark::DoNotOptimize(CImageServer::pixmap(name));
    }
    CImageServer::setResolver(nullptr);
    CImageServer::release();
    state.SetItemsProcessed(state.iterations() * kPictures);
}
BENCHMARK(BM_FirstUseOf200ManifestPictures)->Unit(benchmark::kMillisecond);

void BM_CachedPixmapLookup(benchmark::State& state)
{
    CImageServer::Instance();
    const QString name = QStringLiteral("CHgt_8_strip.png");
    benchmark::DoNotOptimize(CImageServer::pixmap(name));
    for (auto _ : state)
        benchmark::DoNotOptimize(CImageServer::pixmap(name));
    CImageServer::release();
}
BENCHMARK(BM_CachedPixmapLookup)->Unit(benchmark::kMicrosecond);

// The look-up any thread may make: the drawn image, no pixmap.
void BM_CachedImageLookup(benchmark::State& state)
{
    CImageServer::Instance();
    const QString name = QStringLiteral("CHgt_8_strip.png");
    benchmark::DoNotOptimize(CImageServer::image(name));
    for (auto _ : state)
        benchmark::DoNotOptimize(CImageServer::image(name));
    CImageServer::release();
}
BENCHMARK(BM_CachedImageLookup)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(QStringLiteral(KR_BENCH_OUTPUT_DIR));
    QTemporaryDir pictures(QStringLiteral(KR_BENCH_OUTPUT_DIR "/pictures-XXXXXX"));
    if (qEnvironmentVariableIsEmpty("KR_IMAGE_CACHE_DIR") && pictures.isValid())
        qputenv("KR_IMAGE_CACHE_DIR", pictures.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
