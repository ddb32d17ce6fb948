#pragma once
// The requests a confirmation round sends for the cells it asks about: one element's cells as the
// fewest wire bytes ask for them. Pure: no state, any thread, no lock.

#include <utility>
#include <vector>

namespace RequestCoalescing {

// A parameter request: one cell, or a whole row of one channel (param kAllParameters) or of one
// parameter (channel kAllChannels).
struct Request
{
    int element;
    int param;
    int channel;
    bool operator==(const Request&) const = default;
};

// One element's cells (parameter, channel), of an element of `params` parameters and `channels`
// channels: each row of one channel (or of one parameter, whichever way costs less) as one request
// once it carries enough of the cells, the rest one by one. A row only where the element's rows
// can be addressed whole (at most 127 parameters or channels).
void coalesce(int params, int channels, int element, const std::vector<std::pair<int, int>>& cells,
              std::vector<Request>& out);

} // namespace RequestCoalescing
