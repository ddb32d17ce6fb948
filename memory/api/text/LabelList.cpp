/*
 * Finds a display type's row in the sorted label and meter tables by binary search, giving null
 * where no row has exactly that type.
 */
#include "memory/api/text/LabelList.h"

#include <algorithm>

namespace {

template <typename Table>
auto findRow(const Table& table, int type) -> decltype(table.data())
{
    const auto it = std::ranges::lower_bound(table, type, {}, [](const auto& row) { return row.type; });
    return it != table.end() && it->type == type ? &*it : nullptr;
}

} // namespace

const LabelList* findLabelList(int type) { return findRow(kLabelLists, type); }

const MeterScale* findMeterScale(int type) { return findRow(kMeterScales, type); }
