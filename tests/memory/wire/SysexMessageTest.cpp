/*
 * Checks the SysEx builders and the parser against each other and against byte strings written out
 * by hand. Sample messages built once per form feed three tests: one compares their exact bytes,
 * one parses them back into typed fields, and one damages them and expects the parser to answer
 * std::monostate. Further tests go through tables of hand-written messages for selector rules,
 * wildcard values, real-time bytes and short data, and a last one parses seed files from disk.
 * Builders answer 0 when a message has no wire form, and the parser takes only messages addressed
 * to the device number it is given.
 */
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/wire/SysexMessage.h"

#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace NS_Sysex;

namespace {

// Nonzero, so the device number shows in the third byte of a built message: 13 for a change, 33
// for a request. The tests for wrongly addressed messages parse with kDevice + 1.
constexpr int kDevice = 3;

// The defaulted fields stay 0 for functions that do not send them. A parsed function is compared
// as a whole with the one that was built, so a field the wire cannot carry must not be set.
LibraryFunction libraryFunction(int code, int library, int wireItem, int target = 0, int outPatchLink = 0)
{
    LibraryFunction f;
    f.code = code;
    f.library = library;
    f.wireItem = wireItem;
    f.target = target;
    f.outPatchLink = outPatchLink;
    return f;
}

// Copies as many characters as the title field holds, with no length check, so the text must be at
// least that long. Callers pass exactly 16 characters, padding shorter names with spaces.
LibraryFunction titleFunction(int library, int wireItem, const char* title)
{
    LibraryFunction f = libraryFunction(kFunctionTitle, library, wireItem);
    std::memcpy(f.title.data(), title, f.title.size());
    return f;
}

// Parses for device 3 unless told otherwise. Messages written with third byte 10 or 30 belong to
// device 0 and need that passed explicitly.
SysexMessage parse(const std::vector<uint8_t>& message, int device = kDevice)
{
    return parseSysex(message.data(), static_cast<int>(message.size()), device);
}

// Reads through valueCount() and value(), so comparing the result checks the number of values and
// the decoding of each one together.
std::vector<int32_t> valuesOf(const ParameterChange& change)
{
    std::vector<int32_t> values;
    for (int i = 0; i < change.valueCount(); ++i)
        values.push_back(change.value(i));
    return values;
}

std::vector<uint8_t> toVector(std::span<const uint8_t> view) { return {view.begin(), view.end()}; }

// Sent as four 7-bit bytes each, 00 00 00 01 and 00 00 00 02.
const int32_t kTwoValues[] = {1, 2};
const uint8_t kTwoPairs[] = {0x01, 0x02, 0x03, 0x04};
// The first byte has its high bit set, which SysEx data may not have, so this only survives if
// packed. On the wire it becomes 40 00 01: a leading byte holding the high bits, here bit 6 for
// the first byte, then the low seven bits of each.
const uint8_t kOrderData[] = {0x80, 0x01};
// Here the middle byte has the high bit, so the leading byte is 20 (bit 5) and the packed item
// reads 20 10 10 20.
const uint8_t kBulkItem[] = {0x10, 0x90, 0x20};

// One sample of every message form, with the length of the form's fixed part.
struct Sample
{
    // Also the key by which the round-trip test finds a sample, so renaming one means changing the
    // lookup as well.
    const char* name;
    std::vector<uint8_t> message;
    // Shortest length that the truncation test treats as complete, F7 included where no data
    // follows. It can be less than the length of the message: "several values" is 18 bytes long
    // but has 14 here, because a change with a single value is still well formed.
    int formLength;
};

// The order matters: the exact-bytes test pairs entry i with its expected string i. A new form
// needs an entry at the same position in both lists.
std::vector<Sample> samples()
{
    return {
        {"parameter change", built([](uint8_t* o) { return buildParameterChange(o, kDevice, 0, 2, 3, -1); }), 14},
        {"escaped parameter change", built([](uint8_t* o) { return buildParameterChange(o, kDevice, 255, 0, 1, 100); }),
         16},
        {"several values", built([](uint8_t* o) {
             return buildParameterValues(o, kDevice, WireCell{2, 4, kAllParameters, 0}, kTwoValues, 2);
         }),
         14},
        {"parameter request", built([](uint8_t* o) {
             return buildParameterRequest(o, kDevice, WireCell{1, 87, 0, 0});
         }),
         10},
        {"recall", built([](uint8_t* o) {
             return buildLibraryFunction(o, kDevice, libraryFunction(kFunctionRecall, kLibraryChannel, 0, 261));
         }),
         12},
        {"store", built([](uint8_t* o) {
             return buildLibraryFunction(o, kDevice,
                                         libraryFunction(kFunctionStore, kLibraryGate, 5, kStoredOnConsole));
         }),
         12},
        {"title", built([](uint8_t* o) {
             return buildLibraryFunction(o, kDevice, titleFunction(kLibraryEqualizer, 57, "Hall Vocal EQ   "));
         }),
         26},
        {"clear", built([](uint8_t* o) {
             return buildLibraryFunction(o, kDevice, libraryFunction(kFunctionClear, kLibraryScene, 1));
         }),
         10},
        {"protect", built([](uint8_t* o) {
             return buildLibraryFunction(o, kDevice, libraryFunction(kFunctionProtect, kLibraryAutomix, 3, 1));
         }),
         12},
        {"patch link", built([](uint8_t* o) {
             return buildLibraryFunction(o, kDevice, libraryFunction(kFunctionPatchLink, kLibraryScene, 5, 200, 3));
         }),
         14},
        {"move", built([](uint8_t* o) {
             return buildLibraryFunction(o, kDevice, libraryFunction(kFunctionMove, kLibraryScene, 4, 9));
         }),
         12},
        {"pair", built([](uint8_t* o) {
             return buildPairFunction(o, kDevice, PairFunction{true, kPairBaseAux + 3, kPairBaseAux + 4});
         }),
         12},
        {"order table request",
         built([](uint8_t* o) { return buildOrderTableRequest(o, kDevice, OrderTableRequest{kOrderTableAutomix}); }),
         8},
        {"order table", built([](uint8_t* o) { return buildOrderTable(o, kDevice, kOrderTableScene, kOrderData, 2); }),
         8},
        {"meter request", built([](uint8_t* o) {
             return buildMeterRequest(o, kDevice, MeterRequest{0, 2, 16, 16});
         }),
         12},
        {"meter stop", built([](uint8_t* o) { return buildMeterStop(o, kDevice); }), 12},
        {"meter data", built([](uint8_t* o) { return buildMeterData(o, kDevice, 0, 2, 16, kTwoPairs, 2); }), 10},
        {"clock on", built([](uint8_t* o) { return buildClockRequest(o, kDevice, ClockRequest{true}); }), 8},
        {"clock off", built([](uint8_t* o) { return buildClockRequest(o, kDevice, ClockRequest{false}); }), 8},
        {"clock data", built([](uint8_t* o) {
             return buildClockData(o, kDevice, ClockData{0, {0x01, 0x02, 0x03, 0x04}});
         }),
         12},
        {"heartbeat", built([](uint8_t* o) { return buildHeartbeat(o, kDevice); }), 7},
        {"effect trigger",
         built([](uint8_t* o) { return buildEffectTrigger(o, kDevice, EffectTrigger{kTriggerAutoPan, 1, 3}); }), 12},
        {"bulk request", built([](uint8_t* o) {
             return buildBulkRequest(o, kDevice, BulkRequest{'G', 56});
         }),
         16},
        {"bulk block", built([](uint8_t* o) { return buildBulkBlock(o, kDevice, 'a', 0, 0, kBulkItem, 3); }), 21},
    };
}

} // namespace

