/*
 * Builds the fixed-width text of one effect parameter. effectValueText fetches the raw value from
 * the record, limits it to the descriptor's maximum, adds the offset and branches on the value
 * kind: plain numbers go through formatEffectNumber, table kinds through formatEffectValue and
 * formatByTable, the add-on reverb time through formatExponential, and picture kinds return result
 * bits only. The helpers write the six value columns first, then a sign, then the unit, because
 * the first step overwrites all six columns. No state is kept between calls; the sampling
 * frequency and frame setting arrive in the context that effectFormatContext fills.
 */
#include "effects/EffectValueFormat.h"

#include "effects/EffectParamLookup.h"
#include "effects/EffectStatus.h"
#include "effects/EffectValueTables.h"
#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

namespace {

constexpr int kWidth = kEffectValueWidth;

// Value kinds, bits 0-2 of a descriptor's format.
enum ValueKind : int {
    kKindUnsigned = 0,
    kKindSigned = 1,
    // Differs from the formatter kind in one step: the unit is written again after the text, even
    // where the table's rule blanked it.
    kKindList = 2,
    kKindFormatter = 3,
    kKindNote = 4,
    kKindRatio = 5,
    kKindExponential = 6,
};

// Bit 3: an unsigned value is an index into the descriptor's number table, not the number itself.
constexpr std::uint16_t kFormatUsesTable = 0x8;

// A format of 0x0208 splits into kind 0 (unsigned), the table flag and two decimals.
int kindOf(const EffectParamDesc& d) { return d.format & 0x7; }

int decimalsOf(const EffectParamDesc& d) { return (d.format >> 8) & 0xF; }

// Right-aligned in the six value characters; the caller keeps texts within six.
void putValue(char* out, std::string_view text)
{
    // A longer text loses its tail and cannot run into the unit columns.
    const std::size_t n = std::min<std::size_t>(text.size(), kWidth);
    std::memset(out, ' ', kWidth);
    std::memcpy(out + kWidth - n, text.data(), n);
}

// A unit of a blank and a zero ends the text after the blank.
void putUnit(char* out, const EffectParamDesc& d)
{
    out[kWidth] = d.unit[0];
    out[kWidth + 1] = d.unit[0] ? d.unit[1] : '\0';
    out[kEffectTextLength] = '\0';
}

// Words such as "Thru" take no unit, but the field still keeps its eight characters.
void blankUnit(char* out)
{
    out[kWidth] = ' ';
    out[kWidth + 1] = ' ';
    out[kEffectTextLength] = '\0';
}

// The console's sign rule: "+" before a positive value, "-" before a negative one.
void applySign(char* out, std::int32_t n)
{
    // Must follow the digits, which would overwrite column 0. The sign stands apart from a short
    // number: -60 reads "-   60". Zero gets none.
    if (n > 0)
        out[0] = '+';
    else if (n < 0)
        out[0] = '-';
}

// For the tables that leave positive values bare.
void minusIfNegative(char* out, std::int32_t n)
{
    if (n < 0)
        out[0] = '-';
}

void putNumber(char* out, std::int32_t n, int decimals, const EffectParamDesc& d)
{
    formatEffectNumber(n, decimals, out);
    putUnit(out, d);
}

void putThru(char* out)
{
    putValue(out, "Thru");
    blankUnit(out);
}

void putOff(char* out)
{
    putValue(out, "OFF");
    blankUnit(out);
}

void putSync(char* out)
{
    putValue(out, "SYNC");
    blankUnit(out);
}

// The index is checked before anything is written, so callers may pass a sum such as 20 + v
// unchecked; false ends up as kEffectResultNotUsed.
template <std::size_t N>
bool putEntry(char* out, const std::array<const char*, N>& list, std::int32_t index, const EffectParamDesc& d)
{
    if (index < 0 || index >= std::int32_t(N))
        return false;
    putValue(out, list[std::size_t(index)]);
    putUnit(out, d);
    return true;
}

bool putScale(char* out, std::int32_t index, const EffectParamDesc& d)
{
    return putEntry(out, kFrequencyScale, index, d);
}

bool putSecondList(char* out, std::int32_t index, const EffectParamDesc& d)
{
    return putEntry(out, kSecondFrequencyList, index, d);
}

// Only the entry is checked; the table number must already be valid. On failure out keeps its old
// value.
bool numberAt(int table, std::int32_t index, std::int32_t& out)
{
    const std::span<const std::int32_t> numbers = kValueTableNumbers[std::size_t(table)];
    if (index < 0 || std::size_t(index) >= numbers.size())
        return false;
    out = numbers[std::size_t(index)];
    return true;
}

// A frequency outside the table reads the 48 kHz row, the same fallback sampleRate uses.
int samplingRow(const EffectFormatContext& c)
{
    return c.currentFs >= 0 && c.currentFs < kSamplingFrequencyCount ? c.currentFs : CurrentFsParam::k48k;
}

std::int32_t sampleRate(const EffectFormatContext& c)
{
    switch (c.currentFs) {
    case CurrentFsParam::k44k1: return 44100;
    case CurrentFsParam::k88k2: return 88200;
    case CurrentFsParam::k96k: return 96000;
    default: return 48000;
    }
}

std::int32_t framesPerSecond(const EffectFormatContext& c)
{
    return TimeReferenceParam::framesPerSecond(c.timeRefFrames);
}

// Table 4: a time in units of 10 microseconds as "1.23m", "12.3m", " 123m" or " 1.23" (s).
void putHoldTime(char* out, std::int32_t units, const EffectParamDesc& d)
{
    char text[16];
    // Surplus digits are cut off, not rounded: 1239 units read "12.3m".
    if (units < 1000)
        std::snprintf(text, sizeof text, "%d.%02dm", units / 100, units % 100);
    else if (units < 10000)
        std::snprintf(text, sizeof text, "%d.%dm", units / 100, units / 10 % 10);
    else if (units < 100000)
        std::snprintf(text, sizeof text, "%4dm", units / 100);
    else
        std::snprintf(text, sizeof text, "%2d.%02d", units / 100000, units / 1000 % 100);
    // At most five characters, so column 0 stays blank.
    putValue(out, std::string_view(text).substr(0, 5));
    putUnit(out, d);
}

// Table 5: a time in ms as "  5m", "123m", "1.23" or "12.3" (s).
void putDecayTime(char* out, std::int32_t ms, const EffectParamDesc& d)
{
    char text[16];
    if (ms < 1000)
        std::snprintf(text, sizeof text, "%3dm", ms);
    else if (ms < 10000)
        std::snprintf(text, sizeof text, "%d.%02d", ms / 1000, ms / 10 % 100);
    else
        std::snprintf(text, sizeof text, "%d.%d", ms / 1000, ms / 100 % 10);
    putValue(out, std::string_view(text).substr(0, 4));
    putUnit(out, d);
}

bool holdUnits(std::int32_t value, const EffectFormatContext& c, std::int32_t& units)
{
    // The value runs through three tables laid end to end, each indexed from its own first value.
    // The long times are stored in steps of kHoldLongScale and multiplied back, so all three give
    // the same unit.
    const HoldTimeRow& row = kHoldTimes[std::size_t(samplingRow(c))];
    if (value < 0 || value >= kHoldValueCount)
        return false;
    if (value < kHoldMiddleFirst)
        units = row.shortTimes[std::size_t(value)];
    else if (value < kHoldLongFirst)
        units = row.middleTimes[std::size_t(value - kHoldMiddleFirst)];
    else
        units = row.longTimes[std::size_t(value - kHoldLongFirst)] * kHoldLongScale;
    return true;
}

// Tables 72 and 73: a distance in tenths of a metre either side of the centre 3200.
void putDistance(char* out, std::int32_t value, char below, char above, const EffectParamDesc& d)
{
    constexpr std::int32_t kCentre = 3200;
    if (value == kCentre) {
        putValue(out, "CENTER");
        blankUnit(out);
        return;
    }
    // The cap keeps a letter, three digits, the point and a decimal within six columns. In table
    // 72 a value of 3185 gives 15 and reads "L1.5".
    const std::int32_t m = std::min<std::int32_t>(std::abs(value - kCentre), 9999);
    char text[16];
    std::snprintf(text, sizeof text, "%c%d.%d", value < kCentre ? below : above, m / 10, m % 10);
    putValue(out, text);
    putUnit(out, d);
}

void putRate(char* out, std::int32_t milliHz, const EffectParamDesc& d)
{
    int decimals = 0;
    // Number and decimals belong together: the call changes both at 10 Hz.
    const std::int32_t n = phaserRateShown(milliHz, decimals);
    putNumber(out, n, decimals, d);
}

// Table 69: frames as seconds and frames.
void putFrames(char* out, std::int32_t value, const EffectFormatContext& c, const EffectParamDesc& d)
{
    const std::int32_t fps = framesPerSecond(c);
    // The upper limit is the last frame of second 999, at 30 frames 29999 or "999.29"; one more
    // would need a seventh column.
    const std::int32_t v = std::clamp<std::int32_t>(value, 0, 999 * fps + fps - 1);
    char text[16];
    std::snprintf(text, sizeof text, "%03d.%02d", v / fps, v % fps);
    putValue(out, text);
    putUnit(out, d);
}


// The value table's own rule; false when the table has none for this value.
bool formatByTable(std::int32_t v, char* out, const EffectParamDesc& d, const EffectFormatContext& c, int& result)
{
    const int table = d.valueTable;
    const int decimals = decimalsOf(d);
    std::int32_t n = 0;
    // The case labels are value table numbers. v already carries the descriptor's offset, so the
    // constants below turn it into a list index or the shown number.
    switch (table) {
    case 1: // gate level: -60 dB to 0 dB, 0 is off
        if (v == 0) {
            putOff(out);
            return true;
        }
        // Value 1 is -60 and 61 is 0, which stays unsigned.
        formatEffectNumber(v - 61, 0, out);
        applySign(out, v - 61);
        putUnit(out, d);
        return true;
    case 2: // low-pass: through at its maximum
        // The maximum counts raw values, so the offset comes off again before the comparison.
        if (v - d.offset == d.max) {
            putThru(out);
            return true;
        }
        // Value 0 starts at entry 20 of the scale, 50.0 Hz.
        return putScale(out, 20 + v, d);
    case 3: // high-pass: through at 0
        if (v == 0) {
            putThru(out);
            return true;
        }
        // Value 1 lands on entry 5, 21.2 Hz.
        return putScale(out, 4 + v, d);
    case 4:
        if (!holdUnits(v, c, n))
            return false;
        putHoldTime(out, n, d);
        return true;
    case 5:
        if (v < 0 || v >= std::int32_t(kDecayTimes[0].size()))
            return false;
        putDecayTime(out, kDecayTimes[std::size_t(samplingRow(c))][std::size_t(v)], d);
        return true;
    case 8:  // modulation frequency in steps of 0.05 Hz
    case 51: // tape bias
        formatEffectNumber(v * 5, decimals, out);
        // Both tables share the arithmetic, but only the tape bias is signed.
        if (table == 51)
            applySign(out, v);
        putUnit(out, d);
        return true;
    case 10: return putScale(out, 32 + v, d);
    case 11: // EQ gain in steps of 0.5 dB
        // Counted in tenths: -3 becomes -15 and reads 1.5 with a minus in column 0.
        formatEffectNumber(v * 5, 1, out);
        applySign(out, v);
        putUnit(out, d);
        return true;
    case 13:
    case 39: return putScale(out, 5 + v, d);
    case 14: return putScale(out, 20 + v, d);
    case 15: // phase in steps of 5.625 degrees
        // v * 5625 is in thousandths of a degree; the 5 rounds the division to hundredths, so 1
        // gives 563, shown as 5.63.
        putNumber(out, (v * 5625 + 5) / 10, 2, d);
        return true;
    case 27: return putScale(out, 10 + v, d);
    case 28: { // freeze time: a sample count in ms
        // In tenths of a ms: 48000 samples at 48 kHz give 10000, shown as 1000.0. Done in double
        // because v * 10000 leaves the 32-bit range above 214748.
        const double ms = double(v) * 10000.0 / double(sampleRate(c)) + 0.5;
        // Limited before the cast, since converting a double beyond the integer range is
        // undefined; formatEffectNumber then stops the text at 9999.9.
        putNumber(out, std::int32_t(std::min(ms, 999999.0)), 1, d);
        return true;
    }
    case 41: // ceiling: -6.0 dB to 0.0 dB, 1 is off
        // Off is the value one step above 0.0 dB, so it must be taken out before the number rule.
        if (v == 1) {
            putOff(out);
            return true;
        }
        formatEffectNumber(v, 1, out);
        applySign(out, v);
        putUnit(out, d);
        return true;
    case 42:
        if (v == 0) {
            putThru(out);
            return true;
        }
        // The value is the index itself, so this table does not reach entry 0 of the list; Thru
        // takes its place.
        return putSecondList(out, v, d);
    case 43:
        // One past the last entry: here the through position is at the top, not at 0 as in table
        // 42.
        if (v == kSecondFrequencyListSize) {
            putThru(out);
            return true;
        }
        return putSecondList(out, v, d);
    case 44: return putSecondList(out, v, d);
    case 46: // level in dB below full scale
        if (!numberAt(table, v, n))
            return false;
        // The decimals change at the entries where the table's resolution does. The minus goes by
        // position, below entry 200, and not by the number's sign.
        formatEffectNumber(n, v < 5 ? 1 : v < 200 ? 2 : 0, out);
        if (v < 200)
            out[0] = '-';
        putUnit(out, d);
        return true;
    case 48:
        if (!numberAt(table, v, n))
            return false;
        putNumber(out, n, v <= 104 ? 3 : 2, d);
        return true;
    case 56: return putScale(out, v, d);
    case 58: // threshold, -60.0 dB to 0.0 dB
    case 63: // output gain, -20.0 dB to 40.0 dB
        // Steps of 0.2 dB counted in tenths: value 300 gives 0 in table 58 and 400, or 40.0 dB, in
        // table 63.
        n = 2 * v - (table == 58 ? 600 : 200);
        formatEffectNumber(n, 1, out);
        minusIfNegative(out, n);
        putUnit(out, d);
        return true;
    case 60:
        if (!numberAt(table, v, n))
            return false;
        putNumber(out, n, v <= 213 ? 3 : 2, d);
        return true;
    case 62: // ratio; its last value is infinite and has no text
        if (v == 120) {
            // The result bit tells this empty text from a missing one.
            out[0] = '\0';
            result = kEffectResultOk | kEffectResultInfiniteRatio;
            return true;
        }
        if (!numberAt(table, v, n))
            return false;
        putNumber(out, n, v < 86 ? 2 : v < 115 ? 1 : 0, d);
        return true;
    case 69: putFrames(out, v, c, d); return true;
    case 71: putNumber(out, v, decimals, d); return true;
    case 72: putDistance(out, v, 'L', 'R', d); return true;
    case 73: putDistance(out, v, 'R', 'F', d); return true;
    case 82:
    case 83:
        if (v == 0) {
            putSync(out);
            return true;
        }
        putRate(out, phaserSpeedMilliHz(v), d);
        return true;
    case 84:
    case 85:
    case 86:
    case 87:
    case 93: putNumber(out, phaserLevelHundredths(v), 2, d); return true;
    case 88: // phaser stages
        // Value 0 is four stages and each step adds two.
        putNumber(out, 2 * v + 4, 0, d);
        return true;
    case 89:
    case 91:
        if (v == 0) {
            putSync(out);
            return true;
        }
        if (!numberAt(table, v, n))
            return false;
        putRate(out, n, d);
        return true;
    case 92: // depth, 1.00 to 10.00 in steps of 0.036
        putNumber(out, phaserDepthHundredths(v), 2, d);
        return true;
    // The remaining tables are plain lists. A number past the tables, an empty list and a value
    // past its list all end in false.
    default: {
        const std::span<const char* const> list =
            table < kValueTableCount ? kValueTableLists[std::size_t(table)] : std::span<const char* const>();
        if (v < 0 || std::size_t(v) >= list.size())
            return false;
        putValue(out, list[std::size_t(v)]);
        putUnit(out, d);
        return true;
    }
    }
}

} // namespace

