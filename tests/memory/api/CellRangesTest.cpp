// The ranges and defaults that the channel windows, the effect graphics and the add-on editors
// are drawn for, against what the memory API reports for the cells they bind. A control takes
// its cell's range when it is attached, so a range the model or the effect catalogue holds
// otherwise puts a dial's ends or a default where its window does not have them.

#include "ApiTestDoubles.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

// INT_MIN lies far below every figure in the tables, whose lowest is -960, so it cannot be
// mistaken for a stated default. A row that holds it still has both ends of its range checked.
constexpr int kUnstated = INT_MIN; // the window states no default

// One cell as a window states it, its place given by name and resolved only when the test runs, so
// a misspelt name compiles and shows up as a failed lookup. The input delay time row, for example,
// asks that kInDelayTime of kInputDelay on channel 0 report 0 to 43400 with a default of 0.
struct CellRange
{
    const char* what;
    // Needed together with param, because the same parameter name stands under several elements:
    // kEQLowF appears under kInputEQ, kBusEQ, kAUXEQ and kStereoEQ, each with its own row.
    const char* element;
    const char* param;
    // Counted from zero and handed unchanged to the memory API, so a row vouches for this one
    // channel and no other. The two pair mode rows use 0 and 1 because the inputs are split there
    // into 1-32 and 33-48.
    int channel;
    // Both ends belong to the range, so an on/off cell runs from 0 to 1. They are compared for
    // equality: a cell wider than its window fails just as a narrower one does.
    int min;
    int max;
    int defaultValue;
};

