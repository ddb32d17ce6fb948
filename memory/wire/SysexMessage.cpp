/*
 * Turns received system-exclusive messages into typed values and writes such values as complete
 * messages into a caller's buffer. Parsing starts in parseSysex, which checks framing, maker and
 * device once, then hands over by status class to a reader that looks at the selector bytes and
 * the length its form needs. A message that fails a check comes back as a default-constructed
 * SysexMessage. The builders share the header and address writers, return the message length, and
 * leave it to the caller to supply a large enough buffer. Parsed spans point into the received
 * bytes, so those must outlive the result.
 */
#include "memory/wire/SysexMessage.h"

#include <algorithm>
#include <iterator>

namespace NS_Sysex {

namespace {

// Byte offsets shared by the data and request messages.
constexpr int kStatusOffset = 2;
constexpr int kModelOffset = 3;
constexpr int kSelectorOffset = 4;
constexpr int kSelectOffset = 5;
constexpr int kFirstFieldOffset = 6;
// Also the offset at which the bulk request's model tag begins, as that form has no selector
// bytes.
constexpr int kHeaderLength = 4; // F0 mk status md
constexpr int kHeartbeatLength = 7;
constexpr int kValueBytes = 4;

// Shortest message of each form, unescaped element byte, F0 and F7 included.
constexpr int kParameterRequestLength = 10;
// Six header and selector bytes, the reset flag, two 14-bit channel numbers and F7: 6 + 1 + 4 + 1
// = 12.
constexpr int kPairFunctionLength = 12;
constexpr int kOrderTableLength = 8;
constexpr int kMeterRequestLength = 12;
// The length with no level pairs at all: six leading bytes, three fields and F7.
constexpr int kMeterDataLength = 10;
constexpr int kClockRequestLength = 8;
constexpr int kClockDataLength = 12;
constexpr int kBulkRequestLength = 16;

constexpr int kBulkRequestTagOffset = 4;
constexpr int kBulkRequestTypeOffset = 12;
constexpr int kBulkRequestItemOffset = 13;

// Library function messages: F0 mk 1n md 7F sel fn iH iL, then the function's own bytes.
constexpr int kLibraryItemOffset = 7;
// The title text starts at this offset too, since a title message carries no target.
constexpr int kLibraryTargetOffset = 9;
constexpr int kLibraryOutLinkOffset = 11;

// Counts F0 through F7. Clear ends after the item, a target adds two bytes, the patch link a
// second word, and the title its 16 characters. Parsing uses this as a minimum, so a longer
// message is still accepted.
int libraryFunctionLength(int code)
{
    switch (code) {
    case kFunctionClear: return 10;
    case kFunctionPatchLink: return 14;
    case kFunctionTitle: return 10 + kLibraryTitleLength;
    default: return 12;
    }
}

bool hasTarget(int code) { return code != kFunctionClear && code != kFunctionTitle; }

bool isParameterGroup(int group) { return group >= 1 && group <= kGroupCount; }

// Group 5 passes here, because its element may be received. The wildcard values of parameter and
// channel are not this check's concern.
bool isAddressable(const WireCell& cell)
{
    return isParameterGroup(cell.group) && cell.elementInGroup >= 0
        && cell.elementInGroup < groupElementCount(cell.group);
}

// P and C travel as one 7-bit byte each: a larger or negative number would name another cell
// (127 itself is the wildcard, or the cell 127 of an element with more than 127).
bool fitsWireBytes(const WireCell& cell)
{
    return cell.parameter >= 0 && cell.parameter <= kDataBits && cell.channel >= 0 && cell.channel <= kDataBits;
}

// Cuts a field to seven bits, because a byte of 80 or above inside the message would break its
// framing. Larger numbers are not reported, they just lose their upper bits.
uint8_t bits7(int value) { return static_cast<uint8_t>(value & kDataBits); }

int writeHeader(uint8_t* out, uint8_t statusClass, int device, uint8_t modelByte)
{
    out[0] = kSysexStart;
    out[1] = kMakerByte;
    // Only the low four bits of the device number reach the wire; device 3 in a data message gives
    // status 13 in hex.
    out[kStatusOffset] = static_cast<uint8_t>(statusClass | (device & kDeviceNumberMask));
    out[kModelOffset] = modelByte;
    return kHeaderLength;
}

// Header and the two selector bytes of a 1n or 3n message.
int writeSelected(uint8_t* out, uint8_t statusClass, int device, uint8_t selector, uint8_t select)
{
    writeHeader(out, statusClass, device, kModelByte);
    out[kSelectorOffset] = selector;
    out[kSelectOffset] = select;
    return kFirstFieldOffset;
}

int writeCellAddress(uint8_t* out, const WireCell& cell)
{
    // The address writer supplies selector and group as well, so out must point to offset 4 of the
    // message. The result is 5, or 7 with an escaped element.
    int n = writeElementAddress(out, cell.group, cell.elementInGroup);
    out[n++] = bits7(cell.parameter);
    out[n++] = bits7(cell.channel);
    return n;
}

// Reads G, the element byte (or its escape), P and C of a 1n or 3n message. Returns the offset
// behind C, or 0 when the address does not fit before F7 or names no element of its group.
int readCellAddress(const uint8_t* m, int length, WireCell& cell)
{
    // Index of the closing F7; fields have to end before it.
    const int end = length - 1;
    cell.group = m[kSelectOffset];
    if (!isParameterGroup(cell.group))
        return 0;
    // A seven-byte message leaves nothing to read here, which gives 0 and is refused below.
    const int consumed = readElementAddress(m + kFirstFieldOffset, end - kFirstFieldOffset, cell.elementInGroup);
    const int at = kFirstFieldOffset + consumed;
    // The element number is checked against its group as well: in group 2, which has 23 elements,
    // an element byte of 18 hex means element 23 and is refused.
    if (consumed == 0 || at + 2 > end || !isAddressable(cell))
        return 0;
    cell.parameter = m[at];
    cell.channel = m[at + 1];
    return at + 2;
}

SysexMessage parseParameterChange(const uint8_t* m, int length)
{
    ParameterChange change;
    const int at = readCellAddress(m, length, change.cell);
    // Meaningful only when at is not 0, which the next condition tests first.
    const int valueBytes = length - 1 - at;
    // One message may carry several values in a row, but only whole ones. With a one-byte element
    // the values start at offset 9, so 14 bytes hold one value, 18 hold two, and 16 are refused.
    if (at == 0 || valueBytes < kValueBytes || valueBytes % kValueBytes != 0)
        return {};
    change.valueBytes = std::span<const uint8_t>(m + at, static_cast<std::size_t>(valueBytes));
    return change;
}

SysexMessage parseLibraryFunction(const uint8_t* m, int length)
{
    const int selector = m[kSelectOffset];
    // In a message of seven bytes this is the closing F7; libraryOfFunctionByte refuses it as
    // larger than 7F, so the length test is not even reached.
    const int fn = m[kFirstFieldOffset];
    LibraryFunction function;
    function.code = selector << 8 | (fn & kFunctionBitsMask);
    function.library = libraryOfFunctionByte(selector, fn);
    if (function.library < 0 || length < libraryFunctionLength(function.code))
        return {};
    function.wireItem = readWord14(m + kLibraryItemOffset);
    // Clear and title have no target on the wire, so the field keeps its initial value.
    if (hasTarget(function.code))
        function.target = readWord14(m + kLibraryTargetOffset);
    if (function.code == kFunctionPatchLink)
        function.outPatchLink = readWord14(m + kLibraryOutLinkOffset);
    if (function.code == kFunctionTitle)
        std::copy_n(m + kLibraryTargetOffset, kLibraryTitleLength, function.title.begin());
    return function;
}

SysexMessage parsePairFunction(const uint8_t* m, int length)
{
    if (length < kPairFunctionLength)
        return {};
    // Any nonzero flag byte counts as a reset of both, although buildPairFunction writes only 0 or
    // 1.
    return PairFunction{m[kFirstFieldOffset] != 0, readWord14(m + 7), readWord14(m + 9)};
}

SysexMessage parseEffectTrigger(const uint8_t* m, int length)
{
    if (m[kSelectorOffset] != kSelectorGroup1 || length != kEffectTriggerLength)
        return {};
    // The bytes at offsets 7 and 9 are the zeros buildEffectTrigger puts between the fields; they
    // are skipped without a check.
    return EffectTrigger{m[kFirstFieldOffset], m[8], m[10]};
}

// Behind 0C, four select bytes name the console services; every other select byte behind 0C
// or 7F addresses a group (either selector for any group) or a library.
enum class Route { Service, Addressed, None };

Route routeOf(const uint8_t* m)
{
    const uint8_t selector = m[kSelectorOffset];
    const uint8_t select = m[kSelectOffset];
    // The selector matters for these four bytes only: 7F behind 0C is the heartbeat, while behind
    // selector 7F it is no service and ends up unrecognised.
    if (selector == kSelectorGroups
        && (select == kSelectOrderTable || select == kSelectMeter || select == kSelectClock
            || select == kSelectHeartbeat))
        return Route::Service;
    return selector == kSelectorGroups || selector == kSelectorGroup1 ? Route::Addressed : Route::None;
}

SysexMessage parseDataService(const uint8_t* m, int length)
{
    switch (m[kSelectOffset]) {
    case kSelectOrderTable:
        if (length < kOrderTableLength)
            return {};
        // The table stays packed in the result. A message of exactly eight bytes gives an empty
        // span.
        return OrderTable{m[kFirstFieldOffset], std::span<const uint8_t>(m + 7, m + length - 1)};
    case kSelectMeter:
        if (length < kMeterDataLength)
            return {};
        // Levels come in pairs, so a single byte left over at the end is dropped: a length of 15
        // leaves 5 bytes, of which 4 are kept.
        return MeterData{m[6], m[7], m[8],
                         std::span<const uint8_t>(m + 9, static_cast<std::size_t>(length - 10) / 2 * 2)};
    case kSelectClock:
        if (length < kClockDataLength)
            return {};
        return ClockData{m[6], {m[7], m[8], m[9], m[10]}};
    default:
        // The heartbeat has no fields, hence an exact length here where the other services take a
        // minimum.
        if (length != kHeartbeatLength)
            return {};
        return Heartbeat{};
    }
}

SysexMessage parseRequestService(const uint8_t* m, int length)
{
    switch (m[kSelectOffset]) {
    case kSelectOrderTable:
        if (length < kOrderTableLength)
            return {};
        return OrderTableRequest{m[kFirstFieldOffset]};
    case kSelectMeter:
        if (length < kMeterRequestLength)
            return {};
        // Must come before the general case, since a stop has the same form and length as a
        // request and differs only in its group byte.
        if (m[6] == kMeterStopGroup)
            return MeterStop{};
        return MeterRequest{m[6], m[7], m[8], m[10]};
    case kSelectClock:
        // A byte that is neither on nor off is refused instead of being read as one of the two.
        if (length < kClockRequestLength || (m[6] != kClockOn && m[6] != kClockOff))
            return {};
        return ClockRequest{m[6] == kClockOn};
    default: return {};
    }
}

// 1n messages: console services, parameter changes, library and pair functions.
SysexMessage parseData(const uint8_t* m, int length)
{
    const Route route = routeOf(m);
    // Service messages are settled first, so that the tests below deal only with groups and the
    // library, pair and effect selectors.
    if (route != Route::Addressed)
        return route == Route::Service ? parseDataService(m, length) : SysexMessage{};
    const uint8_t select = m[kSelectOffset];
    if (isParameterGroup(select))
        return parseParameterChange(m, length);
    if (select == kSelectLibraryFunction || select == kSelectLibraryAttribute)
        return parseLibraryFunction(m, length);
    if (select == kSelectPairFunction)
        return parsePairFunction(m, length);
    if (select == kSelectEffectTrigger)
        return parseEffectTrigger(m, length);
    // Selectors without a reader, kSelectIgnored among them, end here.
    return {};
}

// 3n messages: order table, meter and clock requests, and parameter requests.
SysexMessage parseRequest(const uint8_t* m, int length)
{
    const Route route = routeOf(m);
    if (route != Route::Addressed)
        return route == Route::Service ? parseRequestService(m, length) : SysexMessage{};
    ParameterRequest request;
    // Besides the services, a request can only address a cell; library and pair selectors fail in
    // readCellAddress because they are no group numbers.
    if (length < kParameterRequestLength || readCellAddress(m, length, request.cell) == 0)
        return {};
    return request;
}

SysexMessage parseBulkRequest(const uint8_t* m, int length)
{
    if (length < kBulkRequestLength)
        return {};
    BulkRequest request;
    // The tag is handed on as received and not compared with kModelTag, so the decision about a
    // foreign tag is the caller's.
    std::copy_n(m + kBulkRequestTagOffset, kModelTagLength, request.tag.begin());
    request.type = static_cast<char>(m[kBulkRequestTypeOffset]);
    request.wireItem = readWord14(m + kBulkRequestItemOffset);
    return request;
}

SysexMessage parseBulkBlock(const uint8_t* m, int length)
{
    BulkBlock block;
    if (!readBulkBlock(m, length, block))
        return {};
    return block;
}

} // namespace

// Size of the buffer buildOrderTable needs. Seven raw bytes pack into eight, which makes a message
// of 16 bytes.
int orderTableMessageLength(int rawLength) { return kOrderTableLength + packedLength(rawLength); }

// Has to run before parseSysex, which refuses bytes above 7F between F0 and F7. The result views
// either the message itself or scratch, so it is valid only while both stay unchanged.
std::span<const uint8_t> withoutRealTimeBytes(const uint8_t* message, int length, std::vector<uint8_t>& scratch)
{
    if (message == nullptr || length <= 0)
        return {};
    const auto isRealTime = [](uint8_t byte) { return byte >= kFirstRealTimeByte; };
    const uint8_t* end = message + length;
    // Without real-time bytes nothing is copied and scratch keeps its old content.
    if (std::none_of(message, end, isRealTime))
        return {message, static_cast<std::size_t>(length)};
    scratch.clear();
    std::remove_copy_if(message, end, std::back_inserter(scratch), isRealTime);
    return scratch;
}

SysexMessage parseSysex(const uint8_t* message, int length, int device)
{
    // The shortest form is the heartbeat; with this minimum the readers can use offsets up to 6
    // before testing their own length.
    if (message == nullptr || length < kHeartbeatLength)
        return {};
    if (message[0] != kSysexStart || message[length - 1] != kSysexEnd)
        return {};
    // After this loop each inner byte is known to be below 80, so the readers take single fields
    // without masking them.
    for (int i = 1; i < length - 1; ++i) {
        if (message[i] > kDataBits)
            return {};
    }
    const uint8_t status = message[kStatusOffset];
    // Only the low nibbles are compared, so device 16 would match a message for device 0.
    if (message[1] != kMakerByte || (status & kDeviceNumberMask) != (device & kDeviceNumberMask))
        return {};
    const uint8_t identity = message[kModelOffset];
    // Data and requests must show the model byte at offset 3 and the two bulk classes the bulk
    // marker; a mismatch is refused even if the rest would parse.
    switch (status & kStatusClassMask) {
    case kStatusData: return identity == kModelByte ? parseData(message, length) : SysexMessage{};
    case kStatusRequest: return identity == kModelByte ? parseRequest(message, length) : SysexMessage{};
    case kStatusBulkRequest: return identity == kBulkMarker ? parseBulkRequest(message, length) : SysexMessage{};
    case kStatusBulkBlock: return identity == kBulkMarker ? parseBulkBlock(message, length) : SysexMessage{};
    default: return {};
    }
}

int buildParameterChange(uint8_t* out, int device, int element, int parameter, int channel, int32_t value)
{
    WireCell cell;
    // Fails for element 415 too, so this function never sends it.
    if (!wireCellOf(element, parameter, channel, cell))
        return 0;
    return buildParameterValues(out, device, cell, &value, 1);
}

int buildParameterValues(uint8_t* out, int device, const WireCell& cell, const int32_t* values, int count)
{
    // Everything is tested before the first write, so a refused call leaves the buffer as it was.
    // Parameter or channel 127 passes, as it is also the wildcard.
    if (count < 1 || !isAddressable(cell) || !fitsWireBytes(cell))
        return 0;
    writeHeader(out, kStatusData, device, kModelByte);
    // writeCellAddress counts from its own start, so the offset is added back to get a position in
    // the whole message.
    int n = kSelectorOffset + writeCellAddress(out + kSelectorOffset, cell);
    for (int i = 0; i < count; ++i, n += kValueBytes)
        encodeValue28(values[i], out + n);
    out[n++] = kSysexEnd;
    return n;
}

int buildParameterRequest(uint8_t* out, int device, const WireCell& cell)
{
    if (!isAddressable(cell) || !fitsWireBytes(cell))
        return 0;
    writeHeader(out, kStatusRequest, device, kModelByte);
    int n = kSelectorOffset + writeCellAddress(out + kSelectorOffset, cell);
    out[n++] = kSysexEnd;
    return n;
}

int buildLibraryFunction(uint8_t* out, int device, const LibraryFunction& function)
{
    // Refuses functions that the library lacks before anything is written; libraryOfFunctionByte
    // accepts exactly the bytes produced here.
    const int fn = libraryFunctionByte(function.code, function.library);
    if (fn < 0)
        return 0;
    int n = writeSelected(out, kStatusData, device, kSelectorGroup1, static_cast<uint8_t>(function.code >> 8));
    out[n++] = static_cast<uint8_t>(fn);
    writeWord14(out + n, function.wireItem);
    n += 2;
    if (function.code == kFunctionTitle) {
        // The title follows the item directly. Characters lose their top bit, as a byte of 80 or
        // above would make parseSysex reject the message.
        for (uint8_t c : function.title)
            out[n++] = c & kDataBits;
    }
    // Target first, then the patch link's second word: the parser reads them at the fixed offsets
    // 9 and 11.
    if (hasTarget(function.code)) {
        writeWord14(out + n, function.target);
        n += 2;
    }
    if (function.code == kFunctionPatchLink) {
        writeWord14(out + n, function.outPatchLink);
        n += 2;
    }
    out[n++] = kSysexEnd;
    return n;
}

int buildPairFunction(uint8_t* out, int device, const PairFunction& pair)
{
    int n = writeSelected(out, kStatusData, device, kSelectorGroup1, kSelectPairFunction);
    out[n++] = pair.resetBoth ? 1 : 0;
    writeWord14(out + n, pair.source);
    writeWord14(out + n + 2, pair.destination);
    n += 4;
    out[n++] = kSysexEnd;
    return n;
}

int buildOrderTableRequest(uint8_t* out, int device, const OrderTableRequest& request)
{
    int n = writeSelected(out, kStatusRequest, device, kSelectorGroups, kSelectOrderTable);
    out[n++] = bits7(request.table);
    out[n++] = kSysexEnd;
    return n;
}

int buildOrderTable(uint8_t* out, int device, int table, const uint8_t* raw, int rawLength)
{
    int n = writeSelected(out, kStatusData, device, kSelectorGroups, kSelectOrderTable);
    out[n++] = bits7(table);
    // Packing moves the top bits into bytes of their own, so raw bytes of any value can travel.
    n += pack7bit(raw, rawLength, out + n);
    out[n++] = kSysexEnd;
    return n;
}

int buildMeterRequest(uint8_t* out, int device, const MeterRequest& request)
{
    int n = writeSelected(out, kStatusRequest, device, kSelectorGroups, kSelectMeter);
    out[n++] = bits7(request.group);
    out[n++] = bits7(request.point);
    out[n++] = bits7(request.firstChannel);
    // Fills offset 9, which parseRequestService skips on its way to the count at offset 10.
    out[n++] = 0;
    out[n++] = bits7(request.count);
    out[n++] = kSysexEnd;
    return n;
}

int buildMeterStop(uint8_t* out, int device)
{
    // The zeros are needed for the length: the parser checks for all 12 bytes before it looks at
    // the group.
    return buildMeterRequest(out, device, MeterRequest{kMeterStopGroup, 0, 0, 0});
}

int buildMeterData(uint8_t* out, int device, int group, int point, int firstChannel, const uint8_t* pairs,
                   int pairCount)
{
    int n = writeSelected(out, kStatusData, device, kSelectorGroups, kSelectMeter);
    out[n++] = bits7(group);
    out[n++] = bits7(point);
    out[n++] = bits7(firstChannel);
    // pairCount counts pairs, so twice as many bytes are read from pairs; three pairs make a
    // message of 16 bytes.
    for (int i = 0; i < 2 * pairCount; ++i)
        out[n++] = pairs[i] & kDataBits;
    out[n++] = kSysexEnd;
    return n;
}

int buildClockRequest(uint8_t* out, int device, const ClockRequest& request)
{
    int n = writeSelected(out, kStatusRequest, device, kSelectorGroups, kSelectClock);
    out[n++] = request.on ? kClockOn : kClockOff;
    out[n++] = kSysexEnd;
    return n;
}

int buildClockData(uint8_t* out, int device, const ClockData& data)
{
    int n = writeSelected(out, kStatusData, device, kSelectorGroups, kSelectClock);
    out[n++] = bits7(data.flag);
    // The time bytes must fill four places, because the parser takes them from offsets 7 to 10.
    for (uint8_t t : data.time)
        out[n++] = t & kDataBits;
    out[n++] = kSysexEnd;
    return n;
}

int buildEffectTrigger(uint8_t* out, int device, const EffectTrigger& trigger)
{
    int n = writeSelected(out, kStatusData, device, kSelectorGroup1, kSelectEffectTrigger);
    out[n++] = bits7(trigger.subCode);
    // This zero and the one after the value keep value and unit at offsets 8 and 10, where
    // parseEffectTrigger expects them, and bring the length to exactly 12.
    out[n++] = 0;
    out[n++] = bits7(trigger.value);
    out[n++] = 0;
    out[n++] = bits7(trigger.unit);
    out[n++] = kSysexEnd;
    return n;
}

int buildHeartbeat(uint8_t* out, int device)
{
    // Selector 0C is essential here, since only behind it does 7F mean the heartbeat.
    int n = writeSelected(out, kStatusData, device, kSelectorGroups, kSelectHeartbeat);
    out[n++] = kSysexEnd;
    return n;
}

int buildBulkRequest(uint8_t* out, int device, const BulkRequest& request)
{
    // Uses writeHeader alone, as the tag follows offset 3 directly.
    int n = writeHeader(out, kStatusBulkRequest, device, kBulkMarker);
    for (uint8_t t : request.tag)
        out[n++] = t & kDataBits;
    out[n++] = static_cast<uint8_t>(request.type) & kDataBits;
    // The item must already be in wire numbering; bulkWireItem does that conversion.
    writeWord14(out + n, request.wireItem);
    n += 2;
    out[n++] = kSysexEnd;
    return n;
}

} // namespace NS_Sysex
