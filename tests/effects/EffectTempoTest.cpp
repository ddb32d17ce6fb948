#include "effects/CEffectDisp.h"
#include "effects/EffectControls.h"
#include "effects/EffectStatus.h"
#include "effects/EffectTempo.h"
#include "tests/effects/EffectTestMemory.h"

#include <gtest/gtest.h>

namespace {


TEST(EffectTempo, NotesDelaysAndFrequenciesConvert)
{
    EXPECT_EQ(delayToNoteIndex(5000, 120), 9); // 500.0 ms at 120 BPM is a quarter
    EXPECT_EQ(noteToDelay(9, 120), 5000);
    EXPECT_EQ(delayToNoteIndex(0, 120), 0);
    EXPECT_EQ(delayToNoteIndex(1, 120), 1);
    EXPECT_EQ(delayToNoteIndex(13500, 300), 13);
    EXPECT_EQ(delayToNoteIndex(20000, 300), 14);
    EXPECT_EQ(tempoToNoteIndex(39, 120), 7); // 2.00 Hz at 120 BPM
    EXPECT_EQ(noteToFrequency(7, 120), 39);
    EXPECT_EQ(tempoToNoteIndex(0, 120), 12);
    EXPECT_EQ(tempoToNoteIndex(799, 25), 0);
    EXPECT_EQ(scaleDelay(60, 120, 5000), 10000);
    EXPECT_EQ(scaleFrequency(240, 120, 39), 79);
    EXPECT_EQ(scaleFrequency(25, 300, 0), 0);
}

TEST(EffectTempo, ATempoOfZeroNeverDivides)
{
    // A mirror or unit cell at 0 (never written) counts as the slowest tempo.
    EXPECT_EQ(noteToDelay(9, 0), noteToDelay(9, kMinTempo));
    EXPECT_EQ(noteToFrequency(7, 0), noteToFrequency(7, kMinTempo));
    EXPECT_EQ(scaleDelay(120, 0, 5000), scaleDelay(120, kMinTempo, 5000));
    EXPECT_EQ(scaleFrequency(0, 0, 39), scaleFrequency(kMinTempo, kMinTempo, 39));
    EXPECT_EQ(limitedTempo(20), 25);
    EXPECT_EQ(limitedTempo(301), 300);
}

class TempoSync : public testing::Test
{
protected:
    EffectTestMemory m;
    CEffectDisp& disp = m.catalogue();

    // A stereo delay (type 8): delays 0 and 1 (max 13500), "SYNC" 7, notes 8 and 9.
    void loadStereoDelay(int unit, int bpm, bool sync)
    {
        m.loadType(unit, 8);
        m.storeRaw(unit, EffectParam::kEffectBPM, bpm);
        m.storeParam(unit, 7, sync ? 1 : 0);
        disp.syncMirror(unit);
    }
    int slot(int type, int param) { return paramControl(type, param); }
    std::int32_t mirror(int unit, std::uint32_t param)
    {
        return m.memory().element(kBackupEffect)->getValue(std::uint32_t(unit), param);
    }
    std::int32_t tempo(int unit) { return m.effect()->getValue(std::uint32_t(unit), EffectParam::kEffectBPM); }
};

} // namespace

