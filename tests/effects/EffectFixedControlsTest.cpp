#include "effects/CEffectDisp.h"
#include "effects/EffectControls.h"
#include "effects/EffectStatus.h"
#include "tests/effects/EffectTestMemory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {


class FixedControls : public testing::Test
{
protected:
    EffectTestMemory m;
    CEffectDisp& disp = m.catalogue();

    CElement* backup() { return m.memory().element(kBackupEffect); }
    CElement* keySelect() { return m.memory().element(kBackupKeySelect); }
    EffectParamInfo info(int unit, int control, std::uint32_t mask = EffectMask::kAll, int* result = nullptr)
    {
        EffectParamInfo out;
        const int r = disp.getInfo(unit, control, out, mask);
        if (result)
            *result = r;
        return out;
    }
};

} // namespace

TEST_F(FixedControls, MixBypassAndTempoReadAsRecords)
{
    m.loadType(1, 7); // MONO DELAY: has a tempo
    m.storeRaw(1, EffectParam::kEffectMix, 50);
    m.storeRaw(1, EffectParam::kEffectBypass, 1);
    m.storeRaw(1, EffectParam::kEffectBPM, 120);
    const CElement* effect = m.effect();
    struct Case
    {
        const char* what;
        int control;
        std::uint32_t param;
        int value;
        int min;
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"mix", FixedControl::kMix, EffectParam::kEffectMix, 50, 0, "MIX BAL.", " 50%"},
        {"bypass", FixedControl::kBypass, EffectParam::kEffectBypass, 1, 0, "BYPASS  ", "ON"},
        {"tempo", FixedControl::kTempo, EffectParam::kEffectBPM, 120, 25, "BPM     ", "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int result = 0;
        const EffectParamInfo r = info(1, c.control, EffectMask::kAll, &result);
        EXPECT_EQ(result, kEffectResultOk);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.max, effect->maxValueFor(c.param, 1));
        EXPECT_EQ(r.min, c.min);
        EXPECT_STREQ(r.name, c.name);
        EXPECT_STREQ(r.text, c.text);
        EXPECT_EQ(r.element, kEffect);
        EXPECT_EQ(r.unit, 1);
        EXPECT_EQ(r.param, int(c.param));
        EXPECT_EQ(r.valid, 1);
        EXPECT_EQ(r.kind, kControlValue);
        EXPECT_EQ(r.defaultValue, effect->defaultValue(c.param));
    }
    EXPECT_EQ(info(1, FixedControl::kTapTempo).kind, kControlTapTempo);
    EXPECT_STREQ(info(1, FixedControl::kTapTempo).name, "TAPTEMPO");
}

TEST_F(FixedControls, AControlTheTypeLacksIsNotValid)
{
    m.loadType(0, 0); // REVERB HALL: no tempo
    int result = 0;
    EXPECT_EQ(info(0, FixedControl::kTempo, EffectMask::kValid, &result).valid, 0);
    EXPECT_EQ(result, kEffectResultOk);
    info(0, FixedControl::kTempo, EffectMask::kValue, &result);
    EXPECT_EQ(result, kEffectResultBadType);
    EXPECT_EQ(disp.setValue(0, FixedControl::kTempo, 100, kFlagTransmit), kEffectResultNotUsed);
    EXPECT_EQ(disp.mark(0, FixedControl::kTempo, kFlagTransmit), kEffectResultNotUsed);

    // Which surround add-on is loaded.
    m.loadType(0, 63);
    EXPECT_EQ(info(0, 109, EffectMask::kValid).valid, 0);
    EXPECT_EQ(info(0, 110, EffectMask::kValid).valid, 1);
    EXPECT_EQ(info(0, 111, EffectMask::kValid).valid, 0);
}

// Each of the four sources is stored, read back and shown as its text.
TEST_F(FixedControls, TheGainReductionSourceReadsAsItsText)
{
    m.loadType(2, 50);
    EXPECT_STREQ(info(2, FixedControl::kGainReductionSelect).text, "L + R");
    backup()->storeRaw(2, BackupEffectParam::kEffectGRSelect, 1, false);
    const EffectParamInfo r = info(2, FixedControl::kGainReductionSelect);
    EXPECT_STREQ(r.text, "LS+RS");
    EXPECT_STREQ(r.name, "GR SEL  ");
    EXPECT_EQ(r.element, kBackupEffect);
    EXPECT_EQ(r.max, 3);
    const char* const texts[] = {"L + R", "LS+RS", "  C  ", " LFE "};
    for (int source = 3; source >= 0; --source) {
        SCOPED_TRACE(source);
        EXPECT_EQ(disp.setValue(2, FixedControl::kGainReductionSelect, source, kFlagTransmit), kEffectResultOk);
        EXPECT_EQ(backup()->getValue(2, BackupEffectParam::kEffectGRSelect), source);
        EXPECT_STREQ(info(2, FixedControl::kGainReductionSelect).text, texts[source]);
    }
}