TEST(SysexMessage, EveryFormHasItsExactBytes)
{
    // The high digit of the third byte tells the direction: 1 for changes and data, 3 for
    // requests, 2 and 0 for the bulk request and block. Numbers above 127 take two 7-bit bytes, so
    // recall target 261 is 02 05 (2 * 128 + 5) and patch link 200 is 01 48. Parameter values take
    // four, so -1 is 7F 7F 7F 7F. In the bulk block, 00 13 counts 19 bytes: eight of tag, the
    // type, six zeros and four of packed data.
    const char* expected[] = {
        "F0 mk 13 md 7F 01 01 02 03 7F 7F 7F 7F F7",
        "F0 mk 13 md 0C 03 00 00 01 00 01 00 00 00 64 F7",
        "F0 mk 13 md 0C 02 05 7F 00 00 00 00 01 00 00 00 02 F7",
        "F0 mk 33 md 7F 01 58 00 00 F7",
        "F0 mk 13 md 7F 10 06 00 00 02 05 F7",
        "F0 mk 13 md 7F 10 22 00 05 7F 7F F7",
        "F0 mk 13 md 7F 10 41 00 39 48 61 6C 6C 20 56 6F 63 61 6C 20 45 51 20 20 20 F7",
        "F0 mk 13 md 7F 10 60 00 01 F7",
        "F0 mk 13 md 7F 14 0B 00 03 00 01 F7",
        "F0 mk 13 md 7F 14 20 00 05 01 48 00 03 F7",
        "F0 mk 13 md 7F 14 40 00 04 00 09 F7",
        "F0 mk 13 md 7F 11 01 02 03 02 04 F7",
        "F0 mk 33 md 0C 13 0B F7",
        "F0 mk 13 md 0C 13 00 40 00 01 F7",
        "F0 mk 33 md 0C 21 00 02 10 00 10 F7",
        "F0 mk 33 md 0C 21 7F 00 00 00 00 F7",
        "F0 mk 13 md 0C 21 00 02 10 01 02 03 04 F7",
        "F0 mk 33 md 0C 22 00 F7",
        "F0 mk 33 md 0C 22 7F F7",
        "F0 mk 13 md 0C 22 00 01 02 03 04 F7",
        "F0 mk 13 md 0C 7F F7",
        "F0 mk 13 md 7F 12 02 00 01 00 03 F7",
        "F0 mk 23 7E tag 47 00 38 F7",
        "F0 mk 03 7E 00 13 tag 61 00 00 00 00 00 00 20 10 10 20 3E F7",
    };
    const std::vector<Sample> all = samples();
    // Must stop the test on a mismatch, because the loop below indexes expected by the sample
    // count and would otherwise read past its end.
    ASSERT_EQ(all.size(), std::size(expected));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].name);
        EXPECT_EQ(hex(all[i].message), hex(bytes(expected[i])));
    }
}

