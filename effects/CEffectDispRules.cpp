// CEffectDisp: the rules that keep an effect unit's related parameters consistent when one of
// them is set, including those of the three surround add-ons.

#include "effects/CEffectDisp.h"

#include "effects/EffectParamLookup.h"
#include "effects/EffectRecordCells.h"
#include "effects/EffectStatus.h"
#include "effects/EffectTempo.h"
#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ModelStatus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

// Descriptors the rules recognise.
constexpr std::uint16_t kFreezeStart = 139;
constexpr std::uint16_t kFreezeEnd = 140;
constexpr std::uint16_t kFreezeLoop = 141;
constexpr std::uint16_t kCompressorThreshold = 169;
constexpr std::uint16_t kLimiterThreshold = 170;
constexpr std::uint16_t kLowMidCrossover = 185;
constexpr std::uint16_t kMidHighCrossover = 186;

// Entries of the freeze type's start, end and loop times (high halves).
constexpr int kFreezeStartEntry = 5;
constexpr int kFreezeEndEntry = 7;
constexpr int kFreezeLoopEntry = 9;

// The limiter threshold shows 120 below its stored value, the compressor's 240 below: the gap
// keeps the limiter from showing below the compressor.
constexpr int kThresholdGap = 120;
constexpr int kCompressorThresholdEntry = 8;
constexpr int kLimiterThresholdEntry = 14;

// The two crossover entries (low-mid, mid-high) of the multi-band types.
struct CrossoverPair
{
    int lowMid;
    int midHigh;
};

CrossoverPair crossoversOf(int type)
{
    switch (type) {
    case EffectType::kMultiBandDynamics: return {20, 21};
    case EffectType::kComp51: return {11, 12};
    default: return {12, 13};
    }
}

// The linked compressor: entries 0-4 follow 6-10 and back while the link is on.
constexpr int kStereoLinkEntry = 12;
constexpr int kLinkedChannelEntries = 5;
constexpr int kSecondChannelOffset = 6;

// The tape deck's make-up: record level, reproduce level, make-up switch, the last record
// level and the level sum (kEffect parameters 27 and 28).
constexpr int kRecordLevelEntry = 1;
constexpr int kReproduceLevelEntry = 5;
constexpr int kMakeUpEntry = 10;
constexpr int kLastRecordLevelEntry = 11;
constexpr int kLevelSumEntry = 12;
constexpr int kMaxReproduceLevel = 1140;

// The equaliser's high band type, its frequency, the bands' frequencies, and 1.00 kHz on the
// frequency scale as the lowest shelving frequency.
constexpr int kHighBandTypeEntry = 20;
constexpr int kHighBandFrequencyEntry = 21;
constexpr std::array<int, 6> kBandFrequencyEntries = {1, 5, 9, 13, 17, 21};
constexpr int kLowestShelvingFrequency = 72;

// Positions of the surround add-ons run 0-126 around the centre 63.
constexpr int kPositionCentre = 63;

// The moving source of type 63: times in 1/600 s, 27 bits in two cells with bit 13 of the high
// cell of the start time a trigger flag.
constexpr int kStartEntry = 16;
constexpr int kTransitEntry = 18;
constexpr int kEndEntry = 20;
constexpr std::int32_t kLatestStart = 51120000;
constexpr std::int32_t kLatestEnd = 51192000;
constexpr std::int32_t kLatestTransit = 51840000;
constexpr std::int32_t kLongestPass = 72000;
constexpr std::int32_t kTransitReach = 720000;

std::int32_t timeAt(const EffectRecord& record, int high)
{
    return std::int32_t(record.params[std::size_t(high)] & kTimeHighMask) << kParamBits
        | (record.params[std::size_t(high + 1)] & kParamMask);
}

void storeTime(EffectRecord& record, int high, std::int32_t time, std::uint16_t keep = 0)
{
    auto& p = record.params;
    p[std::size_t(high)] = std::uint16_t((p[std::size_t(high)] & keep) | ((time >> kParamBits) & kTimeHighMask));
    p[std::size_t(high + 1)] = std::uint16_t(time & kParamMask);
}

