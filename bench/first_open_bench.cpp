// The first open of each window as a user meets it: in a fresh process, after the mixer window.
// The benchmarks of one window open it many times in one process, so what a process pays once
// (pictures drawn, bindings made, fonts and styles loaded) hardly shows there.
//
// Each iteration runs this program again with --first-open=NAME: that child opens the mixer
// window, lets its bindings settle, then opens the named window and paints it, and prints the
// wall and GUI-thread CPU time from the opener's call to the end of that first paint, and its
// peak resident memory (VmHWM) at the end. --first-open=all opens every window once in turn
// instead, which gives the peak resident memory of a session that has seen each of them.
//
// Reported per window: the mean and the worst wall time, the mean GUI CPU time, the highest
// peak RSS of the children, and the machine's load; once with the drawn pictures already in the
// image cache folder (filled by one untimed child first), as every start after the first finds
// them, and once (".../cold_cache") with an empty folder for every child, as the first start
// after an installation does. Two more cold runs start the background fill of the cache with
// the child, as the plug-in does at its start: ".../cold_cache_filling" opens the window right
// after the mixer, while the fill still runs, and ".../cold_cache_after_2s" lets the child wait
// two seconds after the mixer first, as a user who looks at the mixer before opening the window;
// their fill_drawn counter says how many pictures the fill had drawn when the window opened.
//
// Goals: 150 ms for every window to its first complete paint, 100 ms for the tape deck and the
// equaliser, 120 ms for the surround editors and the Selected Channel; 80 MB peak RSS with every
// window open once.

#include "QtBenchMain.h"
#include "ResidentMemory.h"
#include "WindowBench.h"
#include "editors/addon/AmbraReverbEditors.h"
#include "editors/addon/Pelorum.h"
#include "editors/addon/Spoolard.h"
#include "editors/addon/Turnsonde.h"
#include "editors/addon/VeQ.h"
#include "editors/addon/Vorbeil.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/EditorWindowTypes.h"
#include "shell/GenericEditorWindow.h"
#include "shell/LibraryWindow.h"
#include "shell/MainMixerLayerWindow.h"
#include "shell/MeterWindow.h"
#include "shell/ModulationEditors.h"
#include "shell/PatchEditorWindow.h"
#include "shell/PelorumEditorWindow.h"
#include "shell/SelectedChannelWindow.h"
#include "shell/StereoPanelWindow.h"
#include "shell/SurroundEditorWindow.h"
#include "shell/TapeEqReverbEditors.h"
#include "shell/TimeDisplayWindow.h"
#include "shell/VorbeilEditorWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kUnit = 0;

struct FirstOpenWindow
{
    const char* name;
    int effectType; // the effect the window's unit holds; 0: none needed
    std::function<QWidget*(TEditorShell&)> open;
};

QWidget* openAddOn(TEditorShell& shell, int type) { return shell.openAddOnEditor(type, kOpenOrRaise, kUnit); }

const std::vector<FirstOpenWindow>& windows()
{
    static const std::vector<FirstOpenWindow> table = {
        {"spoolard", Spoolard::kEffectType, [](TEditorShell& s) { return openAddOn(s, kWindowSpoolard); }},
        {"quenfil8", VeQ::kEffectType, [](TEditorShell& s) { return openAddOn(s, kWindowVeq); }},
        {"turnsonde", Turnsonde::kEffectType, [](TEditorShell& s) { return openAddOn(s, kWindowTurnsonde); }},
        {"vorbeil", Vorbeil::kEffectType, [](TEditorShell& s) { return openAddOn(s, kWindowVorbeil); }},
        {"pelorum", Pelorum::kEffectType, [](TEditorShell& s) { return openAddOn(s, kWindowPelorum); }},
        {"reverb_hall", reverbEffect::kEffectType, [](TEditorShell& s) { return openAddOn(s, kWindowReverbHall); }},
        {"zintel9", 65, [](TEditorShell& s) { return openAddOn(s, kWindowZintel9); }},
        {"patch_editor", 0, [](TEditorShell& s) { return s.editor_patch(); }},
        {"selected_channel", 0, [](TEditorShell& s) { return s.editor_selectedChannel(); }},
        {"surround", 0, [](TEditorShell& s) { return s.editor_surround(); }},
        {"library", 0, [](TEditorShell& s) { return s.editor_SceneLibrary(); }},
        {"meter", 0, [](TEditorShell& s) { return s.editor_meterWindow(); }},
        {"stereo", 0, [](TEditorShell& s) { return s.editor_stereo(); }},
        {"timecode", 0, [](TEditorShell& s) { return s.editor_timecode(); }},
    };
    return table;
}

