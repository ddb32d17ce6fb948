// Pairing two channels against the console emulator, as the Pair dialog makes it: the editor
// copies the source channel into the destination (or resets both) in its own memory and sends
// the pair function, and the console makes the same copy in its own. Then both pair flags go
// out as edits. Every pair kind the console has (inputs, buses, AUX, stereo), both ways and
// Reset Both, on channels whose settings were first made to differ; then while an earlier edit
// still waits to go out, and while the console's surface moves a channel of the pair.

#include "SyncFixture.h"

#include "memory/model/CElement.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/PairTable.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct PairCase
{
    const char* what;
    uint32_t element; // the pair element
    uint32_t source;
    uint32_t destination;
    bool reset;
};

// The elements of a kind's channel that a pairing shares or spreads, beside its pair table.
struct KindCells
{
    uint32_t pairElement;
    PairTable (*table)();
    std::vector<uint32_t> more;
};

const std::vector<KindCells>& kindCells()
{
    static const std::vector<KindCells> kinds = {
        {kInputPair, &inputPairTable, {kInputChannelPan, kInputAUXPan}},
        {kBusPair, &busPairTable, {kBusBalance}},
        {kAUXPair, &auxPairTable, {kAUXBalance}},
        {kStereoPair, nullptr, {kStereoFader, kStereoBalance, kStereoEQ, kStereoComp, kStereoChannelOn}},
    };
    return kinds;
}

class SyncPairing : public Synchronisation
{
protected:
    // The pairing as the Pair dialog makes it: the pair function, then both pair flags set.
    void pairAsTheDialogDoes(const PairCase& c)
    {
        api->pairChannels(int(c.element), int(c.source), int(c.destination), c.reset);
        for (const uint32_t channel : {c.source, c.destination})
            api->setValue(int(c.element), int(PairParam::kPair), int(channel), 1, TMemAPIBasic::allCellFlags(), 1);
    }
    // Every cell of the two channels that the pairing shares or spreads set to a value of its
    // own at each channel, by the editor, sent and taken; for an AUX pair the inputs' sends to
    // both AUX buses too. Both ends rest and hold the same.
    void makeTheChannelsDiffer(const PairCase& c, uint32_t seed)
    {
        std::mt19937 random(seed);
        std::vector<Edit> edits;
        const auto addCell = [&](uint32_t element, uint32_t param, uint32_t channel) {
            std::lock_guard lock(*api);
            const CElement* cells = api->memory()->element(element);
            if (channel < cells->channelCount() && param < cells->paramCount())
                edits.push_back(editOf(*api->memory(), {int(element), int(param), int(channel)}, random));
        };
        for (const KindCells& kind : kindCells()) {
            if (kind.pairElement != c.element)
                continue;
            for (const uint32_t channel : {c.source, c.destination}) {
                if (kind.table) {
                    for (const PairTableEntry& entry : kind.table()) {
                        // Channel-indexed elements of the kind (the solo keys of an output pair
                        // are numbered apart).
                        for (uint32_t p = entry.firstParam; p <= entry.lastParam; ++p)
                            addCell(entry.element, p, channel);
                    }
                }
                for (const uint32_t element : kind.more) {
                    for (uint32_t p = 0; p < api->memory()->element(element)->paramCount(); ++p)
                        addCell(element, p, channel);
                }
            }
        }
        if (c.element == kAUXPair) {
            for (uint32_t input = 0; input < 48; input += 5) {
                for (uint32_t s = 0; s < AuxSendParam::kPerAux; ++s) {
                    addCell(kInputAUX, AuxSendParam::kPerAux * c.source + s, input);
                    addCell(kInputAUX, AuxSendParam::kPerAux * c.destination + s, input);
                }
            }
        }
        for (const Edit& e : edits)
            api->setValue(e.cell.element, e.cell.param, e.cell.channel, e.value, TMemAPIBasic::allCellFlags(), 1);
        settle();
        ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    }
    // The pair broken again at both ends, as the dialog's Break Pair does.
    void breakThePair(const PairCase& c)
    {
        for (const uint32_t channel : {c.source, c.destination})
            api->setValue(int(c.element), int(PairParam::kPair), int(channel), 0, TMemAPIBasic::allCellFlags(), 1);
        settle();
    }
};

