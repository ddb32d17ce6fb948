#include "memory/model/MonitorRules.h"

#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/LinkRuleHelpers.h"

#include <iterator>

namespace {

using namespace SurrMonitorParam;
using namespace MonitorParam;

struct BassPreset
{
    int8_t hpf; // also HPF2 and HPF3
    int8_t lpf1;
    int8_t lpf2;
    int8_t att; // also ATT2
    int8_t amp;
};

constexpr BassPreset kBassPresets[] = {
    {1, 1, 1, 0, 10}, {1, 3, 1, 0, 10}, {1, 1, 1, -3, 10}, {1, 3, 1, -3, 10},
    {0, 0, 3, 0, 0},  {1, 3, 2, 0, 10}, {1, 3, 2, -3, 10}, {1, 3, 2, 0, 10},
};
constexpr int32_t kFirstFixedPreset = 5;
constexpr int32_t kLastFixedPreset = 7;
constexpr int32_t kAmpNominal = 10;

// Levels above this count as the top of the SPL-85 scale, where any two levels match.
constexpr int32_t kSplTopLevel = 125;
// kMonitorCrMoni sources: 1 and 2 are the digital 2-track inputs, 3 and 4 their flipped sides.
constexpr int32_t kCrMoniFlipOffset = 2;
// kD2TrInStatus bits 0 and 1: a valid signal is locked.
constexpr int32_t kD2TrInLocked = 3;
// AUX 11 and 12 as the standard monitor sources follow the pair of AUX 7-8 on this console.
constexpr uint32_t kStdAuxPairChannel = 6;

constexpr uint32_t kStdSources[] = {kMonitorStdStOut, kMonitorStdAUX11, kMonitorStdAUX12};
constexpr uint32_t kStdBackups[] = {kMonitorStdStOutBak, kMonitorStdAUX11Bak, kMonitorStdAUX12Bak};

int32_t surrMonitor(CElement* const* elements, uint32_t param)
{
    return cellValue(elements, kSetupSurrMonitor, 0, param);
}
int32_t monitor(CElement* const* elements, uint32_t param) { return cellValue(elements, kBackupMonitor, 0, param); }
void writeSurrMonitor(CElement* const* elements, uint32_t param, int32_t value, uint32_t flags)
{
    writeCell(elements, kSetupSurrMonitor, 0, param, value, flags);
}
void writeMonitor(CElement* const* elements, uint32_t param, int32_t value, uint32_t flags)
{
    writeCell(elements, kBackupMonitor, 0, param, value, flags);
}

bool isFixedPreset(int32_t pattern) { return pattern >= kFirstFixedPreset && pattern <= kLastFixedPreset; }

// A fixed preset switched on locks the filter, attenuation and amplifier settings.
bool bassSettingsLocked(CElement* const* elements)
{
    return surrMonitor(elements, kBassManageOn) == 1 && isFixedPreset(surrMonitor(elements, kBassManagePattern));
}

int32_t surroundMode(CElement* const* elements) { return cellValue(elements, kSceneSurroundMode, 0, 0); }

// Monitor buses that carry the surround format's channels; 0 for an unknown format.
uint32_t formatBusCount(int32_t mode)
{
    switch (mode) {
    case SurroundMode::kStereo: return 2;
    case SurroundMode::k31: return 4;
    case SurroundMode::k51: return 6;
    case SurroundMode::k61: return 7;
    default: return 0;
    }
}

int32_t allowedMonitorMatrix(int32_t mode, int32_t matrix)
{
    switch (mode) {
    case SurroundMode::kStereo: return 2;
    case SurroundMode::k31: return matrix == 1 || matrix == 2 ? matrix : 1;
    case SurroundMode::k51: return matrix >= 0 && matrix <= 2 ? matrix : 0;
    case SurroundMode::k61: return matrix >= 0 && matrix <= 3 ? matrix : 3;
    default: return matrix;
    }
}

bool splLevelsMatch(int32_t level, int32_t splLevel)
{
    return level == splLevel || (level > kSplTopLevel && splLevel > kSplTopLevel);
}

void writeSnapToSpl85(CElement* const* elements, int32_t level, int32_t splLevel, uint32_t flags)
{
    writeSurrMonitor(elements, kSnapToSPL85, splLevelsMatch(level, splLevel) ? 1 : 0, flags);
}

uint32_t monitorBusCount(CElement* const* elements) { return elements[kSetupSurrMoniBus]->channelCount(); }

void writeOtherMonitorBuses(CElement* const* elements, uint32_t bus, int32_t value, uint32_t flags)
{
    for (uint32_t b = 0; b < monitorBusCount(elements); ++b)
        if (b != bus)
            writeCell(elements, kSetupSurrMoniBus, b, MonitorBusParam::kMonitorBusOnBK, value, flags);
}

bool monitorBusSoloChanged(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const uint32_t formatBuses = formatBusCount(surroundMode(elements));
    if (formatBuses == 0)
        return false;
    const auto bus = uint32_t(change.channel);
    if (bus >= formatBuses || surrMonitor(elements, kMonitorBusSolo) != 1)
        return true;
    uint32_t on = 0;
    for (uint32_t b = 0; b < formatBuses; ++b)
        on += cellValue(elements, kSetupSurrMoniBus, b, MonitorBusParam::kMonitorBusOnBK) == 1 ? 1 : 0;
    if (on >= 2) {
        // Several on: the pressed bus becomes the solo.
        writeOtherMonitorBuses(elements, bus, 0, flags);
        change.value = 1;
    } else if (on == 1 && change.value == 1) {
        writeOtherMonitorBuses(elements, bus, 0, flags);
    } else if (on == 1) {
        // Releasing the solo bus leaves solo: every bus is heard again.
        writeOtherMonitorBuses(elements, bus, 1, flags);
        change.value = 1;
    }
    return true;
}

int32_t dimCount(CElement* const* elements) { return cellValue(elements, kBackupDimmBack, 0, 0); }
void setDimCount(CElement* const* elements, int32_t count)
{
    elements[kBackupDimmBack]->setValueCore(0, 0, count, kFlagsAll);
}

bool oscillatorOn(CElement* const* elements) { return cellValue(elements, kBackupOscSetting, 0, 0) == 1; }

int32_t talkbackAndSlate(CElement* const* elements)
{
    return (monitor(elements, kMonitorTalkBack) == 1 ? 1 : 0) + (monitor(elements, kMonitorSlate) == 1 ? 1 : 0);
}

bool crDimChanged(CElement* const* elements, ChangeRef& change)
{
    const int32_t sources = talkbackAndSlate(elements);
    if (change.value == 1) {
        if (oscillatorOn(elements))
            setDimCount(elements, dimCount(elements) + 2);
        else if (sources == 0)
            setDimCount(elements, 1);
        return true;
    }
    if (sources == 0) {
        setDimCount(elements, 0);
        return true;
    }
    // Talkback or slate still holds the dim on.
    change.value = 1;
    if (oscillatorOn(elements))
        setDimCount(elements, sources);
    return true;
}

// Talkback, slate or the oscillator switched: each source that comes on counts one more dim
// holder; the dim goes off with the last one.
void dimSourceChanged(CElement* const* elements, int32_t value, bool talkbackOrSlate, int32_t currentSource,
                      uint32_t flags)
{
    if (value != 0) {
        setDimCount(elements, dimCount(elements) + 1);
        writeMonitor(elements, kMonitorCrDim, 1, flags);
        return;
    }
    const int32_t count = dimCount(elements);
    const int32_t sources = talkbackAndSlate(elements);
    if (count == 1) {
        const int32_t others = sources - (talkbackOrSlate && currentSource == 1 ? 1 : 0);
        if (others == 0) {
            setDimCount(elements, 0);
            writeMonitor(elements, kMonitorCrDim, 0, flags);
        }
    } else if (count > 1 && (talkbackOrSlate || sources < count)) {
        setDimCount(elements, count - 1);
    }
}

void restoreStdSources(CElement* const* elements, uint32_t flags)
{
    for (uint32_t i = 0; i < std::size(kStdSources); ++i)
        writeMonitor(elements, kStdSources[i], monitor(elements, kStdBackups[i]), flags);
}

bool crMoniAllowed(CElement* const* elements, int32_t source)
{
    switch (source) {
    case 1:
    case 2: {
        const auto input = uint32_t(source - 1);
        return (cellValue(elements, kBackupD2TrIn, input, 0) & kD2TrInLocked) == kD2TrInLocked
            && monitor(elements, kMonitor2TrFlip1 + input) != 1;
    }
    case 3:
    case 4: return monitor(elements, kMonitor2TrFlip1 + uint32_t(source - 1 - kCrMoniFlipOffset)) != 0;
    default: return true;
    }
}

} // namespace

