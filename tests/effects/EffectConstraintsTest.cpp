#include "effects/CEffectDisp.h"
#include "effects/EffectControls.h"
#include "effects/EffectStatus.h"
#include "tests/effects/EffectTestMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {


// Writes through the slot that shows a parameter, as an editor does.
class Constraints : public testing::Test
{
protected:
    EffectTestMemory m;
    CEffectDisp& disp = m.catalogue();

    int set(int unit, int type, int param, int value)
    {
        return disp.setValue(unit, paramControl(type, param), value, kFlagTransmit);
    }
    void storeWide(int unit, int param, int value)
    {
        m.storeParam(unit, param, value >> kParamBits);
        m.storeParam(unit, param + 1, value & kParamMask);
    }
    int wide(int unit, int param) { return m.storedParam(unit, param) << kParamBits | m.storedParam(unit, param + 1); }
    std::int32_t additional(int unit, std::uint32_t param)
    {
        return m.memory().element(kEffectAdditional)->getValue(std::uint32_t(unit), param);
    }
};

} // namespace

TEST_F(Constraints, TheFreezeLoopStaysBetweenStartAndEnd)
{
    m.loadType(1, 41);
    storeWide(1, 5, 1000); // start
    storeWide(1, 7, 500);  // end
    EXPECT_EQ(set(1, 41, 9, 1200), kEffectResultOk);
    EXPECT_EQ(wide(1, 9), 1000);
    EXPECT_EQ(set(1, 41, 9, 200), kEffectResultOk);
    EXPECT_EQ(wide(1, 9), 500);
    // A new start pulls the loop along when it leaves the range.
    EXPECT_EQ(set(1, 41, 5, 100), kEffectResultOk);
    EXPECT_EQ(wide(1, 5), 100);
    EXPECT_EQ(wide(1, 9), 500);
    EXPECT_EQ(set(1, 41, 7, 300), kEffectResultOk);
    EXPECT_EQ(wide(1, 9), 300);
    EXPECT_TRUE(m.marked(1, 9, kFlagTransmit) && m.marked(1, 10, kFlagTransmit));
}

TEST_F(Constraints, CrossoversAndThresholdsKeepTheirOrder)
{
    struct Case
    {
        const char* what;
        int type;
        int lowMid;
        int midHigh;
    };
    const Case cases[] = {
        {"multi-band dynamics", 49, 20, 21}, {"surround compressor", 50, 11, 12}, {"surround compander", 51, 12, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.loadType(0, c.type);
        m.storeParam(0, c.lowMid, 40);
        m.storeParam(0, c.midHigh, 45);
        EXPECT_EQ(set(0, c.type, c.lowMid, 50), kEffectResultOk);
        EXPECT_EQ(m.storedParam(0, c.lowMid), 50);
        EXPECT_EQ(m.storedParam(0, c.midHigh), 50);
        EXPECT_EQ(set(0, c.type, c.midHigh, 35), kEffectResultOk);
        EXPECT_EQ(m.storedParam(0, c.midHigh), 35);
        EXPECT_EQ(m.storedParam(0, c.lowMid), 35);
        EXPECT_TRUE(m.marked(0, c.lowMid, kFlagTransmit));
    }
    // The limiter threshold shows 120 below its stored value, the compressor's 240 below.
    m.loadType(0, 49);
    m.storeParam(0, 14, 60);
    EXPECT_EQ(set(0, 49, 8, 200), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 14), 80);
    EXPECT_EQ(set(0, 49, 14, 70), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 8), 190);
    EXPECT_EQ(set(0, 49, 8, 100), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 14), 70); // far enough apart: left alone
}

