/*
 * Pins the number translations between the memory model and the messages: element addresses,
 * 28-bit values, library items and targets, bulk items, pair channels and library function bytes.
 * The tests are tables of fixed wire values, and where a reverse function exists the result is
 * mostly fed back through it, so both directions must change together. Some mappings lose
 * information on purpose, and those tables list what comes back separately from what went in.
 * Numbers just outside the ranges are included to show which functions refuse them.
 */
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"

#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <set>

using namespace NS_Sysex;

TEST(SysexCodec, ElementAddressEscapesFromElementNumber127)
{
    struct Case
    {
        int group;
        int elementInGroup;
        const char* bytes;
    };
    // Up to element 126 one byte holds the number plus 1, so 126 is 7F. From 127 on that byte is
    // 00, which no short address uses, and two more hold the number less 126: 156 gives 00 00 1E,
    // since 156 - 126 = 30.
    const Case cases[] = {
        {1, 0, "7F 01 01"},         {1, 104, "7F 01 69"},       {2, 0, "0C 02 01"},         {3, 126, "0C 03 7F"},
        {3, 127, "0C 03 00 00 01"}, {3, 129, "0C 03 00 00 03"}, {4, 156, "0C 04 00 00 1E"}, {5, 0, "0C 05 01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        uint8_t out[5] = {};
        const int n = writeElementAddress(out, c.group, c.elementInGroup);
        EXPECT_EQ(hex(out, static_cast<std::size_t>(n)), hex(bytes(c.bytes)));
        int read = -1;
        // Reading starts after the first two bytes, and the result is the number of bytes used: 1
        // for the short form, 3 for the escaped one.
        EXPECT_EQ(readElementAddress(out + 2, n - 2, read), n - 2);
        EXPECT_EQ(read, c.elementInGroup);
    }
    // An escape needs three bytes; with two the reader must answer 0 rather than read past the
    // end.
    const uint8_t cutEscape[] = {0x00, 0x01};
    int read = -1;
    EXPECT_EQ(readElementAddress(cutEscape, 2, read), 0);
}

TEST(SysexCodec, ElementIndexSplitsAtTheGroupBases)
{
    struct Case
    {
        int element;
        int group;
        int elementInGroup;
    };
    // Groups 1 to 4 start at 0, 105, 128 and 258, so 266 is element 8 of group 4. The table takes
    // both sides of each boundary except 104 and 105's neighbours beyond.
    const Case cases[] = {
        {0, 1, 0},   {87, 1, 87},   {104, 1, 104}, {105, 2, 0}, {127, 2, 22},
        {128, 3, 0}, {257, 3, 129}, {258, 4, 0},   {266, 4, 8}, {414, 4, 156},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        int group = 0;
        int elementInGroup = -1;
        ASSERT_TRUE(splitElementIndex(c.element, group, elementInGroup));
        EXPECT_EQ(group, c.group);
        EXPECT_EQ(elementInGroup, c.elementInGroup);
        EXPECT_EQ(elementIndex(group, elementInGroup), c.element);
    }
    int group = 0;
    int elementInGroup = 0;
    EXPECT_FALSE(splitElementIndex(415, group, elementInGroup));
    EXPECT_FALSE(splitElementIndex(-1, group, elementInGroup));
    // 415 is one past the last index that splits, yet elementIndex still gives it for group 5, so
    // its result alone does not show that an element exists.
    EXPECT_EQ(elementIndex(5, 0), 415);
    int total = 0;
    for (int g = 1; g <= kGroupCount; ++g)
        total += groupElementCount(g);
    EXPECT_EQ(total, kElementCount);
}

TEST(SysexCodec, ValuesTravelAs28BitTwosComplement)
{
    struct Case
    {
        int32_t value;
        const char* bytes;
        int32_t received;
    };
    // Four 7-bit bytes carry bits 0 to 27, and bit 27 is the sign on reading. Values from
    // -134217728 to 134217727 survive; 134217728 sets only the sign bit and comes back negative,
    // and 268435455 sets all 28 bits and comes back as -1.
    const Case cases[] = {
        {-1, "7F 7F 7F 7F", -1},
        {100, "00 00 00 64", 100},
        {0, "00 00 00 00", 0},
        {268435455, "7F 7F 7F 7F", -1},
        {134217728, "40 00 00 00", -134217728},
        {134217727, "3F 7F 7F 7F", 134217727},
        {-134217728, "40 00 00 00", -134217728},
        {-200, "7F 7F 7E 38", -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        uint8_t out[4] = {};
        encodeValue28(c.value, out);
        EXPECT_EQ(hex(out, 4), c.bytes);
        EXPECT_EQ(decodeValue28(out), c.received);
    }
}

TEST(SysexCodec, LibraryItemsAndTheirWireNumbers)
{
    struct Case
    {
        int library;
        int item;
        int wire;
    };
    // Channel, scene, GEQ and surround monitor items go out one lower, the others here unchanged.
    // Item 0 of the channel and gate libraries becomes 8192, but automix item 0 stays 0.
    const Case cases[] = {
        {kLibraryChannel, 1, 0}, {kLibraryChannel, 0, 8192},        {kLibraryScene, 2, 1},
        {kLibraryGEQ, 7, 6},     {kLibrarySurroundMonitor, 33, 32}, {kLibraryGate, 0, 8192},
        {kLibraryGate, 5, 5},    {kLibraryEqualizer, 41, 41},       {kLibraryEffect, 68, 68},
        {kLibraryAutomix, 0, 0}, {kLibraryAutomix, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.library << "/" << c.item);
        EXPECT_EQ(libraryItemToWire(c.library, c.item), c.wire);
        EXPECT_EQ(libraryItemFromWire(c.library, c.wire), c.item);
    }
}

TEST(SysexCodec, LibraryTargetChannels)
{
    struct Case
    {
        int library;
        int kind;
        int index;
        int target;
        int splitKind;
        int splitIndex;
    };
    // Where kinds count, the target is 128 * kind + index: kind 2, index 5 gives 261. Kind 5 adds
    // nothing, so it reads back as kind 0. Effect and GEQ ignore the kind, and the patch and
    // automix libraries use 256 for no target.
    const Case cases[] = {
        {kLibraryChannel, 2, 5, 261, 2, 5},      {kLibraryChannel, 5, 5, 5, 0, 5},
        {kLibraryEqualizer, 4, 1, 513, 4, 1},    {kLibraryGate, 0, 47, 47, 0, 47},
        {kLibraryEffect, 0, 3, 3, 0, 3},         {kLibraryGEQ, 1, 2, 2, 0, 2},
        {kLibraryInputPatch, 0, 3, 256, 0, 256}, {kLibraryAutomix, 0, 0, 256, 0, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.library << "/" << c.kind << "/" << c.index);
        EXPECT_EQ(libraryTargetChannel(c.library, c.kind, c.index), c.target);
        int kind = -1;
        // The split takes the wire number in `target` and overwrites it with the index, so it
        // works on a copy.
        int target = c.target;
        EXPECT_TRUE(splitLibraryTargetChannel(c.library, kind, target));
        EXPECT_EQ(kind, c.splitKind);
        EXPECT_EQ(target, c.splitIndex);
    }
    // Received targets: libraries without one read "no target" whatever the bytes say.
    struct Received
    {
        int library;
        int wire;
        int kind;
        int index;
    };
    // 0x0185 is 3 * 128 + 5: the gate library splits it, while the effect library keeps it whole
    // as an index.
    const Received received[] = {
        {kLibraryGate, 0x0185, 3, 5},          {kLibraryEffect, 0x0185, 0, 0x0185}, {kLibraryScene, 0x0005, 0, 256},
        {kLibraryOutputPatch, 0x3FFF, 0, 256}, {kLibraryAutomix, 0x0000, 0, 256},
    };
    for (const Received& r : received) {
        SCOPED_TRACE(testing::Message() << r.library << "/" << r.wire);
        int kind = -1;
        int target = r.wire;
        EXPECT_TRUE(splitLibraryTargetChannel(r.library, kind, target));
        EXPECT_EQ(kind, r.kind);
        EXPECT_EQ(target, r.index);
    }
    int kind = -1;
    int target = 261;
    EXPECT_FALSE(splitLibraryTargetChannel(12, kind, target));
    EXPECT_EQ(kind, 0);
}

TEST(SysexCodec, BulkItemsOfLibrariesAndChannels)
{
    std::string letters;
    for (int library = 0; library < kLibraryKindCount; ++library)
        letters += bulkTypeOfLibrary(library);
    // Letters stand in order of library number. 'm' occurs twice, so a letter alone does not
    // always identify the library.
    EXPECT_EQ(letters, "mHGYQmEROJKa");

    struct Case
    {
        const char* what;
        int library;
        int kind;
        int index;
        bool current;
        int item;
    };
    // A channel's item is 256 + 128 * kind + index, plus 8192 when current: 8192 + 256 + 512 + 1 =
    // 8961. Automix stays at 256 even when current.
    const Case cases[] = {
        {"current gate of input 11", kLibraryGate, 0, 10, true, 8458},
        {"automix is always item 256", kLibraryAutomix, 0, 0, true, 256},
        {"stored channel of kind 1 is 128 further", kLibraryChannel, 1, 4, false, 388},
        {"current equalizer of kind 4 is 512 further", kLibraryEqualizer, 4, 1, true, 8961},
        {"unknown kind adds nothing", kLibraryCompressor, 7, 3, false, 259},
        {"current effect of unit 4", kLibraryEffect, 0, 3, true, 8451},
        {"current scene has no channel", kLibraryScene, 0, 0, true, 8448},
        {"input patch has no channel", kLibraryInputPatch, 2, 5, false, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bulkItemForChannel(c.library, c.kind, c.index, c.current), c.item);
    }

    struct Wire
    {
        char type;
        int item;
        int wire;
    };
    // 'Q', 'm', 'a' and 'H' send low item numbers one lower, but 256 goes unchanged. This differs
    // from libraryItemToWire, which leaves automix items as they are.
    const Wire wires[] = {
        {'Q', 57, 56},     {'m', 2, 1},     {'a', 1, 0}, {'H', 129, 128}, {'m', 256, 256},
        {'G', 8192, 8192}, {'S', 256, 256}, {'L', 3, 3}, {'N', 0, 0},
    };
    for (const Wire& w : wires) {
        SCOPED_TRACE(testing::Message() << w.type << w.item);
        EXPECT_EQ(bulkWireItem(w.type, w.item), w.wire);
        EXPECT_EQ(bulkItemFromWire(w.type, w.wire), w.item);
    }
}

TEST(SysexCodec, PairChannelsCountFromTheirPairElementsBase)
{
    struct Case
    {
        const char* what;
        int wire;
        int element; // -1: names no pair channel
        int channel;
    };
    // Each pair element owns 128 numbers, so AUX 8 is 256 + 7 = 263. Number 127 is accepted as
    // input channel 127: the split checks the block, not how many channels exist.
    const Case cases[] = {
        {"input 1", 0, kInputPair, 0},
        {"the input block's last number", 127, kInputPair, 127},
        {"bus 2", 129, kBusPair, 1},
        {"AUX 8", 263, kAUXPair, 7},
        {"matrix 1", 384, kMatrixPair, 0},
        {"stereo R", 513, kStereoPair, 1},
        {"past the stereo block", 640, -1, 0},
        {"negative", -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int element = -1;
        int channel = 0;
        EXPECT_EQ(splitPairChannel(c.wire, element, channel), c.element >= 0);
        if (c.element < 0)
            continue;
        EXPECT_EQ(element, c.element);
        EXPECT_EQ(channel, c.channel);
        EXPECT_EQ(pairBase(element) + channel, c.wire);
    }
    EXPECT_EQ(pairBase(kInputFader), -1);
}

TEST(SysexCodec, LibraryFunctionBytesNameOnlyTheirLibraries)
{
    struct Case
    {
        int code;
        int library;
        int fn;
    };
    // The fn byte joins the function bits with the library code: 60 for clear and 0B for automix
    // give 6B. A function the library lacks gives -1, as does 0x1460, whose bits name no function
    // behind 14.
    const Case cases[] = {
        {kFunctionRecall, kLibraryScene, 0x00},
        {kFunctionRecall, kLibraryChannel, 0x06},
        {kFunctionStore, kLibraryEqualizer, 0x21},
        {kFunctionTitle, kLibraryEffect, 0x44},
        {kFunctionClear, kLibraryAutomix, 0x6B},
        {kFunctionProtect, kLibraryScene, 0x00},
        {kFunctionProtect, kLibraryAutomix, 0x0B},
        {kFunctionProtect, kLibraryGate, -1},
        {kFunctionPatchLink, kLibraryScene, 0x20},
        {kFunctionPatchLink, kLibraryAutomix, -1},
        {kFunctionMove, kLibraryScene, 0x40},
        {kFunctionMove, kLibraryAutomix, 0x4B},
        {kFunctionMove, kLibraryChannel, -1},
        {kFunctionRecall, 12, -1},
        {0x1460, kLibraryScene, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << "/" << c.library);
        EXPECT_EQ(libraryFunctionByte(c.code, c.library), c.fn);
    }

    // Every fn byte behind 10 with a library code 00-0B names a library; behind 14 only five do.
    for (int selector : {int(kSelectLibraryFunction), int(kSelectLibraryAttribute)}) {
        std::set<int> naming;
        for (int fn = 0; fn <= 0x7F; ++fn) {
            const int library = libraryOfFunctionByte(selector, fn);
            if (library < 0)
                continue;
            naming.insert(fn);
            // Rebuilding the code from the byte's own function bits and the library found must
            // return the same byte, so no two libraries can share one.
            EXPECT_EQ(libraryFunctionByte(selector << 8 | (fn & kFunctionBitsMask), library), fn);
        }
        if (selector == kSelectLibraryFunction)
            EXPECT_EQ(naming.size(), 4u * kLibraryKindCount);
        else
            EXPECT_EQ(naming, (std::set<int>{0x00, 0x0B, 0x20, 0x40, 0x4B}));
    }
    EXPECT_EQ(libraryOfFunctionByte(kSelectLibraryFunction, 0x0C), -1);
    EXPECT_EQ(libraryOfFunctionByte(kSelectLibraryAttribute, 0x01), -1);
    EXPECT_EQ(libraryOfFunctionByte(kSelectIgnored, 0x00), -1);
}
