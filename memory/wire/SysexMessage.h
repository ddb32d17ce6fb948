#pragma once
// The system-exclusive messages the editor and the console exchange: one builder per message
// form and one parser for all of them. The parser is the only reader of outside bytes: it
// never reads past a message's end and ignores, whatever its selector, a message that is
// shorter than its form, does not end with F7, or carries a byte of 80 or above between F0 and
// F7. Views in parsed messages point into the parsed bytes.
//
// Builders write into a caller's buffer and return the message length, 0 when the message has
// no wire form. kSysexShortCapacity bytes hold every fixed-length message; the variable forms
// give their length by the functions below.

#include "memory/wire/BulkPacking.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace NS_Sysex {

inline constexpr int kSysexShortCapacity = 26;
// Room for a parameter change carrying valueCount values, escaped element byte included.
constexpr int parameterMessageCapacity(int valueCount) { return 12 + 4 * valueCount; }
// Length of the order table message that carries rawLength bytes.
int orderTableMessageLength(int rawLength);
// Length of the meter data message that carries pairCount value pairs.
constexpr int meterDataMessageLength(int pairCount) { return 10 + 2 * pairCount; }

// Parameter change, single or several values (1n sel G E P C values F7).
struct ParameterChange
{
    WireCell cell;
    std::span<const uint8_t> valueBytes; // four bytes per value, parameters outer, channels inner
    int valueCount() const { return static_cast<int>(valueBytes.size() / 4); }
    int32_t value(int i) const { return decodeValue28(valueBytes.data() + 4 * i); }
};

// Effect trigger (1n 7F 12 sub 00 val 00 unit F7): a key of an effect that acts at once and
// is no parameter (kTriggerFreezePlay ... kTriggerAutoPanReset).
struct EffectTrigger
{
    int subCode = 0;
    int value = 0;
    int unit = 0;
    bool operator==(const EffectTrigger&) const = default;
};

// Parameter request (3n sel G E P C F7).
struct ParameterRequest
{
    WireCell cell;
    bool operator==(const ParameterRequest&) const = default;
};

// Library function or attribute (1n 7F 10 / 7F 14 fn ...).
struct LibraryFunction
{
    int code = kFunctionRecall; // kFunctionRecall ... kFunctionMove
    int library = 0;            // ELibraryKind
    int wireItem = 0;           // libraryItemToWire of the item
    // Bytes 9-10 as a 14-bit number: the target channel of a recall or store, 1 or 0 for
    // protect, the destination wire item of a move, the input patch link of a patch link.
    int target = 0;
    int outPatchLink = 0;                             // patch link only: bytes 11-12
    std::array<uint8_t, kLibraryTitleLength> title{}; // title only
    bool operator==(const LibraryFunction&) const = default;
};

// Pair function (1n 7F 11 r sH sL dH dL F7); source and destination include the pair base.
struct PairFunction
{
    bool resetBoth = false;
    int source = 0;
    int destination = 0;
    bool operator==(const PairFunction&) const = default;
};

struct OrderTableRequest
{
    int table = kOrderTableScene;
    bool operator==(const OrderTableRequest&) const = default;
};

// Order table (1n 0C 13 k data F7); the data is 7-bit packed.
struct OrderTable
{
    int table = kOrderTableScene;
    std::span<const uint8_t> packedData;
};

// Meter request (3n 0C 21 g pt s 00 c F7).
struct MeterRequest
{
    int group = 0;
    int point = 0;
    int firstChannel = 0;
    int count = 0;
    bool operator==(const MeterRequest&) const = default;
};

// Meter stop (3n 0C 21 7F 00 00 00 00 F7).
struct MeterStop
{
    bool operator==(const MeterStop&) const = default;
};

// Meter data (1n 0C 21 g pt s (m1 m2) x k F7).
struct MeterData
{
    int group = 0;
    int point = 0;
    int firstChannel = 0;
    std::span<const uint8_t> pairs; // two bytes per meter value
    int pairCount() const { return static_cast<int>(pairs.size() / 2); }
};

// Clock on / off request (3n 0C 22 00 / 7F F7).
struct ClockRequest
{
    bool on = true;
    bool operator==(const ClockRequest&) const = default;
};

// Clock data (1n 0C 22 f t0 t1 t2 t3 F7).
struct ClockData
{
    int flag = 0;
    std::array<uint8_t, 4> time{};
    // A set flag stands for no time; otherwise the four 7-bit bytes read big-endian.
    int32_t value() const { return flag != 0 ? 0 : time[0] << 24 | time[1] << 16 | time[2] << 8 | time[3]; }
    bool operator==(const ClockData&) const = default;
};

// Console heartbeat (1n 0C 7F F7, exactly 7 bytes).
struct Heartbeat
{
    bool operator==(const Heartbeat&) const = default;
};

// Bulk request (2n 7E tag T iH iL F7).
struct BulkRequest
{
    char type = 0;
    int wireItem = 0;
    ModelTag tag = kModelTag;
    bool operator==(const BulkRequest&) const = default;
};

// monostate: not for this console and device, or ignored.
using SysexMessage = std::variant<std::monostate, ParameterChange, ParameterRequest, LibraryFunction, PairFunction,
                                  OrderTableRequest, OrderTable, MeterRequest, MeterStop, MeterData, ClockRequest,
                                  ClockData, Heartbeat, BulkRequest, BulkBlock, EffectTrigger>;

// MIDI lets a real-time byte (F8-FF) stand anywhere in the stream, inside a system-exclusive
// message too, and it is no part of that message. Every reader of received bytes takes them out
// here before it parses: the result is the message itself when it holds none, else its other
// bytes copied into `scratch`.
std::span<const uint8_t> withoutRealTimeBytes(const uint8_t* message, int length, std::vector<uint8_t>& scratch);

// Reads one complete message, F0 included, addressed to the device number; a real-time byte in
// it spoils it like any other byte of 80 or above (see withoutRealTimeBytes).
SysexMessage parseSysex(const uint8_t* message, int length, int device);

// Editor-side parameter change of one cell: 14 bytes, 16 with the escape; 0 for element 415 and
// above. Parameter and channel must lie in 0-127 (the P and C bytes); a cell beyond has no wire
// form and builds nothing, here and in the two builders below.
int buildParameterChange(uint8_t* out, int device, int element, int parameter, int channel, int32_t value);
// Parameter change of a wire cell with count values (count >= 1).
int buildParameterValues(uint8_t* out, int device, const WireCell& cell, const int32_t* values, int count);
int buildParameterRequest(uint8_t* out, int device, const WireCell& cell);
int buildLibraryFunction(uint8_t* out, int device, const LibraryFunction& function);
int buildPairFunction(uint8_t* out, int device, const PairFunction& pair);
// Always kEffectTriggerLength bytes.
int buildEffectTrigger(uint8_t* out, int device, const EffectTrigger& trigger);
int buildOrderTableRequest(uint8_t* out, int device, const OrderTableRequest& request);
int buildOrderTable(uint8_t* out, int device, int table, const uint8_t* raw, int rawLength);
int buildMeterRequest(uint8_t* out, int device, const MeterRequest& request);
int buildMeterStop(uint8_t* out, int device);
int buildMeterData(uint8_t* out, int device, int group, int point, int firstChannel, const uint8_t* pairs,
                   int pairCount);
int buildClockRequest(uint8_t* out, int device, const ClockRequest& request);
int buildClockData(uint8_t* out, int device, const ClockData& data);
int buildHeartbeat(uint8_t* out, int device);
int buildBulkRequest(uint8_t* out, int device, const BulkRequest& request);

} // namespace NS_Sysex