void applyBassManagePreset(CElement* const* elements, int32_t pattern, uint32_t flags, bool checkAmp)
{
    if (pattern < 0 || pattern > kLastFixedPreset)
        return;
    const BassPreset& preset = kBassPresets[pattern];
    for (uint32_t param : {kBassManageHPF, kBassManageHPF2, kBassManageHPF3})
        writeSurrMonitor(elements, param, preset.hpf, flags);
    writeSurrMonitor(elements, kBassManageLPF1, preset.lpf1, flags);
    writeSurrMonitor(elements, kBassManageLPF2, preset.lpf2, flags);
    writeSurrMonitor(elements, kBassManageATT, preset.att, flags);
    writeSurrMonitor(elements, kBassManageATT2, preset.att, flags);
    const int32_t amp = surrMonitor(elements, kBassManageAMP);
    if (checkAmp && (pattern < kFirstFixedPreset || (pattern == kLastFixedPreset && amp == 0) || amp == kAmpNominal))
        return;
    writeSurrMonitor(elements, kBassManageAMP, preset.amp, flags);
}

void refreshSurroundMonitor(CElement* const* elements, uint32_t flags)
{
    if (bassSettingsLocked(elements))
        applyBassManagePreset(elements, surrMonitor(elements, kBassManagePattern), flags, true);
}

