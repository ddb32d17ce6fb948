// The editor shell's one path for windows: how long a menu request takes for a window that is
// already open (the lookup, the raise and the command-notifier check every later request pays),
// how long a window takes to be built, bound, registered and closed again, and how the lookups
// grow with the number of open windows. The window is a small form with a few bound notifiers,
// so the figures are the shell's own cost, not a real form's construction.

#include "QtBenchMain.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/model/ParamNameRegistry.h"
#include "shell/EditorRegistry.h"
#include "shell/TEditorShell.h"
#include "shell/WorkspaceTiling.h"
#include "tests/support/EditorWindowSizes.h"
#include "tests/support/ShellRig.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class BenchWindow : public QWidget
{
public:
    BenchWindow(QWidget* parent, const char*, Qt::WindowFlags flags) : QWidget(parent, flags)
    {
        setWindowTitle(QStringLiteral("Bench"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Bench"), this));
        static const char* const kAddresses[] = {"FEkInputFader/kFader", "FEkInputChannelOn/kChannelOn",
                                                 "FEkInputChannelPan/kChannelPan"};
        for (const char* address : kAddresses) {
            auto* notifier = new CSimpleNotifier(this, "bound");
            notifier->setNamedAddress(QString::fromLatin1(address));
        }
        resize(200, 100);
    }
    void postInitialize(TMemAPIBasic&) {}
};

class BenchAddOn : public BenchWindow
{
public:
    BenchAddOn(QWidget* parent, const char* name, Qt::WindowFlags flags) : BenchWindow(parent, name, flags)
    {
        setProperty("effectUnitId", -1);
    }
    void postInitialize(TMemAPIBasic& api) { setProperty("effectUnitId", api.selectedEffectUnit()); }
    void effectChanged() {}
};

// The shell rig with the bench window classes joined.
struct BenchShell : ShellRig
{
    BenchShell()
    {
        shell->setWindowClass(kWindowPatch, &openWindowOf<BenchWindow>);
        shell->setWindowClass(kWindowVorbeil, &openAddOnEditorOf<BenchAddOn>);
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

void BM_MenuRequestRaisesTheOpenWindow(benchmark::State& state)
{
    BenchShell rig;
    rig.shell->editor_patch();
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.shell->editor_patch());
}
BENCHMARK(BM_MenuRequestRaisesTheOpenWindow)->Unit(benchmark::kMicrosecond);

void BM_WindowIsBuiltRegisteredAndClosed(benchmark::State& state)
{
    BenchShell rig;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.shell->editor_patch());
        rig.shell->closeAllWindows();
        rig.settle();
    }
}
BENCHMARK(BM_WindowIsBuiltRegisteredAndClosed)->Unit(benchmark::kMicrosecond);

// Bound requests search both lists by unit; range(0) locked views are open before the editor.
void BM_BoundRequestAmongOpenWindows(benchmark::State& state)
{
    BenchShell rig;
    rig.shell->setWindowClass(kWindowSelectedChannel, &openWindowOf<BenchWindow>);
    rig.shell->editor_patch();
    for (int i = 0; i < state.range(0); ++i)
        rig.shell->editor_selectedChannel_additionalViewAt(i);
    rig.shell->editor_vorbeil(kOpenOrRaise, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.shell->editor_vorbeil(kOpenOrRaise, 3));
    state.counters["windows"] = double(rig.shell->primaryWindows().size() + rig.shell->secondaryWindows().size());
}
BENCHMARK(BM_BoundRequestAmongOpenWindows)->Arg(4)->Arg(40)->Unit(benchmark::kMicrosecond);

// Tile's layout of range(0) of the editor's windows in the workspace of a 1680 x 1050 screen:
// more than fit side by side from seven on, so they overlap in rows. One frame is 16 ms.
void BM_TileLaysOutTheEditorsWindows(benchmark::State& state)
{
    const std::vector<TileWindow> windows = editorWindowSizes(size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tileRects(QSize(1680, 1000), windows, 22));
}
BENCHMARK(BM_TileLaysOutTheEditorsWindows)->Arg(5)->Arg(6)->Arg(9)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

// A window of the editor's sizes: it can do with its least size and would like its liked one.
class SizedWindow : public QWidget
{
public:
    explicit SizedWindow(const TileWindow& sizes) : m_liked(sizes.preferred) { setMinimumSize(sizes.minimum); }
    QSize sizeHint() const override { return m_liked; }

private:
    QSize m_liked;
};

// The whole of Windows > Tile on range(0) frames of the editor's sizes in a workspace of a 1680 x
// 1050 screen: the frames measured, laid out and moved.
void BM_TileMovesTheWorkspacesFrames(benchmark::State& state)
{
    QMdiArea area;
    area.resize(1680, 1000);
    for (const TileWindow& sizes : editorWindowSizes(size_t(state.range(0))))
        area.addSubWindow(new SizedWindow(sizes))->show();
    area.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        tileWorkspace(area);
}
BENCHMARK(BM_TileMovesTheWorkspacesFrames)->Arg(5)->Arg(6)->Arg(9)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QApplication>(argc, argv);
}
