#pragma once
// The main of a benchmark that runs the memory API: a Qt application around Google Benchmark,
// with the parameter-name registry held for the whole run.

#include "memory/model/ParamNameRegistry.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// App is QApplication for benchmarks that build widgets.
template <class App = QCoreApplication>
int runQtBenchmarks(int argc, char** argv)
{
    App app(argc, argv);
    acquireParamNameRegistry();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