int entry(const EffectRecord& record, int index) { return record.params[std::size_t(index)]; }
void setEntry(EffectRecord& record, int index, int value) { record.params[std::size_t(index)] = std::uint16_t(value); }

// An entry of a single-cell parameter limited to the parameter's range.
int entryInRange(const EffectRecord& record, int type, int index)
{
    const EffectParamDesc* d = paramDesc(algorithmDescriptor(type, index));
    return d ? std::clamp(entry(record, index), 0, d->max) : entry(record, index);
}

// Two divergence entries and their link: while linked, both take the value set.
void linkPair(EffectRecord& record, int param, int first, int link)
{
    if (entry(record, link) != 1 || param < first || param > link)
        return;
    const int value = param == link ? entry(record, first) : entry(record, param);
    setEntry(record, first, value);
    setEntry(record, first + 1, value);
}

// The usable half-range of the surround room around its centre for an aspect 0-60 (30 square).
int aspectHalfRange(int k) { return ((((10240 / k) * 280 - 28735) >> 11) + 1) >> 1; }

} // namespace

int CEffectDisp::constrain(int unit, int param, std::int32_t value, EffectRecord& record)
{
    const EffectTypeDesc* typeDesc = effectTypeDesc(record.type);
    if (!typeDesc)
        return kEffectResultBadType;
    if (param < 0 || param >= typeDesc->paramCount)
        return kEffectResultNotUsed;
    const int type = record.type;
    std::int32_t current = 0;
    const int found = paramValue(param, record, current);
    if (found != kEffectResultOk)
        return found;
    // A value is set through its high half.
    const ParamCells cells = cellsOf(type, param);
    const std::uint16_t descriptor = algorithmDescriptor(type, cells.first);
    const EffectParamDesc* d = paramDesc(descriptor);
    if (!d)
        return kEffectResultNotUsed;
    value = std::clamp(value, 0, d->max);
    if (value == current)
        return kEffectResultOk;
    if (typeDesc->tempoRow != kNoTempoRow) {
        if (descriptor == kSyncDescriptor)
            resyncTempo(unit, record);
        else
            value = syncTempoParam(unit, cells.first, value, record);
    }
    rulesBeforeStore(type, descriptor, value, record);
    storeCellValue(record, cells, value);
    return rulesAfterStore(unit, type, cells.first, record);
}

void CEffectDisp::rulesBeforeStore(int type, std::uint16_t descriptor, std::int32_t& value, EffectRecord& record)
{
    if (type == EffectType::kFreeze && descriptor >= kFreezeStart && descriptor <= kFreezeLoop) {
        std::int32_t start = cellValue(record, wideCells(kFreezeStartEntry));
        std::int32_t end = cellValue(record, wideCells(kFreezeEndEntry));
        std::int32_t loop = cellValue(record, wideCells(kFreezeLoopEntry));
        // Times from the console can lie outside their range; they are brought into it first,
        // so the loop point never takes an out-of-range start or end.
        if (const EffectParamDesc* d = paramDesc(descriptor)) {
            start = std::clamp(start, 0, d->max);
            end = std::clamp(end, 0, d->max);
            loop = std::clamp(loop, 0, d->max);
        }
        std::int32_t& set = descriptor == kFreezeStart ? start : descriptor == kFreezeEnd ? end : loop;
        set = value;
        // The loop point stays between start and end, whichever comes first.
        loop = std::clamp(loop, std::min(start, end), std::max(start, end));
        storeCellValue(record, wideCells(kFreezeStartEntry), start);
        storeCellValue(record, wideCells(kFreezeEndEntry), end);
        storeCellValue(record, wideCells(kFreezeLoopEntry), loop);
        value = set;
        return;
    }
    if (type == EffectType::kMultiBandDynamics || type == EffectType::kComp51 || type == EffectType::kCompand51) {
        const CrossoverPair pair = crossoversOf(type);
        if (descriptor == kLowMidCrossover && entry(record, pair.midHigh) < value)
            setEntry(record, pair.midHigh, value);
        else if (descriptor == kMidHighCrossover && entry(record, pair.lowMid) > value)
            setEntry(record, pair.lowMid, value);
    }
    if (type == EffectType::kMultiBandDynamics) {
        if (descriptor == kCompressorThreshold && value >= entry(record, kLimiterThresholdEntry) + kThresholdGap)
            setEntry(record, kLimiterThresholdEntry, value - kThresholdGap);
        else if (descriptor == kLimiterThreshold && entry(record, kCompressorThresholdEntry) >= value + kThresholdGap)
            setEntry(record, kCompressorThresholdEntry, value + kThresholdGap);
    }
}