TEST_F(FixedControls, TheJoystickLinkLivesOnChannelZero)
{
    m.loadType(0, 43);
    keySelect()->storeRaw(0, KeySelectParam::kKeySelectEffLink, 1, false);
    const EffectParamInfo r = info(0, FixedControl::kJoystickLink);
    EXPECT_EQ(r.value, 1);
    EXPECT_EQ(r.unit, 0);
    EXPECT_EQ(r.element, kBackupKeySelect);
    EXPECT_STREQ(r.text, "ON");
    m.loadType(0, 62);
    EXPECT_EQ(disp.setValue(0, 93, 5, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(keySelect()->getValue(0, KeySelectParam::kKeySelectEffLink), 1);
    EXPECT_EQ(disp.setValue(0, 93, 0, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(keySelect()->getValue(0, KeySelectParam::kKeySelectEffLink), 0);
}

TEST_F(FixedControls, SwitchesAndStatesStoreWhatTheConsoleExpects)
{
    m.loadType(1, 49);
    EXPECT_EQ(disp.setValue(1, FixedControl::kBandMid, 5, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.effect()->getValue(1, 46), 1);
    EXPECT_TRUE(m.effect()->testFlags(1, 46, kFlagTransmit, false));
    EXPECT_EQ(info(1, FixedControl::kBandMid).max, 1);

    m.loadType(0, 63);
    EXPECT_EQ(disp.setValue(0, 94, 1, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.effect()->getValue(0, 24), 2);
    EXPECT_EQ(info(0, 94).value, 1);
    EXPECT_EQ(info(0, 95).value, 0);
    EXPECT_EQ(disp.setValue(0, 95, 0, kFlagTransmit), kEffectResultNotUsed);
    EXPECT_EQ(m.effect()->getValue(0, 24), 2);

    m.loadType(0, 64);
    EXPECT_EQ(disp.setValue(0, 107, 0, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.effect()->getValue(0, 45), 1);
    EXPECT_EQ(disp.setValue(0, 107, 1, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.effect()->getValue(0, 45), 0);
    EXPECT_EQ(disp.setValue(0, 108, 3, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.effect()->getValue(0, 45), 1);
    EXPECT_EQ(info(0, 108).value, 1);

    m.loadType(3, 56);
    EXPECT_EQ(disp.setValue(3, FixedControl::kDrive, 2, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(info(3, FixedControl::kClean).value, 1); // both show the same cell
    // The default comes from the equaliser's factory preset.
    EXPECT_EQ(info(3, FixedControl::kClean).defaultValue, paramDesc(algorithmDescriptor(56, 26))->max / 2);
}

TEST_F(FixedControls, TimesKeepTheirTriggerFlag)
{
    m.loadType(0, 62);
    m.storeRaw(0, 43, 0x2000);
    EXPECT_EQ(disp.setValue(0, 103, 100000, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.effect()->getValue(0, 43), 0x2000 | (100000 >> 14));
    EXPECT_EQ(m.effect()->getValue(0, 44), 100000 & 0x3FFF);
    EXPECT_EQ(info(0, 103).value, 100000);
    EXPECT_EQ(info(0, 97).value, 1);
    EXPECT_EQ(disp.setValue(0, 97, 0, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.effect()->getValue(0, 43), 100000 >> 14);
    // Their defaults are the surround add-on's own.
    EXPECT_EQ(info(0, 114).defaultValue, 8097);
    m.loadType(0, 63);
    EXPECT_EQ(info(0, 120).defaultValue, 3000);
    EXPECT_EQ(info(0, 124).defaultValue, 8730);
}

TEST_F(FixedControls, FlagsAreThoseOfTheControlsCell)
{
    m.loadType(0, 41); // FREEZE
    m.clearMarks();
    EXPECT_EQ(disp.mark(0, FixedControl::kBypass, kFlagTransmit), kEffectResultOk);
    EXPECT_TRUE(m.effect()->testFlags(0, EffectParam::kEffectBypass, kFlagTransmit, false));
    EXPECT_EQ(disp.testFlags(0, FixedControl::kBypass, kFlagTransmit, true), 1);
    EXPECT_EQ(disp.testFlags(0, FixedControl::kBypass, kFlagTransmit, false), 0);
    // Play and record are the console's: tested and cleared, never marked.
    EXPECT_EQ(disp.mark(0, FixedControl::kPlay, kFlagTransmit), kEffectResultNotUsed);
    backup()->mark(0, BackupEffectParam::kEffectPlayFlag, kFlagTransmit);
    EXPECT_EQ(disp.testFlags(0, FixedControl::kPlay, kFlagTransmit, false), 1);
    EXPECT_EQ(disp.clearFlags(0, FixedControl::kPlay, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(disp.testFlags(0, FixedControl::kPlay, kFlagTransmit, false), 0);

    // The equaliser's band-change watch sees any band.
    m.loadType(0, 56);
    m.clearMarks();
    EXPECT_EQ(disp.testFlags(0, FixedControl::kBandChangeWatch, kFlagTransmit, false), 0);
    m.effect()->mark(0, 16 + 13, kFlagTransmit);
    EXPECT_EQ(disp.testFlags(0, FixedControl::kBandChangeWatch, kFlagTransmit, true), 1);
    EXPECT_EQ(disp.testFlags(0, FixedControl::kBandChangeWatch, kFlagTransmit, false), 0);
    EXPECT_EQ(disp.mark(0, FixedControl::kBandChangeWatch, kFlagTransmit), kEffectResultNotUsed);
}

TEST_F(FixedControls, PositionsOfTheSurroundReverbAreItsSlots)
{
    m.loadType(0, 43);
    m.storeParam(0, 9, 63); // slot 9 shows parameter 9, the kEffect cell 25
    const EffectParamInfo r = info(0, 73);
    EXPECT_EQ(r.value, 63);
    EXPECT_EQ(r.param, 25);
    EXPECT_EQ(r.kind, kControlJoystickPosition);
    EXPECT_STREQ(r.name, "POS     ");
    EXPECT_EQ(info(0, 78).param, 33);
    EXPECT_EQ(info(0, 78).kind, kControlReverbPosition);
}
