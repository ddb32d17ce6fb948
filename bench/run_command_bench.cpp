// The README's run command with the build already done: from typing the command to the first
// paint of the editor's page (the mixer layer window in the host's workspace), offscreen. The
// wall time includes starting bash and the host process; the host's own figure (program start
// to the painted page) is reported as host_ms.
//
// BM_RunCommandToFirstPaint starts with an empty picture cache (its first run draws the pictures,
// later ones find them); BM_RunCommandToFirstPaintFilledCache starts as every start after the
// first does, with the pictures drawn and the fill's mark left, and reports the median, fastest
// and slowest host_ms beside the mean, and the host's processor time to its first paint
// (host_cpu_ms_median, which depends far less on other load than the wall time does). With
// KR_BASELINE_BUILD_DIR naming the build folder of an earlier version, its runs take turns with
// this build's, each on a filled cache of its own, and the medians are reported side by side
// (baseline_ms_median, baseline_cpu_ms_median) with their ratios (ratio_ms, ratio_cpu: this
// build's over the earlier one's; below 1 is faster).
//
// BM_RunCommandEndWhilePicturesAreDrawn times the end of a run on an empty cache, which quits
// while the pictures are still drawn in the background, from its picture written to the process
// gone (end_ms), with the given number of busy threads per core of the cores the benchmark runs
// on (taskset picks them) spinning beside it. A run whose fill ended before the quit is an error.

#include "tests/support/LoadedCore.h"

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
#include <optional>
#include <vector>

#include <sched.h>

namespace {

QProcessEnvironment runEnvironment(const QTemporaryDir& dir, const QString& build = QStringLiteral(KR_BUILD_DIR))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KR_SKIP_SETUP"), QStringLiteral("1"));
    environment.insert(QStringLiteral("KR_BUILD_DIR"), build);
    // Whatever the caller's environment says, the pictures are drawn in the background.
    environment.insert(QStringLiteral("KR_IMAGE_BACKGROUND_FILL"), QStringLiteral("1"));
    environment.insert(QStringLiteral("KR_REGISTRY_FILE"), dir.filePath(QStringLiteral("registry.json")));
    // The pictures the editor draws go to the run's own folder, not to the user's cache.
    environment.insert(QStringLiteral("KR_IMAGE_CACHE_DIR"), dir.filePath(QStringLiteral("images")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

struct TPaint
{
    double ms = 0;    // from the host's start
    double cpuMs = 0; // the host's processor time by then (0 from a host that does not say)
};

// One run of the command; the host's first paint, none when it did not paint the page.
std::optional<TPaint> runOnce(const QProcessEnvironment& environment, const QString& picture)
{
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral("bash"),
              {QStringLiteral(KR_RUN_SCRIPT), QStringLiteral("--no-alsa"), QStringLiteral("--screenshot"), picture});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return std::nullopt;
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("first paint after (\\d+) ms(?:, (\\d+) ms of processor time)?")).match(out);
    if (!match.hasMatch())
        return std::nullopt;
    return TPaint{match.captured(1).toDouble(), match.captured(2).toDouble()};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_RunCommandToFirstPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    const QProcessEnvironment environment = runEnvironment(dir);
    const QString picture = dir.filePath(QStringLiteral("page.png"));
    double hostMs = 0;
    int runs = 0;
    for (auto _ : state) {
        const std::optional<TPaint> painted = runOnce(environment, picture);
        if (!painted) {
            state.SkipWithError("the run command did not paint the page");
            break;
        }
        hostMs += painted->ms;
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

int pictureFiles(const QString& folder)
{
    int files = 0;
    for (QDirIterator it(folder, {QStringLiteral("*.pic")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    return files;
}

// Runs of one build on a picture cache of its own, filled before the first timed run.
struct TFilledRuns
{
    explicit TFilledRuns(const QString& build)
        : environment(runEnvironment(dir, build)),
          picture(dir.filePath(QStringLiteral("page.png")))
    {
        // Each run goes on with the pictures where the last one stopped; an earlier build leaves no
        // mark, and is filled once a run adds no picture.
        for (int fill = 0; fill < 20 && !m_filled; ++fill) {
            const int before = pictureFiles(dir.filePath(QStringLiteral("images")));
            runOnce(environment, picture);
            const int after = pictureFiles(dir.filePath(QStringLiteral("images")));
            m_filled = cacheFilled(dir.filePath(QStringLiteral("images"))) || (after > 0 && after == before);
        }
    }
    bool filled() const { return m_filled; }
    bool timeOnce()
    {
        const std::optional<TPaint> painted = runOnce(environment, picture);
        if (painted) {
            ms.push_back(painted->ms);
            cpuMs.push_back(painted->cpuMs);
        }
        return bool(painted);
    }

    QTemporaryDir dir;
    QProcessEnvironment environment;
    QString picture;
    std::vector<double> ms;
    std::vector<double> cpuMs;

private:
    bool m_filled = false;
};

void BM_RunCommandToFirstPaintFilledCache(benchmark::State& state)
{
    TFilledRuns runs{QStringLiteral(KR_BUILD_DIR)};
    const QString baselineBuild = qEnvironmentVariable("KR_BASELINE_BUILD_DIR");
    std::optional<TFilledRuns> baseline;
    if (!baselineBuild.isEmpty())
        baseline.emplace(baselineBuild);
    if (!runs.filled() || (baseline && !baseline->filled())) {
        state.SkipWithError("the runs did not fill the picture cache");
        return;
    }
    for (auto _ : state) {
        // Turn about, so that a change in the machine's load meets both builds alike.
        if (!runs.timeOnce() || (baseline && !baseline->timeOnce())) {
            state.SkipWithError("the run command did not paint the page");
            return;
        }
    }
    double sum = 0;
    for (const double ms : runs.ms)
        sum += ms;
    state.counters["host_ms"] = sum / double(runs.ms.size());
    state.counters["host_ms_median"] = median(runs.ms);
    state.counters["host_ms_min"] = *std::min_element(runs.ms.begin(), runs.ms.end());
    state.counters["host_ms_max"] = *std::max_element(runs.ms.begin(), runs.ms.end());
    state.counters["host_cpu_ms_median"] = median(runs.cpuMs);
    if (baseline) {
        state.counters["baseline_ms_median"] = median(baseline->ms);
        state.counters["ratio_ms"] = median(runs.ms) / std::max(1.0, median(baseline->ms));
        // An earlier host may not say its processor time.
        if (median(baseline->cpuMs) > 0) {
            state.counters["baseline_cpu_ms_median"] = median(baseline->cpuMs);
            state.counters["ratio_cpu"] = median(runs.cpuMs) / median(baseline->cpuMs);
        }
    }
}
// Sixteen runs (of each build), for a median that a few slow runs beside other load do not move.
BENCHMARK(BM_RunCommandToFirstPaintFilledCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(16);

// Threads that spin at the normal priority, the given number per core this process may run on.
int busyThreadsFor(int perCore)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    ::sched_getaffinity(0, sizeof cores, &cores);
    return perCore * CPU_COUNT(&cores);
}

void BM_RunCommandEndWhilePicturesAreDrawn(benchmark::State& state)
{
    const TBusyThreads busy(busyThreadsFor(int(state.range(0))));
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
        // A fill that went through every picture before the quit leaves its mark: that run timed
        // a plain quit.
        if (cacheFilled(dir.filePath(QStringLiteral("images")))) {
            state.SkipWithError("the fill had ended before the run quit");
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