const PairCase kPairCases[] = {
    {"CH1 -> CH2", kInputPair, 0, 1, false},
    {"CH6 -> CH5", kInputPair, 5, 4, false},
    {"CH15 and CH16 reset", kInputPair, 14, 15, true},
    {"CH48 -> CH47", kInputPair, 47, 46, false},
    {"BUS1 -> BUS2", kBusPair, 0, 1, false},
    {"BUS4 -> BUS3", kBusPair, 3, 2, false},
    {"BUS7 and BUS8 reset", kBusPair, 6, 7, true},
    {"AUX1 -> AUX2", kAUXPair, 0, 1, false},
    {"AUX4 -> AUX3", kAUXPair, 3, 2, false},
    {"AUX5 and AUX6 reset", kAUXPair, 4, 5, true},
    {"ST L -> ST R", kStereoPair, 0, 1, false},
    {"ST R -> ST L", kStereoPair, 1, 0, false},
    {"ST L and ST R reset", kStereoPair, 0, 1, true},
};

} // namespace

// On a quiet link the console makes the editor's copy itself: both ends equal, and the editor
// asks at most the cells of a rest for it.
TEST_F(SyncPairing, EveryPairKindBothWaysAndResetLeaveBothEndsEqual)
{
    uint32_t seed = 1;
    for (const PairCase& c : kPairCases) {
        SCOPED_TRACE(c.what);
        makeTheChannelsDiffer(c, seed++);
        if (HasFatalFailure())
            return;
        const int requests = console().parameterRequestCount();
        pairAsTheDialogDoes(c);
        settle();
        const std::vector<std::string> apart = carriedDifferences();
        EXPECT_TRUE(apart.empty()) << apart.size() << " apart: " << ::testing::PrintToString(apart);
        const int asked = console().parameterRequestCount() - requests;
        EXPECT_LE(asked, 2) << requestedSince(requests);
        RecordProperty(std::string("requests ") + c.what, asked);
        EXPECT_EQ(console().ignoredCount(), 0);
        breakThePair(c);
    }
}

// The pair function leaves after what an earlier edit still has marked for sending, so the
// console copies what the editor copied: an edit made while notifications are deferred (a
// control's name observer defers them) waits for the worker's sweep.
TEST_F(SyncPairing, APairingAfterAnEditStillWaitingToGoOutCopiesTheEditAtBothEnds)
{
    for (const PairCase& c : {kPairCases[0], kPairCases[4], kPairCases[7]}) {
        SCOPED_TRACE(c.what);
        const uint32_t fader = c.element == kInputPair ? kInputFader : c.element == kBusPair ? kBusFader : kAUXFader;
        const uint32_t eq = c.element == kInputPair ? kInputEQ : c.element == kBusPair ? kBusEQ : kAUXEQ;
        api->raiseDeferralCount();
        api->setValue(int(fader), int(FaderParam::kFader), int(c.source), 611, TMemAPIBasic::allCellFlags(), 1);
        api->setValue(int(eq), int(EqParam::kEQLowG), int(c.source), 31, TMemAPIBasic::allCellFlags(), 1);
        pairAsTheDialogDoes(c);
        api->lowerDeferralCount();
        settle();
        EXPECT_EQ(console().value(fader, FaderParam::kFader, c.destination), 611);
        EXPECT_EQ(console().value(eq, EqParam::kEQLowG, c.destination), 31);
        const std::vector<std::string> apart = carriedDifferences();
        EXPECT_TRUE(apart.empty()) << ::testing::PrintToString(apart);
        breakThePair(c);
    }
}

// The console's surface moves a channel of the pair while the pair function is on its way: the
// console copies its own value, the editor its own; the report crosses the pairing, and the
// editor asks what the pairing wrote from it.
TEST_F(SyncPairing, ASurfaceChangeMeetingThePairingEndsEqualThroughTheConfirmation)
{
    struct Case
    {
        const char* what;
        PairCase pair;
        uint32_t element;
        uint32_t param;
        bool atSource;
        int32_t value;
    };
    const Case kCases[] = {
        {"the source's fader", kPairCases[0], kInputFader, FaderParam::kFader, true, 345},
        {"the source's EQ", kPairCases[1], kInputEQ, EqParam::kEQLowG, true, 12},
        {"the destination's fader", kPairCases[0], kInputFader, FaderParam::kFader, false, 777},
        {"the source bus's fader", kPairCases[5], kBusFader, FaderParam::kFader, true, 444},
        {"the source AUX's send from input 3", kPairCases[7], kInputAUX, AuxSendParam::kLevel, true, 555},
        {"a reset pair's fader", kPairCases[2], kInputFader, FaderParam::kFader, true, 900},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        const uint32_t channel = c.element == kInputAUX ? 2 : c.atSource ? c.pair.source : c.pair.destination;
        const uint32_t param = c.element == kInputAUX ? AuxSendParam::kPerAux * c.pair.source + c.param : c.param;
        const int requests = console().parameterRequestCount();
        ASSERT_EQ(console().setValueAtConsole(c.element, param, channel, c.value), kStatusOk);
        pairAsTheDialogDoes(c.pair);
        settle();
        console().setWireRate(0);
        const std::vector<std::string> apart = carriedDifferences();
        EXPECT_TRUE(apart.empty()) << ::testing::PrintToString(apart) << requestedSince(requests);
        breakThePair(c.pair);
    }
}

