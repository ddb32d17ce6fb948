/*
 * Groups an element's cells by channel and by parameter, prices both groupings in wire bytes, and
 * appends the requests of the cheaper one to the caller's list. Within it, each row is sent whole
 * or cell by cell, whichever is smaller.
 */
#include "memory/api/link/RequestCoalescing.h"

#include "memory/wire/SysexConstants.h"

#include <algorithm>
#include <map>

namespace RequestCoalescing {

namespace {

// Wire bytes of one cell's request and answer, and what a row's request and answer take besides
// four bytes for each of its cells; an escaped element address adds two bytes to each message.
constexpr int kCellRequestBytes = 10 + 14;
constexpr int kRowRequestBytes = 10 + 10;
constexpr int kValueBytes = 4;

} // namespace

void coalesce(int params, int channels, int element, const std::vector<std::pair<int, int>>& cells,
              std::vector<Request>& out)
{
    std::map<int, std::vector<int>> byChannel;
    std::map<int, std::vector<int>> byParam;
    for (const auto& [p, c] : cells) {
        byChannel[c].push_back(p);
        byParam[p].push_back(c);
    }
    const auto cost = [](const std::map<int, std::vector<int>>& rows, int rowLength, bool wildcard) {
        int bytes = 0;
        for (const auto& [key, row] : rows) {
            const int oneByOne = int(row.size()) * kCellRequestBytes;
            // This minimum has to match the choice made per row below, or the grouping would be
            // picked on a wrong price.
            bytes += wildcard ? std::min(oneByOne, kRowRequestBytes + kValueBytes * rowLength) : oneByOne;
        }
        return bytes;
    };
    // With indices counted from 0, this bound keeps the wildcard value from also being the number
    // of a real parameter.
    const bool channelRows = params <= NS_Sysex::kAllParameters;
    const bool paramRows = channels <= NS_Sysex::kAllChannels;
    // With 16 parameters and 32 channels, one parameter asked on every channel costs 32 * 24 = 768
    // bytes by channel, but 20 + 4 * 32 = 148 as one parameter row. A tie goes to channel rows.
    const bool byChannels = cost(byChannel, params, channelRows) <= cost(byParam, channels, paramRows);
    for (const auto& [key, row] : byChannels ? byChannel : byParam) {
        const bool wildcard = byChannels ? channelRows : paramRows;
        const int rowLength = byChannels ? params : channels;
        // For a row of 16 the whole costs 20 + 64 = 84 bytes, so four cells (96) go as a row and
        // three (72) one by one. Equal cost also goes one by one.
        if (wildcard && int(row.size()) * kCellRequestBytes > kRowRequestBytes + kValueBytes * rowLength) {
            out.push_back(byChannels ? Request{element, NS_Sysex::kAllParameters, key}
                                     : Request{element, key, NS_Sysex::kAllChannels});
            continue;
        }
        for (int other : row)
            out.push_back(byChannels ? Request{element, other, key} : Request{element, key, other});
    }
}

} // namespace RequestCoalescing
