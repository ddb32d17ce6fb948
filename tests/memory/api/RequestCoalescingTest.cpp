#include "memory/api/link/RequestCoalescing.h"

#include "memory/wire/SysexConstants.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using RequestCoalescing::Request;
constexpr int kElement = 31;
constexpr int kAllP = NS_Sysex::kAllParameters;
constexpr int kAllC = NS_Sysex::kAllChannels;

} // namespace

// A cell's request and answer cost 24 bytes, a row's 20 and 4 for each of its cells: a row is asked
// whole once the cells in doubt there cost more one by one.
TEST(RequestCoalescing, CellsAreAskedOneByOneOrAsTheRowThatCostsFewerBytes)
{
    struct Case
    {
        const char* what;
        int params;
        int channels;
        std::vector<std::pair<int, int>> cells; // parameter, channel
        std::vector<Request> requests;
    };
    const Case kCases[] = {
        {"one cell", 16, 48, {{3, 5}}, {{kElement, 3, 5}}},
        {"two cells of a long row, one by one", 16, 48, {{3, 5}, {4, 5}}, {{kElement, 3, 5}, {kElement, 4, 5}}},
        {"three cells of a row of four parameters: the row", 4, 48, {{0, 5}, {1, 5}, {2, 5}},
         {{kElement, kAllP, 5}}},
        {"one parameter over three channels of an element of three", 16, 3, {{2, 0}, {2, 1}, {2, 2}},
         {{kElement, 2, kAllC}}},
        {"rows of two channels, each the row", 2, 48, {{0, 1}, {1, 1}, {0, 7}, {1, 7}},
         {{kElement, kAllP, 1}, {kElement, kAllP, 7}}},
        {"an element too long for a row: one by one", 200, 1, {{150, 0}, {151, 0}, {152, 0}},
         {{kElement, 150, 0}, {kElement, 151, 0}, {kElement, 152, 0}}},
        {"no cells", 16, 48, {}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<Request> out;
        RequestCoalescing::coalesce(c.params, c.channels, kElement, c.cells, out);
        EXPECT_EQ(out, c.requests);
    }
}