// A table keeps one row per line.
// clang-format off
constexpr CellRange kCellRanges[] = {
    {"input delay on", "kInputDelay", "kInDelayOn", 0, 0, 1, 0},
    {"input delay mix", "kInputDelay", "kInDelayMix", 0, -100, 100, 100},
    {"input delay feedback gain", "kInputDelay", "kInDelayFBGain", 0, -99, 99, 0},
    {"input delay time", "kInputDelay", "kInDelayTime", 0, 0, 43400, 0},
    {"bus delay on", "kBusDelay", "kOutDelayOn", 0, 0, 1, 0},
    {"bus delay time", "kBusDelay", "kOutDelayTime", 0, 0, 29100, 0},
    {"AUX delay on", "kAUXDelay", "kOutDelayOn", 0, 0, 1, 0},
    {"AUX delay time", "kAUXDelay", "kOutDelayTime", 0, 0, 29100, 0},
    {"stereo delay on", "kStereoDelay", "kOutDelayOn", 0, 0, 1, 0},
    {"stereo delay time", "kStereoDelay", "kOutDelayTime", 0, 0, 29100, 0},
    {"input phase", "kInputPhase", "kPhase", 0, 0, 1, 0},
    {"input insert on", "kInputInsert", "kInsertOn", 0, 0, 1, kUnstated},
    {"input insert position", "kInputInsert", "kInsertLocInsert", 0, 0, 2, 0},
    {"bus insert on", "kBusInsert", "kInsertOn", 0, 0, 1, kUnstated},
    {"bus insert position", "kBusInsert", "kInsertLocInsert", 0, 0, 2, 1},
    {"AUX insert on", "kAUXInsert", "kInsertOn", 0, 0, 1, kUnstated},
    {"AUX insert position", "kAUXInsert", "kInsertLocInsert", 0, 0, 2, 1},
    {"stereo insert on", "kStereoInsert", "kInsertOn", 0, 0, 1, kUnstated},
    {"stereo insert position", "kStereoInsert", "kInsertLocInsert", 0, 0, 2, 1},
    {"input insert-compressor order", "kInputInsert", "kInsertLocInsertFirst", 0, 0, 1, 1},
    {"bus insert-compressor order", "kBusInsert", "kInsertLocInsertFirst", 0, 0, 1, 1},
    {"AUX insert-compressor order", "kAUXInsert", "kInsertLocInsertFirst", 0, 0, 1, 1},
    {"stereo insert-compressor order", "kStereoInsert", "kInsertLocInsertFirst", 0, 0, 1, 1},
    {"channel insert input", "kChannelInsertInput", "kChannelInsert", 47, 0, 152, kUnstated},
    {"bus insert input", "kBusInsertInput", "kBusInsertIn", 0, 0, 152, kUnstated},
    {"AUX insert input", "kAUXInsertInput", "kAUXInsertIn", 0, 0, 152, kUnstated},
    {"stereo insert input", "kStereoInsertInput", "kStereoInsertIn", 0, 0, 152, kUnstated},
    {"channel input patch", "kChannelInput", "kChannelIn", 47, 0, 174, 0},
    {"slot output first", "kSlotOutput", "kSlotOut1", 0, 0, 195, kUnstated},
    {"slot output last", "kSlotOutput", "kSlotOut16", 1, 0, 195, kUnstated},
    {"omni output", "kOmniOutput", "kOmniOut", 11, 0, 195, kUnstated},
    {"digital two-track output", "kDigital2trOut", "kDigital2trOutIndex", 3, 0, 180, kUnstated},
    {"effect input first", "kEffectInput", "kEffectIn1", 0, 0, 146, kUnstated},
    {"effect input last", "kEffectInput", "kEffectIn8", 3, 0, 146, kUnstated},
    {"input fader group 1", "kInputGroup", "kInGroupFader1", 0, 0, 1, 0},
    {"input mute group 8", "kInputGroup", "kInGroupMute8", 47, 0, 1, 0},
    {"bus fader group 1", "kBusOutGroup", "kBusGroupFader1", 0, 0, 1, 0},
    {"bus mute group 4", "kBusOutGroup", "kBusGroupMute4", 7, 0, 1, 0},
    {"AUX fader group 1", "kAUXOutGroup", "kBusGroupFader1", 0, 0, 1, 0},
    {"AUX mute group 4", "kAUXOutGroup", "kBusGroupMute4", 7, 0, 1, 0},
    {"stereo fader group 1", "kStereoOutGroup", "kBusGroupFader1", 0, 0, 1, 0},
    {"stereo mute group 4", "kStereoOutGroup", "kBusGroupMute4", 1, 0, 1, 0},
    {"pair mode of inputs 1-32", "kScenePairMode", "kPairMode", 0, 0, 1, kUnstated},
    {"pair mode of inputs 33-48", "kScenePairMode", "kPairMode", 1, 0, 1, kUnstated},
    {"gate threshold", "kInputGate", "kGateThreshold", 0, -540, 0, -260},
    {"gate range", "kInputGate", "kGateRange", 0, -70, 0, -56},
    {"gate attack", "kInputGate", "kGateAttack", 0, 0, 120, 0},
    {"gate decay", "kInputGate", "kGateDecay", 0, 0, 159, 44},
    {"gate hold", "kInputGate", "kGateHold", 0, 0, 215, 60},
    {"gate key-in source", "kInputGate", "kGateKeyIn", 0, 0, 2, kUnstated},
    {"gate key-in channel", "kInputGate", "kGateKeyCh", 0, 0, 11, kUnstated},
    {"gate key-in AUX", "kInputGate", "kGateKeyAUX", 0, 0, 7, kUnstated},
    {"gate type", "kInputGate", "kGateType", 0, 0, 1, kUnstated},
    {"input Comp threshold", "kInputComp", "kCompThreshold", 0, -540, 0, -80},
    {"input Comp ratio", "kInputComp", "kCompRatio", 0, 0, 15, 6},
    {"input Comp attack", "kInputComp", "kCompAttack", 0, 0, 120, 60},
    {"input Comp release", "kInputComp", "kCompRelease", 0, 0, 159, 37},
    {"input Comp output gain", "kInputComp", "kCompGain", 0, 0, 180, 0},
    {"input Comp position", "kInputComp", "kCompLocComp", 0, 0, 2, 1},
    {"input Comp type", "kInputComp", "kCompType", 0, 0, 3, kUnstated},
    {"bus Comp threshold", "kBusComp", "kCompThreshold", 0, -540, 0, -80},
    {"bus Comp ratio", "kBusComp", "kCompRatio", 0, 0, 15, 6},
    {"bus Comp attack", "kBusComp", "kCompAttack", 0, 0, 120, 60},
    {"bus Comp release", "kBusComp", "kCompRelease", 0, 0, 159, 37},
    {"bus Comp output gain", "kBusComp", "kCompGain", 0, 0, 180, 0},
    {"bus Comp position", "kBusComp", "kCompLocComp", 0, 0, 2, 1},
    {"bus Comp type", "kBusComp", "kCompType", 0, 0, 3, kUnstated},
    {"AUX Comp threshold", "kAUXComp", "kCompThreshold", 0, -540, 0, -80},
    {"AUX Comp ratio", "kAUXComp", "kCompRatio", 0, 0, 15, 6},
    {"AUX Comp attack", "kAUXComp", "kCompAttack", 0, 0, 120, 60},
    {"AUX Comp release", "kAUXComp", "kCompRelease", 0, 0, 159, 37},
    {"AUX Comp output gain", "kAUXComp", "kCompGain", 0, 0, 180, 0},
    {"AUX Comp position", "kAUXComp", "kCompLocComp", 0, 0, 2, 1},
    {"AUX Comp type", "kAUXComp", "kCompType", 0, 0, 3, kUnstated},
    {"stereo Comp threshold", "kStereoComp", "kCompThreshold", 0, -540, 0, -80},
    {"stereo Comp ratio", "kStereoComp", "kCompRatio", 0, 0, 15, 6},
    {"stereo Comp attack", "kStereoComp", "kCompAttack", 0, 0, 120, 60},
    {"stereo Comp release", "kStereoComp", "kCompRelease", 0, 0, 159, 37},
    {"stereo Comp output gain", "kStereoComp", "kCompGain", 0, 0, 180, 0},
    {"stereo Comp position", "kStereoComp", "kCompLocComp", 0, 0, 2, 1},
    {"stereo Comp type", "kStereoComp", "kCompType", 0, 0, 3, kUnstated},
    {"input EQ mode", "kInputEQ", "kEQMode", 0, 0, 1, 0},
    {"input EQ low Q", "kInputEQ", "kEQLowQ", 0, 0, 44, 41},
    {"input EQ low frequency", "kInputEQ", "kEQLowF", 0, 5, 124, 36},
    {"input EQ low gain", "kInputEQ", "kEQLowG", 0, -180, 180, 0},
    {"input EQ high-pass on", "kInputEQ", "kEQHPFOn", 0, 0, 1, 1},
    {"input EQ low-mid Q", "kInputEQ", "kEQLowMidQ", 0, 0, 40, 23},
    {"input EQ low-mid frequency", "kInputEQ", "kEQLowMidF", 0, 5, 124, 72},
    {"input EQ low-mid gain", "kInputEQ", "kEQLowMidG", 0, -180, 180, 0},
    {"input EQ high-mid Q", "kInputEQ", "kEQHiMidQ", 0, 0, 40, 23},
    {"input EQ high-mid frequency", "kInputEQ", "kEQHiMidF", 0, 5, 124, 96},
    {"input EQ high-mid gain", "kInputEQ", "kEQHiMidG", 0, -180, 180, 0},
    {"input EQ high Q", "kInputEQ", "kEQHiQ", 0, 0, 43, 42},
    {"input EQ high frequency", "kInputEQ", "kEQHiF", 0, 5, 124, 112},
    {"input EQ high gain", "kInputEQ", "kEQHiG", 0, -180, 180, 0},
    {"input EQ low-pass on", "kInputEQ", "kEQLPFOn", 0, 0, 1, 1},
    {"input EQ on", "kInputEQ", "kEQOn", 0, 0, 1, 1},
    {"bus EQ mode", "kBusEQ", "kEQMode", 0, 0, 1, 0},
    {"bus EQ low Q", "kBusEQ", "kEQLowQ", 0, 0, 44, 41},
    {"bus EQ low frequency", "kBusEQ", "kEQLowF", 0, 5, 124, 36},
    {"bus EQ low gain", "kBusEQ", "kEQLowG", 0, -180, 180, 0},
    {"bus EQ high-pass on", "kBusEQ", "kEQHPFOn", 0, 0, 1, 1},
    {"bus EQ low-mid Q", "kBusEQ", "kEQLowMidQ", 0, 0, 40, 23},
    {"bus EQ low-mid frequency", "kBusEQ", "kEQLowMidF", 0, 5, 124, 72},
    {"bus EQ low-mid gain", "kBusEQ", "kEQLowMidG", 0, -180, 180, 0},
    {"bus EQ high-mid Q", "kBusEQ", "kEQHiMidQ", 0, 0, 40, 23},
    {"bus EQ high-mid frequency", "kBusEQ", "kEQHiMidF", 0, 5, 124, 96},
    {"bus EQ high-mid gain", "kBusEQ", "kEQHiMidG", 0, -180, 180, 0},
    {"bus EQ high Q", "kBusEQ", "kEQHiQ", 0, 0, 43, 42},
    {"bus EQ high frequency", "kBusEQ", "kEQHiF", 0, 5, 124, 112},
    {"bus EQ high gain", "kBusEQ", "kEQHiG", 0, -180, 180, 0},
    {"bus EQ low-pass on", "kBusEQ", "kEQLPFOn", 0, 0, 1, 1},
    {"bus EQ on", "kBusEQ", "kEQOn", 0, 0, 1, 1},
    {"AUX EQ mode", "kAUXEQ", "kEQMode", 0, 0, 1, 0},
    {"AUX EQ low Q", "kAUXEQ", "kEQLowQ", 0, 0, 44, 41},
    {"AUX EQ low frequency", "kAUXEQ", "kEQLowF", 0, 5, 124, 36},
    {"AUX EQ low gain", "kAUXEQ", "kEQLowG", 0, -180, 180, 0},
    {"AUX EQ high-pass on", "kAUXEQ", "kEQHPFOn", 0, 0, 1, 1},
    {"AUX EQ low-mid Q", "kAUXEQ", "kEQLowMidQ", 0, 0, 40, 23},
    {"AUX EQ low-mid frequency", "kAUXEQ", "kEQLowMidF", 0, 5, 124, 72},
    {"AUX EQ low-mid gain", "kAUXEQ", "kEQLowMidG", 0, -180, 180, 0},
    {"AUX EQ high-mid Q", "kAUXEQ", "kEQHiMidQ", 0, 0, 40, 23},
    {"AUX EQ high-mid frequency", "kAUXEQ", "kEQHiMidF", 0, 5, 124, 96},
    {"AUX EQ high-mid gain", "kAUXEQ", "kEQHiMidG", 0, -180, 180, 0},
    {"AUX EQ high Q", "kAUXEQ", "kEQHiQ", 0, 0, 43, 42},
    {"AUX EQ high frequency", "kAUXEQ", "kEQHiF", 0, 5, 124, 112},
    {"AUX EQ high gain", "kAUXEQ", "kEQHiG", 0, -180, 180, 0},
    {"AUX EQ low-pass on", "kAUXEQ", "kEQLPFOn", 0, 0, 1, 1},
    {"AUX EQ on", "kAUXEQ", "kEQOn", 0, 0, 1, 1},
    {"stereo EQ mode", "kStereoEQ", "kEQMode", 0, 0, 1, 0},
    {"stereo EQ low Q", "kStereoEQ", "kEQLowQ", 0, 0, 44, 41},
    {"stereo EQ low frequency", "kStereoEQ", "kEQLowF", 0, 5, 124, 36},
    {"stereo EQ low gain", "kStereoEQ", "kEQLowG", 0, -180, 180, 0},
    {"stereo EQ high-pass on", "kStereoEQ", "kEQHPFOn", 0, 0, 1, 1},
    {"stereo EQ low-mid Q", "kStereoEQ", "kEQLowMidQ", 0, 0, 40, 23},
    {"stereo EQ low-mid frequency", "kStereoEQ", "kEQLowMidF", 0, 5, 124, 72},
    {"stereo EQ low-mid gain", "kStereoEQ", "kEQLowMidG", 0, -180, 180, 0},
    {"stereo EQ high-mid Q", "kStereoEQ", "kEQHiMidQ", 0, 0, 40, 23},
    {"stereo EQ high-mid frequency", "kStereoEQ", "kEQHiMidF", 0, 5, 124, 96},
    {"stereo EQ high-mid gain", "kStereoEQ", "kEQHiMidG", 0, -180, 180, 0},
    {"stereo EQ high Q", "kStereoEQ", "kEQHiQ", 0, 0, 43, 42},
    {"stereo EQ high frequency", "kStereoEQ", "kEQHiF", 0, 5, 124, 112},
    {"stereo EQ high gain", "kStereoEQ", "kEQHiG", 0, -180, 180, 0},
    {"stereo EQ low-pass on", "kStereoEQ", "kEQLPFOn", 0, 0, 1, 1},
    {"stereo EQ on", "kStereoEQ", "kEQOn", 0, 0, 1, 1},
    {"input Attenuator", "kInputAttenuator", "kAtt", 0, -960, 120, 0},
    {"bus Attenuator", "kBusAttenuator", "kAtt", 0, -960, 120, 0},
    {"AUX Attenuator", "kAUXAttenuator", "kAtt", 0, -960, 120, 0},
    {"stereo Attenuator", "kStereoAttenuator", "kAtt", 0, -960, 120, 0},
};