TEST_F(Constraints, LinkedChannelsFollowEachOther)
{
    m.loadType(0, 54);
    m.storeParam(0, 12, 1); // stereo link on
    EXPECT_EQ(set(0, 54, 3, 77), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 9), 77);
    EXPECT_EQ(set(0, 54, 8, 33), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 2), 33);
    EXPECT_EQ(set(0, 54, 5, 99), kEffectResultOk); // the outputs are never linked
    EXPECT_EQ(m.storedParam(0, 11), 0);
    // A value equal to the stored one writes nothing, not even to the linked side.
    m.clearMarks();
    m.storeParam(0, 9, 5);
    EXPECT_EQ(set(0, 54, 3, 77), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 9), 5);
    EXPECT_FALSE(m.marked(0, 3, kFlagTransmit) || m.marked(0, 9, kFlagTransmit));
    // Turning the link on copies the first channel to the second.
    m.storeParam(0, 12, 0);
    m.storeParam(0, 0, 12);
    EXPECT_EQ(set(0, 54, 12, 1), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 6), 12);
    EXPECT_EQ(m.storedParam(0, 9), 77);
}

TEST_F(Constraints, TheTapeDeckKeepsItsLevelSum)
{
    m.loadType(2, 57);
    m.storeParam(2, 1, 500);                       // record level
    m.storeParam(2, 5, 500);                       // reproduce level
    m.storeParam(2, 11, 500);                      // last record level
    m.storeParam(2, 12, 1000);                     // level sum
    EXPECT_EQ(set(2, 57, 10, 1), kEffectResultOk); // make-up on
    EXPECT_EQ(m.storedParam(2, 10), 1);
    EXPECT_EQ(set(2, 57, 1, 300), kEffectResultOk);
    EXPECT_EQ(m.storedParam(2, 5), 700);
    EXPECT_EQ(m.storedParam(2, 11), 300);
    EXPECT_EQ(m.storedParam(2, 12), 1000);
    EXPECT_EQ(set(2, 57, 5, 650), kEffectResultOk);
    EXPECT_EQ(m.storedParam(2, 10), 0); // the make-up switch drops out
    // Without make-up the sum follows the levels.
    EXPECT_EQ(set(2, 57, 1, 400), kEffectResultOk);
    EXPECT_EQ(m.storedParam(2, 12), 1050);
}

TEST_F(Constraints, EqualiserBandsStayWithinTheSamplingRate)
{
    m.loadType(0, 56);
    m.setCurrentFs(CurrentFsParam::k48k);
    EXPECT_EQ(set(0, 56, 5, 130), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 5), 124);
    m.setCurrentFs(CurrentFsParam::k96k);
    EXPECT_EQ(set(0, 56, 5, 131), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 5), 131);
    // A shelving high band starts at 1.00 kHz.
    m.storeParam(0, 21, 40);
    EXPECT_EQ(set(0, 56, 20, 2), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 21), 72);
}

TEST_F(Constraints, RoomSizeRefreshesTheReverbTime)
{
    m.loadType(3, 58);
    EXPECT_EQ(set(3, 58, 5, 10), kEffectResultOk);
    EXPECT_TRUE(m.marked(3, 0, kFlagNotify));
    EXPECT_FALSE(m.marked(3, 0, kFlagTransmit));
}

TEST_F(Constraints, TheDegreeSnapsToItsStep)
{
    m.loadType(0, 64);
    m.storeParam(0, 1, 7); // steps of 45
    EXPECT_EQ(set(0, 64, 0, 30), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 0), 45);
    EXPECT_EQ(set(0, 64, 0, 20), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 0), 0);
    m.storeParam(0, 0, 100);
    EXPECT_EQ(set(0, 64, 1, 9), kEffectResultOk); // steps of 90
    EXPECT_EQ(m.storedParam(0, 0), 90);
}

