// CEffectDisp: tempo synchronisation of the delay and modulation types. The values a tempo
// change rescales from live in the unit's mirror in kBackupEffect, so that repeated tempo
// changes do not pile up rounding errors.

#include "effects/CEffectDisp.h"

#include "effects/EffectRecordCells.h"
#include "effects/EffectStatus.h"
#include "effects/EffectTempo.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ModelStatus.h"

#include <algorithm>

namespace {

int tempoRowOf(const EffectRecord& record)
{
    const EffectTypeDesc* d = effectTypeDesc(record.type);
    return d ? d->tempoRow : kNoTempoRow;
}

// A type without a descriptor has 0 parameters, so the loops that run up to this count do nothing
// for it.
int paramCountOf(const EffectRecord& record)
{
    const EffectTypeDesc* d = effectTypeDesc(record.type);
    return d ? d->paramCount : 0;
}

// Callers cap values against this with std::min, so a parameter without a descriptor can come out
// no higher than 0.
std::int32_t maxOf(int type, int param)
{
    const EffectParamDesc* d = paramDesc(algorithmDescriptor(type, param));
    return d ? d->max : 0;
}

// The first "SYNC" switch of the type, or -1.
int syncParamOf(const EffectRecord& record)
{
    for (int p = 0; p < paramCountOf(record); ++p)
        if (algorithmDescriptor(record.type, p) == kSyncDescriptor)
            return p;
    return -1;
}

bool isDelay(TempoRole role) { return role == TempoRole::Delay || role == TempoRole::WideDelay; }
bool isFrequency(TempoRole role) { return role == TempoRole::Frequency || role == TempoRole::WideFrequency; }
bool isWideRole(TempoRole role)
{
    return role == TempoRole::WideDelay || role == TempoRole::WideFrequency || role == TempoRole::WideDelayNote
        || role == TempoRole::WideFrequencyNote;
}

// The cells of a delay or frequency (wide roles use two).
ParamCells tempoCells(int param, bool wide) { return {param, wide ? 2 : 1}; }

} // namespace

// Makes the record's present values the starting point for changeTempo. Each delay or frequency is
// turned into a note index at record.bpm and put in its partner parameter, capped at the partner's
// maximum, while its raw cells go to the mirror. The sync switch is not consulted.
void CEffectDisp::resyncTempo(int unit, EffectRecord& record)
{
    const int row = tempoRowOf(record);
    for (int k = 0; k < paramCountOf(record); ++k) {
        const TempoEntry e = tempoEntry(row, k);
        if (!isDelay(e.role) && !isFrequency(e.role))
            continue;
        const ParamCells cells = tempoCells(k, isWideRole(e.role));
        const std::int32_t value = cellValue(record, cells);
        const int note = isDelay(e.role) ? delayToNoteIndex(value, record.bpm) : tempoToNoteIndex(value, record.bpm);
        record.params[std::size_t(e.partner)] = std::uint16_t(std::min(note, maxOf(record.type, e.partner)));
        // The mirror keeps its cells in parameter order, so parameter i lies at offset i from
        // kEffectTempoBasePrm1. A wide value is copied as two separate cells.
        for (int i = cells.first; i < cells.first + cells.count; ++i)
            storeCell(kBackupEffect, unit, BackupEffectParam::kEffectTempoBasePrm1 + std::uint32_t(i),
                      record.params[std::size_t(i)], kFlagsAll);
    }
    // changeTempo scales from this tempo to the new one, so it has to be the tempo that the values
    // stored above belong to.
    storeCell(kBackupEffect, unit, BackupEffectParam::kEffectTempoBaseBPM, record.bpm, kFlagsAll);
}

// Keeps a note and its delay or frequency in step while one of the pair is being set. With sync
// on, the other half is worked out at record.bpm and stored in the record. The result is the value
// to set, which a delay note's limit may have changed.
std::int32_t CEffectDisp::syncTempoParam(int unit, int param, std::int32_t value, EffectRecord& record)
{
    const TempoEntry e = tempoEntry(tempoRowOf(record), param);
    // The comparison depends on the order of TempoRole: roles after WideFrequencyNote are passed
    // through, and neither the record nor the mirror is touched for them.
    if (e.role == TempoRole::None || e.role > TempoRole::WideFrequencyNote)
        return value;
    const int syncParam = syncParamOf(record);
    const bool synced = syncParam >= 0 && record.params[std::size_t(syncParam)] != 0;
    const bool wide = isWideRole(e.role);
    switch (e.role) {
    case TempoRole::Delay:
    case TempoRole::WideDelay:
    case TempoRole::Frequency:
    case TempoRole::WideFrequency:
        if (synced) {
            const int note =
                isDelay(e.role) ? delayToNoteIndex(value, record.bpm) : tempoToNoteIndex(value, record.bpm);
            record.params[std::size_t(e.partner)] = std::uint16_t(std::min(note, maxOf(record.type, e.partner)));
            // The record must hold the new value before writeMirror below copies it as the next
            // base.
            storeCellValue(record, tempoCells(param, wide), value);
        }
        break;
    case TempoRole::DelayNote:
    case TempoRole::WideDelayNote:
        // The limit applies with sync off too, so the caller gets back a note whose delay fits the
        // type.
        value = limitTempo(1, record, value, record.bpm);
        if (synced)
            storeCellValue(record, tempoCells(e.partner, wide),
                           std::min(noteToDelay(value, record.bpm), maxOf(record.type, e.partner)));
        break;
    case TempoRole::FrequencyNote:
    case TempoRole::WideFrequencyNote:
        if (synced)
            storeCellValue(record, tempoCells(e.partner, wide),
                           std::min(noteToFrequency(value, record.bpm), maxOf(record.type, e.partner)));
        break;
    default: break;
    }
    // The unit's values as they now stand are the base of the next tempo change (a note being
    // set reaches the record only after this).
    writeMirror(unit, record, paramCountOf(record), kFlagsAll);
    return value;
}