TEST(SysexMessage, ElementsWithoutWireFormAreNotBuilt)
{
    // Shared by the refused builds below. Each must return 0, the sign that there is nothing to
    // send.
    uint8_t out[kSysexShortCapacity];
    // Element numbers run from 0 to 414 for this builder, so 415 and -1 lie just outside on either
    // side.
    EXPECT_EQ(buildParameterChange(out, 0, 415, 0, 0, 1), 0);
    EXPECT_EQ(buildParameterChange(out, 0, -1, 0, 0, 1), 0);
    // Group 2 has 23 elements counted from 0, so 23 is the first that does not exist. The next
    // line asks for an existing cell but gives no values, which is refused too.
    EXPECT_EQ(buildParameterValues(out, 0, WireCell{2, 23, 0, 0}, kTwoValues, 1), 0);
    EXPECT_EQ(buildParameterValues(out, 0, WireCell{1, 0, 0, 0}, kTwoValues, 0), 0);
    EXPECT_EQ(buildParameterRequest(out, 0, WireCell{6, 0, 0, 0}), 0);
    // Protect exists for the automix library but not for the gate library, and patch link for
    // scenes but not for automixes. A function code is valid only together with its library.
    EXPECT_EQ(buildLibraryFunction(out, 0, libraryFunction(kFunctionProtect, kLibraryGate, 5)), 0);
    EXPECT_EQ(buildLibraryFunction(out, 0, libraryFunction(kFunctionPatchLink, kLibraryAutomix, 5)), 0);

    // P and C are one 7-bit byte each: cells beyond 127 of the elements that have them (512 LCD
    // cursor positions, 140 HUI panel parameters) would land on another cell, and a negative
    // number on the wildcard. Cell 127 of the 128-channel program change table travels as 7F.
    struct Cell
    {
        int element;
        int parameter;
        int channel;
        // Expected message, or an empty string when the builder must refuse the cell.
        const char* bytes;
    };
    const Cell cells[] = {
        {kBackupLCDCursorPos, 0, 130, ""},
        {kHuiPanel, 128, 0, ""},
        {kInputFader, 0, -1, ""},
        {kInputFader, -1, 0, ""},
        {kSetupPGMChangeTable, 0, 127, "F0 mk 10 md 0C 03 5A 00 7F 00 00 00 05 F7"},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.element << "/" << c.parameter << "/" << c.channel);
        EXPECT_EQ(
            hex(built([&](uint8_t* o) { return buildParameterChange(o, 0, c.element, c.parameter, c.channel, 5); })),
            hex(bytes(c.bytes)));
        WireCell cell;
        // Finding the cell succeeds even for the numbers that do not fit in a byte. The range
        // check belongs to the builders, so the request builder is tried on the same cell and must
        // refuse exactly where the change builder does.
        ASSERT_TRUE(wireCellOf(c.element, c.parameter, c.channel, cell));
        EXPECT_EQ(buildParameterRequest(out, 0, cell) > 0, *c.bytes != 0);
    }
}