// The console's surface changes a setting the pairing reads while the pair function is on its
// way: an AUX bus's type, an AUX pair's pan link, the pairing preference. On the new setting the
// console's pairing writes a cell the editor's, on the old one, leaves as it was; the setting's
// report crosses the pairing, and the editor asks that cell too, since its pairing stored it.
TEST_F(SyncPairing, ASettingChangedAtTheConsoleMeetingThePairingEndsEqual)
{
    struct CellValue
    {
        uint32_t element;
        uint32_t param;
        uint32_t channel;
        int32_t value;
    };
    struct Case
    {
        const char* what;
        std::vector<CellValue> start;     // edits at the editor, sent and taken, before
        std::vector<CellValue> atConsole; // then at the console's surface, their reports on the wire
        PairCase pair;
    };
    constexpr uint32_t kPanLink12 = 0; // kScenePanLink's parameter of AUX 1-2, and their AUX pan
    const Case kCases[] = {
        // A guard against a regression only: it ends equal also without the key stored, since the
        // pairing's other writes to CH2's sends get its whole row asked.
        {"AUX 1 turned variable, CH1's AUX 1 key off: CH1 -> CH2 copies the key",
         {{kAUXType, 0, 0, 1}},
         {{kAUXType, 0, 0, 0}, {kInputAUX, AuxSendParam::kOn, 0, 0}},
         kPairCases[0]},
        {"AUX 1-2's pan link switched on: CH15 and CH16 reset spread their AUX 1-2 pans",
         {{kAUXPair, PairParam::kPair, 0, 1}, {kScenePanLink, kPanLink12, 0, 0}},
         {{kScenePanLink, kPanLink12, 0, 1}},
         kPairCases[2]},
        {"the pairing preference switched on: CH1 -> CH2 copies the stereo routing",
         {{kSetupPreference, 0, PreferenceChannel::kPairRouting, 0},
          {kInputRouting, PatchParam::kRoutingStereo, 0, 1},
          {kInputRouting, PatchParam::kRoutingStereo, 1, 0}},
         {{kSetupPreference, 0, PreferenceChannel::kPairRouting, 1}},
         kPairCases[0]},
        {"AUX 1-2's pan link switched off: AUX1 -> AUX2 centres the inputs' AUX 1-2 pans",
         {{kAUXPair, PairParam::kPair, 0, 0},
          {kScenePanLink, kPanLink12, 0, 0},
          {kInputChannelPan, 0, 2, 20},
          {kInputChannelPan, 0, 7, -33},
          {kInputChannelPan, 0, 30, 51},
          {kScenePanLink, kPanLink12, 0, 1}},
         {{kScenePanLink, kPanLink12, 0, 0}},
         kPairCases[7]},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (const CellValue& v : c.start)
            api->setValue(int(v.element), int(v.param), int(v.channel), v.value, TMemAPIBasic::allCellFlags(), 1);
        settle();
        ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        const int requests = console().parameterRequestCount();
        for (const CellValue& v : c.atConsole)
            ASSERT_EQ(console().setValueAtConsole(v.element, v.param, v.channel, v.value), kStatusOk);
        pairAsTheDialogDoes(c.pair);
        settle();
        console().setWireRate(0);
        const std::vector<std::string> apart = carriedDifferences();
        EXPECT_TRUE(apart.empty()) << apart.size() << " apart: " << ::testing::PrintToString(apart) << "; asked "
                                   << requestedSince(requests);
        EXPECT_EQ(console().ignoredCount(), 0);
        breakThePair(c.pair);
    }
}
