// The README's run command with the build already done: from typing the command to the first
// paint of the editor's page (the mixer layer window in the host's workspace), offscreen. The
// wall time includes starting bash and the host process; the host's own figure (program start
// to the painted page) is reported as host_ms.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_RunCommandToFirstPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KR_SKIP_SETUP"), QStringLiteral("1"));
    environment.insert(QStringLiteral("KR_BUILD_DIR"), QStringLiteral(KR_BUILD_DIR));
    environment.insert(QStringLiteral("KR_REGISTRY_FILE"), dir.filePath(QStringLiteral("registry.json")));
    // The pictures the editor draws go to the run's own folder, not to the user's cache.
    environment.insert(QStringLiteral("KR_IMAGE_CACHE_DIR"), dir.filePath(QStringLiteral("images")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString picture = dir.filePath(QStringLiteral("page.png"));
    double hostMs = 0;
    int runs = 0;
    for (auto _ : state) {
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(
            QStringLiteral("bash"),
            {QStringLiteral(KR_RUN_SCRIPT), QStringLiteral("--no-alsa"), QStringLiteral("--screenshot"), picture});
        if (!run.waitForFinished(30000) || run.exitCode() != 0) {
            state.SkipWithError("the run command did not paint the page");
            break;
        }
        const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("first paint after (\\d+) ms")).match(out);
        hostMs += match.captured(1).toDouble();
        ++runs;
    }
    state.counters["host_ms"] = runs ? hostMs / runs : 0;
}
BENCHMARK(BM_RunCommandToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
