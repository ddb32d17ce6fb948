#include "effects/EffectAddressMap.h"
#include "effects/EffectControls.h"
#include "effects/EffectParamLookup.h"
#include "effects/EffectStatus.h"
#include "effects/EffectTables.h"

#include <gtest/gtest.h>

namespace {


} // namespace

TEST(EffectAddressMap, ControlsToCells)
{
    struct Case
    {
        const char* what;
        int type, control, result;
        EffectCell cell;
    };
    const Case cases[] = {
        {"slot 0 of REVERB HALL shows parameter 1", 0, 0, kEffectResultOk, {87, 17}},
        {"an empty slot", 0, 10, kEffectMapNone, kNoEffectCell},
        {"a slot of the type without parameters", 61, 0, kEffectMapNone, kNoEffectCell},
        {"no tempo without a tempo row", 0, 66, kEffectMapNone, kNoEffectCell},
        {"the tempo of MONO DELAY", 7, 66, kEffectResultOk, {87, 50}},
        {"the MIDI clock of MONO DELAY", 7, 67, kEffectResultOk, {302, 0}},
        {"tap tempo is a button", 7, 68, kEffectMapNoCell, kNoEffectCell},
        {"mix of every type", 61, 64, kEffectResultOk, {87, 48}},
        {"bypass of every type", 67, 65, kEffectResultOk, {87, 52}},
        {"freeze play", 41, 69, kEffectMapNoCell, kNoEffectCell},
        {"joystick link of REVERB 5.1", 43, 72, kEffectResultOk, {266, 10}},
        {"joystick position", 43, 78, kEffectMapNoCell, kNoEffectCell},
        {"joystick link of another type", 44, 72, kEffectMapNone, kNoEffectCell},
        {"pan trigger", 45, 79, kEffectResultOk, {302, 5}},
        {"pan reset", 45, 80, kEffectMapNoCell, kNoEffectCell},
        {"high band switch", 51, 83, kEffectResultOk, {87, 47}},
        {"gain-reduction meter", 49, 84, kEffectMapNoCell, kNoEffectCell},
        {"gain-reduction select of COMP 5.1", 50, 85, kEffectResultOk, {302, 6}},
        {"no gain-reduction select for M.BAND DYNA.", 49, 85, kEffectMapNone, kNoEffectCell},
        {"clean and drive share a cell", 56, 88, kEffectResultOk, {87, 42}},
        {"equaliser flat button", 56, 86, kEffectMapNoCell, kNoEffectCell},
        {"band-change watch", 56, 89, kEffectMapNoCell, kNoEffectCell},
        {"single gain-reduction meter", 55, 90, kEffectMapNoCell, kNoEffectCell},
        {"dual gain-reduction meter", 52, 91, kEffectMapNoCell, kNoEffectCell},
        {"surround add-on controls have no address here", 62, 112, kEffectMapNone, kNoEffectCell},
        {"an unused control index", 0, 40, kEffectMapNone, kNoEffectCell},
        {"beyond the last control", 0, 132, kEffectMapNone, kNoEffectCell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectCell cell{-1, -1};
        EXPECT_EQ(controlToParam(c.type, c.control, cell), c.result);
        EXPECT_EQ(cell, c.cell);
    }
}

TEST(EffectAddressMap, CellsToControls)
{
    struct Case
    {
        const char* what;
        int type;
        EffectCell cell;
        int result;
        EffectControlPair controls;
    };
    const Case cases[] = {
        {"a freeze time's low half: the ms control and the sample-count slot", 41, {87, 22}, kEffectResultOk, {5, 9}},
        {"a freeze time's high half", 41, {87, 21}, kEffectResultOk, {5, 9}},
        {"the low half of the delay maps to the delay's slot", 7, {87, 17}, kEffectResultOk, {0, kNoEffectControl}},
        {"beyond the parameter count of DELAY LCR", 10, {87, 36}, kEffectResultOk, {16, kNoEffectControl}},
        {"the tempo mirror is no control", 0, {302, 0}, kEffectMapNone, {kNoEffectControl, kNoEffectControl}},
        {"the MIDI clock of a tempo type", 8, {302, 0}, kEffectResultOk, {67, kNoEffectControl}},
        {"mix", 0, {87, 48}, kEffectResultOk, {64, kNoEffectControl}},
        {"bypass", 0, {87, 52}, kEffectResultOk, {65, kNoEffectControl}},
        {"no tempo without a tempo row", 0, {87, 50}, kEffectMapNone, {kNoEffectControl, kNoEffectControl}},
        {"tempo", 11, {87, 50}, kEffectResultOk, {66, kNoEffectControl}},
        {"the effect type itself", 0, {87, 49}, kEffectMapNone, {kNoEffectControl, kNoEffectControl}},
        {"a band switch", 50, {87, 46}, kEffectResultOk, {82, kNoEffectControl}},
        {"the equaliser's drive switch", 56, {87, 42}, kEffectResultOk, {87, kNoEffectControl}},
        {"pan trigger", 45, {302, 5}, kEffectResultOk, {79, kNoEffectControl}},
        {"gain-reduction select", 51, {302, 6}, kEffectResultOk, {85, kNoEffectControl}},
        {"joystick link", 43, {266, 10}, kEffectResultOk, {72, kNoEffectControl}},
        {"joystick link of another type", 0, {266, 10}, kEffectMapNone, {kNoEffectControl, kNoEffectControl}},
        {"an unused parameter", 0, {87, 40}, kEffectMapNone, {kNoEffectControl, kNoEffectControl}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectControlPair controls{-1, -1};
        EXPECT_EQ(paramToControl(c.type, c.cell, controls), c.result);
        EXPECT_EQ(controls, c.controls);
    }
}

TEST(EffectAddressMap, TypesAboveTheTableLeaveTheAnswerAlone)
{
    EffectCell cell{-1, -1};
    EffectControlPair controls{-1, -1};
    for (int type : {68, 255, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(controlToParam(type, 0, cell), kEffectResultBadType);
        EXPECT_EQ(fixedControlAddress(type, 64, cell), kEffectResultBadType);
        EXPECT_EQ(paramToControl(type, {87, 16}, controls), kEffectResultBadType);
        EXPECT_EQ(paramToFixedControl(type, {87, 48}, controls), kEffectResultBadType);
    }
    EXPECT_EQ(cell, (EffectCell{-1, -1}));
    EXPECT_EQ(controls, (EffectControlPair{-1, -1}));
}

// The memory API reads a cell through the first control of its pair unless that control
// stands for another parameter; every parameter a type uses must come back to itself that way.
TEST(EffectAddressMap, EveryUsedParameterRoundTripsThroughItsControl)
{
    for (int type = 0; type < kEffectTypeCount; ++type) {
        for (int param = 0; param < effectTypeTable[type].paramCount; ++param) {
            SCOPED_TRACE(testing::Message() << "type " << type << " parameter " << param);
            char name[9];
            if (paramName(type, param, name) != kEffectResultOk)
                continue; // the type without parameters
            const EffectCell asked{87, 16 + param};
            EffectControlPair controls;
            ASSERT_EQ(paramToControl(type, asked, controls), kEffectResultOk);
            EffectCell first;
            ASSERT_EQ(controlToParam(type, controls.first, first), kEffectResultOk);
            const int chosen = first == asked || controls.second == kNoEffectControl ? controls.first : controls.second;
            EffectCell cell;
            ASSERT_EQ(controlToParam(type, chosen, cell), kEffectResultOk);
            const bool lowHalf = cell.param == asked.param - 1;
            EXPECT_TRUE(cell == asked || lowHalf) << "control " << chosen << " shows parameter " << cell.param;
        }
    }
}

TEST(EffectAddressMap, EveryFixedControlWithACellMapsBack)
{
    for (int type = 0; type < kEffectTypeCount; ++type) {
        for (int control = kFirstFixedControl; control <= kLastEffectControl; ++control) {
            EffectCell cell;
            if (fixedControlAddress(type, control, cell) != kEffectResultOk)
                continue;
            SCOPED_TRACE(testing::Message() << "type " << type << " control " << control);
            EffectControlPair controls;
            ASSERT_EQ(paramToControl(type, cell, controls), kEffectResultOk);
            // Clean and drive share their cell, which reads as the first of them.
            EXPECT_EQ(controls.first, control == FixedControl::kDrive ? int(FixedControl::kClean) : control);
        }
    }
}
