#include "effects/EffectTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::string typeName(int type) { return effectTypeTable[type].name; }

std::string descName(int index) { return paramDescTable[index].name; }

bool isWide(std::uint16_t descriptor)
{
    return descriptor < kParamDescCount && paramDescTable[descriptor].max >= kWideParamMax;
}

std::vector<int> row(int type)
{
    std::vector<int> out;
    for (int p = 0; p < kAlgorithmParamCount; ++p)
        out.push_back(algorithmDescriptor(type, p));
    return out;
}

constexpr int L = kNoDescriptor;

} // namespace

TEST(EffectTypeTable, RowsAsTheConsoleDefinesThem)
{
    struct Case
    {
        int type;
        const char* name;
        int algorithm, paramCount, tempoRow, input, output, width;
    };
    const Case cases[] = {
        {0, "REVERB HALL     ", 0, 14, kNoTempoRow, 0x11, 0x02, 1},
        {7, "MONO DELAY      ", 3, 8, 0, 0x11, 0x02, 1},
        {10, "DELAY LCR       ", 6, 20, 3, 0x11, 0x02, 1},
        {19, "DUAL PITCH      ", 15, 16, 12, 0x12, 0x02, 1},
        {41, "FREEZE          ", 37, 15, kNoTempoRow, 0x11, 0x02, 1},
        {43, "REVERB 5.1      ", 39, 23, kNoTempoRow, 0x11, 0x06, 4},
        {44, "OCTA REVERB     ", 40, 10, kNoTempoRow, 0x18, 0x18, 4},
        {59, "AMBRA ROOM      ", 54, 10, kNoTempoRow, 0x02, 0x02, 1},
        {61, "M.BAND COMP.    ", 55, 16, kNoTempoRow, 0x02, 0x02, 1},
        {62, "PELORUM         ", 56, 27, kNoTempoRow, 0x11, 0xD6, 1},
        {64, "TURNSONDE       ", 58, 29, kNoTempoRow, 0xE7, 0xE7, 1},
        {67, "TANDREL         ", 61, 13, 27, 0x02, 0x02, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const EffectTypeDesc& t = effectTypeTable[c.type];
        EXPECT_EQ(typeName(c.type), c.name);
        EXPECT_EQ(t.algorithm, c.algorithm);
        EXPECT_EQ(t.paramCount, c.paramCount);
        EXPECT_EQ(t.tempoRow, c.tempoRow);
        EXPECT_EQ(t.inputConfig, c.input);
        EXPECT_EQ(t.outputConfig, c.output);
        EXPECT_EQ(t.unitWidth, c.width);
    }
}

TEST(EffectTypeTable, EveryTypeIsWellFormed)
{
    std::set<int> tempoRows;
    std::set<int> algorithms;
    for (int type = 0; type < kEffectTypeCount; ++type) {
        SCOPED_TRACE(type);
        const EffectTypeDesc& t = effectTypeTable[type];
        EXPECT_EQ(typeName(type).size(), 16u) << "blank padded to 16 characters";
        EXPECT_NE(t.name[0], ' ');
        EXPECT_LT(t.algorithm, kAlgorithmCount);
        EXPECT_LE(t.paramCount, kAlgorithmParamCount);
        if (t.tempoRow != kNoTempoRow)
            tempoRows.insert(t.tempoRow);
        algorithms.insert(t.algorithm);
        const bool fourWide = type == 43 || type == 44 || type == 50 || type == 51;
        EXPECT_EQ(t.unitWidth, fourWide ? 4 : 1);
    }
    EXPECT_EQ(tempoRows.size(), 28u);
    EXPECT_EQ(*tempoRows.rbegin(), 27);
    EXPECT_EQ(algorithms.size(), std::size_t(kAlgorithmCount)) << "every algorithm belongs to a type";
    EXPECT_EQ(effectTypeDesc(-1), nullptr);
    EXPECT_EQ(effectTypeDesc(kEffectTypeCount), nullptr);
    EXPECT_EQ(effectTypeDesc(67), &effectTypeTable[67]);
}

TEST(EffectTypeTable, AddOnTypesAreThoseWithEditorsOfTheirOwn)
{
    for (int type = -1; type <= kEffectTypeCount; ++type) {
        SCOPED_TRACE(type);
        const bool addOn = (type >= 52 && type <= 60) || (type >= 62 && type <= 67);
        EXPECT_EQ(isAddOnEffectType(type), addOn);
    }
}

TEST(EffectTypeTable, WidthClassesSelectTheUnitWidthRows)
{
    EXPECT_EQ(unitWidthMap[0], (std::array<std::uint8_t, 4>{3, 0, 1, 2}));
    EXPECT_EQ(unitWidthMap[1], (std::array<std::uint8_t, 4>{2, 0, 1, kUnitReserved}));
    EXPECT_EQ(unitWidthMap[2], (std::array<std::uint8_t, 4>{0, kUnitReserved, kUnitReserved, kUnitReserved}));
    EXPECT_EQ(unitWidthClass(0), 0);
    EXPECT_EQ(unitWidthClass(43), 2);
    EXPECT_EQ(unitWidthClass(51), 2);
    EXPECT_EQ(unitWidthClass(kEffectTypeCount), 0);
    EXPECT_EQ(unitWidthClass(-1), 0);
}

TEST(EffectParamTable, RowsOtherCodeReliesOn)
{
    struct Case
    {
        int index;
        const char* name;
        const char* unit;
        int max, offset, format, valueTable;
    };
    const Case cases[] = {
        {0, "REV TIME", "s ", 83, 0, 0x168, 0},
        {1, "INI.DLY ", "ms", 5000, 0, 0x160, kNoValueTable},
        {2, "HI.RATIO", "  ", 9, 1, 0x160, kNoValueTable},
        {4, "DIFF.   ", "  ", 10, 0, 0x060, kNoValueTable},
        {8, "HPF     ", "Hz", 104, 0, 0x06B, 3},
        {10, "GATE LVL", "dB", 61, 0, 0x06B, 1},
        {12, "HOLD    ", "s ", 215, 0, 0x06B, 4},
        {14, "TYPE    ", "  ", 5, 0, 0x06A, 6},
        {15, "TYPE    ", "  ", 1, 6, 0x06A, 6},
        {19, "FB.GAIN ", "% ", 198, -99, 0x061, kNoValueTable},
        {24, "DELAY   ", "ms", 27300, 0, 0x160, kNoValueTable},
        {37, "NOTE    ", "  ", 14, 0, 0x064, kNoValueTable},
        {38, "NOTE    ", "  ", 12, 2, 0x064, kNoValueTable},
        {39, "SYNC    ", "  ", 1, 0, 0x06A, 7},
        {48, "FREQ.   ", "Hz", 799, 1, 0x26B, 8},
        {61, "LSH G   ", "dB", 48, -24, 0x16B, 11},
        {139, "START   ", "ms", 262000, 0, 0x16B, 28},
        {142, "[SAMPLE]", "  ", 262000, 0, 0x060, kNoValueTable},
        {164, "LOW GAIN", "dB", 1080, -960, 0x161, kNoValueTable},
        {169, "CMP.THRE", "dB", 240, -240, 0x161, kNoValueTable},
        {170, "LIM.THRE", "dB", 120, -120, 0x161, kNoValueTable},
        {171, "EXP.RAT ", "  ", 15, 0, 0x06D, 36},
        {185, "L-M XOVR", "Hz", 119, 0, 0x06B, 39},
        {206, "REV TIME", "s ", 69, 0, 0x26E, 45},
        {212, "LPF     ", "Hz", 26, 34, 0x06B, 43},
        {217, "RELEASE ", "ms", 200, 0, 0x268, 49},
        {382, "IN MODE ", "  ", 3, 1, 0x060, kNoValueTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const EffectParamDesc& d = paramDescTable[c.index];
        EXPECT_EQ(descName(c.index), c.name);
        EXPECT_EQ(std::string(d.unit), c.unit);
        EXPECT_EQ(d.max, c.max);
        EXPECT_EQ(d.offset, c.offset);
        EXPECT_EQ(d.format, c.format);
        EXPECT_EQ(d.valueTable, c.valueTable);
    }
    EXPECT_EQ(paramDesc(kNoDescriptor), nullptr);
    EXPECT_EQ(paramDesc(kParamDescCount), nullptr);
    EXPECT_EQ(paramDesc(-1), nullptr);
}

TEST(EffectParamTable, EveryDescriptorIsWellFormed)
{
    for (int i = 0; i < kParamDescCount; ++i) {
        SCOPED_TRACE(i);
        const EffectParamDesc& d = paramDescTable[i];
        EXPECT_EQ(descName(i).size(), 8u);
        EXPECT_EQ(d.unit[2], '\0');
        EXPECT_GE(d.max, 1);
        EXPECT_EQ(d.format & 0xF0, 0x60) << "text width 6";
        EXPECT_LE(d.format >> 8, 2) << "decimals";
        EXPECT_EQ((d.format & 0x8) != 0, d.valueTable != kNoValueTable);
        if (d.valueTable != kNoValueTable) {
            EXPECT_LT(d.valueTable, 96);
        }
    }
}

TEST(AlgorithmParamTable, RowsAsTheConsoleDefinesThem)
{
    struct Case
    {
        int type; // a type of the algorithm
        std::vector<int> descriptors;
    };
    const Case cases[] = {
        {0, {1, 0, 2, 3, 4, 5, 8, 9, 6, 7, 10, 11, 12, 13}},
        {7, {24, L, 19, 2, 8, 9, 39, 37}},
        {10, {26, L, 27, L, 28, L, 29, L, 56, 57, 58, 19, 2, 8, 9, 39, 40, 41, 42, 45}},
        {59, {206, 208, 2, 209, 4, 207, 210, 213, 211, 212}},
        {61, {}},
        {65, {361, 362}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<int> expected = c.descriptors;
        expected.resize(kAlgorithmParamCount, L);
        EXPECT_EQ(row(c.type), expected);
    }
}

TEST(AlgorithmParamTable, WideValuesSpanTwoParametersWhereTheConsoleHasThem)
{
    const std::vector<std::pair<int, std::vector<int>>> wideParams = {
        {7, {0}}, {9, {0}}, {10, {0, 2, 4, 6}}, {21, {1}}, {39, {5}}, {41, {5, 7, 9}},
    };
    for (int type = 0; type < kEffectTypeCount; ++type) {
        SCOPED_TRACE(type);
        const int count = effectTypeTable[type].paramCount;
        std::vector<int> wide;
        for (int p = 0; p < kAlgorithmParamCount; ++p) {
            const std::uint16_t d = algorithmDescriptor(type, p);
            if (p >= count || type == 61) {
                EXPECT_EQ(d, kNoDescriptor) << "parameter " << p << " is past the type's parameters";
                continue;
            }
            if (d == kNoDescriptor || d == kSampleCountDescriptor) {
                ASSERT_GT(p, 0);
                EXPECT_TRUE(isWide(algorithmDescriptor(type, p - 1))) << "low half " << p << " follows a wide value";
            } else if (isWide(d)) {
                wide.push_back(p);
                ASSERT_LT(p + 1, count) << "the low half follows within the type's parameters";
            } else {
                EXPECT_LT(d, kParamDescCount);
            }
        }
        std::vector<int> expected;
        for (const auto& [t, params] : wideParams)
            if (t == type)
                expected = params;
        EXPECT_EQ(wide, expected);
    }
}

TEST(AlgorithmParamTable, SampleCountHalvesFollowTheFreezeTimes)
{
    EXPECT_EQ(row(41), (std::vector<int>{134, 135, 136, 137, 138, 139, 142, 140, 142, 141, 142, 143, 74, 77, 144, L,
                                         L,   L,   L,   L,   L,   L,   L,   L,   L,   L,   L,   L,   L,  L,  L,   L}));
    for (int type = 0; type < kEffectTypeCount; ++type)
        for (int p = 0; p < kAlgorithmParamCount; ++p)
            if (algorithmDescriptor(type, p) == kSampleCountDescriptor) {
                SCOPED_TRACE(type);
                ASSERT_GT(p, 0);
                const std::uint16_t high = algorithmDescriptor(type, p - 1);
                EXPECT_TRUE(high >= 139 && high <= 141);
            }
}

TEST(AlgorithmParamTable, OnlyTheUnusedMultiBandDescriptorsAreLeftOut)
{
    std::set<int> referenced;
    for (const AlgorithmParamRow& r : algorithmParamTable)
        for (std::uint16_t d : r)
            if (d != kNoDescriptor)
                referenced.insert(d);
    std::set<int> missing;
    for (int i = 0; i < kParamDescCount; ++i)
        if (!referenced.count(i))
            missing.insert(i);
    EXPECT_EQ(missing, (std::set<int>{291, 292, 293, 294, 295, 296, 297, 298}));
}

TEST(AlgorithmParamTable, ParametersOtherRulesAddressByPosition)
{
    struct Case
    {
        int type;
        int param;
        const char* name;
    };
    const Case cases[] = {
        {7, 6, "SYNC    "},   {41, 5, "START   "},  {41, 7, "END     "},  {41, 9, "LOOP    "},  {43, 9, "POS L/R "},
        {43, 10, "POS F/R "}, {43, 12, "ER L/R  "}, {43, 13, "ER F/R  "}, {43, 16, "REV L/R "}, {43, 17, "REV F/R "},
        {49, 8, "CMP.THRE"},  {49, 14, "LIM.THRE"}, {49, 20, "L-M XOVR"}, {49, 21, "M-H XOVR"}, {50, 11, "L-M XOVR"},
        {50, 12, "M-H XOVR"}, {51, 12, "L-M XOVR"}, {51, 13, "M-H XOVR"}, {54, 12, "ST LINK "}, {56, 1, "LO   F  "},
        {56, 21, "HI   F  "}, {56, 20, "HI  TYPE"}, {56, 26, "ALGOTYPE"}, {57, 1, "REC LVL "},  {57, 5, "REPR LVL"},
        {57, 10, "MAKE UP "}, {58, 5, "ROOMSIZE"},  {62, 9, "ASPECT  "},  {62, 16, "AUTO STA"}, {62, 20, "FRM LEN "},
        {62, 26, "F/R LINK"}, {63, 4, "INFL L/R"},  {63, 8, "AUTO STA"},  {63, 14, "F/R LINK"}, {64, 1, "DEG STEP"},
        {64, 8, "AUTO STA"},  {64, 28, "F/R LINK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " parameter " << c.param);
        EXPECT_EQ(descName(algorithmDescriptor(c.type, c.param)), c.name);
    }
}

TEST(SlotParamMap, SlotsShowEveryParameterOnceAndNoLowHalf)
{
    for (int type = 0; type < kEffectTypeCount; ++type) {
        SCOPED_TRACE(type);
        const int count = type == 61 ? 0 : effectTypeTable[type].paramCount;
        std::multiset<int> shown;
        for (int slot = 0; slot < kAlgorithmParamCount; ++slot)
            if (paramNumber(type, slot) != kEmptySlot)
                shown.insert(paramNumber(type, slot));
        std::multiset<int> expected;
        for (int p = 0; p < count; ++p) {
            const bool lowHalf = algorithmDescriptor(type, p) == kNoDescriptor;
            const bool shownByFixedControls = type == 56 && p == 26;
            if (!lowHalf && !shownByFixedControls)
                expected.insert(p);
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(SlotParamMap, RowsAsTheConsoleDefinesThem)
{
    struct Case
    {
        int type;
        std::vector<int> params;
    };
    constexpr int E = kEmptySlot;
    const Case cases[] = {
        {2, {1, 0, 2, 3, 4, 5, 8, 9, 6, 7, E, E, 10, 11, 12, 13}},
        {7, {0, 2, 3, E, 4, 5, 6, 7}},
        {41, {0, 1, 2, 3, 4, 5, 7, 9, 11, 6, 8, 10, 12, 13, 14}},
        {49, {0, 1, 2, 3, 8, 9, 11, 10, 12, E, 19, 13, 20, 21, 22, 23, 4, 5, 6, 7, 14, 16, 15, 18, 17}},
        {61, {}},
        {64, {0,  1,  2,  3,  4,  5,  6,  7,  8,  E,  9, 10, 11, 12, 13, 14,
              15, 16, 17, 18, 19, 20, 21, 22, 23, 24, E, 25, 26, 27, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<int> expected = c.params;
        expected.resize(kAlgorithmParamCount, E);
        std::vector<int> actual;
        for (int slot = 0; slot < kAlgorithmParamCount; ++slot)
            actual.push_back(paramNumber(c.type, slot));
        EXPECT_EQ(actual, expected);
    }
    EXPECT_EQ(paramNumber(0, kAlgorithmParamCount), kEmptySlot);
    EXPECT_EQ(paramNumber(0, -1), kEmptySlot);
    EXPECT_EQ(paramNumber(kEffectTypeCount, 0), kEmptySlot);
}

TEST(ParamControlMap, InverseOfTheSlotsPlusTheControlsOfCellsWithoutSlot)
{
    struct Extra
    {
        int type, param, control;
    };
    const Extra extras[] = {
        {10, 20, 16}, {10, 21, 17}, {10, 22, 18}, {10, 23, 19}, {41, 6, 5},   {41, 8, 6},
        {41, 10, 7},  {49, 29, 81}, {49, 30, 82}, {49, 31, 83}, {50, 29, 81}, {50, 30, 82},
        {50, 31, 83}, {51, 29, 81}, {51, 30, 82}, {51, 31, 83}, {56, 26, 87},
    };
    for (int type = 0; type < kEffectTypeCount; ++type) {
        std::array<int, kAlgorithmParamCount> expected;
        expected.fill(kNoControl);
        for (int slot = 0; slot < kAlgorithmParamCount; ++slot)
            if (paramNumber(type, slot) != kEmptySlot)
                expected[paramNumber(type, slot)] = slot;
        for (int p = 1; p < effectTypeTable[type].paramCount; ++p)
            if (algorithmDescriptor(type, p) == kNoDescriptor && algorithmDescriptor(type, p - 1) != kNoDescriptor)
                expected[p] = expected[p - 1];
        for (const Extra& e : extras)
            if (e.type == type)
                expected[e.param] = e.control;
        for (int p = 0; p < kAlgorithmParamCount; ++p) {
            SCOPED_TRACE(testing::Message() << "type " << type << " parameter " << p);
            EXPECT_EQ(paramControl(type, p), expected[p]);
        }
    }
    EXPECT_EQ(paramControl(7, 1), 0) << "the low half of the delay shows in the delay's slot";
    EXPECT_EQ(paramControl(kEffectTypeCount, 0), kNoControl);
    EXPECT_EQ(paramControl(0, kAlgorithmParamCount), kNoControl);
}
