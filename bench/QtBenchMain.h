#pragma once
// The main of a benchmark that runs the memory API: a Qt application around Google Benchmark,
// with the parameter-name registry held for the whole run.

#include "memory/model/ParamNameRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <type_traits>

// App is QApplication for benchmarks that build widgets; they draw offscreen unless a platform
// is named, so they run on a machine without a display as the tests do.
template <class App = QCoreApplication>
int runQtBenchmarks(int argc, char** argv)
{
    if (!std::is_same_v<App, QCoreApplication> && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pictures drawn go to a folder of this run's own in the build folder, not to the user's
    // cache.
    QDir().mkpath(QStringLiteral(KR_BENCH_OUTPUT_DIR));
    QTemporaryDir pictures(QStringLiteral(KR_BENCH_OUTPUT_DIR "/pictures-XXXXXX"));
    if (qEnvironmentVariableIsEmpty("KR_IMAGE_CACHE_DIR") && pictures.isValid())
        qputenv("KR_IMAGE_CACHE_DIR", pictures.path().toLocal8Bit());
    App app(argc, argv);
    acquireParamNameRegistry();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
