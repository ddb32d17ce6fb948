// Random layout texts to the patch matrix's parser: the bytes are read both as a title list and
// as a cell list, and every mapping the grid asks of them is exercised over a small grid. Only a
// crash, an overflow or a value off the grid fails.

#include "widgets/composite/CMatrixMetrics.h"
#include "widgets/composite/MatrixSpec.h"

#include "memory/model/ParamNameRegistry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Address lookups need a use of the name registry, held for the fuzzer's whole run.
const int kRegistryUse = acquireParamNameRegistry();

constexpr int kGridColumns = 24;
constexpr int kGridRows = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)kRegistryUse;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = MatrixSpec::splitLines(text);

    QList<MatrixTitleElement> titles;
    MatrixSpec::parseTitleLines(lines, titles);
    const int count = MatrixSpec::titleCount(titles);
    if (count < 0 || count > MatrixSpec::kNumberLimit)
        std::abort();
    CMatrixMetrics metrics(nullptr);
    metrics.rowCount = count;
    metrics.columnCount = count;
    if (metrics.rowsHeight(count) < 0 || metrics.columnsWidth(count) < 0)
        std::abort();
    for (int i = 0; i < std::min(count, kGridColumns); ++i) {
        int local = -1;
        if (const MatrixTitleElement* title = MatrixSpec::titleElementAt(titles, i, &local)) {
            (void)MatrixSpec::rowLabel(*title, local, true);
            (void)MatrixSpec::columnNumber(*title, local, false);
        }
    }

    MatrixCellSpec spec;
    MatrixSpec::parseCellLines(lines, spec);
    for (const bool rowLines : {true, false}) {
        const int lineCount = rowLines ? kGridRows : kGridColumns;
        for (int line = 0; line < lineCount; ++line) {
            MatrixCell cell;
            (void)MatrixSpec::lineCell(spec, line, cell);
            for (int v = 0; v < kGridColumns; ++v) {
                if (MatrixSpec::displayPosition(spec, rowLines, line, v) < -1)
                    std::abort();
                (void)MatrixSpec::valueIndex(spec, rowLines, line, v);
            }
        }
    }
    for (const QPoint& p : MatrixSpec::blockedCells(spec, kGridColumns, kGridRows)) {
        if (p.x() < 0 || p.x() >= kGridColumns || p.y() < 0 || p.y() >= kGridRows)
            std::abort();
    }
    return 0;
}