// ---- the child: one process, the mixer, then the window

// --fill-wait-ms=N: the child starts the background fill of the image cache and waits N ms
// after the mixer before it opens the window.
constexpr const char* kFillWait = "--fill-wait-ms=";

void joinEveryWindow(TEditorShell& shell)
{
    joinMixerLayerWindow(shell);
    joinSelectedChannel(shell);
    joinSurroundEditor(shell);
    joinTimeDisplay(shell);
    joinPatchEditor(shell);
    joinMeterWindow(shell);
    joinGenericEditor(shell);
    joinStereoPanel(shell);
    joinLibraryWindow(shell);
    joinPhaserEditors(shell);
    joinTurnsonde(shell);
    joinPelorum(shell);
    joinVeq(shell);
    joinAmbraReverbs(shell);
    joinSpoolard(shell);
    joinVorbeil(shell);
}

void loadEffect(BenchEditor& editor, int type)
{
    if (type == 0)
        return;
    editor.api->setValue(kEffect, EffectParam::kEffectType, kUnit, type, TMemAPIBasic::allCellFlags(), 1);
    editor.api->setValue(kEffect, EffectParam::kEffectUtility, kUnit, 1, TMemAPIBasic::allCellFlags(), 1);
    QCoreApplication::processEvents();
}

// As the host's event loop would: processEvents alone never runs the deletions that deleteLater
// leaves outside a running loop, so an add-on editor that its effect change closed would stay.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    deliverDeletes();
}

// Opens the window and paints it; false when it did not open.
bool timeFirstOpen(BenchEditor& editor, const FirstOpenWindow& window, double& wallMs, double& cpuMs)
{
    const auto wall = std::chrono::steady_clock::now();
    const double cpu = BurstTiming::threadCpuSeconds();
    QWidget* opened = window.open(*editor.shell);
    if (!opened)
        return false;
    paintWindow(opened);
    wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
    cpuMs = 1000.0 * (BurstTiming::threadCpuSeconds() - cpu);
    return true;
}

int runChild(const char* name, int fillWaitMs)
{
    const FirstOpenWindow* only = nullptr;
    for (const FirstOpenWindow& window : windows()) {
        if (std::strcmp(window.name, name) == 0)
            only = &window;
    }
    if (!only && std::strcmp(name, "all") != 0) {
        std::fprintf(stderr, "first_open_bench: no window \"%s\"\n", name);
        return 2;
    }
    BenchEditor editor;
    if (fillWaitMs >= 0) {
        CImageServer::setBackgroundFillEnabled(true);
        CImageServer::fillCacheInBackground();
    }
    joinEveryWindow(*editor.shell);
    paintWindow(editor.shell->editor_mixer());
    settle();
    if (fillWaitMs > 0) {
        QEventLoop idle;
        QTimer::singleShot(fillWaitMs, &idle, &QEventLoop::quit);
        idle.exec();
        settle();
    }
    const int fillDrawn = CImageServer::backgroundFillDrawn();
    double wallMs = 0;
    double cpuMs = 0;
    if (only) {
        loadEffect(editor, only->effectType);
        if (!timeFirstOpen(editor, *only, wallMs, cpuMs)) {
            std::fprintf(stderr, "first_open_bench: the window \"%s\" did not open\n", name);
            return 1;
        }
    } else {
        // Every window once in turn, the mixer staying open; an add-on editor goes when its
        // unit's effect changes for the next.
        for (const FirstOpenWindow& window : windows()) {
            loadEffect(editor, window.effectType);
            double wall = 0;
            double cpu = 0;
            if (!timeFirstOpen(editor, window, wall, cpu)) {
                std::fprintf(stderr, "first_open_bench: the window \"%s\" did not open\n", window.name);
                return 1;
            }
            settle();
            wallMs += wall;
            cpuMs += cpu;
        }
    }
    std::printf("first_open wall_ms=%.3f gui_cpu_ms=%.3f peak_rss_mb=%.3f fill_drawn=%d\n", wallMs, cpuMs,
                peakResidentMegabytes(), fillDrawn);
    std::fflush(stdout);
    return 0;
}

