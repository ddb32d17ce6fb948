#include "LinkRuleFixture.h"

#include "memory/model/CellAccessRecording.h"
#include "memory/model/ChannelParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using Cell = std::tuple<uint32_t, uint32_t, uint32_t>;          // element, parameter, channel
using Read = std::tuple<uint32_t, uint32_t, uint32_t, int32_t>; // and the value read

struct Recorder final : ICellAccessRecorder
{
    void cellRead(uint32_t element, uint32_t param, uint32_t channel, int32_t value) override
    {
        reads.emplace_back(element, param, channel, value);
    }
    void cellChanged(uint32_t element, uint32_t param, uint32_t channel) override
    {
        changes.emplace_back(element, param, channel);
    }
    bool read(const Read& read) const { return std::find(reads.begin(), reads.end(), read) != reads.end(); }
    std::vector<Read> reads;
    std::vector<Cell> changes;
};

class CellAccessRecordingTest : public LinkRuleFixture
{};

// A fader of a paired input is mirrored into its partner: the edit reads the pair cell its rule
// decides from, with the value it found there, and the partner's fader it writes (whether a store
// changes its cell can steer a rule), and changes both faders; a store that leaves a cell as it
// was changes nothing.
TEST_F(CellAccessRecordingTest, AnEditTellsTheCellsItsRulesReadAndTheCellsItChanged)
{
    put(kInputPair, 2, 0, 1);
    put(kInputPair, 3, 0, 1);
    put(kInputFader, 2, 0, 100);
    put(kInputFader, 3, 0, 100);
    Recorder recorder;
    {
        const CellAccessRecording recording(memory, recorder);
        ASSERT_EQ(edit(kInputFader, 2, 0, 700), kStatusOk);
        EXPECT_NE(edit(kInputFader, 2, 0, 700), kStatusOk) << "the same value again";
    }
    EXPECT_TRUE(recorder.read({kInputPair, 0, 2, 1}));
    EXPECT_TRUE(recorder.read({kInputFader, 0, 3, 100}));
    EXPECT_FALSE(recorder.read({kInputPair, 0, 5, 0}));
    std::sort(recorder.changes.begin(), recorder.changes.end());
    EXPECT_EQ(recorder.changes, (std::vector<Cell>{{kInputFader, 0, 2}, {kInputFader, 0, 3}}));
    const size_t reads = recorder.reads.size();
    get(kInputFader, 4, 0);
    EXPECT_EQ(recorder.reads.size(), reads) << "the recording has ended";
}

// Reads of another memory image, or on another thread, are not the edit's: a nested recording of
// another image takes only that image's accesses, and the outer one goes on around it.
TEST_F(CellAccessRecordingTest, ARecordingHearsItsOwnMemoryOnItsOwnThreadOnly)
{
    CMixerMemory other{allowEveryPlacement()};
    other.init();
    other.resetAll();
    Recorder mine;
    Recorder others;
    {
        const CellAccessRecording recording(memory, mine);
        {
            const CellAccessRecording inner(other, others);
            other.element(kInputFader)->getValue(1, 0);
            get(kInputFader, 2, 0);
        }
        std::thread([&] { get(kInputFader, 3, 0); }).join();
        get(kInputFader, 4, 0);
    }
    const int32_t fader = get(kInputFader, 2, 0);
    EXPECT_EQ(others.reads, (std::vector<Read>{{kInputFader, 0, 1, fader}}));
    EXPECT_EQ(mine.reads, (std::vector<Read>{{kInputFader, 0, 2, fader}, {kInputFader, 0, 4, fader}}));
}

} // namespace
