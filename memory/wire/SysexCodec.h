#pragma once
// Field encodings shared by the system-exclusive messages: the element address with its
// escape, the 28-bit value, the library function byte, and the numbering of library items,
// library targets and bulk items. Stateless; the device number is always passed in.

#include <cstdint>

namespace NS_Sysex {

// Element groups 1-5. Element index = group base + element number within the group; the one
// group-5 element (415, the host window commands) is received from the console but never sent.
inline constexpr int kGroupCount = 5;
inline constexpr int kElementCount = 416;
int groupBase(int group);         // -1 outside 1-5
int groupElementCount(int group); // 0 outside 1-5
int elementIndex(int group, int elementInGroup);
// False for a negative index and for 415 and above, which have no wire form.
bool splitElementIndex(int element, int& group, int& elementInGroup);

// One addressed cell as the wire names it. parameter and channel may be kAllParameters /
// kAllChannels.
struct WireCell
{
    int group = 1;
    int elementInGroup = 0;
    int parameter = 0;
    int channel = 0;
    int elementIndex() const { return NS_Sysex::elementIndex(group, elementInGroup); }
    bool operator==(const WireCell&) const = default;
};
// The wire address of (element, parameter, channel); false when the element has no wire form.
bool wireCellOf(int element, int parameter, int channel, WireCell& out);

// Selector, group and element byte (or its three-byte escape): 3 or 5 bytes written.
int writeElementAddress(uint8_t* out, int group, int elementInGroup);
// Reads the element byte or its escape from at most `available` bytes; returns the bytes read
// (1 or 3), or 0 when the escape does not fit.
int readElementAddress(const uint8_t* in, int available, int& elementInGroup);

// Item numbers, targets and counts travel as 14 bits in two 7-bit bytes, high first.
void writeWord14(uint8_t* out, int value);
int readWord14(const uint8_t* in);

// A value travels as 28-bit two's complement in four 7-bit bytes, most significant first.
void encodeValue28(int32_t value, uint8_t* out);
int32_t decodeValue28(const uint8_t* in);

// Library codes of library function messages (library kind -> low five bits of fn).
int libraryCode(int library); // -1 for no library
int libraryOfCode(int code);  // -1 for a code that names no library
// fn byte of a library function code (kFunctionRecall ... kFunctionMove) for a library;
// -1 when that function has no wire form for the library.
int libraryFunctionByte(int functionCode, int library);
// Library named by the fn byte behind selector 10 or 14; -1 when it names none.
int libraryOfFunctionByte(int selector, int fn);

// Item numbers in library function messages.
int libraryItemToWire(int library, int item);
int libraryItemFromWire(int library, int wire);
// Target channel of a recall or store. kind is the channel kind (0 input, 1 bus, 2 AUX,
// 4 stereo); libraries without a target give kNoLibraryTarget.
int libraryTargetChannel(int library, int kind, int index);
// In: target = the received 14-bit target; out: kind and target index, kNoLibraryTarget for the
// libraries without a target whatever was received. False for a library above 11; kind is set
// to 0 first.
bool splitLibraryTargetChannel(int library, int& kind, int& target);

// Bulk types.
char bulkTypeOfLibrary(int library);
bool isLibraryBulkType(char type);
// Library slots travel one lower in bulk messages: item - 1 for library types up to item 255.
int bulkWireItem(char type, int item);
int bulkItemFromWire(char type, int wire);
// Bulk item of one channel's data of a library, kind and index as for the target channel.
int bulkItemForChannel(int library, int kind, int index, bool current);

// Channel numbers of the pair function: each pair element's channels count from a base of its
// own (kPairBaseInput ... kPairBaseStereo). -1 for an element that is no pair element.
int pairBase(int pairElement);
// The pair element and its channel a pair function's number names; false when it lies past the
// last base's block. The channel is not checked against the element's channel count.
bool splitPairChannel(int wireChannel, int& pairElement, int& channel);

} // namespace NS_Sysex