// ---- the benchmark: one child per iteration

double field(const QString& line, const QString& key)
{
    for (const QString& part : line.split(QLatin1Char(' '))) {
        if (part.startsWith(key + QLatin1Char('=')))
            return part.mid(key.size() + 1).toDouble();
    }
    return -1;
}

// Runs one child; its output line, empty when it failed.
QString runChildProcess(const char* name, const QString& pictureFolder, int fillWaitMs = -1)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!pictureFolder.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KR_IMAGE_CACHE_DIR"), pictureFolder);
        child.setProcessEnvironment(environment);
    }
    QStringList arguments{QStringLiteral("--first-open=%1").arg(QLatin1String(name))};
    if (fillWaitMs >= 0)
        arguments << QStringLiteral("%1%2").arg(QLatin1String(kFillWait)).arg(fillWaitMs);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).last();
}

enum class ECache { kWarm, kCold, kColdFilling, kColdAfterTwoSeconds };

void BM_FirstOpenAfterMixer(benchmark::State& state, const char* name, ECache cache)
{
    // The children share this run's picture folder; one untimed child draws them all first.
    static const bool warmed = !runChildProcess("all", QString()).isEmpty();
    if (cache == ECache::kWarm && !warmed) {
        state.SkipWithError("the child that fills the image cache failed");
        return;
    }
    double wall = 0;
    double worstWall = 0;
    double cpu = 0;
    double peakRss = 0;
    double load = 0;
    double fillDrawn = 0;
    for (auto _ : state) {
        load += BurstTiming::loadAverage();
        QTemporaryDir empty;
        const bool cold = cache != ECache::kWarm;
        const int fillWaitMs = cache == ECache::kColdFilling ? 0 : cache == ECache::kColdAfterTwoSeconds ? 2000 : -1;
        const QString line = runChildProcess(name, cold ? empty.path() : QString(), fillWaitMs);
        if (line.isEmpty() || (cold && !empty.isValid())) {
            state.SkipWithError("the child did not open the window");
            return;
        }
        const double childWall = field(line, QStringLiteral("wall_ms"));
        state.SetIterationTime(childWall / 1000.0);
        wall += childWall;
        worstWall = std::max(worstWall, childWall);
        cpu += field(line, QStringLiteral("gui_cpu_ms"));
        peakRss = std::max(peakRss, field(line, QStringLiteral("peak_rss_mb")));
        fillDrawn += field(line, QStringLiteral("fill_drawn"));
    }
    const double n = double(state.iterations());
    state.counters["wall_ms"] = wall / n;
    state.counters["wall_ms_worst"] = worstWall;
    state.counters["gui_cpu_ms"] = cpu / n;
    state.counters["peak_rss_mb"] = peakRss;
    state.counters["load"] = load / n;
    if (cache == ECache::kColdFilling || cache == ECache::kColdAfterTwoSeconds)
        state.counters["fill_drawn"] = fillDrawn / n;
}

} // namespace

int main(int argc, char** argv)
{
    static const char kChild[] = "--first-open=";
    int fillWaitMs = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFillWait, std::strlen(kFillWait)) == 0)
            fillWaitMs = std::atoi(argv[i] + std::strlen(kFillWait));
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kChild, sizeof kChild - 1) == 0) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            int appArgc = 1;
            QApplication app(appArgc, argv);
            acquireParamNameRegistry();
            return runChild(argv[i] + sizeof kChild - 1, fillWaitMs);
        }
    }
    std::vector<const char*> names;
    for (const FirstOpenWindow& window : windows())
        names.push_back(window.name);
    names.push_back("all");
    for (const ECache cache : {ECache::kWarm, ECache::kCold, ECache::kColdFilling, ECache::kColdAfterTwoSeconds}) {
        for (const char* name : names) {
            const std::string suffix = cache == ECache::kCold ? "/cold_cache"
                : cache == ECache::kColdFilling                ? "/cold_cache_filling"
                : cache == ECache::kColdAfterTwoSeconds        ? "/cold_cache_after_2s"
                                                               : "";
            benchmark::RegisterBenchmark((std::string("BM_FirstOpenAfterMixer/") + name + suffix).c_str(),
                                         BM_FirstOpenAfterMixer, name, cache)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(3);
        }
    }
    return runQtBenchmarks<QCoreApplication>(argc, argv);
}