TEST(SysexMessage, ParameterChangesOfEveryElementRoundTrip)
{
    // Sized for a single value, which is all that buildParameterChange sends.
    uint8_t out[parameterMessageCapacity(1)];
    for (int element = 0; element < 415; ++element) {
        SCOPED_TRACE(element);
        // Parameter 126 and channel 109 are below 127, whose byte 7F doubles as the wildcard. The
        // value runs from -200 to 214 over the loop, so both signs are covered.
        const int n = buildParameterChange(out, kDevice, element, 126, 109, element - 200);
        // An element travels as its index in the group plus one, which fits one byte up to index
        // 126. From index 127 a 00 is sent first and two bytes follow, making the message two
        // bytes longer. Group 3 starts at element 128 and ends at 257, so 255 to 257 are the long
        // ones; group 4 starts at 258, so its long ones begin at 385.
        ASSERT_EQ(n, element >= 255 && element < 258 ? 16 : element >= 385 ? 16 : 14);
        const SysexMessage parsed = parseSysex(out, n, kDevice);
        const auto* change = std::get_if<ParameterChange>(&parsed);
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->cell.elementIndex(), element);
        EXPECT_EQ(change->cell.parameter, 126);
        EXPECT_EQ(change->cell.channel, 109);
        EXPECT_EQ(valuesOf(*change), std::vector<int32_t>{element - 200});
    }
    // The console reports host window commands (group 5), which the editor never sends.
    const int32_t command = 2;
    // Built from a wire cell, because buildParameterChange refuses element 415, the number the
    // parsed cell must give.
    const int n = buildParameterValues(out, kDevice, WireCell{5, 0, 3, 0}, &command, 1);
    const SysexMessage parsed = parseSysex(out, n, kDevice);
    ASSERT_TRUE(std::holds_alternative<ParameterChange>(parsed));
    EXPECT_EQ(std::get<ParameterChange>(parsed).cell.elementIndex(), 415);
}