bool surroundMonitorRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const bool recall = isItemRecall(elements);
    const int32_t value = change.value;
    switch (change.param) {
    case kMonitorMatrix: change.value = allowedMonitorMatrix(surroundMode(elements), value); return true;
    case kBassManagePattern:
        if (!recall)
            applyBassManagePreset(elements, value, flags, false);
        return true;
    case kBassManageOn:
        if (!recall && value == 1 && isFixedPreset(surrMonitor(elements, kBassManagePattern)))
            applyBassManagePreset(elements, surrMonitor(elements, kBassManagePattern), flags, true);
        return true;
    case kBassManageHPF:
    case kBassManageLPF1:
    case kBassManageLPF2:
    case kBassManageATT:
    case kBassManageHPF2:
    case kBassManageHPF3:
    case kBassManageATT2: return recall || !bassSettingsLocked(elements);
    case kBassManageAMP: {
        if (recall || surrMonitor(elements, kBassManageOn) != 1)
            return true;
        const int32_t pattern = surrMonitor(elements, kBassManagePattern);
        if (pattern == kLastFixedPreset)
            return value == 0 || value == kAmpNominal;
        return !isFixedPreset(pattern) || value == kAmpNominal;
    }
    case kMonitorBusSolo:
        if (!recall && value == 1) {
            const uint32_t formatBuses = formatBusCount(surroundMode(elements));
            for (uint32_t b = 0; b < monitorBusCount(elements); ++b)
                writeCell(elements, kSetupSurrMoniBus, b, MonitorBusParam::kMonitorBusOnBK, b < formatBuses ? 1 : 0,
                          flags);
        }
        return true;
    case kSurrMonitorSPL85:
        if (value == 0) {
            writeSurrMonitor(elements, kSnapToSPL85, 0, flags);
        } else if (!recall) {
            const int32_t level = monitor(elements, kMonitorSurrLevel);
            if (level == 0 || level == 1)
                return false;
            writeSurrMonitor(elements, kMonitorSurrSPL85Level, level, flags);
            writeSurrMonitor(elements, kSnapToSPL85, 1, flags);
        }
        return true;
    case kMonitorSurrSPL85Level:
        if (surrMonitor(elements, kSurrMonitorSPL85) != 1)
            return true;
        if (value == 0 || value == 1)
            return false;
        writeSnapToSpl85(elements, monitor(elements, kMonitorSurrLevel), value, flags);
        return true;
    case kSpeakerOscOn:
        if (!recall && value == 0 && surrMonitor(elements, kSpeakerOscRotOn) == 1)
            writeSurrMonitor(elements, kSpeakerOscRotOn, 0, flags);
        return true;
    case kSpeakerOscRotOn:
        if (recall)
            return true;
        if (value != 0) {
            if (surrMonitor(elements, kSpeakerOscOn) == 0)
                writeSurrMonitor(elements, kSpeakerOscOn, 1, flags);
            writeSurrMonitor(elements, kSpeakerOscRotOn, 1, flags);
        } else if (surrMonitor(elements, kSpeakerOscOn) == 1) {
            writeSurrMonitor(elements, kSpeakerOscOn, 0, flags);
        }
        return true;
    case kSnapToSPL85:
        if (value == 1)
            return surrMonitor(elements, kSurrMonitorSPL85) != 0;
        return !splLevelsMatch(monitor(elements, kMonitorSurrLevel), surrMonitor(elements, kMonitorSurrSPL85Level));
    default: return true;
    }
}