// Cells kept narrower than their window draws them, because widening them would move every
// later value of the stored scene layout.
struct NarrowedCell
{
    // Matched by name alone, without the element, so a single entry covers the input, bus, AUX and
    // stereo rows together. A parameter that is narrow under one element and full under another
    // cannot be described here.
    const char* param;
    // The exact maximum the cell must report, not an upper bound. If the model is widened to what
    // the window draws, the test fails until the entry is taken out, which keeps this list in step
    // with the model.
    int max;
    const char* why;
};

// The window offers positions 0, 1 and 2, while one stored bit holds just 0 and 1, so position 2
// is the one left out. An entry takes effect only through a row of kCellRanges with the same
// parameter name; without such a row it changes nothing.
constexpr NarrowedCell kNarrowedCells[] = {
    {"kCompLocComp", 1, "the compressor position is one bit in the stored scene: no PostFad"},
};

// An algorithm parameter of an effect type, as kEffectParamN (N from 1) of the unit.
struct EffectRange
{
    const char* what;
    // The value kEffectType must have before the range is read, since the type decides what a
    // parameter cell holds. The cell kEffectParam1 runs to 359 under type 64, to 127 under 63, to
    // 3 under 65 and to 251 under 66.
    int type;
    int paramN;
    // No default goes with the two ends, so this table leaves the defaults of effect parameters
    // unchecked.
    int min;
    int max;
};