TEST(SysexMessage, EveryFormRoundTrips)
{
    // Kept in a local for the whole test, so the message bytes stay alive while the parsed results
    // are read.
    const std::vector<Sample> all = samples();
    auto parsedAs = [&](const char* name) {
        for (const Sample& s : all) {
            if (std::strcmp(s.name, name) == 0)
                return parse(s.message);
        }
        return SysexMessage{};
    };

    const SysexMessage several = parsedAs("several values");
    ASSERT_TRUE(std::holds_alternative<ParameterChange>(several));
    EXPECT_EQ(std::get<ParameterChange>(several).cell, (WireCell{2, 4, kAllParameters, 0}));
    EXPECT_EQ(valuesOf(std::get<ParameterChange>(several)), (std::vector<int32_t>{1, 2}));

    // std::get throws std::bad_variant_access if the parser chose another type, so these lines
    // check the kind of message as well as its fields.
    EXPECT_EQ(std::get<ParameterRequest>(parsedAs("parameter request")).cell, (WireCell{1, 87, 0, 0}));
    EXPECT_EQ(std::get<PairFunction>(parsedAs("pair")), (PairFunction{true, 259, 260}));
    EXPECT_EQ(std::get<OrderTableRequest>(parsedAs("order table request")).table, kOrderTableAutomix);
    const SysexMessage table = parsedAs("order table");
    EXPECT_EQ(std::get<OrderTable>(table).table, kOrderTableScene);
    const std::span<const uint8_t> packed = std::get<OrderTable>(table).packedData;
    // Unpacking drops the leading high-bit bytes, so the packed size is large enough for the
    // output. The returned count then trims it: three packed bytes 40 00 01 give the two raw bytes
    // 80 01.
    std::vector<uint8_t> raw(packed.size());
    raw.resize(static_cast<std::size_t>(unpack7bit(packed.data(), static_cast<int>(packed.size()), raw.data())));
    EXPECT_EQ(hex(raw), "80 01");
    EXPECT_EQ(std::get<MeterRequest>(parsedAs("meter request")), (MeterRequest{0, 2, 16, 16}));
    EXPECT_TRUE(std::holds_alternative<MeterStop>(parsedAs("meter stop")));
    const MeterData meter = std::get<MeterData>(parsedAs("meter data"));
    EXPECT_EQ(meter.group, 0);
    EXPECT_EQ(meter.point, 2);
    EXPECT_EQ(meter.firstChannel, 16);
    EXPECT_EQ(hex(toVector(meter.pairs)), "01 02 03 04");
    EXPECT_EQ(std::get<ClockRequest>(parsedAs("clock on")), ClockRequest{true});
    EXPECT_EQ(std::get<ClockRequest>(parsedAs("clock off")), ClockRequest{false});
    // The four bytes combine with eight bits each, not seven: 01 02 03 04 is 0x01020304, or
    // 16909060.
    EXPECT_EQ(std::get<ClockData>(parsedAs("clock data")).value(), 16909060);
    EXPECT_TRUE(std::holds_alternative<Heartbeat>(parsedAs("heartbeat")));
    EXPECT_EQ(std::get<BulkRequest>(parsedAs("bulk request")), (BulkRequest{'G', 56, kModelTag}));
    const BulkBlock block = std::get<BulkBlock>(parsedAs("bulk block"));
    EXPECT_EQ(block.type, 'a');
    // The parser hands the item over still packed; the leading 20 is the high-bit byte, not part
    // of the item.
    EXPECT_EQ(hex(toVector(block.packedData)), "20 10 10 20");

    // Every function of every library it exists for.
    const int codes[] = {kFunctionRecall,  kFunctionStore,     kFunctionTitle, kFunctionClear,
                         kFunctionProtect, kFunctionPatchLink, kFunctionMove};
    // Counts the combinations actually tried, since the loop skips those without a function byte.
    int forms = 0;
    for (int code : codes) {
        for (int library = 0; library < kLibraryKindCount; ++library) {
            if (libraryFunctionByte(code, library) < 0)
                continue;
            SCOPED_TRACE(testing::Message() << std::hex << code << "/" << library);
            // Item 300 needs both 7-bit bytes (02 2C), so a lost or swapped half would show.
            LibraryFunction function = code == kFunctionTitle ? titleFunction(library, 300, "Title 0123456789")
                                                              : libraryFunction(code, library, 300);
            // Title and clear carry no target, so setting one would make the final comparison
            // fail. The others get a value near the top of the 14-bit range, different for each
            // library.
            if (code != kFunctionTitle && code != kFunctionClear)
                function.target = 0x3FFF - library;
            // 0x81 is 129, sent as 01 01, so this field also uses both of its bytes.
            if (code == kFunctionPatchLink)
                function.outPatchLink = 0x81;
            uint8_t out[kSysexShortCapacity];
            const int n = buildLibraryFunction(out, kDevice, function);
            const SysexMessage parsed = parseSysex(out, n, kDevice);
            ASSERT_TRUE(std::holds_alternative<LibraryFunction>(parsed));
            EXPECT_EQ(std::get<LibraryFunction>(parsed), function);
            ++forms;
        }
    }
    // Guards against the skip above hiding a loss: if a form no longer had a function byte, the
    // loop would pass over it silently, but this total would drop.
    EXPECT_EQ(forms, 4 * kLibraryKindCount + 5);
}

