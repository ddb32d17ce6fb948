#include "effects/CEffectDisp.h"
#include "effects/EffectControls.h"
#include "effects/EffectPlacement.h"
#include "effects/EffectStatus.h"
#include "tests/effects/EffectTestMemory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kShow = kFlagNotify;

class CEffectDispTest : public testing::Test
{
protected:
    EffectTestMemory m;
    CEffectDisp& disp = m.catalogue();

    void storeWide(int unit, int param, int value)
    {
        m.storeParam(unit, param, value >> kParamBits);
        m.storeParam(unit, param + 1, value & kParamMask);
    }
};

// Sentinels show which fields a request left alone.
EffectParamInfo untouched()
{
    EffectParamInfo info;
    info.value = info.max = info.min = info.element = info.unit = info.param = -7;
    info.valid = info.kind = info.type = info.result = info.defaultValue = -7;
    std::strcpy(info.name, "name");
    std::strcpy(info.text, "text");
    return info;
}

} // namespace

TEST_F(CEffectDispTest, ReverbTimeSlotReadsAsAWholeRecord)
{
    m.loadType(2, 0); // REVERB HALL
    m.storeParam(2, 1, 20);
    EffectParamInfo info = untouched();
    EXPECT_EQ(disp.getInfo(2, 0, info, EffectMask::kAll), kEffectResultOk);
    EXPECT_EQ(info.value, 20);
    EXPECT_EQ(info.max, 83);
    EXPECT_EQ(info.min, 0);
    EXPECT_STREQ(info.name, "REV TIME");
    EXPECT_STREQ(info.text, "   2.3s ");
    EXPECT_EQ(info.element, 87);
    EXPECT_EQ(info.unit, 2);
    EXPECT_EQ(info.param, 17); // slot 0 holds parameter 1
    EXPECT_EQ(info.valid, 1);
    EXPECT_EQ(info.kind, kControlValue);
    EXPECT_EQ(info.type, 0);
    EXPECT_EQ(info.result, kEffectResultOk);
    EXPECT_EQ(info.defaultValue, 83 / 2); // from the "Reverb Hall" factory preset
}

// The add-on reverbs' editors turn a knob's place into these stored values, so the ranges and
// the texts at their ends are what the reverb graph's knobs write and label.
TEST_F(CEffectDispTest, AddOnReverbParametersSpanWhatTheirKnobsWrite)
{
    struct Case
    {
        int slot;
        int max;
        const char* lowest; // the text of the stored 0, blanks removed
        const char* highest;
    };
    const Case cases[] = {
        {0, 69, "0.30s", "30.00s"},    // reverb time at the hall's reference room size
        {1, 1250, "0.0ms", "125.0ms"}, // initial delay in tenths of a millisecond
        {2, 9, "0.1", "1.0"},          // high ratio
        {3, 13, "0.1", "1.4"},         // low ratio
        {4, 10, "0", "10"},            // diffusion
        {5, 31, "0", "31"},            // room size
        {6, 63, "0", "63"},            // decay: the length of the build-up
        {7, 58, "22.0Hz", "18.0kHz"},  // low frequency, frequency list entries 1-59
        {8, 52, "Thru", "8.00kHz"},    // high-pass, entries 0-52
        {9, 26, "1.00kHz", "Thru"},    // low-pass, entries 34-60
    };
    const auto squeezed = [](const char* text) {
        std::string out;
        for (const char* c = text; *c; ++c)
            if (!std::isspace(static_cast<unsigned char>(*c)))
                out += *c;
        return out;
    };
    for (int type = EffectType::kAmbraHall; type <= EffectType::kAmbraPlate; ++type) {
        m.loadType(1, type);
        m.storeParam(1, 5, 30); // the hall's reference room size
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << type << " slot " << c.slot);
            EffectParamInfo info = untouched();
            m.storeParam(1, c.slot, 0);
            ASSERT_EQ(disp.getInfo(1, c.slot, info, EffectMask::kMin | EffectMask::kMax | EffectMask::kText),
                      kEffectResultOk);
            EXPECT_EQ(info.min, 0);
            EXPECT_EQ(info.max, c.max);
            if (type == EffectType::kAmbraHall || c.slot != 0)
                EXPECT_EQ(squeezed(info.text), c.lowest);
            m.storeParam(1, c.slot, c.max);
            ASSERT_EQ(disp.getInfo(1, c.slot, info, EffectMask::kText), kEffectResultOk);
            if (type == EffectType::kAmbraHall || c.slot != 0)
                EXPECT_EQ(squeezed(info.text), c.highest);
            m.storeParam(1, c.slot, c.slot == 5 ? 30 : 0);
        }
    }
}

