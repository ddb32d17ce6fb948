// The Library window in the editor shell over a port that swallows every message: opening it
// until its first complete paint, a drag of the 99 scenes of a library file dropped onto the
// console's pane until the last row is repainted (the console's transfer is not waited for), and
// the timer wake-ups of an open window left alone.

#include "QtBenchMain.h"
#include "WindowBench.h"

#include "memory/api/document/TSessionOptions.h"
#include "shell/LibraryWindow.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "windows/library/CLibraryList.h"
#include "windows/library/CLibraryPanel.h"
#include "windows/library/Library.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>

namespace {

// Times or counts three things on the same shell, each benchmark building its own Editor whose
// dialogs go to scripted message boxes. The opening and the drop are clocked by hand through
// WindowTiming, so setting up and closing stay outside the figures. The idle run instead lets the
// event loop turn for about a second per iteration while an application-wide filter counts timer
// events.
struct Editor : BenchEditor
{
    Editor()
    {
        joinLibraryWindow(*shell);
        api->setDialogRunner(&boxes);
        api->sessionOptions().setValue(kSessionStoreConfirmation, 0);
    }
    // The boxes are destroyed before the BenchEditor base, so the api must drop its pointer to
    // them here, while both still exist.
    ~Editor() { api->setDialogRunner(nullptr); }
    CScriptedMessageBoxes boxes;
};

void BM_OpenLibraryWindow(benchmark::State& state)
{
    Editor editor;
    WindowTiming timing;
    for (auto _ : state) {
        timing.start();
        // A false return leaves the loop before the stop, so that iteration adds no time.
        if (!paintWindow(editor.shell->editor_SceneLibrary(), state))
            break;
        timing.stop(state);
        editor.shell->closeAllWindows();
        deliverDeletes();
    }
    timing.report(state);
}

void BM_DropNinetyNineScenesOnTheConsolePane(benchmark::State& state)
{
    Editor editor;
    auto* library = qobject_cast<Library*>(editor.shell->editor_SceneLibrary());
    if (!library) {
        state.SkipWithError("the window did not open");
        return;
    }
    paintWindow(library);
    CLibraryList* file = library->filePanel()->list();
    CLibraryList* internal = library->internalPanel()->list();
    // Selects and stores one row at a time; the selection of all rows afterwards is what the drag
    // data is built from.
    for (int row = 0; row < file->rowNumber(); ++row) {
        file->updateSelection(row, 1);
        file->storeEntries();
    }
    file->updateSelection(0, file->rowNumber());
    WindowTiming timing;
    for (auto _ : state) {
        // Built anew for every drop because Qt events carry their accepted state. The events only
        // point to the data, so it is declared first and outlives them.
        CLibraryDragData data(file);
        QWidget* viewport = internal->viewport();
        const QPoint at(80, internal->rowHeight() / 2);
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QApplication::sendEvent(viewport, &move);
        // Enter and move have already been handled, since sendEvent is synchronous; only the drop
        // and the immediate repaint are timed.
        timing.start();
        QApplication::sendEvent(viewport, &drop);
        viewport->repaint();
        timing.stop(state);
        file->setModified(false);
    }
    timing.report(state);
    editor.shell->closeAllWindows();
    deliverDeletes();
}

// Counts the timer events the window's widgets get while nothing happens.
class TimerCounter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A QTimer receives its own timer event and is no widget, so only timers that widgets
        // started themselves count.
        if (event->type() == QEvent::Timer && watched->isWidgetType())
            ++timers;
        return false;
    }
    long long timers = 0;
};

void BM_IdleLibraryWindowWakeUps(benchmark::State& state)
{
    Editor editor;
    QWidget* library = editor.shell->editor_SceneLibrary();
    if (!paintWindow(library, state))
        return;
    TimerCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Adds the time really spent, so a pass that overruns to 1,020 ms counts as 1.02 s in the
        // rate.
        seconds += double(clock.elapsed()) / 1000.0;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    state.counters["widget_timer_wakeups_per_s"] = double(counter.timers) / seconds;
    state.counters["load"] = BurstTiming::loadAverage();
    editor.shell->closeAllWindows();
    deliverDeletes();
}

} // namespace

// The fixed count keeps the library from rerunning the costly setup to find one.
BENCHMARK(BM_OpenLibraryWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_DropNinetyNineScenesOnTheConsolePane)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_IdleLibraryWindowWakeUps)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