// Tables 82 and 83: 0.100 Hz to 10 Hz in 250 exponential steps.
std::int32_t phaserSpeedMilliHz(std::int32_t value)
{
    // Value 1 gives 100, 126 gives 1000 and 251 gives 10000. The exponent starts from 1 because 0
    // is the sync position.
    return std::int32_t(std::lround(100.0 * std::pow(100.0, (value - 1) / 250.0)));
}

std::int32_t phaserRateShown(std::int32_t milliHz, int& decimals)
{
    constexpr std::int32_t kTenHz = 10000;
    // 9817 keeps three decimals; 10000 becomes 1000 with two, shown as 10.00.
    if (milliHz < kTenHz) {
        decimals = 3;
        return milliHz;
    }
    decimals = 2;
    return (milliHz + 5) / 10;
}

bool phaserLfoRateMilliHz(int valueTable, std::int32_t entry, std::int32_t& milliHz)
{
    // The table test comes first, so for another table no lookup happens and milliHz stays as it
    // was.
    return (valueTable == 89 || valueTable == 91) && numberAt(valueTable, entry, milliHz);
}

std::int32_t phaserLevelHundredths(std::int32_t value) { return 4 * value; }

// 1.00 to 10.00 in steps of 0.036.
std::int32_t phaserDepthHundredths(std::int32_t value) { return 100 + (36 * value + 5) / 10; }

