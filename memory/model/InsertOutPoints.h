#pragma once
// The patch points that can carry a channel's insert send (its Insert OUT): the sixteen outputs
// of slots 1 and 2, the twelve omni outputs, the four digital 2TR outputs and the effect inputs
// (eight of the first unit, two of each of the other three). The Selected Channel window's
// Insert OUT list numbers them 1-62 in this order, 0 being "NONE", and every scan for a channel's
// insert send walks them in the same order.
//
// A patch point holds a source number. A channel's insert send is the number
// insertOutSource(channel) on an output and that number less 18 on an effect input.

namespace InsertOutPoints {

inline constexpr int kNone = 0;
inline constexpr int kLastCode = 62;
// Codes 63-70 decode too (effect units 5-8, two inputs each); this console's list never has them.
inline constexpr int kLastDecodedCode = 70;

// One patch point: an element of the output patch, its channel and parameter.
struct TPoint
{
    int element = 0; // 0: no patch point
    int channel = 0;
    int param = 0;
};

// The patch point of a code; element 0 for 0 and for a code no point has.
TPoint point(int code);
// The number that stands for the insert send of console channel c: inputs 0-47 as they are,
// AUX (48-55) plus 56, buses (56-63) plus 40, the stereo pair plus 60, anything else as it is;
// then plus 31 on an output, plus 13 on an effect input.
int insertOutSource(int channel, bool effectInput);
// Whether a patch point carries the channel's insert send, given the value it holds.
bool carries(const TPoint& at, int value, int channel);

} // namespace InsertOutPoints

// The patch point of an Insert OUT code: answers its element and sets channel and param (all
// three 0 for code 0 and for a code without a point).
int decodeInsertOutCode(int code, int& channel, int& param);
