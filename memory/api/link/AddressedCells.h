#pragma once
// The cells a parameter message addresses in its element, in the order its values travel:
// parameter by parameter, channel by channel. A kAllParameters or kAllChannels byte stands for
// the whole row of an element of at most 127 parameters or channels; for a larger element it is
// the number itself. Both wildcards at once address no cell.

#include "memory/model/CElement.h"
#include "memory/wire/SysexConstants.h"

// visit(parameter, channel) returns false to stop.
template <class Visit>
void forEachAddressedCell(const CElement& target, int param, int channel, Visit&& visit)
{
    const int params = int(target.paramCount());
    const int channels = int(target.channelCount());
    const bool allParams = param == NS_Sysex::kAllParameters && params <= NS_Sysex::kAllParameters;
    const bool allChannels = channel == NS_Sysex::kAllChannels && channels <= NS_Sysex::kAllChannels;
    if (allParams && allChannels)
        return;
    for (int p = allParams ? 0 : param; p < (allParams ? params : param + 1); ++p) {
        for (int c = allChannels ? 0 : channel; c < (allChannels ? channels : channel + 1); ++c) {
            if (!visit(p, c))
                return;
        }
    }
}