// The Turnsonde's pictures and editor take these ranges from the catalogue: a radius of 1-63
// stored as 0-62, and speeds whose middle, 64, stands still.
TEST_F(CEffectDispTest, TurnsondeRadiiAndSpeedsSpanWhatItsPicturesDraw)
{
    struct Case
    {
        int param; // algorithm parameter: kEffectParam(param + 1)
        int max;
    };
    const Case cases[] = {
        {0, 359}, {4, 62},  {5, 18},   {6, 126},  {7, 126},  {9, 127},  {11, 62},  {12, 62},  {13, 127},
        {15, 18}, {16, 18}, {17, 127}, {19, 126}, {20, 126}, {21, 127}, {23, 126}, {24, 126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        std::int32_t max = -1;
        ASSERT_EQ(disp.paramMax(EffectType::kTurnsonde, c.param, max), kEffectResultOk);
        EXPECT_EQ(max, c.max);
    }
}

// The Pelorum and Vorbeil forms, their room plan and motion field write these cells across
// these ranges; a narrower catalogue range would hold the attached fields short of their ends.
TEST_F(CEffectDispTest, PelorumAndVorbeilParametersSpanWhatTheirFormsWrite)
{
    struct Case
    {
        const char* what;
        int type;
        int param; // algorithm parameter: kEffectParam(param + 1)
        const char* name;
        int max;
    };
    const Case cases[] = {
        {"Pelorum scale, 4.0 to 30.0 m in tenths", EffectType::kPelorum, 8, "SCALE   ", 260},
        {"Pelorum wall reflection", EffectType::kPelorum, 10, "WALL REF", 100},
        {"Pelorum reflection low-pass, through at the top", EffectType::kPelorum, 11, "REF LPF ", 101},
        {"Pelorum air absorption", EffectType::kPelorum, 15, "AIR ABS ", 100},
        {"Pelorum transport", EffectType::kPelorum, 16, "AUTO STA", 2},
        {"Pelorum heading at the start", EffectType::kPelorum, 17, "INI.DIR ", 359},
        {"Pelorum automation assign", EffectType::kPelorum, 18, "AUTO    ", 2},
        {"Pelorum playback mode", EffectType::kPelorum, 19, "PB MODE ", 2},
        {"Pelorum end frame", EffectType::kPelorum, 20, "FRM LEN ", 3599},
        {"Pelorum key 1 frame", EffectType::kPelorum, 21, "KEY1FRM ", 3599},
        {"Pelorum key 2 frame", EffectType::kPelorum, 22, "KEY2FRM ", 3599},
        {"Pelorum smooth path", EffectType::kPelorum, 23, "SMOOTH  ", 1},
        {"Vorbeil speed table index", EffectType::kVorbeil, 0, "SPEED   ", 127},
        {"Vorbeil air absorption", EffectType::kVorbeil, 2, "AIR ABS ", 100},
        {"Vorbeil distance", EffectType::kVorbeil, 3, "DISTANCE", 100},
        {"Vorbeil path angle", EffectType::kVorbeil, 6, "ANGLE   ", 359},
        {"Vorbeil transport", EffectType::kVorbeil, 8, "AUTO STA", 2},
        {"Vorbeil fade time, 0.1 to 10.0 s", EffectType::kVorbeil, 11, "FADETIME", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char name[9] = {};
        ASSERT_EQ(disp.paramName(c.type, c.param, name), kEffectResultOk);
        EXPECT_STREQ(name, c.name);
        std::int32_t max = -1;
        ASSERT_EQ(disp.paramMax(c.type, c.param, max), kEffectResultOk);
        EXPECT_EQ(max, c.max);
    }

    // The ends of the scale and the low-pass read as the form shows them.
    m.loadType(0, EffectType::kPelorum);
    const auto textOf = [&](int param, int value) {
        m.storeParam(0, param, value);
        EffectParamInfo info = untouched();
        EXPECT_EQ(disp.getInfo(0, param, info, EffectMask::kText), kEffectResultOk);
        std::string out;
        for (const char* t = info.text; *t; ++t)
            if (*t != ' ')
                out += *t;
        return out;
    };
    EXPECT_EQ(textOf(8, 0), "4.0m");
    EXPECT_EQ(textOf(8, 260), "30.0m");
    EXPECT_EQ(textOf(11, 101), "Thru");
}

TEST_F(CEffectDispTest, OnlyTheAskedFieldsAreFilled)
{
    m.loadType(0, 9); // MOD.DELAY
    EffectParamInfo info = untouched();
    EXPECT_EQ(disp.getInfo(0, 9, info, EffectMask::kText | EffectMask::kParam),
              kEffectResultOk | kEffectResultNotePicture);
    EXPECT_STREQ(info.text, ""); // a note shows a picture; the text is cleared all the same
    EXPECT_EQ(info.param, 16 + 10);
    const EffectParamInfo before = untouched();
    EXPECT_STREQ(info.name, before.name);
    for (auto field : {&EffectParamInfo::value, &EffectParamInfo::max, &EffectParamInfo::min, &EffectParamInfo::element,
                       &EffectParamInfo::unit, &EffectParamInfo::valid, &EffectParamInfo::kind, &EffectParamInfo::type,
                       &EffectParamInfo::result, &EffectParamInfo::defaultValue})
        EXPECT_EQ(info.*field, before.*field);
}

TEST_F(CEffectDispTest, DefaultsComeFromTheTypesFactoryPreset)
{
    m.loadType(0, 7); // MONO DELAY: the delay is a wide value
    EffectParamInfo info;
    EXPECT_EQ(disp.getInfo(0, 0, info, EffectMask::kDefault), kEffectResultOk);
    EXPECT_EQ(info.defaultValue, 27300 / 2);
    m.loadType(0, 41); // the sample-count slot shares the start time's default
    EXPECT_EQ(disp.getInfo(0, 9, info, EffectMask::kDefault), kEffectResultOk);
    EXPECT_EQ(info.defaultValue, 262000 / 2);

    int index = -1;
    EXPECT_EQ(disp.presetOfType(0, index), kEffectResultOk);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(disp.presetOfType(62, index), kEffectResultOk);
    EXPECT_EQ(index, 61);
    EXPECT_EQ(disp.presetOfType(61, index), kEffectResultBadType); // no preset of its own
    EXPECT_EQ(index, 0);
    EXPECT_EQ(disp.presetOfType(68, index), kEffectResultBadType);
}

TEST_F(CEffectDispTest, WithoutPresetsADefaultIsNotAvailable)
{
    // A memory image whose effect library holds no presets: the rest of the record still fills.
    class WithoutEffectPresets : public CStoreServices
    {
    public:
        std::unique_ptr<IMemoryLibrary> createLibrary(uint32_t kind, CMixerMemory& owner) override
        {
            return kind == kLibraryEffect ? std::make_unique<CLibraryBase>(owner)
                                          : CStoreServices::createLibrary(kind, owner);
        }
    };
    CMixerMemory plain{effectPlacementRule()};
    WithoutEffectPresets services;
    plain.setServices(&services);
    plain.init();
    plain.resetAll();
    auto catalogue = CEffectDisp::create(plain.elements());
    EffectParamInfo info = untouched();
    EXPECT_EQ(catalogue->getInfo(0, 0, info, EffectMask::kValue | EffectMask::kDefault), kEffectResultBadType);
    EXPECT_EQ(info.defaultValue, -7);
    EXPECT_EQ(catalogue->getInfo(0, 0, info, EffectMask::kValue), kEffectResultOk);
}

TEST_F(CEffectDispTest, EmptySlotsAndUnknownControls)
{
    m.loadType(0, 0);
    EffectParamInfo info = untouched();
    EXPECT_EQ(disp.getInfo(0, 10, info, EffectMask::kValid), kEffectResultOk);
    EXPECT_EQ(info.valid, 0);
    info = untouched();
    EXPECT_EQ(disp.getInfo(0, 10, info, EffectMask::kValue | EffectMask::kResult), kEffectResultNotUsed);
    EXPECT_EQ(info.value, -7);
    EXPECT_EQ(info.result, kEffectResultNotUsed);
    for (int control : {-1, 32, 63, 132}) {
        SCOPED_TRACE(control);
        info = untouched();
        EXPECT_EQ(disp.getInfo(0, control, info, EffectMask::kAll & ~EffectMask::kResult), kEffectResultNotUsed);
        EXPECT_EQ(info.valid, -7);
        EXPECT_EQ(disp.setValue(0, control, 1, kShow), kEffectResultNotUsed);
        EXPECT_EQ(disp.testFlags(0, control, kShow, false), kEffectResultNotUsed);
    }
    for (int unit : {-1, 4}) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(disp.getInfo(unit, 0, info, EffectMask::kValue), kEffectResultNotUsed);
        EXPECT_EQ(disp.setValue(unit, 0, 1, kShow), kEffectResultNotUsed);
    }
}

TEST_F(CEffectDispTest, ATypeAboveTheTableTouchesNoCell)
{
    m.memory().setRawRead(true); // the model would read the unknown type as its default
    m.loadType(1, 70);
    m.storeParam(1, 0, 5);
    EffectParamInfo info = untouched();
    EXPECT_EQ(disp.getInfo(1, 0, info, EffectMask::kAll), kEffectResultBadType);
    EXPECT_EQ(info.type, 70);
    EXPECT_EQ(info.result, kEffectResultBadType);
    EXPECT_EQ(info.value, -7);
    EXPECT_EQ(disp.setValue(1, 0, 9, kShow), kEffectResultBadType);
    EXPECT_EQ(disp.stepValue(1, 0, 1, kShow), kEffectResultBadType);
    EXPECT_EQ(disp.mark(1, 0, kShow), kEffectResultBadType);
    EffectRecord record;
    EXPECT_EQ(disp.writeRecord(1, record, kShow), kEffectResultBadType);
    EXPECT_EQ(m.storedParam(1, 0), 5);
    EXPECT_FALSE(m.marked(1, 0, kShow));
}

TEST_F(CEffectDispTest, AWideValueIsOneSlotAndBothHalvesAreSent)
{
    m.loadType(0, 7); // MONO DELAY
    EXPECT_EQ(disp.setValue(0, 0, 20000, kShow | kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 0), 1);
    EXPECT_EQ(m.storedParam(0, 1), 3616);
    EXPECT_TRUE(m.marked(0, 0, kShow | kFlagTransmit));
    EXPECT_TRUE(m.marked(0, 1, kFlagTransmit));
    EXPECT_TRUE(m.marked(0, 0, kFlagTransmit));

    m.clearMarks();
    EXPECT_EQ(disp.setValue(0, 0, 20001, kFlagTransmit), kEffectResultOk); // only the low half changes
    EXPECT_EQ(m.storedParam(0, 0), 1);
    EXPECT_EQ(m.storedParam(0, 1), 3617);
    EXPECT_TRUE(m.marked(0, 0, kFlagTransmit));
    EXPECT_TRUE(m.marked(0, 1, kFlagTransmit));

    m.clearMarks();
    EXPECT_EQ(disp.setValue(0, 0, 20001, kFlagTransmit), kEffectResultOk); // unchanged: nothing to send
    EXPECT_FALSE(m.marked(0, 0, kFlagTransmit));
    EXPECT_FALSE(m.marked(0, 1, kFlagTransmit));

    EXPECT_EQ(disp.setValue(0, 0, 99999, kFlagTransmit), kEffectResultOk); // held at the delay's maximum
    EffectParamInfo info;
    EXPECT_EQ(disp.getInfo(0, 0, info, EffectMask::kValue), kEffectResultOk);
    EXPECT_EQ(info.value, 27300);
    EXPECT_EQ(disp.setValue(0, 0, -5, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(disp.getInfo(0, 0, info, EffectMask::kValue), kEffectResultOk);
    EXPECT_EQ(info.value, 0);
}

TEST_F(CEffectDispTest, TheSampleCountSlotWritesTheWholeFreezeTime)
{
    m.loadType(0, 41); // FREEZE
    EXPECT_EQ(disp.setValue(0, 9, 48000, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 5), 48000 >> kParamBits);
    EXPECT_EQ(m.storedParam(0, 6), 48000 & kParamMask);
    EXPECT_TRUE(m.marked(0, 5, kFlagTransmit));
    EXPECT_TRUE(m.marked(0, 6, kFlagTransmit));
    EffectParamInfo info;
    EXPECT_EQ(disp.getInfo(0, 5, info, EffectMask::kValue | EffectMask::kParam), kEffectResultOk);
    EXPECT_EQ(info.value, 48000);
    EXPECT_EQ(info.param, 16 + 5);
    EXPECT_EQ(disp.getInfo(0, 9, info, EffectMask::kName | EffectMask::kParam | EffectMask::kMax), kEffectResultOk);
    EXPECT_STREQ(info.name, "[SAMPLE]");
    EXPECT_EQ(info.param, 16 + 6);
    EXPECT_EQ(info.max, 262000);
}

TEST_F(CEffectDispTest, StepsAndSwitches)
{
    m.loadType(0, 0);
    m.storeParam(0, 1, 10);
    EXPECT_EQ(disp.stepValue(0, 0, 1, kShow), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 1), 11);
    EXPECT_EQ(disp.stepValue(0, 0, -20, kShow), kEffectResultOk);
    EXPECT_EQ(m.storedParam(0, 1), 0);
    EXPECT_EQ(disp.stepValue(0, 10, 1, kShow), kEffectResultNotUsed); // an empty slot

    m.loadType(0, 7); // slot 6 of MONO DELAY is the tempo sync switch
    struct Case
    {
        const char* what;
        int current, on, after;
    };
    const Case cases[] = {
        {"on only for exactly 1", 0, 2, 0},
        {"on", 0, 1, 1},
        {"stays on for any value but 0", 1, 2, 1},
        {"off only for 0", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.storeParam(0, 6, c.current);
        EXPECT_EQ(disp.setSwitch(0, 6, c.on, kShow), kEffectResultOk);
        EXPECT_EQ(m.storedParam(0, 6), c.after);
    }
    // The bypass holds on and off only: a switch with any other request keeps it there.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("bypass ") + c.what);
        m.storeRaw(0, EffectParam::kEffectBypass, c.current);
        EXPECT_EQ(disp.setSwitch(0, FixedControl::kBypass, c.on, kShow), kEffectResultOk);
        EXPECT_EQ(m.effect()->getValue(0, EffectParam::kEffectBypass), c.after);
    }
    EXPECT_EQ(disp.setSwitch(0, FixedControl::kMix, 1, kShow), kEffectResultNotUsed);
    EXPECT_EQ(disp.setSwitch(0, FixedControl::kTempo, 1, kShow), kEffectResultNotUsed);
    EXPECT_EQ(disp.stepValue(0, FixedControl::kTapTempo, 1, kShow), kEffectResultNotUsed);
}

TEST_F(CEffectDispTest, FlagsOfASlotCoverBothHalvesOfItsValue)
{
    m.loadType(0, 7);
    m.effect()->mark(0, 17, kShow); // the delay's low half
    EXPECT_EQ(disp.testFlags(0, 0, kShow, false), 1);
    EXPECT_EQ(disp.testFlags(0, 0, kShow, true), 1);
    EXPECT_EQ(disp.testFlags(0, 0, kShow, false), 0);
    EXPECT_EQ(disp.mark(0, 0, kShow), kEffectResultOk);
    EXPECT_TRUE(m.marked(0, 0, kShow));
    EXPECT_TRUE(m.marked(0, 1, kShow));
    EXPECT_EQ(disp.clearFlags(0, 0, kShow), kEffectResultOk);
    EXPECT_FALSE(m.marked(0, 0, kShow));
    EXPECT_FALSE(m.marked(0, 1, kShow));
    EXPECT_EQ(disp.testFlags(0, 1, kShow, false), 0); // feedback, a narrow value
    EXPECT_EQ(disp.mark(0, 3, kShow), kEffectResultNotUsed);

    // A freeze time in ms leaves the change for its sample-count slot to see.
    m.loadType(0, 41);
    m.effect()->mark(0, 22, kShow);
    EXPECT_EQ(disp.testFlags(0, 5, kShow, true), 1);
    EXPECT_EQ(disp.testFlags(0, 9, kShow, true), 1);
    EXPECT_EQ(disp.testFlags(0, 9, kShow, false), 0);
}

TEST_F(CEffectDispTest, RecordsWriteTheTypesExtraCellsAndToleratedRefusals)
{
    m.loadType(3, 49); // M.BAND DYNA.: band switches in parameters 29-31
    EffectRecord record;
    EXPECT_EQ(disp.readRecord(3, record), kEffectResultOk);
    EXPECT_EQ(record.type, 49);
    record.params[30] = 1;
    EXPECT_EQ(disp.writeRecord(3, record, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(3, 30), 1);
    EXPECT_TRUE(m.marked(3, 30, kFlagTransmit));

    m.loadType(3, 57); // the tape deck's level sum in parameters 27 and 28
    disp.readRecord(3, record);
    record.params[11] = 300;
    record.params[12] = 900;
    EXPECT_EQ(disp.writeRecord(3, record, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(3, 11), 300);
    EXPECT_EQ(m.storedParam(3, 12), 900);

    m.loadType(3, 63); // the moving source's times and closest point in parameters 16-29
    disp.readRecord(3, record);
    record.params[29] = 4321;
    EXPECT_EQ(disp.writeRecord(3, record, kFlagTransmit), kEffectResultOk);
    EXPECT_EQ(m.storedParam(3, 29), 4321);

    m.loadType(3, 0); // past the parameter count nothing is written
    disp.readRecord(3, record);
    record.params[20] = 77;
    record.params[1] = 40;
    m.effect()->setLock(3, 16 + 2, true);
    record.params[2] = 5;
    EXPECT_EQ(disp.writeRecord(3, record, kFlagTransmit), kEffectResultOk); // a locked cell is no failure
    EXPECT_EQ(m.storedParam(3, 20), 0);
    EXPECT_EQ(m.storedParam(3, 1), 40);
    EXPECT_EQ(m.storedParam(3, 2), 0);
}

TEST_F(CEffectDispTest, MirrorCopiesTheParametersAndTempo)
{
    m.loadType(1, 8);
    m.storeParam(1, 0, 1234);
    m.storeParam(1, 9, 4);
    m.storeRaw(1, EffectParam::kEffectBPM, 140);
    disp.syncMirror(1);
    CElement* mirror = m.memory().element(kBackupEffect);
    EXPECT_EQ(mirror->getValue(1, BackupEffectParam::kEffectTempoBasePrm1), 1234);
    EXPECT_EQ(mirror->getValue(1, BackupEffectParam::kEffectTempoBasePrm1 + 9), 4);
    EXPECT_EQ(mirror->getValue(1, BackupEffectParam::kEffectTempoBaseBPM), 140);
    EXPECT_TRUE(mirror->testFlags(1, BackupEffectParam::kEffectTempoBaseBPM, kShow, false));
    EXPECT_FALSE(mirror->testFlags(1, BackupEffectParam::kEffectTempoBaseBPM, kFlagTransmit, false));
}

namespace {

bool printable(const char* text)
{
    for (; *text; ++text)
        if (!std::isprint(static_cast<unsigned char>(*text)))
            return false;
    return true;
}

constexpr int kPictureBits =
    kEffectResultNotePicture | kEffectResultLateNotePicture | kEffectResultRatioPicture | kEffectResultInfiniteRatio;

// The joined values a slot is read at: both ends, the middle, past the end, and every bit of
// its cells set.
std::vector<std::int32_t> probeValues(std::int32_t max)
{
    const std::int32_t allBits = max >= kWideParamMax ? (1 << 28) - 1 : kParamMask;
    return {0, 1, max / 2, max, max + 1, allBits};
}

} // namespace

// Every control of every effect type reads without a fault: a slot the type uses gives its
// name and an eight-character text (or a picture) at any stored value, an empty slot is not
// valid, every other control answers a result code, and nothing is read out of bounds (the
// sanitizers watch).
TEST_F(CEffectDispTest, EveryControlOfEveryTypeReads)
{
    for (int type = 0; type < kEffectTypeCount; ++type) {
        m.loadType(0, type);
        for (int control = -1; control <= kLastEffectControl + 1; ++control) {
            SCOPED_TRACE(testing::Message() << "type " << type << " control " << control);
            EffectParamInfo info;
            const int result = disp.getInfo(0, control, info, EffectMask::kAll);
            const bool slot = control >= 0 && control < kEffectSlotCount;
            if (!slot) {
                if (control < kFirstFixedControl || control > kLastEffectControl)
                    EXPECT_EQ(result, kEffectResultNotUsed);
                else if (result & kEffectResultOk)
                    EXPECT_TRUE(printable(info.text) && printable(info.name));
                else
                    EXPECT_TRUE(result == kEffectResultBadType || result == kEffectResultNotUsed) << result;
                continue;
            }
            const int param = paramNumber(type, control);
            if (param >= effectTypeTable[type].paramCount) {
                EXPECT_EQ(result, kEffectResultOk);
                EXPECT_EQ(info.valid, 0);
                continue;
            }
            const EffectParamDesc* shownBy = paramDesc(algorithmDescriptor(type, param));
            const int high = algorithmDescriptor(type, param) == kSampleCountDescriptor ? param - 1 : param;
            std::int32_t max = 0;
            ASSERT_EQ(disp.paramMax(type, param, max), kEffectResultOk);
            for (std::int32_t value : probeValues(max)) {
                SCOPED_TRACE(value);
                if (max >= kWideParamMax) {
                    m.storeParam(0, high, (value >> kParamBits) & kParamMask);
                    m.storeParam(0, high + 1, value & kParamMask);
                } else {
                    m.storeParam(0, param, value);
                }
                const int read = disp.getInfo(0, control, info, EffectMask::kAll);
                ASSERT_TRUE(read & kEffectResultOk) << read;
                EXPECT_EQ(info.valid, 1);
                EXPECT_EQ(std::strlen(info.name), 8u);
                EXPECT_TRUE(printable(info.name)) << info.name;
                EXPECT_EQ(info.value, value);
                EXPECT_EQ(info.max, max);
                EXPECT_GE(info.defaultValue, 0);
                EXPECT_LE(info.defaultValue, max);
                if (read & kPictureBits) {
                    EXPECT_STREQ(info.text, "");
                } else {
                    const bool unitEndsEarly = shownBy && shownBy->unit[1] == '\0';
                    EXPECT_EQ(std::strlen(info.text), unitEndsEarly ? 7u : 8u) << '"' << info.text << '"';
                    EXPECT_TRUE(printable(info.text)) << info.text;
                }
            }
            m.loadType(0, type);
        }
    }
}

// The console's own effect library: a reset loads presets 1-4 into the units, so every slot of
// those units reads its default as its value.
TEST(CEffectDispFactoryPresets, TheEffectLibrarysPresetsAreTheDefaults)
{
    BuiltMemory built;
    auto disp = CEffectDisp::create(built.memory->elements());
    for (int type = 0; type < kEffectTypeCount; ++type) {
        SCOPED_TRACE(type);
        int index = -1;
        const int result = disp->presetOfType(type, index);
        EXPECT_EQ(result, type == 61 ? kEffectResultBadType : kEffectResultOk);
        EXPECT_EQ(index, type < 61 ? type : type == 61 ? 0 : type - 1);
    }
    for (int unit = 0; unit < kEffectUnitCount; ++unit) {
        EffectParamInfo info;
        ASSERT_EQ(disp->getInfo(unit, 0, info, EffectMask::kType), kEffectResultOk);
        EXPECT_EQ(info.type, unit); // REVERB HALL, ROOM, STAGE, PLATE
        for (int slot = 0; slot < kEffectSlotCount; ++slot) {
            SCOPED_TRACE(testing::Message() << "unit " << unit << " slot " << slot);
            if (disp->getInfo(unit, slot, info, EffectMask::kValue | EffectMask::kDefault | EffectMask::kValid)
                    != kEffectResultOk
                || info.valid == 0)
                continue;
            EXPECT_EQ(info.defaultValue, info.value);
        }
    }
}