int CEffectDisp::rulesAfterStore(int unit, int type, int param, EffectRecord& record)
{
    switch (type) {
    case EffectType::kDolvin53:
        if (entry(record, kStereoLinkEntry) != 1)
            break;
        if (param < kLinkedChannelEntries)
            setEntry(record, param + kSecondChannelOffset, entry(record, param));
        else if (param >= kSecondChannelOffset && param < kSecondChannelOffset + kLinkedChannelEntries)
            setEntry(record, param - kSecondChannelOffset, entry(record, param));
        else if (param == kStereoLinkEntry)
            for (int i = 0; i < kLinkedChannelEntries; ++i)
                setEntry(record, i + kSecondChannelOffset, entry(record, i));
        break;
    case EffectType::kSpoolard: {
        if (param != kRecordLevelEntry && param != kReproduceLevelEntry && param != kMakeUpEntry)
            break;
        const int record_ = entry(record, kRecordLevelEntry);
        if (entry(record, kMakeUpEntry) == 1) {
            // With make-up on the sum of the two levels stays: a new record level moves the
            // reproduce level, a reproduce level that breaks the sum drops the make-up.
            const int compensated = std::clamp(entry(record, kLevelSumEntry) - record_, 0, kMaxReproduceLevel);
            if (record_ != entry(record, kLastRecordLevelEntry))
                setEntry(record, kReproduceLevelEntry, compensated);
            else if (entry(record, kReproduceLevelEntry) != compensated)
                setEntry(record, kMakeUpEntry, 0);
        } else {
            setEntry(record, kLevelSumEntry, record_ + entry(record, kReproduceLevelEntry));
        }
        setEntry(record, kLastRecordLevelEntry, record_);
        break;
    }
    case EffectType::kQuenfil8: {
        if ((param == kHighBandTypeEntry || param == kHighBandFrequencyEntry)
            && (entry(record, kHighBandTypeEntry) == 2 || entry(record, kHighBandTypeEntry) == 3))
            setEntry(record, kHighBandFrequencyEntry,
                     std::max(entry(record, kHighBandFrequencyEntry), kLowestShelvingFrequency));
        if (std::find(kBandFrequencyEntries.begin(), kBandFrequencyEntries.end(), param)
            != kBandFrequencyEntries.end()) {
            const int fs = cell(kBackupCurrentFs, 0, CurrentFsParam::kCurrentFs);
            const int top = fs >= CurrentFsParam::k88k2 ? kTopFrequencyDoubleRate : kTopFrequencySingleRate;
            setEntry(record, param, std::min(entry(record, param), top));
        }
        break;
    }
    case EffectType::kPelorum: return pelorumRules(unit, param, record);
    case EffectType::kVorbeil: return vorbeilRules(unit, param, record);
    case EffectType::kTurnsonde: return turnsondeRules(unit, param, record);
    default:
        // The reverb time's text depends on the room size: have it shown again.
        if (isAddOnReverb(type) && param == kAddOnReverbRoomSizeParam)
            if (CElement* effect = element(kEffect))
                effect->mark(std::uint32_t(unit), EffectParam::kEffectParam1, kFlagNotify);
        break;
    }
    return kEffectResultOk;
}