bool monitorBusRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (isItemRecall(elements))
        return true;
    if (change.param == int32_t(MonitorBusParam::kMonitorBusOnBK))
        return monitorBusSoloChanged(elements, change, flags);
    if (change.param == int32_t(MonitorBusParam::kSpeakerOscBus) && surrMonitor(elements, kSpeakerOscRotOn) == 1) {
        // Assigning a bus stops the rotating oscillator instead of moving it.
        writeSurrMonitor(elements, kSpeakerOscRotOn, 0, flags);
        writeSurrMonitor(elements, kSpeakerOscOn, 0, flags);
        change.value =
            cellValue(elements, kSetupSurrMoniBus, uint32_t(change.channel), MonitorBusParam::kSpeakerOscBus);
    }
    return true;
}

bool monitorPatchRule(CElement* const*, ChangeRef& change, uint32_t)
{
    // Patch channels no surround format has: 5.1 channels 7-8, stereo 3-8, 3-1 5-8, 6.1 channel 8.
    const int32_t p = change.param;
    return !((p >= 6 && p <= 7) || (p >= 11 && p <= 16) || (p >= 21 && p <= 24) || p == 32);
}

bool monitorRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const int32_t value = change.value;
    switch (change.param) {
    case kMonitorStdCr:
        if (value == 1) {
            // The backups are the monitor's own memory: stored without marks.
            for (uint32_t i = 0; i < std::size(kStdSources); ++i)
                writeMonitor(elements, kStdBackups[i], monitor(elements, kStdSources[i]), 0);
            for (uint32_t source : kStdSources)
                writeMonitor(elements, source, 0, flags);
        } else {
            restoreStdSources(elements, flags);
        }
        return true;
    case kMonitorStdStOut:
    case kMonitorStdAUX11:
    case kMonitorStdAUX12:
        if (value == 1 && monitor(elements, kMonitorStdCr) == 1) {
            writeMonitor(elements, kMonitorStdCr, 0, flags);
            restoreStdSources(elements, flags);
        }
        if (change.param != int32_t(kMonitorStdStOut) && isPaired(elements, kAUXPair, kStdAuxPairChannel))
            writeMonitor(elements, change.param == int32_t(kMonitorStdAUX11) ? kMonitorStdAUX12 : kMonitorStdAUX11,
                         value, flags);
        return true;
    case kMonitorCrMoni: return crMoniAllowed(elements, value);
    case kMonitor2TrFlip1:
    case kMonitor2TrFlip2: {
        const int32_t input = change.param - int32_t(kMonitor2TrFlip1) + 1;
        const int32_t invalid = value != 0 ? input : input + kCrMoniFlipOffset;
        if (monitor(elements, kMonitorCrMoni) == invalid)
            writeMonitor(elements, kMonitorCrMoni, 0, flags);
        return true;
    }
    case kMonitorCrDim: return crDimChanged(elements, change);
    case kMonitorTalkBack:
    case kMonitorSlate:
        dimSourceChanged(elements, value, true, monitor(elements, uint32_t(change.param)), flags);
        return true;
    case kMonitorSurrLevel:
        // Only surround monitor levels carried with flag kind 4 may be edited.
        if (!(flags & kFlagKind4))
            return false;
        if (surrMonitor(elements, kSurrMonitorSPL85) == 1)
            writeSnapToSpl85(elements, value, surrMonitor(elements, kMonitorSurrSPL85Level), flags);
        return true;
    default: return true;
    }
}

bool oscSettingRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == 0)
        dimSourceChanged(elements, change.value, false, 0, flags);
    return true;
}