// Rows of one type stand together, so the test loads each type at most once instead of switching
// back and forth; apart from that saving the order is free. Numbers left out, such as 4 under type
// 64 or 5 and 6 under type 63, are not checked.
constexpr EffectRange kEffectRanges[] = {
    {"Turnsonde degree", 64, 1, 0, 359},
    {"Turnsonde degree step", 64, 2, 0, 10},
    {"Turnsonde distance", 64, 3, 0, 10},
    {"Turnsonde radius", 64, 5, 0, 62},
    {"Turnsonde radius ratio", 64, 6, 0, 18},
    {"Turnsonde offset X", 64, 7, 0, 126},
    {"Turnsonde offset Y", 64, 8, 0, 126},
    {"Turnsonde transport", 64, 9, 0, 2},
    {"Turnsonde degree speed", 64, 10, 0, 127},
    {"Turnsonde degree playback", 64, 11, 0, 2},
    {"Turnsonde radius of key 1", 64, 12, 0, 62},
    {"Turnsonde radius of key 2", 64, 13, 0, 62},
    {"Turnsonde radius speed", 64, 14, 0, 127},
    {"Turnsonde radius playback", 64, 15, 0, 2},
    {"Turnsonde ratio of key 1", 64, 16, 0, 18},
    {"Turnsonde ratio of key 2", 64, 17, 0, 18},
    {"Turnsonde ratio speed", 64, 18, 0, 127},
    {"Turnsonde ratio playback", 64, 19, 0, 2},
    {"Turnsonde offset X of key 1", 64, 20, 0, 126},
    {"Turnsonde offset Y of key 1", 64, 21, 0, 126},
    {"Turnsonde offset speed", 64, 22, 0, 127},
    {"Turnsonde offset playback", 64, 23, 0, 2},
    {"Turnsonde offset X of key 2", 64, 24, 0, 126},
    {"Turnsonde offset Y of key 2", 64, 25, 0, 126},
    {"Turnsonde offset path", 64, 26, 0, 1},
    {"Turnsonde front divergence", 64, 27, 0, 100},
    {"Turnsonde rear divergence", 64, 28, 0, 100},
    {"Turnsonde surround link", 64, 29, 0, 1},
    {"Turnsonde rotation mode", 64, 30, 0, 1},
    {"Vorbeil speed", 63, 1, 0, 127},
    {"Vorbeil pitch shift", 63, 2, 0, 1},
    {"Vorbeil air absorption", 63, 3, 0, 100},
    {"Vorbeil distance", 63, 4, 0, 100},
    {"Vorbeil angle", 63, 7, 0, 359},
    {"Vorbeil curvature", 63, 8, 0, 128},
    {"Vorbeil auto start", 63, 9, 0, 2},
    {"Vorbeil auto-mute", 63, 10, 0, 1},
    {"Vorbeil playback mode", 63, 11, 0, 1},
    {"Vorbeil fade time", 63, 12, 0, 99},
    {"Vorbeil front divergence", 63, 13, 0, 100},
    {"Vorbeil rear divergence", 63, 14, 0, 100},
    {"Vorbeil front/rear link", 63, 15, 0, 1},
    {"Pelorum scale", 62, 9, 0, 260},
    {"Pelorum aspect", 62, 10, 0, 60},
    {"Pelorum reflection low-pass", 62, 12, 0, 101},
    {"Pelorum delay key", 62, 15, 0, 1},
    {"Pelorum air absorption", 62, 16, 0, 100},
    {"Pelorum front divergence", 62, 25, 0, 100},
    {"Zintel9 mode", 65, 1, 0, 3},
    {"Zintel9 speed", 65, 2, 0, 251},
    {"Ferrowave speed", 66, 1, 0, 251},
    {"Ferrowave manual", 66, 2, 0, 250},
    {"Ferrowave depth", 66, 3, 0, 250},
    {"Ferrowave feedback", 66, 4, 0, 250},
    {"Ferrowave colour", 66, 5, 0, 250},
    {"Ferrowave mode", 66, 6, 0, 1},
    {"Ferrowave stage", 66, 7, 0, 3},
    {"Tandrel LFO 1 rate", 67, 1, 0, 251},
    {"Tandrel LFO 1 shape", 67, 2, 0, 1},
    {"Tandrel LFO 2 rate", 67, 3, 0, 251},
    {"Tandrel LFO 2 shape", 67, 4, 0, 1},
    {"Tandrel phaser A depth", 67, 5, 0, 250},
    {"Tandrel phaser A feedback", 67, 6, 0, 250},
    {"Tandrel phaser A on", 67, 7, 0, 1},
    {"Tandrel phaser B depth", 67, 8, 0, 250},
    {"Tandrel phaser B feedback", 67, 9, 0, 250},
    {"Tandrel phaser B on", 67, 10, 0, 1},
    {"Tandrel phaser B sweep source", 67, 11, 0, 1},
    {"Tandrel phaser B sweep", 67, 12, 0, 1},
    {"Tandrel input mode", 67, 13, 0, 3},
    {"Brask41 ratio", 52, 2, 0, 4},
    {"Brask41S ratio", 53, 2, 0, 4},
    {"Dolvin53 knee", 54, 2, 0, 2},
    {"Dolvin53S knee", 55, 2, 0, 2},
    {"Ambra Hall reverb time", 58, 1, 0, 69},
    {"Ambra Hall initial delay", 58, 2, 0, 1250},
    {"Ambra Hall high ratio", 58, 3, 0, 9},
    {"Ambra Hall low ratio", 58, 4, 0, 13},
    {"Ambra Hall diffusion", 58, 5, 0, 10},
    {"Ambra Hall room size", 58, 6, 0, 31},
    {"Ambra Hall decay", 58, 7, 0, 63},
    {"Ambra Hall low frequency", 58, 8, 0, 58},
    {"Ambra Hall high-pass", 58, 9, 0, 52},
    {"Ambra Hall low-pass", 58, 10, 0, 26},
    {"Ambra Room reverb time", 59, 1, 0, 69},
    {"Ambra Room initial delay", 59, 2, 0, 1250},
    {"Ambra Room high ratio", 59, 3, 0, 9},
    {"Ambra Room low ratio", 59, 4, 0, 13},
    {"Ambra Room diffusion", 59, 5, 0, 10},
    {"Ambra Room room size", 59, 6, 0, 31},
    {"Ambra Room decay", 59, 7, 0, 63},
    {"Ambra Room low frequency", 59, 8, 0, 58},
    {"Ambra Room high-pass", 59, 9, 0, 52},
    {"Ambra Room low-pass", 59, 10, 0, 26},
    {"Ambra Plate reverb time", 60, 1, 0, 69},
    {"Ambra Plate initial delay", 60, 2, 0, 1250},
    {"Ambra Plate high ratio", 60, 3, 0, 9},
    {"Ambra Plate low ratio", 60, 4, 0, 13},
    {"Ambra Plate diffusion", 60, 5, 0, 10},
    {"Ambra Plate room size", 60, 6, 0, 31},
    {"Ambra Plate decay", 60, 7, 0, 63},
    {"Ambra Plate low frequency", 60, 8, 0, 58},
    {"Ambra Plate high-pass", 60, 9, 0, 52},
    {"Ambra Plate low-pass", 60, 10, 0, 26},
};
// clang-format on