// ---- the surround add-ons

int CEffectDisp::pelorumRules(int unit, int param, EffectRecord& record)
{
    // Entries: 0/1 source left/right and front/rear, 2 its direction, 4/5 and 6 the listener's,
    // 9 the aspect, 12/13 the source and listener modes, 20-22 frame length and key frames,
    // 24/25 divergence front and rear, 26 their link.
    if (param >= 20 && param <= 22) {
        // Values from the console can lie outside their ranges; they are brought into them
        // first, so that no key or length takes an out-of-range value along.
        int length = entryInRange(record, EffectType::kPelorum, 20);
        int key1 = entryInRange(record, EffectType::kPelorum, 21);
        int key2 = entryInRange(record, EffectType::kPelorum, 22);
        // The value just written holds and the others give way: a key moved past the other
        // takes it along, a key past the frame length lengthens it, a shorter length pulls the
        // keys in. The parameter written tells which moved; the previous key 2 kept in
        // kEffectAdditional can be older than a key 2 the console stored since.
        if (key2 < key1) {
            if (param == 22)
                key1 = key2;
            else
                key2 = key1;
        }
        if (length < key2) {
            if (param == 20) {
                key1 = std::min(length, key1);
                key2 = length;
            } else {
                length = key2;
            }
        }
        setEntry(record, 20, length);
        setEntry(record, 21, key1);
        setEntry(record, 22, key2);
        storeCell(kEffectAdditional, unit, EffectAdditionalParam::kEffectAddParam1, key2, kFlagsAll);
    }
    if (param == 0 || param == 1 || param == 4 || param == 5 || param == 9 || param == 12 || param == 13) {
        const int aspect = entry(record, 9);
        const int leftRight = aspect >= 30 ? aspectHalfRange(aspect - 20) : kPositionCentre;
        const int frontRear = aspect >= 30 ? kPositionCentre : aspectHalfRange(40 - aspect);
        const auto limit = [](int position, int half) {
            return std::clamp(position, kPositionCentre - half, kPositionCentre + half);
        };
        const int sourceX = limit(entry(record, 0), leftRight);
        const int sourceY = limit(entry(record, 1), frontRear);
        const int listenerX = limit(entry(record, 4), leftRight);
        const int listenerY = limit(entry(record, 5), frontRear);
        const bool apart = sourceX != listenerX || sourceY != listenerY;
        // A source or listener in mode 2 faces the other one.
        if (apart && entry(record, 12) == 2)
            setEntry(record, 2, (630 - direction(listenerY - sourceY, listenerX - sourceX)) % 360);
        if (apart && entry(record, 13) == 2)
            setEntry(record, 6, (630 - direction(sourceY - listenerY, sourceX - listenerX)) % 360);
    }
    linkPair(record, param, 24, 26);
    return kEffectResultOk;
}

int CEffectDisp::vorbeilRules(int unit, int param, EffectRecord& record)
{
    // Entries: 0 speed, 4/5 influence point, 6 angle, 7 curve, 12/13 divergence, 14 their
    // link, 16-21 start, transit and end times, 26/27 closest point.
    if (param >= kStartEntry && param <= kEndEntry + 1)
        limitVorbeilTimes(unit, param, record);
    bool offsetsMoved = false;
    if (param == kStartEntry || param == kStartEntry + 1) {
        CElement* additional = element(kEffectAdditional);
        if (additional) {
            const auto channel = std::uint32_t(unit);
            const bool transit =
                additional->testFlags(channel, EffectAdditionalParam::kEffectAddParam1, kFlagGroup, true);
            const bool end = additional->testFlags(channel, EffectAdditionalParam::kEffectAddParam2, kFlagGroup, true);
            offsetsMoved = transit || end;
        }
    }
    if (offsetsMoved || param == 0 || param == 4 || param == 5 || param == 6 || param == 7
        || (param >= kTransitEntry && param <= kEndEntry + 1))
        vorbeilClosestPoint(record);
    linkPair(record, param, 12, 14);
    return kEffectResultOk;
}

