/*
 * Exercises the channel clipboard, which copies one channel into a buffer and pastes it onto
 * another channel of the same kind. Preference switches 23 to 30 decide which cells a paste may
 * write, and with all of them off a paste still succeeds but changes nothing. copy() and paste()
 * take a channel number and work on the live mix, whereas copySelected() and pasteSelected() take
 * the selected channel and turn to a stored scene while one is dialled. The memory image owns this
 * clipboard and a global one, of which only the empty state and the dialled scene checks are
 * tested.
 */
#include "memory/model/ConsoleParams.h"
#include "memory/store/CChCopy.h"
#include "memory/store/CChLibrary.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/StoreStatus.h"
#include "tests/memory/store/MemoryImageTest.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kFirstPastePreference = 23;
constexpr uint32_t kLastPastePreference = 30;

class ChannelCopy : public MemoryImageTest
{
protected:
    ChannelCopy()
    {
        // The paste switches start off, so a test pastes only what it has switched on itself.
        for (uint32_t channel = kFirstPastePreference; channel <= kLastPastePreference; ++channel)
            set(kSetupPreference, 0, channel, 0);
    }
    CChCopy& clipboard() const { return *dynamic_cast<CChCopy*>(memory.channelCopy()); }
    CGlobalCopy& global() const { return *dynamic_cast<CGlobalCopy*>(memory.globalCopy()); }
    CSceneMemory& scenes() const { return *static_cast<CSceneMemory*>(memory.sceneMemory()); }
    // Only turns switches on. A test that goes through several sets has to clear the range before
    // each call.
    void preferences(std::initializer_list<uint32_t> on)
    {
        for (uint32_t channel : on)
            set(kSetupPreference, 0, channel, 1);
    }
    // A value of the cell other than `value`, inside its range.
    int32_t other(uint32_t element, uint32_t param, int32_t value) const
    {
        // The minimum, unless the value already is the minimum, in which case the maximum. The two
        // must differ for the answer to be another value.
        return value == el(element)->minValue(param) ? el(element)->maxValue(param) : el(element)->minValue(param);
    }

    struct Cell
    {
        uint32_t element;
        uint32_t param;
    };
    // Gives every cell distinct values on the source and the target channel, copies the source and
    // pastes it onto the target; answers which cells took the source's value.
    std::vector<bool> pasteCells(std::initializer_list<Cell> cells, uint32_t source, uint32_t target)
    {
        // The source gets the maximum and the target the minimum of each cell, so a cell that
        // reads the maximum afterwards can only have been pasted. This needs cells whose range
        // holds more than one value.
        for (const Cell& c : cells) {
            set(c.element, c.param, source, el(c.element)->maxValue(c.param));
            set(c.element, c.param, target, el(c.element)->minValue(c.param));
        }
        EXPECT_EQ(clipboard().copy(int(source), false), kStatusOk);
        // The paste is expected to succeed even when the preferences let no cell through; the
        // answer lies in the cells, not in the status.
        EXPECT_EQ(clipboard().paste(int(target), false, kFlagsAll), kStatusOk);
        std::vector<bool> pasted;
        for (const Cell& c : cells)
            pasted.push_back(get(c.element, c.param, target) == el(c.element)->maxValue(c.param));
        return pasted;
    }
};

TEST_F(ChannelCopy, TheMemoryImageOwnsOneClipboardOfEachKind)
{
    ASSERT_NE(memory.channelCopy(), nullptr);
    ASSERT_NE(memory.globalCopy(), nullptr);
    EXPECT_EQ(clipboard().bufferSize(), 200u) << "one channel-library entry";
    // Starts at a value other than 0, to show that isEmpty() writes the kind even when there is
    // nothing in the clipboard.
    uint32_t kind = 7;
    EXPECT_TRUE(clipboard().isEmpty(kind));
    EXPECT_EQ(kind, 0u);
    EXPECT_FALSE(clipboard().hasData());
    EXPECT_EQ(clipboard().paste(10, false, kFlagsAll), kStatusNotInitialised) << "nothing to paste";
}