TEST(SysexMessage, EffectTriggersCarryTheirKeyValueAndUnit)
{
    struct Case
    {
        const char* what;
        EffectTrigger trigger;
        const char* bytes;
    };
    // After 12 comes the trigger kind in one byte, then the value and the unit in two bytes each:
    // 02 00 01 00 03 is auto-pan, value 1, unit 3.
    const Case cases[] = {
        {"freeze play pressed", {kTriggerFreezePlay, 1, 0}, "F0 3B 13 73 7F 12 00 00 01 00 00 F7"},
        {"freeze play released", {kTriggerFreezePlay, 0, 1}, "F0 3B 13 73 7F 12 00 00 00 00 01 F7"},
        {"freeze record", {kTriggerFreezeRecord, 1, 2}, "F0 3B 13 73 7F 12 01 00 01 00 02 F7"},
        {"auto-pan trigger", {kTriggerAutoPan, 1, 3}, "F0 3B 13 73 7F 12 02 00 01 00 03 F7"},
        {"auto-pan reset", {kTriggerAutoPanReset, 1, 0}, "F0 3B 13 73 7F 12 03 00 01 00 00 F7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Four bytes longer than the message. The returned length must be exact, and the spare
        // bytes are cut off before comparing.
        std::vector<uint8_t> out(kEffectTriggerLength + 4, 0xAA);
        ASSERT_EQ(buildEffectTrigger(out.data(), kDevice, c.trigger), kEffectTriggerLength);
        out.resize(kEffectTriggerLength);
        // Compared as text without going through bytes(), so the table has to spell out each byte
        // in the form that hex() prints.
        EXPECT_EQ(hex(out), c.bytes);
        EXPECT_EQ(std::get<EffectTrigger>(parse(out)), c.trigger);
        // Addressed to another console: not taken.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(parse(out, kDevice + 1)));
    }
}

TEST(SysexMessage, MalformedMessagesAreIgnoredWhateverTheirSelector)
{
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.name);
        const std::vector<uint8_t>& good = s.message;
        // Without this check, a sample that never parsed would pass every rejection below.
        ASSERT_FALSE(std::holds_alternative<std::monostate>(parse(good)));

        // Keeps the first cut bytes and puts F7 behind them, so the longest result is still one
        // byte short of the form. For the seven-byte heartbeat, cut runs from 1 to 5 and gives two
        // to six bytes.
        for (int cut = 1; cut < s.formLength - 1; ++cut) {
            std::vector<uint8_t> shorter(good.begin(), good.begin() + cut);
            shorter.push_back(kSysexEnd);
            EXPECT_TRUE(std::holds_alternative<std::monostate>(parse(shorter))) << "cut to " << cut + 1;
        }

        const std::vector<uint8_t> noEnd(good.begin(), good.end() - 1);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(parse(noEnd)));
        std::vector<uint8_t> endReplaced = good;
        endReplaced.back() = 0x00;
        EXPECT_TRUE(std::holds_alternative<std::monostate>(parse(endReplaced)));

        // Sets the high bit on each byte between F0 and F7 in turn. Data bytes must stay below 80,
        // so one such byte anywhere spoils the message.
        for (std::size_t i = 1; i + 1 < good.size(); ++i) {
            std::vector<uint8_t> high = good;
            high[i] |= 0x80;
            EXPECT_TRUE(std::holds_alternative<std::monostate>(parse(high))) << "high byte at " << i;
        }

        EXPECT_TRUE(std::holds_alternative<std::monostate>(parse(good, kDevice + 1)));
        std::vector<uint8_t> otherMaker = good;
        otherMaker[1] ^= 0x01;
        EXPECT_TRUE(std::holds_alternative<std::monostate>(parse(otherMaker)));
        std::vector<uint8_t> otherModel = good;
        // In the bulk forms this position holds 7E instead of the model byte, and the flip turns
        // it into 7F, which must be refused as well.
        otherModel[3] ^= 0x01;
        EXPECT_TRUE(std::holds_alternative<std::monostate>(parse(otherModel)));
    }
    EXPECT_TRUE(std::holds_alternative<std::monostate>(parseSysex(nullptr, 0, 0)));
}