TEST_F(Constraints, AMovedStartTakesTheMovingSourcesTransitAndEndAlong)
{
    struct Case
    {
        const char* what;
        int transitOffset, endOffset, newStart;
    };
    // The start time's own control; transit and end follow through the unit's stored offsets.
    constexpr int kVorbeilStartControl = 104;
    const Case cases[] = {
        {"offsets of 4000 and 69000 ticks", 4000, 69000, 2000},
        {"a transit 20 minutes ahead", 720000, 1000, 30000},
        {"a transit 20 minutes back", -720000, 1000, 760000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.loadType(0, 63);
        const int start = 720000;
        storeWide(0, 16, start);
        storeWide(0, 18, start + c.transitOffset);
        storeWide(0, 20, start + c.endOffset);
        m.memory().element(kEffectAdditional)->setValue(0, EffectAdditionalParam::kEffectAddParam1, c.transitOffset,
                                                        kFlagsAll);
        m.memory().element(kEffectAdditional)->setValue(0, EffectAdditionalParam::kEffectAddParam2, c.endOffset,
                                                        kFlagsAll);
        EXPECT_EQ(additional(0, EffectAdditionalParam::kEffectAddParam1), c.transitOffset);
        EXPECT_EQ(additional(0, EffectAdditionalParam::kEffectAddParam2), c.endOffset);
        EXPECT_EQ(disp.setValue(0, kVorbeilStartControl, c.newStart, kFlagTransmit), kEffectResultOk);
        EXPECT_EQ(wide(0, 16), c.newStart);
        EXPECT_EQ(wide(0, 18), c.newStart + c.transitOffset);
        EXPECT_EQ(wide(0, 20), c.newStart + c.endOffset);
    }
}

TEST_F(Constraints, DivergencePairsFollowTheirLink)
{
    struct Case
    {
        const char* what;
        int type;
        int first;
    };
    const Case cases[] = {{"pelorum", 62, 24}, {"vorbeil", 63, 12}, {"turnsonde", 64, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.loadType(0, c.type);
        m.storeParam(0, c.first, 10);
        EXPECT_EQ(set(0, c.type, c.first + 2, 1), kEffectResultOk);
        EXPECT_EQ(m.storedParam(0, c.first + 1), 10);
        EXPECT_EQ(set(0, c.type, c.first + 1, 20), kEffectResultOk);
        EXPECT_EQ(m.storedParam(0, c.first), 20);
    }
}

TEST_F(Constraints, DirectionsFollowTheAngleOfTheVector)
{
    struct Case
    {
        const char* what;
        int dy;
        int dx;
        int degrees;
    };
    const Case cases[] = {{"east", 0, 5, 0},          {"west", 0, -5, 180},        {"no vector", 0, 0, 180},
                          {"north", 5, 0, 90},        {"south", -5, 0, 270},       {"north-east", 3, 3, 45},
                          {"north-west", 3, -3, 135}, {"south-west", -3, -3, 225}, {"south-east", -3, 3, 315}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(disp.direction(c.dy, c.dx), c.degrees);
    }
    for (int dy = -126; dy <= 126; dy += 7) {
        for (int dx = -126; dx <= 126; dx += 5) {
            if (dx == 0 && dy == 0)
                continue;
            SCOPED_TRACE(testing::Message() << dy << ", " << dx);
            double exact = std::atan2(dy, dx) * 180 / std::numbers::pi;
            if (exact < 0)
                exact += 360;
            const int got = disp.direction(dy, dx);
            EXPECT_LE(std::abs(std::remainder(got - exact, 360.0)), 1.0) << got;
        }
    }
}

TEST_F(Constraints, ASourceInModeTwoFacesTheListener)
{
    m.loadType(0, 62);
    m.storeParam(0, 9, 30); // square room
    m.storeParam(0, 4, 63); // listener in the centre
    m.storeParam(0, 5, 63);
    m.storeParam(0, 1, 63);
    m.storeParam(0, 12, 2);                        // the source faces the listener
    EXPECT_EQ(set(0, 62, 0, 20), kEffectResultOk); // source to the left
    EXPECT_EQ(m.storedParam(0, 2), (630 - 0) % 360);
    m.storeParam(0, 13, 2); // the listener faces the source
    EXPECT_EQ(set(0, 62, 1, 100), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 6), (630 - disp.direction(100 - 63, 20 - 63)) % 360);
}

TEST_F(Constraints, KeyFramesStayWithinTheFrameLength)
{
    m.loadType(0, 62);
    m.storeParam(0, 20, 100); // frame length
    m.storeParam(0, 21, 10);  // key 1
    m.storeParam(0, 22, 50);  // key 2
    m.memory().element(kEffectAdditional)->storeRaw(0, EffectAdditionalParam::kEffectAddParam1, 50, false);
    // Key 1 moved past key 2 drags key 2 along.
    EXPECT_EQ(set(0, 62, 21, 60), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 22), 60);
    EXPECT_EQ(additional(0, EffectAdditionalParam::kEffectAddParam1), 60);
    // Key 2 moved below key 1 takes key 1 with it.
    EXPECT_EQ(set(0, 62, 22, 30), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 21), 30);
    // A key 2 past the frame length lengthens it.
    EXPECT_EQ(set(0, 62, 22, 120), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 20), 120);
    // A shorter frame length pulls the keys in.
    EXPECT_EQ(set(0, 62, 20, 40), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 22), 40);
    EXPECT_EQ(m.storedParam(0, 21), 30);
}

