#pragma once
// CEffectDisp: the one object through which the rest of the editor reads, describes and writes
// the controls of the four effect units. A control (unit 0-3, control index of
// effects/EffectControls.h) reads as a display record (value, range, name, value text, cell,
// validity, default) and is written back through the unit's working copy, so that wide values
// are split into their two 14-bit halves and related parameters change in one write.
//
// Owner: the memory API, which creates one over its memory image's element table and makes a
// new one whenever it rebuilds or resets the memory. The catalogue keeps no state besides that
// table; every value lives in the console memory. Not locked: every call comes with the memory
// API's mutex held; otherwise any thread.
//
// Every operation first reads the unit's effect type: a type above 67 (a console with a newer
// effect set) answers kEffectResultBadType without touching a cell; a unit outside 0-3, a
// control 32-63 or above 131 answers kEffectResultNotUsed. A cell write the element refuses as
// unchanged or locked counts as success; any other refusal makes the result
// kEffectResultWriteFailed, and the remaining cells are still written.
//
// The fixed controls (64-131), the parameter constraints and the tempo synchronisation have
// operations of their own (virtual, in the order the console's catalogue declares them).

#include "effects/EffectParamInfo.h"
#include "effects/EffectTables.h"
#include "effects/EffectValueFormat.h"

#include <cstdint>
#include <memory>

class CElement;
class CLibraryBase;

class CEffectDisp
{
public:
    // A new catalogue attached to the element table.
    static std::unique_ptr<CEffectDisp> create(CElement* const* elements);

    CEffectDisp() = default;
    virtual ~CEffectDisp();
    CEffectDisp(const CEffectDisp&) = delete;
    CEffectDisp& operator=(const CEffectDisp&) = delete;

    virtual void attach(CElement* const* elements);
    // Fills the fields the mask asks for; with EffectMask::kResult the result is stored too.
    virtual int getInfo(int unit, int control, EffectParamInfo& info, std::uint32_t mask);
    // Writes the control with the unit's rules and marks the changed cells with the flags.
    virtual int setValue(int unit, int control, std::int32_t value, std::uint32_t flags);
    virtual int stepValue(int unit, int control, std::int32_t delta, std::uint32_t flags);
    // A switch goes on only for on == 1 and off only for on == 0.
    virtual int setSwitch(int unit, int control, std::int32_t on, std::uint32_t flags);
    // 1 when any of the flags is set on one of the control's cells (cleared when asked), 0 when
    // none is, or a failure.
    virtual int testFlags(int unit, int control, std::uint32_t flags, bool clear);
    virtual int mark(int unit, int control, std::uint32_t flags);
    virtual int clearFlags(int unit, int control, std::uint32_t flags);
    // Stores the record's algorithm parameters (and the type's extra cells) into the unit; a
    // changed cell is marked with the flags together with the other half of its wide value.
    virtual int writeRecord(int unit, const EffectRecord& record, std::uint32_t flags);
    // Copies the unit's algorithm parameters and tempo into its kBackupEffect tempo mirror.
    virtual void syncMirror(int unit);

    virtual int getParamInfo(int unit, int slot, EffectParamInfo& info, std::uint32_t mask);
    virtual int getControlInfo(int unit, int control, EffectParamInfo& info, std::uint32_t mask);
    virtual int setParamValue(int unit, int slot, std::int32_t value, std::uint32_t flags);
    virtual int setControlValue(int unit, int control, std::int32_t value, std::uint32_t flags);
    virtual int testParamFlags(int unit, int slot, std::uint32_t flags, bool clear);
    virtual int testControlFlags(int unit, int control, std::uint32_t flags, bool clear);
    virtual int markParam(int unit, int slot, std::uint32_t flags);
    virtual int markControl(int unit, int control, std::uint32_t flags);
    virtual int clearParamFlags(int unit, int slot, std::uint32_t flags);
    virtual int clearControlFlags(int unit, int control, std::uint32_t flags);