TEST(SysexMessage, RealTimeBytesAreTakenOutBeforeParsing)
{
    struct Case
    {
        const char* what;
        const char* received;
        const char* message;
    };
    const Case kCases[] = {
        {"a clock inside a parameter change", "F0 mk 13 md 7F 01 1C 00 05 F8 00 00 06 37 F7",
         "F0 mk 13 md 7F 01 1C 00 05 00 00 06 37 F7"},
        {"start right behind F0, active sensing before F7", "F0 FA mk 13 md 0C 7F FE F7", "F0 mk 13 md 0C 7F F7"},
        {"every real-time byte in a row", "F0 mk 13 md 0C 7F F8 F9 FA FB FC FD FE FF F7", "F0 mk 13 md 0C 7F F7"},
        {"a real-time byte before F0", "F8 F0 mk 13 md 0C 7F F7", "F0 mk 13 md 0C 7F F7"},
        {"nothing but real-time bytes", "F8 FE", ""},
        // Any other status byte stays, and spoils the message for the parser.
        {"a note on inside", "F0 mk 13 md 0C 90 7F F7", "F0 mk 13 md 0C 90 7F F7"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> received = bytes(c.received);
        // The received bytes are const, so a message with bytes taken out needs other storage.
        // Scratch is declared first and outlives the view that is returned.
        std::vector<uint8_t> scratch;
        const auto taken = withoutRealTimeBytes(received.data(), int(received.size()), scratch);
        EXPECT_EQ(hex(toVector(taken)), hex(bytes(c.message)));
    }
    // A message without them is read where it stands.
    const std::vector<uint8_t> clean = bytes("F0 mk 13 md 0C 7F F7");
    std::vector<uint8_t> scratch;
    // Comparing addresses, not contents, shows that an untouched message is not copied.
    EXPECT_EQ(withoutRealTimeBytes(clean.data(), int(clean.size()), scratch).data(), clean.data());
    EXPECT_TRUE(withoutRealTimeBytes(nullptr, 0, scratch).empty());
    // Taken out, a heartbeat with a clock inside is a heartbeat.
    const std::vector<uint8_t> beat = bytes("F0 mk 13 md 0C F8 7F F7");
    // The F8 still inside has its high bit set, so the parser refuses the message until the byte
    // is taken out.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(parse(beat)));
    const auto taken = withoutRealTimeBytes(beat.data(), int(beat.size()), scratch);
    EXPECT_TRUE(std::holds_alternative<Heartbeat>(parseSysex(taken.data(), int(taken.size()), kDevice)));
}

TEST(SysexMessage, SelectorRules)
{
    struct Case
    {
        const char* message;
        bool recognised;
    };
    // Parameter groups and library functions are accepted behind 0C as well as 7F, whichever the
    // builders use. An element byte is the index plus one, so 18 (24) in group 2 means index 23,
    // one too many. Behind a 00, the index is 126 plus the two-byte number: 04 gives 130, just
    // past group 3, and 1E gives 156, the last of group 4 (258 + 156 = 414).
    const Case cases[] = {
        {"F0 mk 13 md 0C 7F F7", true},
        {"F0 mk 13 md 0C 7F 00 F7", false}, // a heartbeat is exactly seven bytes
        {"F0 mk 33 md 0C 7F F7", false},
        {"F0 mk 13 md 0C 01 01 00 00 00 00 00 05 F7", true}, // group 1 behind 0C
        {"F0 mk 13 md 7F 03 01 00 00 00 00 00 05 F7", true}, // group 3 behind 7F
        {"F0 mk 13 md 05 01 01 00 00 00 00 00 05 F7", false},
        {"F0 mk 13 md 0C 10 06 00 00 02 05 F7", true}, // library function behind 0C
        {"F0 mk 13 md 7F 1E 00 00 00 00 00 F7", false},
        {"F0 mk 13 md 7F 13 00 F7", false},
        {"F0 mk 13 md 0C 30 00 00 00 F7", false},
        {"F0 mk 13 md 7F 10 0C 00 00 00 00 F7", false}, // library code 0C names no library
        {"F0 mk 13 md 7F 14 01 00 00 00 01 F7", false},
        {"F0 mk 13 md 7F 14 60 00 00 F7", false},
        {"F0 mk 33 md 0C 22 01 F7", false},
        {"F0 mk 33 md 7F 10 06 00 00 00 00 F7", false},
        {"F0 mk 43 md 0C 7F F7", false},
        {"F0 mk 13 md 0C 02 18 00 00 00 00 00 05 F7", false}, // group 2 has 23 elements
        {"F0 mk 13 md 0C 05 02 00 00 00 00 00 05 F7", false}, // group 5 has one
        {"F0 mk 13 md 0C 06 01 00 00 00 00 00 05 F7", false},
        {"F0 mk 13 md 0C 03 00 00 04 00 00 00 00 00 05 F7", false}, // e = 130 beyond group 3
        {"F0 mk 13 md 0C 04 00 00 1E 00 00 00 00 00 05 F7", true},
        {"F0 mk 13 md 0C 04 00 00 1E 00 00 00 00 00 F7", false}, // a partial value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(!std::holds_alternative<std::monostate>(parse(bytes(c.message))), c.recognised);
    }
}

TEST(SysexMessage, ValuesOfAWildcardChangeEndAtF7)
{
    struct Case
    {
        const char* message;
        std::vector<int32_t> values;
    };
    // Nine bytes come before the values and F7 after them, so the 26-byte first message holds (26
    // - 10) / 4 = 4 values. The wildcard 7F is recognised by its position; the same byte inside a
    // value is plain data, and four of them are -1.
    const Case cases[] = {
        {"F0 mk 10 md 7F 01 05 7F 02 00 00 00 01 00 00 00 02 00 00 00 03 7F 7F 7F 7F F7", {1, 2, 3, -1}},
        {"F0 mk 10 md 7F 01 05 7F 02 00 00 00 01 00 00 00 02 F7", {1, 2}},
        {"F0 mk 10 md 7F 01 05 7F 7F 00 00 00 09 F7", {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::vector<uint8_t> message = bytes(c.message);
        const SysexMessage parsed = parse(message, 0);
        ASSERT_TRUE(std::holds_alternative<ParameterChange>(parsed));
        EXPECT_EQ(valuesOf(std::get<ParameterChange>(parsed)), c.values);
    }
}

TEST(SysexMessage, ConsoleServiceFields)
{
    // The byte after 22 is 01 here instead of 00, and then value() gives 0 although the four time
    // bytes are filled in. With 00 the same bytes give 16909060.
    const ClockData frozen = std::get<ClockData>(parse(bytes("F0 mk 10 md 0C 22 01 01 02 03 04 F7"), 0));
    EXPECT_EQ(frozen.value(), 0);

    // A meter pair cut short by F7 is not taken.
    const std::vector<uint8_t> meterMessage = bytes("F0 mk 10 md 0C 21 06 1F 03 10 20 30 F7");
    const MeterData meter = std::get<MeterData>(parse(meterMessage, 0));
    EXPECT_EQ(meter.pairCount(), 1);
    EXPECT_EQ(hex(toVector(meter.pairs)), "10 20");

    // The shortest order table, with F7 right behind the table number. It is accepted with empty
    // data, not treated as malformed.
    const std::vector<uint8_t> tableMessage = bytes("F0 mk 10 md 0C 13 05 F7");
    const OrderTable empty = std::get<OrderTable>(parse(tableMessage, 0));
    EXPECT_EQ(empty.table, 5);
    EXPECT_TRUE(empty.packedData.empty());

    const LibraryFunction store = std::get<LibraryFunction>(parse(bytes("F0 mk 10 md 7F 10 22 00 05 7F 7F F7"), 0));
    // The target bytes 7F 7F join to 0x3FFF, the value that marks an item as stored on the
    // console.
    EXPECT_EQ(store.target, kStoredOnConsole);
    EXPECT_EQ(libraryItemFromWire(store.library, store.wireItem), 5);
}

// The fuzz seeds are written by hand, independently of the builders: each is a well-formed
// message of device 0 that the parser must recognise.
TEST(SysexMessage, FuzzSeedsAreRecognised)
{
    const std::filesystem::path folder = std::filesystem::path(KR_TEST_DATA_DIR) / "fuzz" / "sysex_parser_fuzz";
    int seeds = 0;
    // A missing folder makes the iterator throw, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        // Binary mode keeps bytes such as 0D and 0A unchanged on platforms that translate line
        // ends.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> message{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_FALSE(std::holds_alternative<std::monostate>(parse(message, 0)));
        ++seeds;
    }
    // An empty folder would otherwise pass without checking a single message.
    EXPECT_GE(seeds, 10);
}