// In mode 1 value and result are note indices, judged at record.bpm. Otherwise both are tempos,
// and the record must hold the values that belong to baseBpm, because they are scaled from there
// to see whether they would pass their maximum.
int CEffectDisp::limitTempo(int mode, const EffectRecord& record, int value, int baseBpm)
{
    const int row = tempoRowOf(record);
    const int count = paramCountOf(record);
    if (mode == 1) {
        // The longest delay the type's delay (its last one) can hold.
        std::int32_t longest = -1;
        for (int k = 0; k < count; ++k)
            if (isDelay(tempoEntry(row, k).role))
                longest = maxOf(record.type, k);
        // A type without a delay leaves longest at -1, and its note passes unchanged.
        if (longest < 0 || noteToDelay(value, record.bpm) <= longest)
            return value;
        return delayToNoteIndex(longest, record.bpm);
    }
    const int bpm = limitedTempo(value);
    const int base = limitedTempo(baseBpm);
    std::int32_t delay = -1; // the largest base delay and its maximum
    std::int32_t delayMax = 0;
    std::int32_t frequency = -1; // the last base frequency and its maximum
    std::int32_t frequencyMax = 0;
    for (int k = 0; k < count; ++k) {
        const TempoEntry e = tempoEntry(row, k);
        if (!isDelay(e.role) && !isFrequency(e.role))
            continue;
        const std::int32_t v = cellValue(record, tempoCells(k, isWideRole(e.role)));
        // Starting from -1 lets a delay of 0 count. Among equal delays the first one's maximum is
        // kept, since only a larger value replaces it.
        if (isDelay(e.role) && v > delay) {
            delay = v;
            delayMax = maxOf(record.type, k);
        } else if (isFrequency(e.role)) {
            frequency = v;
            frequencyMax = maxOf(record.type, k);
        }
    }
    // Slowing down lengthens a delay, so the answer is the tempo at which it reaches its maximum:
    // base 120, delay 1000 and maximum 2000 give 120 * 1000 / 2000 = 60. The delayMax test also
    // keeps the division from dividing by zero.
    if (delay >= 0 && delayMax > 0 && scaleDelay(bpm, base, delay) > delayMax)
        return int(std::int64_t(base) * delay / delayMax);
    // Speeding up raises a frequency, so this is an upper limit: base 120, value 99 and maximum
    // 199 give 120 * 200 / 100 = 240. Adding 1 keeps the divisor above zero when the value is 0.
    if (frequency >= 0 && scaleFrequency(bpm, base, frequency) > frequencyMax)
        return int(std::int64_t(base) * (frequencyMax + 1) / (frequency + 1));
    return bpm;
}

// Rescales from the mirror and leaves the mirror as it was, so going from 120 to 90 and on to 100
// computes both steps from the same base. The note parameters are not rewritten.
int CEffectDisp::changeTempo(int unit, int bpm, EffectRecord& record)
{
    const int row = tempoRowOf(record);
    if (row == kNoTempoRow)
        return kEffectResultBadType;
    // The type has to be set by hand because limitTempo looks up the tempo row and the maxima
    // through it.
    EffectRecord base;
    base.type = record.type;
    readMirror(unit, base);
    const int baseBpm = limitedTempo(base.bpm);
    const int tempo = limitTempo(0, base, limitedTempo(bpm), baseBpm);
    // Stored ahead of the sync test, so an unsynced effect takes the new tempo while its delays
    // and frequencies stay put.
    record.bpm = std::uint16_t(tempo);
    const int syncParam = syncParamOf(record);
    // A type without a sync switch has syncParam -1 and goes on to be rescaled.
    if (syncParam >= 0 && record.params[std::size_t(syncParam)] != 1)
        return kEffectResultOk;
    for (int k = 0; k < paramCountOf(record); ++k) {
        const TempoEntry e = tempoEntry(row, k);
        if (!isDelay(e.role) && !isFrequency(e.role))
            continue;
        const ParamCells cells = tempoCells(k, isWideRole(e.role));
        const std::int32_t from = cellValue(base, cells);
        const std::int32_t scaled =
            isDelay(e.role) ? scaleDelay(tempo, baseBpm, from) : scaleFrequency(tempo, baseBpm, from);
        storeCellValue(record, cells, std::min(scaled, maxOf(record.type, k)));
    }
    return kEffectResultOk;
}