class CellRanges : public ::testing::Test
{
protected:
    // The members are constructed before this body runs, so the memory API is already up when the
    // registry is acquired. The hold has to last as long as the test resolves names.
    CellRanges() { acquireParamNameRegistry(); }
    // Pairs with the acquire in the constructor. This body runs before f is destroyed, so the
    // fixture's hold on the registry ends while the API still exists.
    ~CellRanges() override { releaseParamNameRegistry(); }

    // Created without services, so the API takes its lower parts from TApiServices, the effect
    // catalogue among them. A FakeApiServices with no maker set would leave the catalogue out, and
    // the effect ranges are what the last part of the test is about.
    ApiFixture f;
    TMemAPI& api = *f.api;
};

// Runs three passes over one memory API. The first only reads, comparing the kCellRanges rows with
// the cells as the API came up; the second switches the type of each compressor and the third that
// of an effect unit. Reading comes first because the later passes leave the compressors and the
// effect on other types. A failed EXPECT lets the remaining rows run, while a failed ASSERT ends
// the whole test with the rows after it unchecked.
TEST_F(CellRanges, EveryWindowsCellHasTheRangeAndDefaultItIsDrawnFor)
{
    for (const CellRange& c : kCellRanges) {
        SCOPED_TRACE(c.what);
        ParamAddress address;
        // Without an address there is nothing to ask the API for, so the test stops here and
        // prints the two names as the row spells them.
        ASSERT_TRUE(resolveParamName(address, c.element, c.param)) << c.element << '/' << c.param;
        const int element = elementIndexOf(address);
        // Starts at the window's figure and is replaced only for a listed parameter. For the bus
        // Comp position it goes from 2 to 1; for the bus Comp ratio it stays at 15.
        int max = c.max;
        const char* narrowed = "";
        // The names are compared as text, since equal literals need not share an address. The
        // search does not stop at a match, so of two entries with the same name the later one
        // would decide.
        for (const NarrowedCell& n : kNarrowedCells)
            if (std::strcmp(n.param, c.param) == 0) {
                max = n.max;
                narrowed = n.why;
            }
        EXPECT_EQ(api.getMin(element, address.param, c.channel), c.min);
        EXPECT_EQ(api.getMax(element, address.param, c.channel), max) << narrowed;
        // The narrowing leaves the default alone: the compressor position expects 1 either way,
        // which fits 0 to 2 as well as 0 to 1.
        if (c.defaultValue != kUnstated)
            EXPECT_EQ(api.getDefault(element, address.param, c.channel), c.defaultValue);
    }

    // The compressor's knee runs to 5 for the compressor and the expander, to 89 (a width) for
    // the companders.
    for (const int comp : {kInputComp, kBusComp, kAUXComp, kStereoComp}) {
        SCOPED_TRACE(comp);
        EXPECT_EQ(api.getDefault(comp, CompParam::kCompKnee, 0), 2);
        // The knee's maximum follows the type, so the type is set first, and a refused write ends
        // the test because the next check would read the range of another type. Of the types 0 to
        // 3 only 0 and 2 are tried, one for each knee range.
        ASSERT_EQ(api.setValue(comp, CompParam::kCompType, 0, 0, TMemAPIBasic::allFlagsButTransmit(), 0), 0);
        EXPECT_EQ(api.getMax(comp, CompParam::kCompKnee, 0), 5);
        ASSERT_EQ(api.setValue(comp, CompParam::kCompType, 0, 2, TMemAPIBasic::allFlagsButTransmit(), 0), 0);
        // Asked for again because the range belongs to the current type: the same cell that
        // reached 5 a moment ago now reaches 89. The compressor is left on type 2.
        EXPECT_EQ(api.getMax(comp, CompParam::kCompKnee, 0), 89);
    }

    // Goes in as the channel argument, which selects the unit for kEffect cells. All types are
    // loaded into this one unit in turn, and the other units are not looked at.
    constexpr int kUnit = 0;
    for (const EffectRange& e : kEffectRanges) {
        SCOPED_TRACE(e.what);
        const int type = api.getRawValue(kEffect, EffectParam::kEffectType, kUnit);
        // Writes only when the type differs, so of the 29 rows for type 64 at most the first does.
        // If the write is refused the test ends, since the row would be measured against another
        // algorithm's range.
        if (type != e.type)
            ASSERT_EQ(api.setValue(kEffect, EffectParam::kEffectType, kUnit, e.type,
                                   TMemAPIBasic::allFlagsButTransmit(), 0),
                      0);
        // Turns the number from 1 into an offset from 0: for N = 1 this is kEffectParam1 itself,
        // and for N = 12 it is eleven cells further on. It counts on the parameter cells following
        // one another without a gap.
        const int cell = EffectParam::kEffectParam1 + e.paramN - 1;
        EXPECT_EQ(api.getMin(kEffect, cell, kUnit), e.min);
        EXPECT_EQ(api.getMax(kEffect, cell, kUnit), e.max);
    }
}

} // namespace