TEST_F(TempoSync, ANoteSetsItsDelayAndADelayItsNote)
{
    loadStereoDelay(1, 120, true);
    EXPECT_EQ(disp.setValue(1, slot(8, 8), 9, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(1, 8), 9);
    EXPECT_EQ(m.storedParam(1, 0), 5000);
    EXPECT_TRUE(m.marked(1, 0, kFlagTransmit));
    EXPECT_EQ(disp.setValue(1, slot(8, 1), 2500, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(1, 9), 6); // an eighth
    // The mirror holds the unit's values as the base of the next tempo change.
    EXPECT_EQ(mirror(1, BackupEffectParam::kEffectTempoBasePrm1 + 1), 2500);
    EXPECT_EQ(mirror(1, BackupEffectParam::kEffectTempoBaseBPM), 120);
    // A note whose delay would not fit is lowered to the longest that does: 13500 at 120 is
    // 129 parts of a quarter, a half note's 96 fit.
    EXPECT_EQ(disp.setValue(1, slot(8, 8), 14, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(1, 8), 11);
    EXPECT_EQ(m.storedParam(1, 0), noteToDelay(11, 120));
}

TEST_F(TempoSync, WithoutSyncNotesAndDelaysAreIndependent)
{
    loadStereoDelay(0, 120, false);
    m.storeParam(0, 0, 1234);
    EXPECT_EQ(disp.setValue(0, slot(8, 8), 9, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 0), 1234);
    EXPECT_EQ(disp.setValue(0, slot(8, 0), 5000, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 8), 9);
    // Turning "SYNC" on makes every note follow its delay.
    m.storeParam(0, 1, 2500);
    EXPECT_EQ(disp.setValue(0, slot(8, 7), 1, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 8), 9);
    EXPECT_EQ(m.storedParam(0, 9), 6);
}

TEST_F(TempoSync, FrequencyNotesRoundTrip)
{
    m.loadType(2, 12); // CHORUS: frequency 0, "SYNC" 12, note 13
    m.storeRaw(2, EffectParam::kEffectBPM, 120);
    m.storeParam(2, 12, 1);
    EXPECT_EQ(disp.setValue(2, slot(12, 0), 39, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(2, 13), 7);
    m.storeParam(2, 0, 0);
    m.storeParam(2, 13, 0);
    EXPECT_EQ(disp.setValue(2, slot(12, 13), 7, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(2, 0), 39);
}

TEST_F(TempoSync, ATempoChangeRescalesFromTheBase)
{
    loadStereoDelay(0, 120, true);
    m.storeParam(0, 0, 5000);
    m.storeParam(0, 1, 2500);
    disp.syncMirror(0);
    EXPECT_EQ(disp.setValue(0, FixedControl::kTempo, 60, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(tempo(0), 60);
    EXPECT_EQ(m.storedParam(0, 0), 10000);
    EXPECT_EQ(m.storedParam(0, 1), 5000);
    // Back to 120 from the same base: no rounding piles up.
    EXPECT_EQ(disp.setValue(0, FixedControl::kTempo, 120, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 0), 5000);
    EXPECT_TRUE(m.marked(0, 0, kFlagTransmit));
}

TEST_F(TempoSync, TheTempoIsLimitedByTheConsoleAndTheLongestDelay)
{
    loadStereoDelay(0, 120, true);
    EXPECT_EQ(disp.setValue(0, FixedControl::kTempo, 20, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(tempo(0), 25);
    EXPECT_EQ(disp.stepValue(0, FixedControl::kTempo, -1, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(tempo(0), 25);

    loadStereoDelay(0, 120, true);
    m.storeParam(0, 0, 13000);
    disp.syncMirror(0);
    // 60 BPM would need 26000, more than the 13500 the delay holds.
    EXPECT_EQ(disp.setValue(0, FixedControl::kTempo, 60, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(tempo(0), 120 * 13000 / 13500);
    EXPECT_EQ(m.storedParam(0, 0), 13500);

    // Without SYNC only the tempo changes, limited all the same.
    loadStereoDelay(0, 120, false);
    m.storeParam(0, 0, 13000);
    disp.syncMirror(0);
    EXPECT_EQ(disp.setValue(0, FixedControl::kTempo, 60, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(tempo(0), 115);
    EXPECT_EQ(m.storedParam(0, 0), 13000);
}

TEST_F(TempoSync, AMirrorWithoutATempoStillRescales)
{
    loadStereoDelay(0, 120, true);
    m.storeParam(0, 0, 5000);
    disp.syncMirror(0);
    m.memory().element(kBackupEffect)->storeRaw(0, BackupEffectParam::kEffectTempoBaseBPM, 0, false);
    m.memory().setRawRead(true);
    EXPECT_EQ(disp.setValue(0, FixedControl::kTempo, 50, kFlagTransmit), kEffectResultOk);
    m.memory().setRawRead(false);
    EXPECT_EQ(tempo(0), 50);
    EXPECT_EQ(m.storedParam(0, 0), scaleDelay(50, kMinTempo, 5000));
}

TEST_F(TempoSync, TypesWithoutSyncedParametersOnlyChangeTheTempo)
{
    for (int type : {65, 66, 67}) {
        SCOPED_TRACE(type);
        m.loadType(0, type);
        m.storeRaw(0, EffectParam::kEffectBPM, 120);
        disp.syncMirror(0);
        EXPECT_EQ(disp.setValue(0, FixedControl::kTempo, 90, kFlagTransmit), kEffectResultOk);
        EXPECT_EQ(tempo(0), 90);
    }
    m.loadType(0, 0); // no tempo at all
    EXPECT_EQ(disp.setValue(0, FixedControl::kTempo, 90, kFlagTransmit), kEffectResultNotUsed);
}