EffectFormatContext effectFormatContext(CElement* const* elements)
{
    EffectFormatContext c;
    // Without the table or one of its elements the defaults stand: 48 kHz and 30 frames.
    if (!elements)
        return c;
    if (const CElement* fs = elements[kBackupCurrentFs])
        c.currentFs = fs->getValue(0, CurrentFsParam::kCurrentFs);
    if (const CElement* reference = elements[kSetupTimeReference])
        c.timeRefFrames = reference->getValue(0, TimeReferenceParam::kTimeRefFrames);
    return c;
}

void formatEffectNumber(std::int32_t n, int decimals, char* out)
{
    // Six characters hold five digits and a point, or six digits.
    n = std::clamp<std::int32_t>(n, -99999, decimals > 0 ? 99999 : 999999);
    char digits[16];
    // After the clamp this is exactly six characters, which the fixed positions below rely on.
    std::snprintf(digits, sizeof digits, "%6d", n);
    if (decimals <= 0) {
        for (int i = 0; i < kWidth; ++i)
            out[i] = digits[i] == '-' ? ' ' : digits[i];
        return;
    }
    // One whole digit and the point must still fit before the decimals.
    decimals = std::min(decimals, kWidth - 2);
    const int point = kWidth - decimals - 1;
    // The whole digits move one column left to make room for the point: "   123" with one decimal
    // becomes "  12.3". digits[0] is lost, but the clamp leaves only a blank or a minus there.
    for (int i = 0; i < point; ++i)
        out[i] = digits[i + 1] == '-' ? ' ' : digits[i + 1];
    // Below one, a zero goes before the point and the loop further down fills the gaps after it: 5
    // with two decimals reads "  0.05".
    if (out[point - 1] == ' ')
        out[point - 1] = '0';
    out[point] = '.';
    for (int i = point + 1; i < kWidth; ++i)
        out[i] = digits[i] == ' ' || digits[i] == '-' ? '0' : digits[i];
}