// The console stores key frames as it likes, out of their range or out of order, and the copy
// of key 2 kept from an earlier write need not match what it stored since. Entries 20-22: frame
// length, key 1, key 2; the range is 0-3599.
TEST_F(Constraints, AWrittenKeyFrameHoldsWhateverTheConsoleStored)
{
    struct Case
    {
        const char* what;
        int length, key1, key2, keptKey2; // stored by the console, and the kept copy of key 2
        int param, value;                 // the write
        int wantLength, wantKey1, wantKey2;
    };
    const Case cases[] = {
        {"key 2 over a key 1 out of range, kept copy equal to the new key 2", 11878, 12101, 0, 3599, 22, 26998, 3599,
         3599, 3599},
        {"key 2 over a key 1 out of range, kept copy elsewhere", 11878, 12101, 0, 0, 22, 26998, 3599, 3599, 3599},
        {"key 2 below key 1 takes key 1 along although the kept copy equals it", 100, 60, 50, 30, 22, 30, 100, 30,
         30},
        {"key 1 past key 2 takes key 2 along although the kept copy differs", 100, 10, 50, 20, 21, 60, 100, 60, 60},
        {"a frame length with keys out of order pulls both keys in", 100, 90, 50, 50, 20, 40, 40, 40, 40},
        {"a frame length with a key 1 out of range", 200, 12101, 0, 0, 20, 100, 100, 100, 100},
        {"key 1 past a frame length out of range", 16000, 0, 0, 0, 21, 200, 3599, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.loadType(3, 62);
        m.storeParam(3, 20, c.length);
        m.storeParam(3, 21, c.key1);
        m.storeParam(3, 22, c.key2);
        m.memory().element(kEffectAdditional)->storeRaw(3, EffectAdditionalParam::kEffectAddParam1, c.keptKey2, false);
        EXPECT_EQ(set(3, 62, c.param, c.value), kEffectResultOk);
        EXPECT_EQ(m.storedParam(3, 20), c.wantLength);
        EXPECT_EQ(m.storedParam(3, 21), c.wantKey1);
        EXPECT_EQ(m.storedParam(3, 22), c.wantKey2);
        EXPECT_EQ(additional(3, EffectAdditionalParam::kEffectAddParam1), c.wantKey2);
    }
}

// Whatever 14-bit values the console stored, a write that succeeds leaves its slot within its
// range; twice over, so that what the first writes kept beside the unit is there the second time.
TEST_F(Constraints, ASuccessfulWriteLeavesItsSlotInRangeAfterAnyConsoleValues)
{
    struct Case
    {
        const char* what;
        int stored;
    };
    const Case cases[] = {{"every cell at the top of 14 bits", kParamMask},
                          {"every cell one past the usual top", 3600},
                          {"every cell zero", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int round = 0; round < 2; ++round)
            for (int type = 0; type < kEffectTypeCount; ++type)
                for (int slot = 0; slot < kEffectSlotCount; ++slot)
                    for (std::int32_t value : {0, 1, 3599, 26998}) {
                        m.loadType(2, type);
                        for (int p = 0; p < kAlgorithmParamCount; ++p)
                            m.storeParam(2, p, c.stored);
                        if (!(disp.setValue(2, slot, value, kFlagsAll) & kEffectResultOk))
                            continue;
                        EffectParamInfo info;
                        if (disp.getInfo(2, slot, info, EffectMask::kValue | EffectMask::kMax) != kEffectResultOk)
                            continue;
                        SCOPED_TRACE(testing::Message() << "round " << round << " type " << type << " slot " << slot
                                                        << " value " << value);
                        EXPECT_GE(info.value, 0);
                        EXPECT_LE(info.value, info.max);
                    }
    }
}

TEST_F(Constraints, TheMovingSourcesTimesStayWithinTheirLimits)
{
    m.loadType(0, 63);
    constexpr int kStart = 104;
    constexpr int kEnd = 106;
    // The latest start is one frame (20 ticks at 30 fps) before 51120000.
    EXPECT_EQ(disp.setValue(0, kStart, 60000000, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ((m.storedParam(0, 16) & 0x1FFF) << kParamBits | m.storedParam(0, 17), 51120000 - 20);
    EXPECT_EQ(disp.setValue(0, kStart, 1000, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(disp.setValue(0, kEnd, 100000, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(wide(0, 20), 1000 - 20 + 72000);
    EXPECT_EQ(disp.setValue(0, kEnd, 500, kFlagTransmit), kEffectResultOk); // never before the start
    EXPECT_EQ(wide(0, 20), 1000);
    // The trigger flag in the start's high cell survives.
    m.storeParam(0, 16, 0x2000);
    EXPECT_EQ(disp.setValue(0, kStart, 70000, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 16), 0x2000 | (70000 >> kParamBits));
    m.memory().setRawRead(true); // the model's range of the frame rate stops at 3
    m.setFrameRate(TimeReferenceParam::kFrames25);
    EXPECT_EQ(disp.setValue(0, kStart, 60000000, kFlagTransmit), kEffectResultOk);
    m.memory().setRawRead(false);
    EXPECT_EQ((m.storedParam(0, 16) & 0x1FFF) << kParamBits | m.storedParam(0, 17), 51120000 - 25);
}

// The closest point of the source's path to the listener, against a search along the path.
TEST_F(Constraints, TheClosestPointMatchesASearchAlongThePath)
{
    struct Case
    {
        const char* what;
        int h;
        int l;
        int angle;
        int curve;
    };
    const Case cases[] = {
        {"straight path", 4200, 3200, 0, 64},
        {"straight turned", 2000, 4500, 135, 64},
        {"gentle bend", 3700, 2900, 90, 80},
        {"bend the other way", 2600, 3900, 200, 40},
        {"sharp bend", 3500, 3600, 45, 120},
        {"sharp bend behind", 2900, 2500, 300, 4},
        {"listener inside the bend", 3200, 3300, 180, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.loadType(0, 63);
        m.storeParam(0, 4, c.h);
        m.storeParam(0, 5, c.l);
        m.storeParam(0, 6, c.angle);
        ASSERT_EQ(set(0, 63, 7, c.curve), kEffectResultOk); // from 0: the rule runs
        const double px = m.storedParam(0, 26) - 6400;
        const double py = m.storedParam(0, 27) - 6400;

        const double h = c.h - 3200;
        const double l = c.l - 3200;
        const double theta = (180.0 - c.angle) / 180.0 * std::numbers::pi;
        const int curve = c.curve;
        const double k = curve == 64 ? 0
            : curve < 64             ? -std::pow(2.0, (-curve - 8) / 8.0) / 200
                                     : std::pow(2.0, (curve - 136) / 8.0) / 200;
        const auto at = [&](double x, double& wx, double& wy) {
            wx = x * std::cos(theta) - k * x * x * std::sin(theta) + h;
            wy = x * std::sin(theta) + k * x * x * std::cos(theta) + l;
        };
        double best = 1e300;
        double bestX = 0;
        for (double x = -30000; x <= 30000; x += 0.25) {
            double wx = 0;
            double wy = 0;
            at(x, wx, wy);
            const double d = wx * wx + wy * wy;
            if (d < best) {
                best = d;
                bestX = x;
            }
        }
        double wx = 0;
        double wy = 0;
        at(bestX, wx, wy);
        // The same distance from the listener (the point itself may sit anywhere on a flat
        // stretch of the distance).
        EXPECT_NEAR(std::hypot(px, py), std::hypot(wx, wy), 2.0) << px << ", " << py << " vs " << wx << ", " << wy;
        EXPECT_NEAR(px, wx, 3.0);
        EXPECT_NEAR(py, wy, 3.0);
    }
}