int CEffectDisp::turnsondeRules(int, int param, EffectRecord& record)
{
    // Entries: 0 the degree, 1 the index of its step, 26/27 divergence, 28 their link.
    static constexpr std::array<int, 11> kSteps = {1, 2, 3, 6, 10, 20, 30, 45, 60, 90, 120};
    if (param == 0 || param == 1) {
        const int step = kSteps[std::size_t(std::clamp(entry(record, 1), 0, int(kSteps.size()) - 1))];
        // The degree snaps to the nearest multiple of the step.
        setEntry(record, 0, step * (((step / 2 + entry(record, 0)) % 360) / step));
    }
    linkPair(record, param, 26, 28);
    return kEffectResultOk;
}

int CEffectDisp::direction(int dy, int dx)
{
    // Whole degrees of atan(k / 128), k = 0-128.
    static const std::array<int, 129> kAtan = [] {
        std::array<int, 129> table{};
        for (int k = 0; k <= 128; ++k)
            table[std::size_t(k)] = int(std::lround(std::atan(k / 128.0) * 180.0 / std::numbers::pi));
        return table;
    }();
    const auto t = [](long long k) { return kAtan[std::size_t(std::clamp(k, 0LL, 128LL))]; };
    const long long y = dy;
    const long long x = dx;
    if (y == 0)
        return x >= 1 ? 0 : 180;
    if (x >= 0 && y > 0)
        return y < x ? t(128 * y / x) : 90 - t(128 * x / y);
    if (x >= 0)
        return -y < x ? 360 - t(128 * -y / x) : 270 + t(128 * x / -y);
    if (y > 0)
        return y < -x ? 180 - t(128 * y / -x) : 90 + t(128 * -x / y);
    return y < x ? 270 - t(128 * x / y) : 180 + t(128 * y / x);
}

void CEffectDisp::limitVorbeilTimes(int unit, int param, EffectRecord& record)
{
    const int frameRate = cell(kSetupTimeReference, 0, TimeReferenceParam::kTimeRefFrames);
    const std::int32_t frame =
        frameRate == TimeReferenceParam::kFrames25 || frameRate == TimeReferenceParam::kFrames24 ? 25 : 20;
    std::int32_t start = timeAt(record, kStartEntry);
    if (start > kLatestStart - 1)
        start = kLatestStart - frame;
    const std::int32_t transitOffset = cell(kEffectAdditional, unit, EffectAdditionalParam::kEffectAddParam1);
    const std::int32_t endOffset = cell(kEffectAdditional, unit, EffectAdditionalParam::kEffectAddParam2);
    const std::int32_t previousTransit = start + transitOffset;
    const std::int32_t previousEnd = start + endOffset;
    // Moving the start moves the transit and end with it.
    const bool startSet = param == kStartEntry || param == kStartEntry + 1;
    std::int32_t transit = startSet ? previousTransit : timeAt(record, kTransitEntry);
    std::int32_t end = startSet ? previousEnd : timeAt(record, kEndEntry);
    end = std::max(end, start);
    end = std::min(end, start - frame + kLongestPass);
    end = std::max(end, 0);
    end = std::min(end, kLatestEnd - frame);
    transit = std::clamp(transit, start - kTransitReach, start + kTransitReach);
    transit = std::max(transit, 0);
    transit = std::min(transit, kLatestTransit - frame);
    if (transit != previousTransit || end != previousEnd) {
        storeCell(kEffectAdditional, unit, EffectAdditionalParam::kEffectAddParam1, transit - start, kFlagsAll);
        storeCell(kEffectAdditional, unit, EffectAdditionalParam::kEffectAddParam2, end - start, kFlagsAll);
    }
    storeTime(record, kStartEntry, start, kTriggerBit);
    storeTime(record, kTransitEntry, transit);
    storeTime(record, kEndEntry, end);
}