int formatEffectValue(std::int32_t value, EffectText& out, const EffectParamDesc& descriptor,
                      const EffectFormatContext& context)
{
    // The rule writes into a local field, so out stays empty when it fails.
    char field[kEffectTextLength + 1] = {};
    int result = kEffectResultOk;
    std::memset(out, 0, sizeof out);
    if (!formatByTable(value, field, descriptor, context, result))
        return kEffectResultNotUsed;
    std::memcpy(out, field, sizeof out);
    return result;
}

int formatExponential(std::int32_t value, EffectText& out, const EffectParamDesc& descriptor,
                      const EffectRecord& record)
{
    // The room-size scale's reference point of each add-on reverb.
    int base = 0;
    // Decided before out is cleared: a record of another type leaves out untouched.
    switch (record.type) {
    case 58: base = 30; break;
    case 59: base = 19; break;
    case 60: base = 15; break;
    default: return kEffectResultBadType;
    }
    std::memset(out, 0, sizeof out);
    std::int32_t time = 0;
    if (!numberAt(0, value, time))
        return kEffectResultNotUsed;
    // k counts how far the room size lies below the reference. Each step above lengthens the time
    // by 3.5 percent, each step below shortens it by 3.5 percent. For type 58 and a room size of
    // 28, k is 2 and the factor 0.931, so a table time of 100 gives 931 before the point is set.
    const int k = base - (record.params[5] & 0xFF);
    const double factor = k <= 0 ? std::pow(1.035, -k) : std::pow(0.965, k);
    const double shown = std::min(factor * time * 10.0 + 0.5, 999999.0);
    putNumber(out, std::int32_t(shown), decimalsOf(descriptor), descriptor);
    return kEffectResultOk;
}

