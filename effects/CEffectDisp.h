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
    // Stores `value` into algorithm parameter `param` of the record, limited to the parameter's
    // range; the whole record is written afterwards, so rules may change other entries too.
    virtual int constrain(int unit, int param, std::int32_t value, EffectRecord& record);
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
    // The effect library of the memory image, whose factory presets hold the types' defaults.
    CLibraryBase* effectLibrary() const;

private:
    enum class FlagAction { Test, Mark, Clear };
    int slotFlags(int unit, int slot, std::uint32_t flags, FlagAction action, bool clear);
    int readCell(int unit, int control, std::int32_t& value);

    CElement* const* m_elements = nullptr;
};