    virtual int readRecord(int unit, EffectRecord& record);
    virtual int paramName(int type, int param, char (&out)[9]);
    virtual int valueText(int param, const EffectRecord& record, EffectText& out);
    virtual int paramMax(int type, int param, std::int32_t& out);
    virtual int paramValue(int param, const EffectRecord& record, std::int32_t& out);
    // Stores `value` into algorithm parameter `param` of the record with the unit's rules: the
    // value limited to its range, notes and delays moving together under the tempo, related
    // parameters moved along. The whole record is written afterwards, so that every changed
    // cell goes to the console in one write. A value equal to the stored one changes nothing.
    virtual int constrain(int unit, int param, std::int32_t value, EffectRecord& record);

    // Tempo synchronisation. After the "SYNC" switch changed: every note follows its delay or
    // frequency again, and the mirror takes the unit's values as the base of tempo changes.
    virtual void resyncTempo(int unit, EffectRecord& record);
    // The value to store for `param`: a delay or frequency moves its note, a note its delay or
    // frequency while the type's "SYNC" is on; the mirror then takes the record as its base.
    virtual std::int32_t syncTempoParam(int unit, int param, std::int32_t value, EffectRecord& record);
    // The record rescaled from the mirror's base values to the tempo, which is limited to the
    // console's range and to what the type's longest delay and highest frequency allow; the
    // record's bpm is the tempo used. kEffectResultBadType for a type without tempo.
    virtual int changeTempo(int unit, int bpm, EffectRecord& record);
    // Mode 0: a new tempo limited so that the base values of `record` (taken at baseBpm) stay in
    // range; mode 1: a delay note lowered to the longest that the type's delay can hold.
    virtual int limitTempo(int mode, const EffectRecord& record, int value, int baseBpm);

    // The rule sets of the surround add-ons, run after the value is stored.
    virtual int pelorumRules(int unit, int param, EffectRecord& record);
    virtual int vorbeilRules(int unit, int param, EffectRecord& record);
    virtual int turnsondeRules(int unit, int param, EffectRecord& record);
    // The angle of the vector (dx, dy) in whole degrees 0-359, counter-clockwise from +dx.
    virtual int direction(int dy, int dx);
    // Keeps the moving source's start, transit and end times within the console's limits and
    // the transit and end offsets from the start in kEffectAdditional.
    virtual void limitVorbeilTimes(int unit, int param, EffectRecord& record);
    // The point of the source's path closest to the listener into entries 26 and 27; 0, or -1
    // when no root qualifies (the record is then unchanged).
    virtual int vorbeilClosestPoint(EffectRecord& record);
    virtual double cubeRoot(double x);

    // The index (0-66) of the effect library's first factory preset of the type, or
    // kEffectResultBadType and 0 when there is none.
    virtual int presetOfType(int type, int& index);

protected:
    CElement* element(int index) const;
    // The unit's effect type, or a failure for a unit outside 0-3 or a detached catalogue.
    int unitType(int unit, int& type) const;
    // The unit's type and the algorithm parameter of a slot it uses, or a failure.
    int slotParam(int unit, int slot, int& type, int& param) const;
    EffectFormatContext formatContext() const;
    // A cell of another element than kEffect, or 0 when the element is missing.
    std::int32_t cell(int elementIndex, int channel, std::uint32_t param) const;
    void storeCell(int elementIndex, int channel, std::uint32_t param, std::int32_t value, std::uint32_t flags);
    // The base values and tempo of the unit's tempo mirror as a record of the unit's type.
    void readMirror(int unit, EffectRecord& record) const;
    // The record's first `count` algorithm parameters and its bpm into the unit's mirror.
    void writeMirror(int unit, const EffectRecord& record, int count, std::uint32_t flags);
    // The effect library of the memory image, whose factory presets hold the types' defaults.
    CLibraryBase* effectLibrary() const;

private:
    // The rules that move other entries before the value is stored, and those after it.
    void rulesBeforeStore(int type, std::uint16_t descriptor, std::int32_t& value, EffectRecord& record);
    int rulesAfterStore(int unit, int type, int param, EffectRecord& record);
    enum class FlagAction { Test, Mark, Clear };
    int slotFlags(int unit, int slot, std::uint32_t flags, FlagAction action, bool clear);
    int checkControl(int unit, int control, int& type);
    int controlFlags(int unit, int control, std::uint32_t flags, FlagAction action, bool clear);
    int readCell(int unit, int control, std::int32_t& value);

    CElement* const* m_elements = nullptr;
};
