#pragma once
// How an effect unit presents itself around its parameters: the type's name as the unit's
// title, the text of its input and output channel counts, the warning that a wider type will
// take other units over, and the routing of its channels with the labels its meters show.
// They read the unit's type and usability, the scene's surround mode and the surround bus
// assignment from the element table. Not locked: callers hold the memory API's mutex.
//
// Results are the catalogue's (EffectStatus.h): kEffectResultOk, kEffectResultBadType for a
// type above 67 (or, for routing, a surround layout asked of a unit other than 0),
// kEffectResultNotUsed for a unit outside 0-3, kEffectResultNotSupported where nothing applies.

#include <cstdint>

class CElement;

inline constexpr int kEffectTitleLength = 12;
inline constexpr int kUnitConflictTextLength = 13;
inline constexpr int kRoutingChannels = 8;
inline constexpr std::uint8_t kUnusedRoutingLabel = 255;

// Label codes of the routing: 0-7 numbered channels "1 "-"8 ", 8-9 stereo "L ", "R ", 10-13
// the 3-1 layout, 14-19 the 5.1 layout (19 the LFE), 20-26 the 6.1 layout (26 the LFE).
namespace RoutingLabel {
inline constexpr int kStereoLeft = 8;
inline constexpr int kFirst31 = 10;
inline constexpr int kFirst51 = 14;
inline constexpr int kLfe51 = 19;
inline constexpr int kFirst61 = 20;
inline constexpr int kLfe61 = 26;
} // namespace RoutingLabel

struct EffectRouting
{
    std::uint8_t inputChannels[kRoutingChannels] = {};
    std::uint8_t inputLabels[kRoutingChannels] = {};
    std::uint8_t outputChannels[kRoutingChannels] = {};
    std::uint8_t outputLabels[kRoutingChannels] = {};
};

// The first 12 characters of the unit's type name and a terminating zero, or "Not Work !! "
// while the unit cannot be used (13 bytes).
int effectTitleText(CElement* const* elements, int unit, char* out);
// "%dIN/%dOUT" of the type's channel counts, at most 8 characters and a terminating zero.
int ioConfigText(CElement* const* elements, int type, char (&out)[9]);
// kEffectResultOk when a new type in unit 0 takes no more units than the old one; otherwise
// kEffectResultUnitConflict and the 13 characters naming the units it takes over (14 bytes).
// kEffectResultNotSupported for any unit but 0 and for a width change the console has no
// warning for.
int unitConflictText(int unit, int newType, int oldType, char* out);
int unitRouting(CElement* const* elements, int unit, EffectRouting& out);