int effectValueText(int param, const EffectRecord& record, EffectText& out, const EffectFormatContext& context)
{
    // Cleared first, because the error returns and the picture kinds write nothing.
    std::memset(out, 0, sizeof out);
    std::int32_t value = 0;
    const int found = paramValue(param, record, value);
    if (found != kEffectResultOk)
        return found;
    // A low half shows through its high half's descriptor; the sample counts of the freeze times
    // keep their own, so they read as counts beside the same times in ms.
    std::uint16_t index = algorithmDescriptor(record.type, param);
    if (index == kNoDescriptor)
        index = algorithmDescriptor(record.type, param - 1);
    const EffectParamDesc* d = paramDesc(index);
    if (!d)
        return kEffectResultNotUsed;
    // The limit applies to the raw value, before the offset. Anything above the maximum therefore
    // still meets the Thru test of table 2.
    value = std::min(value, d->max);
    const std::int32_t shown = value + d->offset;
    switch (kindOf(*d)) {
    case kKindUnsigned: {
        std::int32_t n = shown;
        if ((d->format & kFormatUsesTable) && !numberAt(d->valueTable, shown, n))
            return kEffectResultNotUsed;
        putNumber(out, n, decimalsOf(*d), *d);
        return kEffectResultOk;
    }
    case kKindSigned:
        formatEffectNumber(shown, decimalsOf(*d), out);
        applySign(out, shown);
        putUnit(out, *d);
        return kEffectResultOk;
    case kKindList: {
        const int result = formatEffectValue(shown, out, *d, context);
        // Skipped for an infinite ratio: its extra bit makes the result differ from plain success,
        // and its text must stay empty.
        if (result == kEffectResultOk)
            putUnit(out, *d);
        return result;
    }
    case kKindFormatter: return formatEffectValue(shown, out, *d, context);
    case kKindNote:
        // The descriptor's maximum tells the note pictures apart; with any other maximum the
        // result is plain success and an empty text.
        if (d->max == 13 || d->max == 14)
            return kEffectResultOk | kEffectResultNotePicture;
        if (d->max == 12)
            return kEffectResultOk | kEffectResultLateNotePicture;
        return kEffectResultOk;
    case kKindRatio: return kEffectResultOk | kEffectResultRatioPicture;
    // The offset value serves as an index into number table 0 here.
    case kKindExponential: return formatExponential(shown, out, *d, record);
    default: return kEffectResultOk;
    }
}
