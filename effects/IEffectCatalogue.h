#pragma once
// The effect parameter catalogue (CEffectDisp and the free functions of its module) as the
// memory API reaches it. An effect control is addressed by (unit, control index); the kEffect
// element's parameters map onto controls by the effect type loaded in the unit. The memory API
// creates it through IApiServices::createEffectCatalogue, again on every memory reset, and owns
// it; every call is made under the API mutex.

#include <cstdint>

struct EffectParamInfo;

// Fields of EffectParamInfo asked for by mask.
inline constexpr uint32_t kEffectMaskValue = 0x1;
inline constexpr uint32_t kEffectMaskMax = 0x2;
inline constexpr uint32_t kEffectMaskMin = 0x4;
inline constexpr uint32_t kEffectMaskName = 0x8;
inline constexpr uint32_t kEffectMaskValid = 0x100;
inline constexpr uint32_t kEffectMaskDefault = 0x1000;

class IEffectCatalogue
{
public:
    virtual ~IEffectCatalogue() = default;

    // CEffectDisp::getInfo: fills the fields the mask asks for; returns the display code.
    virtual uint8_t getInfo(int unit, int control, EffectParamInfo* info, uint32_t mask) = 0;
    // The one numeric field of getInfo's record that a single-bit mask asks for (value,
    // maximum, minimum, valid or default).
    virtual int32_t infoField(int unit, int control, uint32_t mask) = 0;
    // CEffectDisp::setValue: 1 when written.
    virtual int setValue(int unit, int control, int32_t value, uint32_t flags) = 0;
    // CEffectDisp::mark
    virtual void mark(int unit, int control, uint32_t flags) = 0;

    // paramToControl: true when (element, param) belongs to a control of the type; controls
    // receives the first control and a second one or 255.
    virtual bool paramToControl(int effectType, int element, int param, uint8_t controls[2]) = 0;
    // controlToParam: the element and first parameter a control of the type stands for.
    virtual void controlToParam(int effectType, int control, int& element, int& param) = 0;
    // refreshAllEffectUnits: recomputes every unit after a memory reset.
    virtual void refreshAllEffectUnits() = 0;
    // effectTitleText: the 12-character name of the type in the unit into text (13 bytes).
    virtual int effectTitleText(int unit, char* text) = 0;
    // effectTypeUsability: 0 usable, 1 not usable, 2 a four-unit-wide type in unit 0.
    virtual int effectTypeUsability(int unit, int effectType) = 0;
    // unitConflictText: 2 and a warning naming the units a new effect would take over.
    virtual int unitConflictText(int unit, int effectType, int typeInUnit0, int typeInUnit1, char* text) = 0;
};
