// The README's run command with the build already done: from typing the command to the first
// paint of the editor's page (the mixer layer window in the host's workspace), offscreen. The
// wall time includes starting bash and the host process; the host's own figure (program start
// to the painted page) is reported as host_ms.
//
// BM_RunCommandToFirstPaint starts with an empty picture cache (its first run draws the pictures,
// later ones find them); BM_RunCommandToFirstPaintFilledCache starts as every start after the
// first does, with the pictures drawn and the fill's mark left, and reports the median, fastest
// and slowest host_ms beside the mean. BM_RunCommandEndWhilePicturesAreDrawn times the end of a
// run on an empty cache, which quits while the pictures are still drawn in the background, from
// its picture written to the process gone (end_ms), with the given number of busy threads per
// core of the cores the benchmark runs on (taskset picks them) spinning beside it.

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

QProcessEnvironment runEnvironment(const QTemporaryDir& dir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KR_SKIP_SETUP"), QStringLiteral("1"));
    environment.insert(QStringLiteral("KR_BUILD_DIR"), QStringLiteral(KR_BUILD_DIR));
    environment.insert(QStringLiteral("KR_REGISTRY_FILE"), dir.filePath(QStringLiteral("registry.json")));
    // The pictures the editor draws go to the run's own folder, not to the user's cache.
    environment.insert(QStringLiteral("KR_IMAGE_CACHE_DIR"), dir.filePath(QStringLiteral("images")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// One run of the command; the host's first paint in ms, none when it did not paint the page.
std::optional<double> runOnce(const QProcessEnvironment& environment, const QString& picture)
{
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral("bash"),
              {QStringLiteral(KR_RUN_SCRIPT), QStringLiteral("--no-alsa"), QStringLiteral("--screenshot"), picture});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return std::nullopt;
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("first paint after (\\d+) ms")).match(out);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

void BM_RunCommandToFirstPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    const QProcessEnvironment environment = runEnvironment(dir);
    const QString picture = dir.filePath(QStringLiteral("page.png"));
    double hostMs = 0;
    int runs = 0;
    for (auto _ : state) {
        const std::optional<double> painted = runOnce(environment, picture);
        if (!painted) {
            state.SkipWithError("the run command did not paint the page");
            break;
        }
        hostMs += *painted;
        ++runs;
    }
    state.counters["host_ms"] = runs ? hostMs / runs : 0;
}
BENCHMARK(BM_RunCommandToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Whether a fill of the picture cache under the folder went through every picture.
bool cacheFilled(const QString& folder)
{
    QDirIterator files(folder, {QStringLiteral("filled-*")}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext();
}

void BM_RunCommandToFirstPaintFilledCache(benchmark::State& state)
{
    QTemporaryDir dir;
    const QProcessEnvironment environment = runEnvironment(dir);
    const QString picture = dir.filePath(QStringLiteral("page.png"));
    // Each run goes on with the pictures where the last one stopped.
    for (int fill = 0; fill < 20 && !cacheFilled(dir.filePath(QStringLiteral("images"))); ++fill)
        runOnce(environment, picture);
    if (!cacheFilled(dir.filePath(QStringLiteral("images")))) {
        state.SkipWithError("the runs did not fill the picture cache");
        return;
    }
    std::vector<double> hostMs;
    for (auto _ : state) {
        const std::optional<double> painted = runOnce(environment, picture);
        if (!painted) {
            state.SkipWithError("the run command did not paint the page");
            return;
        }
        hostMs.push_back(*painted);
    }
    std::sort(hostMs.begin(), hostMs.end());
    double sum = 0;
    for (const double ms : hostMs)
        sum += ms;
    state.counters["host_ms"] = sum / double(hostMs.size());
    state.counters["host_ms_median"] = hostMs[hostMs.size() / 2];
    state.counters["host_ms_min"] = hostMs.front();
    state.counters["host_ms_max"] = hostMs.back();
}
BENCHMARK(BM_RunCommandToFirstPaintFilledCache)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// Threads that spin at the normal priority, the given number per core this process may run on.
class BusyCores
{
public:
    explicit BusyCores(int perCore)
    {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        ::sched_getaffinity(0, sizeof cores, &cores);
        for (int i = 0; i < perCore * CPU_COUNT(&cores); ++i)
            m_busy.emplace_back([this] {
                while (!m_done.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyCores()
    {
        m_done.store(true);
        for (std::thread& thread : m_busy)
            thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::vector<std::thread> m_busy;
};

void BM_RunCommandEndWhilePicturesAreDrawn(benchmark::State& state)
{
    const BusyCores busy(int(state.range(0)));
    double endMs = 0;
    double worstMs = 0;
    int runs = 0;
    for (auto _ : state) {
        // An empty cache each time: the fill is drawing when the run quits.
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("page.png"));
        if (!runOnce(runEnvironment(dir), picture)) {
            state.SkipWithError("the run command did not paint the page");
            return;
        }
        // The picture is written as the host quits.
        const QDateTime ended = QDateTime::currentDateTime();
        const double ms = double(QFileInfo(picture).lastModified().msecsTo(ended));
        endMs += ms;
        worstMs = std::max(worstMs, ms);
        ++runs;
    }
    state.counters["end_ms"] = runs ? endMs / runs : 0;
    state.counters["end_ms_max"] = worstMs;
}
BENCHMARK(BM_RunCommandEndWhilePicturesAreDrawn)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