TEST_F(ChannelCopy, ChannelsMapOntoTheirKindsAndTheRestIsRefused)
{
    struct Case
    {
        const char* what;
        int channel;
        ModelStatus status;
        uint32_t kind;
        uint32_t index;
    };
    // Channels run through inputs, AUX, buses and stereo, but the kind numbers do not follow that
    // order: AUX is 2 and bus is 1. The index restarts within the kind, so channel 55 is AUX index
    // 7 (55 - 48). In the refused rows kind and index are placeholders that are not compared.
    const Case cases[] = {
        {"input 1", 0, kStatusOk, 0, 0},
        {"input 48", 47, kStatusOk, 0, 47},
        {"AUX 1", 48, kStatusOk, 2, 0},
        {"AUX 8", 55, kStatusOk, 2, 7},
        {"bus 1", 56, kStatusOk, 1, 0},
        {"stereo right", 65, kStatusOk, 4, 1},
        {"first remote strip", 66, kStatusBadIndex, 0, 0},
        {"negative", -1, kStatusBadIndex, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t kind = 99, index = 99;
        EXPECT_EQ(CChCopy::channelKind(c.channel, kind, index), c.status);
        if (c.status == kStatusOk) {
            EXPECT_EQ(kind, c.kind);
            EXPECT_EQ(index, c.index);
        }
    }
    ASSERT_EQ(clipboard().copy(3, false), kStatusOk);
    EXPECT_EQ(clipboard().copy(66, false), kStatusBadIndex);
    EXPECT_TRUE(clipboard().hasData()) << "a refused copy leaves the clipboard as it was";
    EXPECT_EQ(clipboard().paste(66, false, kFlagsAll), kStatusBadIndex);
}

TEST_F(ChannelCopy, APasteLandsOnlyOnAChannelOfTheSameKind)
{
    preferences({23});
    set(kInputFader, 0, 3, 800);
    set(kInputEQ, 2, 3, el(kInputEQ)->maxValue(2));
    ASSERT_EQ(clipboard().copy(3, false), kStatusOk);
    uint32_t kind = 9;
    EXPECT_FALSE(clipboard().isEmpty(kind));
    EXPECT_EQ(kind, 0u);

    // The clipboard holds an input, so pasting onto channel 48, an AUX, must fail before a cell is
    // written.
    const int32_t auxFader = get(kAUXFader, 0, 0);
    EXPECT_EQ(clipboard().paste(48, false, kFlagsAll), kStatusWrongChannelKind);
    EXPECT_EQ(get(kAUXFader, 0, 0), auxFader);

    // Marks from the earlier set calls are removed, so the notify mark checked at the end comes
    // from the paste.
    clearAllMarks();
    ASSERT_EQ(clipboard().paste(10, false, kFlagsAll), kStatusOk);
    EXPECT_EQ(get(kInputFader, 0, 10), 800);
    EXPECT_EQ(get(kInputEQ, 2, 10), el(kInputEQ)->maxValue(2));
    EXPECT_TRUE(el(kInputFader)->testFlags(10, 0, kFlagNotify, false));
}

TEST_F(ChannelCopy, EachPastePreferencePastesItsOwnCells)
{
    struct Case
    {
        const char* what;
        std::initializer_list<uint32_t> on;
        // The flags stand in the order of the cells passed to pasteCells() below; adding a cell
        // there means adding a column to every row.
        std::vector<bool> pasted; // fader, fade time, on, pan, surround, AUX 1 on, AUX 1 level, EQ
    };
    const Case cases[] = {
        {"no switch: nothing", {}, {false, false, false, false, false, false, false, false}},
        {"23 whole channel", {23}, {true, true, true, true, true, true, true, true}},
        {"24 faders", {24}, {true, false, false, false, false, false, false, false}},
        {"25 on switches", {25}, {false, false, true, false, false, false, false, false}},
        {"26 pans", {26}, {false, false, false, true, false, false, false, false}},
        {"27 surround", {27}, {false, false, false, false, true, false, false, false}},
        {"28 send levels", {28}, {false, false, false, false, false, false, true, false}},
        {"29 send on switches", {29}, {false, false, false, false, false, true, false, false}},
        {"30 EQ", {30}, {false, false, false, false, false, false, false, true}},
        {"24 and 30 together", {24, 30}, {true, false, false, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the switches of the previous row, which would otherwise add their cells to this
        // one.
        for (uint32_t channel = kFirstPastePreference; channel <= kLastPastePreference; ++channel)
            set(kSetupPreference, 0, channel, 0);
        preferences(c.on);
        EXPECT_EQ(pasteCells({{kInputFader, 0},
                              {kInputFader, 1},
                              {kInputChannelOn, 0},
                              {kInputChannelPan, 0},
                              {kInputSurround, 0},
                              {kInputAUX, 0},
                              {kInputAUX, 2},
                              {kInputEQ, 4}},
                             5, 6),
                  c.pasted);
    }
}

TEST_F(ChannelCopy, OutputChannelsFollowTheSamePreferences)
{
    struct Case
    {
        const char* what;
        uint32_t preference;
        uint32_t element;
        uint32_t param;
        bool passes;
    };
    const Case cases[] = {
        {"bus fader", 24, kBusFader, 0, true},
        {"stereo on", 25, kStereoChannelOn, 0, true},
        {"AUX balance", 26, kAUXBalance, 0, true},
        {"bus to matrix level", 28, kBusToMatrix, 1, true},
        {"bus to matrix on under levels", 28, kBusToMatrix, 0, false},
        {"bus to matrix on", 29, kBusToMatrix, 0, true},
        {"AUX to matrix pan", 28, kAUXToMatrixPan, 0, true},
        {"stereo EQ", 30, kStereoEQ, 3, true},
        {"AUX pre switch is a send level", 28, kInputAUX, 1, true},
        {"EQ under faders", 24, kBusEQ, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t channel = kFirstPastePreference; channel <= kLastPastePreference; ++channel)
            set(kSetupPreference, 0, channel, 0);
        preferences({c.preference});
        // Asks the filter directly, without a copy or paste, so these rows need no output channel
        // in the clipboard and no cell values.
        EXPECT_EQ(CChCopy::pasteFilter(memory.elements(), c.element, c.param, 0, 0, kFlagsAll), c.passes);
    }
}

TEST_F(ChannelCopy, APanLinkedAuxPairKeepsItsPanWhenPansAndSendsArePasted)
{
    // AUX 1/2 and 3/4 are pairs, so their sends have pans; only the first pair's pan is linked.
    set(kAUXPair, 0, 0, 1);
    set(kAUXPair, 0, 2, 1);
    set(kScenePanLink, 0, 0, 1);
    set(kScenePanLink, 1, 0, 0);
    // Pans (26) and send levels (28) both claim the AUX pans here. The linked pair's pan is held
    // back and the other pair's passes, as does the level of AUX 1.
    preferences({26, 28});
    EXPECT_EQ(pasteCells({{kInputAUXPan, 0}, {kInputAUXPan, 1}, {kInputAUX, 2}}, 1, 2),
              (std::vector<bool>{false, true, true}));

    // Without pans, the sends carry every AUX pan, linked or not.
    set(kSetupPreference, 0, 26, 0);
    EXPECT_EQ(pasteCells({{kInputAUXPan, 0}, {kInputAUXPan, 1}}, 1, 2), (std::vector<bool>{true, true}));
}

TEST_F(ChannelCopy, APasteIntoTheLiveMixTellsBothCallbacksEvenWhenNothingChanged)
{
    std::vector<std::pair<int, uint32_t>> calls;
    EXPECT_TRUE(clipboard().setOption(1, [&](uint32_t kind, uint32_t index, uint32_t) {
        calls.push_back({1, index});
        (void)kind;
    }));
    EXPECT_TRUE(clipboard().setOption(2, [&](uint32_t, uint32_t index, uint32_t) { calls.push_back({2, index}); }));
    EXPECT_FALSE(clipboard().setOption(3, [&](uint32_t, uint32_t, uint32_t) { calls.push_back({3, 0}); }));

    // Channel 8 gets a fader value that differs from channel 9, so an unwanted paste would show.
    const int32_t fader = get(kInputFader, 0, 9);
    set(kInputFader, 0, 8, other(kInputFader, 0, fader));
    ASSERT_EQ(clipboard().copy(8, false), kStatusOk);
    EXPECT_EQ(clipboard().paste(9, false, kFlagsAll), kStatusOk);
    EXPECT_EQ(get(kInputFader, 0, 9), fader) << "no preference is on";
    // One call per option, option 1 first, both with the target's index. They come although the
    // preferences kept every cell out, so a listener cannot take a call as proof of a change.
    EXPECT_EQ(calls, (std::vector<std::pair<int, uint32_t>>{{1, 9}, {2, 9}}));

    calls.clear();
    // A refused paste tells neither callback.
    EXPECT_EQ(clipboard().paste(48, false, kFlagsAll), kStatusWrongChannelKind);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ChannelCopy, TheSelectedChannelIsCopiedAndPasted)
{
    // The selected channel uses the same numbering as copy(): 60 is bus index 4 (60 - 56) and 61
    // is index 5, which is where the fader value must arrive.
    preferences({24});
    set(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, 60);
    set(kBusFader, 0, 4, 700);
    ASSERT_EQ(clipboard().copySelected(), kStatusOk);
    set(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, 61);
    ASSERT_EQ(clipboard().pasteSelected(), kStatusOk);
    EXPECT_EQ(get(kBusFader, 0, 5), 700);
}

TEST_F(ChannelCopy, WhileAnotherSceneIsDialledTheClipboardWorksOnThatStoredScene)
{
    preferences({24});
    set(kInputFader, 0, 4, 600);
    set(kInputFader, 0, 6, 100);
    // Scene 7 keeps 600 on channel 4 and 100 on channel 6. The live mix is then changed to 300 and
    // 200, so a value read later tells which of the two it came from.
    ASSERT_EQ(scenes().store(0, 0, 7, kFlagsAll), kStatusOk);
    set(kInputFader, 0, 4, 300);
    set(kInputFader, 0, 6, 200);
    // The console shows scene 7 while scene 3 was the last one recalled.
    set(kBackupMemoryScene, 0, 0, 7);
    set(kBackupMemoryScene, 1, 0, 3);
    // A scene counts as dialled while the shown number differs from the last recalled one. The
    // channel clipboard then redirects both directions, the global copy only its paste.
    EXPECT_TRUE(clipboard().sceneDialled());
    EXPECT_TRUE(clipboard().sceneDialledForPaste());
    EXPECT_FALSE(global().sceneDialled());
    EXPECT_TRUE(global().sceneDialledForPaste());

    set(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, 4);
    ASSERT_EQ(clipboard().copySelected(), kStatusOk);
    EXPECT_EQ(memory.sceneImageStart(), memory.redirectedSceneImage()) << "the live scene is back in place";
    // Given by number, the target is channel 5 of the live mix, although scene 7 is still dialled.
    ASSERT_EQ(clipboard().paste(5, false, kFlagsAll), kStatusOk);
    EXPECT_EQ(get(kInputFader, 0, 5), 600) << "the copy came from stored scene 7, not the live 300";

    set(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, 6);
    set(kInputFader, 0, 4, 900);
    // copy() with a number reads the live 900, and pasteSelected() then writes it into the stored
    // scene. Source and target thus lie in different places within one copy and paste.
    ASSERT_EQ(clipboard().copy(4, false), kStatusOk);
    ASSERT_EQ(clipboard().pasteSelected(), kStatusOk);
    EXPECT_EQ(get(kInputFader, 0, 6), 200) << "the live mix is left alone";
    int32_t stored = -1;
    ASSERT_EQ(scenes().slotValueAt(7, kInputFader, 0, 6, stored), kStatusOk);
    EXPECT_EQ(stored, 900) << "the paste landed in stored scene 7";
    EXPECT_EQ(memory.sceneImageStart(), memory.redirectedSceneImage());

    // An empty dialled scene has nothing to copy and takes no paste; the clipboard keeps its copy.
    set(kBackupMemoryScene, 0, 0, 9);
    // Nothing was stored in scene 9. The failed copy must not empty the buffer, which still holds
    // channel 4.
    EXPECT_EQ(clipboard().copySelected(), kStatusNotInitialised);
    EXPECT_EQ(clipboard().pasteSelected(), kStatusNotInitialised);
    EXPECT_TRUE(clipboard().hasData());

    // A protected scene refuses the paste and stays as it was.
    set(kBackupMemoryScene, 0, 0, 7);
    ASSERT_EQ(scenes().setProtect(7, true, kFlagsAll), kStatusOk);
    // The scene's protection is checked for the paste even though the clipboard and the channel
    // kinds fit.
    EXPECT_EQ(clipboard().pasteSelected(), kStatusProtected);

    set(kBackupMemoryScene, 1, 0, 7);
    // With the recalled number also at 7 the two agree again, and the clipboard goes back to the
    // live mix.
    EXPECT_FALSE(clipboard().sceneDialled());
}

TEST_F(ChannelCopy, TheGlobalCopyHoldsNoChannelAndKeepsItsPasteBuffersEmpty)
{
    uint32_t kind = 5;
    EXPECT_TRUE(global().isEmpty(kind));
    EXPECT_EQ(global().pasteSelected(), kStatusNotInitialised);
    // No paste has filled a buffer yet, so this also covers dropping buffers that hold nothing.
    // Afterwards each entry has a null image and is marked as unused.
    global().dropBuffers();
    for (uint32_t i = 0; i < CGlobalCopy::kPasteBufferCount; ++i) {
        EXPECT_EQ(global().pasteBuffer(i).image, nullptr);
        EXPECT_EQ(global().pasteBuffer(i).inUse, 0u);
    }
}

} // namespace
