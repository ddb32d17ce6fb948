/*
 * Works out how a console value reads from the display type, the value and the sampling frequency,
 * and converts between levels and fader positions. A type is first sorted into effect control,
 * numeric format or label list; labels are then looked up under a key that carries the sampling
 * frequency for the two time types. Nothing is stored between calls.
 */
#include "memory/api/text/ValueText.h"

#include "memory/api/text/LabelList.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LevelCurves.h"
#include "memory/model/StripNumbering.h"

#include <algorithm>

namespace {

// Channels 48-65: AUX, buses and stereo, whose faders top out at 0 dB.
constexpr int kFirstOutputChannel = kFirstAUXStrip;
constexpr int kLastOutputChannel = kFirstRemoteStrip - 1;

constexpr int kTopFaderPosition = kLevelSteps10 - 1;
constexpr int kTopLevel = kLevelSteps8 - 1;
constexpr int kFaderPositionsPerLevel = 4;

// The first converter goes from 10 bits to 8 and the second from 8 to 10, so curveOf must list
// them in that order.
struct LevelCurve
{
    LevelConverter toLevel;
    LevelConverter toPosition;
};

// Input faders and the fader-group masters use curve B, output faders curve A.
bool curveOf(int element, LevelCurve& curve)
{
    switch (element) {
    case kInputFader:
    case kInFaderGrpMaster:
    case kOutFaderGrpMaster: curve = {levelCurveB10to8, levelCurveB8to10}; return true;
    case kBusFader:
    case kAUXFader:
    case kMatrixFader:
    case kStereoFader: curve = {levelCurveA10to8, levelCurveA8to10}; return true;
    default: return false;
    }
}

QString signedPercent(int value) { return QString::asprintf("%s%d%%", value > 0 ? "+" : "", value); }

} // namespace

EDisplayKind displayKind(int type)
{
    if (type <= kLastEffectControlType || type >= kEffectControlTypeBase)
        return EDisplayKind::effectControl;
    if (type >= kFormatInteger && type <= kFormatTenthDecibel)
        return EDisplayKind::numericFormat;
    return EDisplayKind::labelList;
}

int effectControlOfType(int type)
{
    // Type 4396 gives control 44 (4396 mod 256), and type -103 gives control 2.
    if (type >= kEffectControlTypeBase)
        return type % 256;
    return kFirstEffectControlType - type;
}

double samplingFrequencyFromCode(int code)
{
    switch (code) {
    case 0: return 44.1;
    case 2: return 88.2;
    case 3: return 96.0;
    default: return 48.0;
    }
}

int labelListKey(int type, double frequencyKHz)
{
    // Type 6 at 44.1 kHz has the key 6441. The small addend keeps a product just under 441 from
    // truncating to 440.
    if (type != kDisplayShortTime && type != kDisplayLongTime)
        return type;
    // Tenths of a kHz, truncated: 441, 480, 882, 960.
    return type * 1000 + int(frequencyKHz * 10.0 + 1e-6);
}

const LabelList* labelListOrPan(int type, double frequencyKHz)
{
    if (const LabelList* list = findLabelList(labelListKey(type, frequencyKHz)))
        return list;
    // Callers use the result without a null check, so the table must hold a pan list.
    return findLabelList(kDisplayPan);
}

int labelCountOf(int type, double frequencyKHz)
{
    const LabelList* list = findLabelList(labelListKey(type, frequencyKHz));
    return list ? list->count : 0;
}

QString numericValueText(int type, int value, int flag, double frequencyKHz)
{
    switch (type) {
    case kFormatInteger: return QString::number(value);
    case kFormatTenths: return QString::number(value / 10.0, 'f', 1);
    case kFormatPercent:
    case kFormatPercentAlt: return signedPercent(value);
    // 480 samples at 48 kHz read as 10.0ms; the next format shows the same value as 100.0, without
    // a unit.
    case kFormatSamplesAsMs: return QString::asprintf("%0.1fms", value / frequencyKHz);
    case kFormatSamplesAsTenthMs: return QString::asprintf("%0.1f", value / (frequencyKHz / 10.0));
    case kFormatDecibel: return QString::asprintf("%ddB", value);
    case kFormatRatioOrHard:
        if (flag & kFlagRatio)
            return value == 0 ? QStringLiteral("HARD") : QString::number(value);
        // Without the ratio flag the value counts from 1 dB, so 0 reads as 1dB.
        return QString::asprintf("%ddB", value + 1);
    case kFormatMilliseconds: return QString::asprintf("%dms", value);
    case kFormatTenthDecibel: return QString::number(value / 10.0, 'f', 1) + QStringLiteral("dB");
    default: return QString();
    }
}

QString labelValueText(int channel, int type, int value, double frequencyKHz)
{
    if (type == kDisplayFaderLevel && channel >= kFirstOutputChannel && channel <= kLastOutputChannel)
        type = kDisplayFaderLevelOutput;
    const LabelList* list = labelListOrPan(type, frequencyKHz);
    // The count does not fall back to the pan list: a type without a list counts 0, so each of its
    // values shows the pan list's own name.
    const int count = labelCountOf(type, frequencyKHz);
    if (value < 0 || value >= count)
        return QString::fromLatin1(list->labels[list->count + 1]);
    return QString::fromLatin1(list->labels[value]);
}

int levelToFaderPosition(int element, int value)
{
    LevelCurve curve;
    if (!curveOf(element, curve) || value == 0)
        return value;
    // A converter that writes nothing leaves -1, which gives position 0.
    int32_t level = -1;
    // The curves take 0-1023 only; a value beyond reads as the nearest end.
    curve.toLevel(std::clamp(value, 0, kTopFaderPosition), level);
    if (level < 0)
        return 0;
    // The top level goes to the top position directly, because a multiple of four cannot reach
    // 1023.
    if (level >= kTopLevel)
        return kTopFaderPosition;
    return level * kFaderPositionsPerLevel;
}

int faderPositionToLevel(int element, int position)
{
    LevelCurve curve;
    if (!curveOf(element, curve))
        return position;
    if (position <= 0)
        return 0;
    if (position >= kTopFaderPosition)
        return kTopFaderPosition;
    int32_t value = 0;
    // The division drops the remainder, so positions 400 to 403 all convert from level 100.
    curve.toPosition(position / kFaderPositionsPerLevel, value);
    return std::clamp(int(value), 0, kTopFaderPosition);
}