int CEffectDisp::vorbeilClosestPoint(EffectRecord& record)
{
    // The source moves along a parabola y = k x^2 whose vertex is the influence point (h, l)
    // and whose axis is turned by the angle; the listener sits at the origin.
    const double h = entry(record, 4) - 3200;
    const double l = entry(record, 5) - 3200;
    const double theta = (180.0 - entry(record, 6)) / 180.0 * std::numbers::pi;
    const int curve = entry(record, 7);
    double k = 0;
    if (curve < 64)
        k = -std::pow(2.0, (-curve - 8) / 8.0) / 200.0;
    else if (curve > 64)
        k = std::pow(2.0, (curve - 136) / 8.0) / 200.0;
    const double x0 = -(h * std::cos(theta) + l * std::sin(theta));
    const double y0 = h * std::sin(theta) - l * std::cos(theta);

    double x = x0;
    if (k != 0) {
        // 2k^2 x^3 + (1 - 2k y0) x - x0 = 0, by Cardano.
        const double p = (1 - 2 * k * y0) / (2 * k * k);
        const double q = -x0 / (2 * k * k);
        const double delta = p * p * p / 27 + q * q / 4;
        if (delta >= 0) {
            x = cubeRoot(std::sqrt(delta) - q / 2) - cubeRoot(std::sqrt(delta) + q / 2);
        } else {
            using Complex = std::complex<double>;
            const Complex a = std::pow(Complex(-q / 2, std::sqrt(-delta)), 1.0 / 3);
            const Complex b = std::pow(Complex(-q / 2, -std::sqrt(-delta)), 1.0 / 3);
            const Complex w(-0.5, std::sqrt(3.0) / 2);
            const Complex roots[3] = {w * a + w * w * b, w * w * a + w * b, a + b}; // C, H, J
            double distance[3];
            for (int i = 0; i < 3; ++i) {
                const double rx = roots[i].real();
                distance[i] = std::abs(roots[i].imag()) >= 1e-10
                    ? -1
                    : (rx - x0) * (rx - x0) + (k * rx * rx - y0) * (k * rx * rx - y0);
            }
            const double dC = distance[0];
            const double dH = distance[1];
            const double dJ = distance[2];
            if (dC == -1 && dH == -1 && dJ == -1)
                return -1;
            const double c = roots[0].real();
            const double hx = roots[1].real();
            const double j = roots[2].real();
            const bool nearC = std::abs(dJ - dC) < 1;
            const bool nearH = std::abs(dJ - dH) < 1;
            if (!nearC && dC > dJ && !nearH && dH > dJ)
                x = j;
            else if (nearC && !nearH && dH > dJ)
                x = dC < dJ ? c : j;
            else if (nearH && !nearC && dC > dJ)
                x = dH < dJ ? hx : j;
            else
                x = dH > dC ? c : hx;
        }
    }
    // Back into the room; computed in single precision, as the console does.
    const auto fx = float(x);
    const auto fk = float(k);
    const auto ft = float(theta);
    const float px = fx * std::cos(ft) - fk * fx * fx * std::sin(ft) + float(h);
    const float py = fx * std::sin(ft) + fk * fx * fx * std::cos(ft) + float(l);
    // A record from outside can hold positions so far off that the solution overflows: such a
    // point is no place in the room, and the closest point stays as it was.
    constexpr float kFarthest = 1e8f;
    if (!(std::abs(px) < kFarthest && std::abs(py) < kFarthest))
        return -1;
    setEntry(record, 26, int(px + 6400));
    setEntry(record, 27, int(py + 6400));
    return 0;
}

double CEffectDisp::cubeRoot(double x)
{
    if (x == 0)
        return 0;
    const double a = std::abs(x);
    // Newton's iteration from above converges downwards; it ends where it stops decreasing.
    double y = std::max(a, 1.0);
    for (;;) {
        const double next = (2 * y + a / (y * y)) / 3;
        if (!(next < y))
            break;
        y = next;
    }
    y = (2 * y + a / (y * y)) / 3;
    return x < 0 ? -y : y;
}
