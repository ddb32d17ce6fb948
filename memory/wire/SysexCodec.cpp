/*
 * Translates the program's numbers for elements, values, libraries, bulk items and pair channels
 * into the 7-bit fields of system-exclusive messages, and back. The encoders and decoders lean on
 * the same tables and the same classification of libraries in the unnamed namespace, so a change
 * there moves both directions together. Element numbers go through a group split before they are
 * written as an address; library function bytes are decoded by encoding the result again and
 * comparing. Buffers belong to the caller and their size is not checked, except for the count
 * passed to readElementAddress.
 */
#include "memory/wire/SysexCodec.h"

#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/wire/SysexConstants.h"

#include <array>

namespace NS_Sysex {

namespace {

// Each base is the previous base plus the previous group's size, for example 128 + 130 = 258, and
// 415 + 1 gives kElementCount. Both tables must change together, and the bases must keep rising
// for the search in splitElementIndex.
constexpr std::array<int, kGroupCount> kGroupBases = {0, 105, 128, 258, 415};
constexpr std::array<int, kGroupCount> kGroupSizes = {105, 23, 130, 157, 1};

// Library code of each library kind, in kind order.
constexpr std::array<int, kLibraryKindCount> kLibraryCodes = {
    0x00, // Scene
    0x06, // Channel
    0x02, // Gate
    0x03, // Compressor
    0x01, // Equalizer
    0x05, // GEQ
    0x04, // Effect
    0x07, // Input Patch
    0x08, // Output Patch
    0x09, // Bus to Stereo
    0x0A, // Surround Monitor
    0x0B, // Automix
};

// The second numbering of one channel's data lies this far above the first.
constexpr int kCurrentChannelOffset = 8192;

// The element byte counts from 1 so that 00 can open the escape.
constexpr int kEscapeOffset = 127;

// Guards the lookups in kLibraryCodes, which are indexed by library kind.
bool isLibrary(int library) { return library >= 0 && library < kLibraryKindCount; }

// The pair elements in the order of their bases, each base a block of kPairBlock numbers.
struct PairBaseRow
{
    int element;
    int base;
};
constexpr std::array<PairBaseRow, 5> kPairBases = {{
    {kInputPair, kPairBaseInput},
    {kBusPair, kPairBaseBus},
    {kAUXPair, kPairBaseAux},
    {kMatrixPair, kPairBaseMatrix},
    {kStereoPair, kPairBaseStereo},
}};
// Comes to 128. The bases must stay at least this far apart, otherwise two rows in
// splitPairChannel would match the same number and the first would win.
constexpr int kPairBlock = kPairBaseBus - kPairBaseInput;

// Libraries whose items belong to one channel kind and index of the console.
bool isChannelLibrary(int library)
{
    return library == kLibraryChannel || library == kLibraryGate || library == kLibraryCompressor
        || library == kLibraryEqualizer;
}

// Libraries whose items belong to one unit (a GEQ or an effect processor).
bool isUnitLibrary(int library) { return library == kLibraryGEQ || library == kLibraryEffect; }

// Channel kinds 0-4 (input, bus, AUX, matrix, stereo) own a block of 128 numbers each.
int channelKindOffset(int kind) { return kind >= 0 && kind <= 4 ? kind * 128 : 0; }

// Wire numbering of library items: slot numbers as they are, one lower, or (automix)
// including slot 0 as it is.
enum class ItemNumbering { Direct, OneLower, Plain };

// Both item conversions below switch on this result, so they stay inverse to each other when a
// library changes its numbering.
ItemNumbering itemNumbering(int library)
{
    switch (library) {
    case kLibraryGate:
    case kLibraryCompressor:
    case kLibraryEqualizer:
    case kLibraryEffect: return ItemNumbering::Direct;
    case kLibraryScene:
    case kLibraryChannel:
    case kLibraryGEQ:
    case kLibraryInputPatch:
    case kLibraryOutputPatch:
    case kLibraryBusToStereo:
    case kLibrarySurroundMonitor: return ItemNumbering::OneLower;
    default: return ItemNumbering::Plain;
    }
}

// The attribute functions exist only for the libraries the console keeps attributes for.
bool attributeServes(int functionCode, int library)
{
    // Compares the whole function code, selector included, so recall, store, title and clear end
    // in the default branch; libraryFunctionByte admits those by their selector instead.
    switch (functionCode) {
    case kFunctionProtect:
    case kFunctionMove: return library == kLibraryScene || library == kLibraryAutomix;
    case kFunctionPatchLink: return library == kLibraryScene;
    default: return false;
    }
}

} // namespace

int groupBase(int group) { return group >= 1 && group <= kGroupCount ? kGroupBases[group - 1] : -1; }

int groupElementCount(int group) { return group >= 1 && group <= kGroupCount ? kGroupSizes[group - 1] : 0; }

int elementIndex(int group, int elementInGroup) { return groupBase(group) + elementInGroup; }

bool splitElementIndex(int element, int& group, int& elementInGroup)
{
    // The limit is the base of the last group, so the single element of group 5 is refused here
    // although groupBase knows it.
    if (element < 0 || element >= kGroupBases[kGroupCount - 1])
        return false;
    // Walks down from the highest group until its base no longer exceeds the element; base 0 of
    // group 1 ends the loop at the latest. Element 130 passes 415 and 258, stops at 128 and
    // becomes group 3, element 2.
    int g = kGroupCount;
    while (kGroupBases[g - 1] > element)
        --g;
    group = g;
    elementInGroup = element - kGroupBases[g - 1];
    return true;
}

bool wireCellOf(int element, int parameter, int channel, WireCell& out)
{
    int group = 0;
    int elementInGroup = 0;
    if (!splitElementIndex(element, group, elementInGroup))
        return false;
    // Parameter and channel are stored unchecked; whoever puts them on the wire must see that they
    // fit seven bits.
    out = WireCell{group, elementInGroup, parameter, channel};
    return true;
}

int writeElementAddress(uint8_t* out, int group, int elementInGroup)
{
    out[0] = group == 1 ? kSelectorGroup1 : kSelectorGroups;
    out[1] = static_cast<uint8_t>(group & kDataBits);
    // Element 126 becomes 127 and still fits the single byte; element 127 becomes 128 and needs
    // the escape, written as 00 00 01.
    const int number = elementInGroup + 1;
    if (number <= kEscapeOffset) {
        out[2] = static_cast<uint8_t>(number);
        return 3;
    }
    const int x = number - kEscapeOffset;
    out[2] = 0;
    out[3] = static_cast<uint8_t>((x >> 7) & kDataBits);
    out[4] = static_cast<uint8_t>(x & kDataBits);
    return 5;
}

int readElementAddress(const uint8_t* in, int available, int& elementInGroup)
{
    if (available < 1)
        return 0;
    // The input starts at the element byte, behind the selector and group that writeElementAddress
    // puts first. A nonzero byte is the number itself, counted from 1.
    if (in[0] != 0) {
        elementInGroup = (in[0] & kDataBits) - 1;
        return 1;
    }
    if (available < 3)
        return 0;
    // Undoes both offsets of the writer: 00 00 01 gives 1 + 127 - 1 = 127.
    elementInGroup = ((in[1] & kDataBits) << 7 | (in[2] & kDataBits)) + kEscapeOffset - 1;
    return 3;
}

void writeWord14(uint8_t* out, int value)
{
    // Bits above the fourteenth are dropped silently. The undo item 8192 becomes 40 00.
    out[0] = static_cast<uint8_t>((value >> 7) & kDataBits);
    out[1] = static_cast<uint8_t>(value & kDataBits);
}

int readWord14(const uint8_t* in) { return (in[0] & kDataBits) << 7 | (in[1] & kDataBits); }

void encodeValue28(int32_t value, uint8_t* out)
{
    // The unsigned copy makes the shifts plain bit moves for negative values. The top four bits
    // are lost, so only -134217728 to 134217727 come back unchanged; -1 travels as 7F 7F 7F 7F.
    const auto bits = static_cast<uint32_t>(value);
    out[0] = static_cast<uint8_t>((bits >> 21) & kDataBits);
    out[1] = static_cast<uint8_t>((bits >> 14) & kDataBits);
    out[2] = static_cast<uint8_t>((bits >> 7) & kDataBits);
    out[3] = static_cast<uint8_t>(bits & kDataBits);
}

int32_t decodeValue28(const uint8_t* in)
{
    uint32_t bits = static_cast<uint32_t>(in[0] & kDataBits) << 21 | static_cast<uint32_t>(in[1] & kDataBits) << 14
        | static_cast<uint32_t>(in[2] & kDataBits) << 7 | static_cast<uint32_t>(in[3] & kDataBits);
    // Bit 27 is the sign of the 28-bit number; copying it into the four bits above restores a
    // negative 32-bit value.
    if (bits & 0x08000000u)
        bits |= 0xF0000000u;
    return static_cast<int32_t>(bits);
}

int libraryCode(int library) { return isLibrary(library) ? kLibraryCodes[library] : -1; }

int libraryOfCode(int code)
{
    for (int library = 0; library < kLibraryKindCount; ++library) {
        if (kLibraryCodes[library] == code)
            return library;
    }
    return -1;
}

int libraryFunctionByte(int functionCode, int library)
{
    if (!isLibrary(library))
        return -1;
    const int selector = functionCode >> 8;
    const int bits = functionCode & 0xFF;
    // Bits outside the function mask would run into the library code when the two are added, so
    // such a code is refused.
    if ((bits & ~kFunctionBitsMask) != 0)
        return -1;
    // The four functions behind selector 10 exist for every library, those behind 14 only where
    // attributeServes says so. Store for a gate gives 20 + 02 = 22 in hex.
    if (selector == kSelectLibraryFunction
        || (selector == kSelectLibraryAttribute && attributeServes(functionCode, library)))
        return bits + kLibraryCodes[library];
    return -1;
}

int libraryOfFunctionByte(int selector, int fn)
{
    if (fn < 0 || fn > kDataBits)
        return -1;
    const int library = libraryOfCode(fn & kLibraryCodeMask);
    const int functionCode = selector << 8 | (fn & kFunctionBitsMask);
    // Encoding the found library again rejects combinations that have a valid code but no such
    // function: behind selector 14, fn 20 names the scene library, while 2B would be a patch link
    // for automix and gives -1.
    return library >= 0 && libraryFunctionByte(functionCode, library) == fn ? library : -1;
}

int libraryItemToWire(int library, int item)
{
    switch (itemNumbering(library)) {
    // Slot 0 gets a number of its own, so that it cannot collide with slot 1 in the libraries that
    // count one lower.
    case ItemNumbering::Direct: return item == 0 ? kWireUndoItem : item;
    case ItemNumbering::OneLower: return item == 0 ? kWireUndoItem : item - 1;
    case ItemNumbering::Plain: break;
    }
    return item;
}

int libraryItemFromWire(int library, int wire)
{
    switch (itemNumbering(library)) {
    case ItemNumbering::Direct: return wire == kWireUndoItem ? 0 : wire;
    case ItemNumbering::OneLower: return wire == kWireUndoItem ? 0 : wire + 1;
    case ItemNumbering::Plain: break;
    }
    return wire;
}

int libraryTargetChannel(int library, int kind, int index)
{
    if (isChannelLibrary(library))
        return (channelKindOffset(kind) + index) & 0xFFFF;
    if (isUnitLibrary(library))
        return index & 0xFFFF;
    return kNoLibraryTarget;
}

bool splitLibraryTargetChannel(int library, int& kind, int& target)
{
    kind = 0;
    // On failure the target keeps the value passed in.
    if (!isLibrary(library))
        return false;
    if (isChannelLibrary(library)) {
        // The kind must be taken before the next line cuts the target down to its low seven bits.
        kind = target >> 7;
        target &= kDataBits;
    } else if (!isUnitLibrary(library)) {
        target = kNoLibraryTarget;
    }
    return true;
}

char bulkTypeOfLibrary(int library)
{
    switch (library) {
    case kLibraryChannel: return 'H';
    case kLibraryGate: return 'G';
    case kLibraryCompressor: return 'Y';
    case kLibraryEqualizer: return 'Q';
    case kLibraryEffect: return 'E';
    case kLibraryInputPatch: return 'R';
    case kLibraryOutputPatch: return 'O';
    case kLibraryBusToStereo: return 'J';
    case kLibrarySurroundMonitor: return 'K';
    case kLibraryAutomix: return kBulkTypeAutomix;
    default: return kBulkTypeScene;
    }
}

bool isLibraryBulkType(char type)
{
    switch (type) {
    case 'E':
    case 'G':
    case 'H':
    case 'J':
    case 'K':
    case 'O':
    case 'Q':
    case 'R':
    case 'Y':
    case kBulkTypeAutomix:
    case kBulkTypeScene: return true;
    default: return false;
    }
}

// Items from 256 on, where bulkItemForChannel starts numbering, pass unshifted; item 1 travels as
// 0 and item 255 as 254.
int bulkWireItem(char type, int item) { return isLibraryBulkType(type) && item <= 255 ? item - 1 : item; }

int bulkItemFromWire(char type, int wire) { return isLibraryBulkType(type) && wire < 256 ? wire + 1 : wire; }

int bulkItemForChannel(int library, int kind, int index, bool current)
{
    // Automix data belongs to no channel, so kind, index and current have no influence.
    if (library == kLibraryAutomix)
        return 256;
    int item = 256;
    if (isChannelLibrary(library))
        item += channelKindOffset(kind) + index;
    else if (isUnitLibrary(library))
        item += index;
    // For the equalizer library, kind 1 and index 3 give 256 + 128 + 3 = 387, or 8579 with current
    // set.
    return current ? item + kCurrentChannelOffset : item;
}

int pairBase(int pairElement)
{
    for (const PairBaseRow& row : kPairBases) {
        if (row.element == pairElement)
            return row.base;
    }
    return -1;
}

bool splitPairChannel(int wireChannel, int& pairElement, int& channel)
{
    for (const PairBaseRow& row : kPairBases) {
        // Number 261 falls into the block from 256 to 383 and yields the AUX pair with channel 5.
        // When no block matches, both outputs stay untouched.
        if (wireChannel >= row.base && wireChannel < row.base + kPairBlock) {
            pairElement = row.element;
            channel = wireChannel - row.base;
            return true;
        }
    }
    return false;
}

} // namespace NS_Sysex
