// The library list scrolled through: a 200-row EQ list of the console's own library with 20 rows
// visible, repainted at every scroll position. Each row reads its entry's title, state and marks
// under one hold of the API mutex; "locks_per_repaint" counts the holds a repaint takes (goal:
// one per visible row), "locks_per_row" the same per visible row.

#include "QtBenchMain.h"

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/model/LibraryKind.h"
#include "platform/host/CAppServer.h"
#include "windows/library/CLibOperatorBasic.h"
#include "windows/library/CLibraryList.h"

#include <QApplication>
#include <QScrollBar>

#include <memory>

namespace {

constexpr int kCounts[] = {99, 127, 124, 92, 160, 32, 32, 61, 0, 16};
constexpr int kKinds[] = {0, 1, 2, 3, 4, 7, 8, 6, 5, 11};
constexpr int kVisibleRows = 20;
constexpr int kRows = 200;

void BM_EqListRepaintScrolled(benchmark::State& state)
{
    CAppServer::Instance();
    std::unique_ptr<TMemAPI> api(createMemAPI(nullptr));
    LibraryDiskData disk(10, kCounts, kKinds);
    {
        CLibraryList list(nullptr, "internalList");
        list.setServer(api.get());
        list.setUndoManager(&disk);
        list.setLibraryKind(kLibraryEqualizer);
        list.setRowNumber(kRows);
        list.resize(370, kVisibleRows * list.rowHeight() + 2);
        list.show();
        QCoreApplication::processEvents();
        QScrollBar* bar = list.verticalScrollBar();
        const int positions = bar->maximum() + 1;
        int position = 0;
        long long repaints = 0;
        const uint64_t locksBefore = api->lockAcquisitions();
        for (auto _ : state) {
            bar->setValue(position);
            position = (position + 1) % positions;
            list.viewport()->repaint();
            ++repaints;
        }
        const double locks = double(api->lockAcquisitions() - locksBefore);
        state.counters["locks_per_repaint"] = locks / double(repaints);
        state.counters["locks_per_row"] = locks / double(repaints) / kVisibleRows;
        state.counters["scroll_positions"] = positions;
    }
    api.reset();
    CAppServer::release();
}

} // namespace

BENCHMARK(BM_EqListRepaintScrolled)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
