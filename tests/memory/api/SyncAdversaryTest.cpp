// An adversary of the confirmation: short seeded scenarios aimed at crossings on the cells the
// rules read and write (pairs, fader, mute and EQ groups and their enables, faders and fade
// times, EQ, channel ON, solo, AUX 1's keys and pans with its type, pair and pan link, the stereo
// routing with the pairing preference), with edits at the console's surface and at the editor, the
// console's wire at MIDI rate and delivered part by part, the editor's clock moved alone so
// that a round goes out with its answers still on the wire, runs of edits at the editor alone on
// the cells a pair or a group spreads with rounds left open between them (a round asked while
// the answers of those before are on the wire), pairings as the Pair dialog makes them on every
// pair kind the console has, and rests. After each scenario both ends rest,
// and no carried cell may be apart.
//
// Every scenario starts from the same memory at both ends, so a seed replays alone. A failing one
// is shrunk by dropping steps and printed as a line that replays it:
//   KR_ADVERSARY_REPLAY=<seed>:<step>,<step>,...
// Seeds run: KR_ADVERSARY_SEEDS (how many, a few hundred unless asked) from KR_ADVERSARY_FIRST_SEED.

#include "SyncFixture.h"

#include "memory/model/CElement.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct AdversaryCell
{
    uint32_t element;
    uint32_t param;
    uint32_t channel;
};

// Inputs 1-3: what the rules read and what they write.
std::vector<AdversaryCell> adversaryCells()
{
    using namespace InGroupParam;
    namespace Scene = SceneInGroupParam;
    std::vector<AdversaryCell> cells;
    for (uint32_t channel = 0; channel < 3; ++channel) {
        cells.push_back({kInputPair, PairParam::kPair, channel});
        for (const uint32_t group : {kFader1, kFader1 + 1, kMute1, kEQ1})
            cells.push_back({kInputGroup, group, channel});
        cells.push_back({kInputFader, FaderParam::kFader, channel});
        cells.push_back({kInputFader, FaderParam::kFadeTime, channel});
        cells.push_back({kInputEQ, EqParam::kEQLowG, channel});
        cells.push_back({kInputChannelOn, 0, channel});
        cells.push_back({kSetupSoloChOn, SoloOnParam::kOn, channel});
        cells.push_back({kInputAUX, AuxSendParam::kOn, channel});
        cells.push_back({kInputAUXPan, 0, channel});
    }
    // The stereo routing a pairing of inputs 1-2 copies, on the pairing preference.
    for (uint32_t channel = 0; channel < 2; ++channel)
        cells.push_back({kInputRouting, PatchParam::kRoutingStereo, channel});
    // What a pairing reads beside the channels: AUX 1's type and pair, the first AUX pan link,
    // the pairing preference.
    cells.push_back({kAUXType, 0, 0});
    cells.push_back({kAUXPair, PairParam::kPair, 0});
    cells.push_back({kScenePanLink, 0, 0});
    cells.push_back({kSetupPreference, 0, PreferenceChannel::kPairRouting});
    for (const uint32_t enable : {Scene::kFaderGroup1, Scene::kFaderGroup1 + 1, Scene::kMuteGroup1, Scene::kEQGroup1})
        cells.push_back({kSceneInputGroup, enable, 0});
    return cells;
}

enum class StepKind
{
    kAtConsole,   // the console's surface edits a cell
    kAtEditor,    // the editor edits a cell, which the console takes
    kCrossing,    // the console's surface edits a cell (a switch off and on), and the editor the same
                  // cell before the report comes
    kDeliver,     // the console's wire carries a few milliseconds' worth
    kEditorClock, // the editor's clock moves alone: a round may go out
    kRest,        // both ends rest
    kEditorRun,   // the editor alone edits cells a pair or a group spreads, its clock moved on
                  // after each edit until it asks, once to three times: rounds left open
    kPairing,     // the editor pairs two channels, or breaks their pair, as the Pair dialog does
};

// ---- pairings

// Two channels of one pair element and the dialog's choice for them: the source copied to the
// destination, or both reset. The dialog breaks a pair instead when the channels are paired.
struct PairDraw
{
    uint32_t element = kInputPair;
    uint32_t source = 0;
    uint32_t destination = 1;
    bool reset = false;
};

// Mostly on inputs 1-4, whose cells the scenarios are about; the buses, AUX and stereo as well.
PairDraw pairingOf(std::mt19937& random)
{
    struct Pair
    {
        uint32_t element;
        uint32_t even;
        uint32_t weight;
    };
    constexpr Pair kPairs[] = {
        {kInputPair, 0, 40}, {kInputPair, 2, 20}, {kBusPair, 0, 13}, {kAUXPair, 0, 14}, {kStereoPair, 0, 13},
    };
    uint32_t roll = random() % 100;
    const Pair* pair = &kPairs[0];
    for (const Pair& candidate : kPairs) {
        pair = &candidate;
        if (roll < candidate.weight)
            break;
        roll -= candidate.weight;
    }
    const uint32_t mode = random() % 3;
    if (mode == 1)
        return {pair->element, pair->even + 1, pair->even, false};
    return {pair->element, pair->even, pair->even + 1, mode == 2};
}

std::string pairingText(const PairDraw& pair)
{
    const char* kind = pair.element == kInputPair ? "CH"
        : pair.element == kBusPair                ? "BUS"
        : pair.element == kAUXPair                ? "AUX"
                                                  : "ST";
    const std::string source = kind + std::to_string(pair.source + 1);
    const std::string destination = kind + std::to_string(pair.destination + 1);
    return pair.reset ? source + " and " + destination + " reset" : source + " -> " + destination;
}

// ---- the scenarios

// An edit of a run at the editor alone, and how many times the editor is let ask after it.
struct RunEdit
{
    AdversaryCell cell;
    int32_t value;
    int asks;
};

struct Step
{
    StepKind kind;
    AdversaryCell cell{};
    int32_t value = 0;  // a cell of two values is switched over instead
    int64_t amount = 0; // milliseconds
    std::vector<RunEdit> run = {};
    PairDraw pair = {};
};

// A scenario is its seed: where it starts, and three to ten steps drawn from it, on a setting the
// rules read (a pair, a group's membership or enable), a cell they write and one more, so that
// the steps meet.
struct Scenario
{
    size_t preset; // where it starts (SyncAdversary::SetUp)
    std::vector<Step> steps;
};

int32_t valueIn(CMixerMemory& memory, const AdversaryCell& cell, std::mt19937& random)
{
    const CElement* element = memory.element(cell.element);
    const int32_t low = element->minValueFor(cell.param, cell.channel);
    const int32_t high = element->maxValueFor(cell.param, cell.channel);
    return low + int32_t(random() % uint32_t(int64_t(high) - low + 1));
}

Scenario scenarioOf(uint32_t seed, CMixerMemory& memory, const std::vector<AdversaryCell>& cells, size_t presets)
{
    std::mt19937 random(seed);
    const size_t preset = random() % presets;
    std::vector<size_t> settings;
    std::vector<size_t> values;
    // What a pair or a group copies into another channel: memberships and the cells they spread.
    std::vector<size_t> spread;
    for (size_t i = 0; i < cells.size(); ++i) {
        const uint32_t element = cells[i].element;
        const bool pairing =
            element == kAUXType || element == kAUXPair || element == kScenePanLink || element == kSetupPreference;
        const bool setting = element == kInputPair || element == kInputGroup || element == kSceneInputGroup || pairing;
        (setting ? settings : values).push_back(i);
        if (element != kInputPair && element != kSceneInputGroup && !pairing)
            spread.push_back(i);
    }
    const size_t focus[] = {settings[random() % settings.size()], values[random() % values.size()],
                            random() % cells.size()};
    std::vector<Step> steps(3 + random() % 8);
    for (Step& step : steps) {
        const uint32_t roll = random() % 100;
        step.kind = roll < 16 ? StepKind::kAtConsole
            : roll < 35       ? StepKind::kAtEditor
            : roll < 51       ? StepKind::kCrossing
            : roll < 66       ? StepKind::kEditorRun
            : roll < 74       ? StepKind::kPairing
            : roll < 89       ? StepKind::kDeliver
            : roll < 96       ? StepKind::kEditorClock
                              : StepKind::kRest;
        if (step.kind == StepKind::kPairing)
            step.pair = pairingOf(random);
        step.cell = cells[focus[random() % std::size(focus)]];
        step.value = valueIn(memory, step.cell, random);
        if (step.kind == StepKind::kEditorRun) {
            // Two to four edits, each as likely on a cell the scenario is about as on any other
            // a pair or a group spreads.
            for (uint32_t edits = 2 + random() % 3; edits > 0; --edits) {
                const size_t focused = focus[random() % std::size(focus)];
                const bool spreads = std::find(spread.begin(), spread.end(), focused) != spread.end();
                const AdversaryCell& cell = cells[random() % 2 == 0 && spreads ? focused : spread[random() % spread.size()]];
                step.run.push_back({cell, valueIn(memory, cell, random), 1 + int(random() % 3)});
            }
        }
        // A delivery of a message or two, or of the many a pairing makes the console report.
        const bool few = random() % 2 == 0;
        step.amount = step.kind != StepKind::kDeliver ? 150 + random() % 650 : few ? 1 + random() % 60 : random() % 3000;
    }
    return {preset, steps};
}

std::string stepList(const std::vector<size_t>& kept)
{
    std::string list;
    for (const size_t index : kept)
        list += (list.empty() ? "" : ",") + std::to_string(index);
    return list;
}

int envInt(const char* name, int unlessAsked)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? unlessAsked : value.toInt();
}

class SyncAdversary : public Synchronisation
{
protected:
    void SetUp() override
    {
        Synchronisation::SetUp();
        if (HasFatalFailure())
            return;
        cells = adversaryCells();
        all = synchronisedCells(*api);
        // Where the scenarios start, each the same at both ends: the rules' settings differ, as a
        // setting may hide what another one parts (a channel the console unpaired still in the
        // fader group that spreads the edit to its partner).
        using namespace InGroupParam;
        namespace Scene = SceneInGroupParam;
        struct Setting
        {
            uint32_t element;
            uint32_t param;
            uint32_t channel;
            int32_t value;
        };
        const std::vector<Setting> faders = {{kInputFader, 0, 0, 100}, {kInputFader, 0, 2, 500}};
        const std::vector<std::vector<Setting>> presets = {
            // inputs 1-2 paired
            {{kInputPair, PairParam::kPair, 0, 1}},
            // and fader group 1 on with inputs 1 and 3 (2 by the pair)
            {{kInputPair, PairParam::kPair, 0, 1}, {kSceneInputGroup, Scene::kFaderGroup1, 0, 1},
             {kInputGroup, kFader1, 0, 1}, {kInputGroup, kFader1, 2, 1}},
            // no pair; fader group 1 with inputs 1 and 3, EQ group 1 with 2 and 3, mute group 1 with 1 and 2
            {{kSceneInputGroup, Scene::kFaderGroup1, 0, 1}, {kSceneInputGroup, Scene::kEQGroup1, 0, 1},
             {kSceneInputGroup, Scene::kMuteGroup1, 0, 1}, {kInputGroup, kFader1, 0, 1}, {kInputGroup, kFader1, 2, 1},
             {kInputGroup, kEQ1, 1, 1}, {kInputGroup, kEQ1, 2, 1}, {kInputGroup, kMute1, 0, 1},
             {kInputGroup, kMute1, 1, 1}},
        };
        const std::vector<int32_t> fresh = valuesAt();
        for (const std::vector<Setting>& preset : presets) {
            bases.push_back(fresh);
            backToBase(bases.size() - 1);
            for (const std::vector<Setting>* settings : {&faders, &preset}) {
                for (const Setting& s : *settings)
                    ASSERT_EQ(api->setValue(int(s.element), int(s.param), int(s.channel), s.value,
                                            TMemAPIBasic::allCellFlags(), 1),
                              0);
            }
            settle();
            ASSERT_TRUE(carriedDifferences(all).empty()) << ::testing::PrintToString(carriedDifferences(all));
            bases.back() = valuesAt();
        }
    }

    std::vector<int32_t> valuesAt()
    {
        std::vector<int32_t> values;
        std::lock_guard lock(*api);
        for (const SyncCell& cell : all)
            values.push_back(heldAt(*api->memory(), cell));
        return values;
    }

    static int32_t heldAt(CMixerMemory& memory, const SyncCell& cell)
    {
        return memory.element(uint32_t(cell.element))->getValue(uint32_t(cell.channel), uint32_t(cell.param));
    }

    static std::string describe(const Step& step)
    {
        const AdversaryCell& cell = step.cell;
        const std::string where = cellName(cell.element, cell.param, cell.channel);
        switch (step.kind) {
        case StepKind::kAtConsole: return "console sets " + where + " (" + std::to_string(step.value) + ")";
        case StepKind::kAtEditor: return "editor sets " + where + " (" + std::to_string(step.value) + ")";
        case StepKind::kCrossing: return "both ends set " + where + " (" + std::to_string(step.value) + ")";
        case StepKind::kDeliver: return "wire carries " + std::to_string(step.amount) + " ms";
        case StepKind::kEditorClock: return "editor's clock moves " + std::to_string(step.amount) + " ms";
        case StepKind::kRest: return "both ends rest";
        case StepKind::kPairing: return "editor pairs " + pairingText(step.pair) + " (or breaks the pair)";
        case StepKind::kEditorRun: {
            std::string text = "editor alone:";
            for (const RunEdit& edit : step.run)
                text += " sets " + cellName(edit.cell.element, edit.cell.param, edit.cell.channel) + " ("
                    + std::to_string(edit.value) + "), asks " + std::to_string(edit.asks) + ";";
            return text;
        }
        }
        return {};
    }

    // Both ends back where every scenario starts, both at rest: the cells written straight into
    // both memories, which nothing on the wire or in the records sees.
    void backToBase(size_t preset)
    {
        const std::vector<int32_t>& base = bases[preset];
        const auto restore = [&](CMixerMemory& memory) {
            for (size_t i = 0; i < all.size(); ++i) {
                if (heldAt(memory, all[i]) != base[i])
                    memory.element(uint32_t(all[i].element))
                        ->storeRaw(uint32_t(all[i].channel), uint32_t(all[i].param), base[i], false);
            }
        };
        {
            std::lock_guard lock(*api);
            restore(*api->memory());
        }
        console().withMemory(restore);
    }

    bool isSwitch(const AdversaryCell& cell) const
    {
        const CElement* element = api->memory()->element(cell.element);
        return element->maxValueFor(cell.param, cell.channel) - element->minValueFor(cell.param, cell.channel) == 1;
    }
    // The step's value, or the other of a cell's two values as the end holds it.
    int32_t valueFor(const Step& step, int32_t held) const
    {
        const AdversaryCell& cell = step.cell;
        const int32_t low = api->memory()->element(cell.element)->minValueFor(cell.param, cell.channel);
        return isSwitch(cell) ? (held == low ? low + 1 : low) : step.value;
    }
    // A crossing gives the console a value of its own where the range allows.
    void atConsole(const Step& step, bool crossing = false)
    {
        const AdversaryCell& cell = step.cell;
        const int32_t held = console().value(cell.element, cell.param, cell.channel);
        const int32_t low = api->memory()->element(cell.element)->minValueFor(cell.param, cell.channel);
        const int32_t offset = crossing && !isSwitch(cell) ? (step.value == low ? 1 : -1) : 0;
        console().setValueAtConsole(cell.element, cell.param, cell.channel, valueFor(step, held) + offset);
    }
    void atEditor(const Step& step)
    {
        const AdversaryCell& cell = step.cell;
        const int32_t held = api->getRawValue(int(cell.element), int(cell.param), int(cell.channel));
        api->setValue(int(cell.element), int(cell.param), int(cell.channel), valueFor(step, held),
                      TMemAPIBasic::allCellFlags(), 1);
        catchUp();
    }
    // The Pair dialog's choice: on channels not paired, the pairing, then both pair flags set;
    // on a pair, Break Pair clears both flags.
    void pairAtEditor(const PairDraw& pair)
    {
        const auto setFlags = [&](int32_t value) {
            for (const uint32_t channel : {pair.source, pair.destination})
                api->setValue(int(pair.element), int(PairParam::kPair), int(channel), value,
                              TMemAPIBasic::allCellFlags(), 1);
        };
        if (api->getRawValue(int(pair.element), int(PairParam::kPair), int(pair.source)) == 1) {
            setFlags(0);
        } else {
            api->pairChannels(int(pair.element), int(pair.source), int(pair.destination), pair.reset);
            setFlags(1);
        }
        catchUp();
    }
    // A step of the editor's clock alone, and what the program's threads make of it handled
    // before anything looks: a seed replays alone, whatever the machine's pace.
    void editorClockStep()
    {
        clock.advance(kStepMs);
        QCoreApplication::processEvents();
        catchUp();
        wentAbsent = wentAbsent || !api->isConsolePresent();
    }
    // The editor's clock alone until the editor asks the console: a round goes out, and may wait
    // out the last one's request timeout. A round given up asks nothing more: the clock stops then.
    // One asked before the console's wire has carried anything since the last ask is asked while
    // that one's answers are still on the wire.
    void untilTheEditorAsksAlone()
    {
        const int before = console().parameterRequestCount();
        catchUp();
        for (int64_t ms = 0; ms < kRequestTimeoutMs + 500 && console().parameterRequestCount() == before;
             ms += kStepMs)
            editorClockStep();
        if (console().parameterRequestCount() == before)
            return;
        leftOpen = leftOpen || asksUndelivered > 0;
        ++asksUndelivered;
    }
    void run(const Step& step)
    {
        switch (step.kind) {
        case StepKind::kAtConsole: atConsole(step); break;
        case StepKind::kAtEditor: atEditor(step); break;
        case StepKind::kCrossing:
            // The ends part: the console keeps the editor's value, the editor the console's last.
            atConsole(step, true);
            if (isSwitch(step.cell))
                atConsole(step);
            atEditor(step);
            break;
        case StepKind::kDeliver:
            asksUndelivered = 0;
            consoleClock.advance(step.amount * 1000);
            console().poll();
            ASSERT_TRUE(catchUp()) << "the editor never caught up with the wire";
            break;
        case StepKind::kEditorClock:
            catchUp();
            for (int64_t ms = 0; ms < step.amount; ms += kStepMs)
                editorClockStep();
            break;
        case StepKind::kRest:
            asksUndelivered = 0;
            settle();
            break;
        case StepKind::kPairing: pairAtEditor(step.pair); break;
        case StepKind::kEditorRun:
            for (const RunEdit& edit : step.run) {
                atEditor({StepKind::kAtEditor, edit.cell, edit.value});
                for (int ask = 0; ask < edit.asks; ++ask)
                    untilTheEditorAsksAlone();
            }
            break;
        }
    }

    // The carried cells apart once both ends rest after the kept steps of the scenario, and a
    // message of the editor's that the console refused.
    std::vector<std::string> play(size_t preset, const std::vector<Step>& steps, const std::vector<size_t>& kept)
    {
        backToBase(preset);
        const int ignored = console().ignoredCount();
        leftOpen = false;
        wentAbsent = false;
        asksUndelivered = 0;
        // The heartbeat's phase counts from the play's start, not from what the seed before left,
        // and so does the editor's watchdog: a beat sent and heard at once restarts it.
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        console().setHeartbeatPeriod(1);
        consoleClock.advance(1);
        console().poll();
        console().setHeartbeatPeriod(CConsoleEmulator::kDefaultHeartbeatMicros);
        EXPECT_TRUE(deliverUntil([&] { return console().nextDueMicros(false) < 0; }, 1000));
        for (const size_t index : kept) {
            run(steps[index]);
            if (HasFatalFailure())
                return {};
        }
        settle();
        console().setWireRate(0);
        std::vector<std::string> apart = carriedDifferences(all);
        if (const int refused = console().ignoredCount() - ignored; refused != 0)
            apart.push_back(std::to_string(refused) + " messages the console did not take");
        return apart;
    }

    // The seed's scenario; on a failure, shrunk and reported as a line that replays it.
    // Unshrunk (shrink false), a failure is only counted: the caller lists it by seed.
    bool playSeed(uint32_t seed, std::vector<size_t> kept = {}, bool shrink = true)
    {
        Scenario scenario;
        {
            std::lock_guard lock(*api);
            scenario = scenarioOf(seed, *api->memory(), cells, bases.size());
        }
        const std::vector<Step>& steps = scenario.steps;
        if (kept.empty()) {
            for (size_t i = 0; i < steps.size(); ++i)
                kept.push_back(i);
        }
        std::vector<std::string> apart = play(scenario.preset, steps, kept);
        seedsLeavingRoundsOpen += leftOpen ? 1 : 0;
        seedsCrossing += std::any_of(kept.begin(), kept.end(),
                                     [&](size_t index) { return steps[index].kind == StepKind::kCrossing; })
            ? 1
            : 0;
        if (HasFatalFailure() || apart.empty())
            return !HasFatalFailure();
        if (!shrink)
            return false;
        // Shrunk: a step whose loss keeps the cells apart is dropped.
        for (bool dropped = true; dropped && kept.size() > 1;) {
            dropped = false;
            for (size_t i = 0; i < kept.size(); ++i) {
                std::vector<size_t> fewer = kept;
                fewer.erase(fewer.begin() + std::ptrdiff_t(i));
                if (std::vector<std::string> still = play(scenario.preset, steps, fewer); !still.empty()) {
                    kept = std::move(fewer);
                    apart = std::move(still);
                    dropped = true;
                    break;
                }
            }
        }
        std::ostringstream text;
        text << "KR_ADVERSARY_REPLAY=" << seed << ":" << stepList(kept) << "\n  from preset " << scenario.preset << "\n";
        for (const size_t index : kept)
            text << "  " << index << ": " << describe(steps[index]) << "\n";
        text << "  apart: " << ::testing::PrintToString(apart);
        ADD_FAILURE() << text.str();
        return false;
    }

    std::vector<AdversaryCell> cells;
    std::vector<SyncCell> all;
    std::vector<std::vector<int32_t>> bases; // by preset
    // Of the play: whether a round was asked while an earlier one's answers were on the wire, and
    // the rounds asked since the wire last carried anything.
    bool leftOpen = false;
    int asksUndelivered = 0;
    // Whether the editor took the console for gone, its heartbeat held up on the wire.
    bool wentAbsent = false;
    // Of the seeds played: how many drew rounds left open, and crossings.
    int seedsLeavingRoundsOpen = 0;
    int seedsCrossing = 0;
};

// Seed 60: the heartbeat is held up behind the traffic on the wire until the editor takes the
// console for gone; it only was out of reach, and the user is asked nothing.
TEST_F(SyncAdversary, AConsoleOnlyHeldUpOnTheWireIsNotTakenForOneSwitchedOff)
{
    ASSERT_TRUE(playSeed(60, {}, false));
    EXPECT_TRUE(wentAbsent);
    for (const CAnsweringDialogs::Run& run : dialogs.runs())
        ADD_FAILURE() << "asked: " << run.labels.join(QLatin1Char('|')).toStdString();
}

TEST_F(SyncAdversary, NoShortScenarioOfCrossingsLeavesACarriedCellApart)
{
    const QByteArray replay = qgetenv("KR_ADVERSARY_REPLAY");
    if (!replay.isEmpty()) {
        const QList<QByteArray> parts = replay.split(':');
        std::vector<size_t> kept;
        if (parts.size() > 1) {
            for (const QByteArray& index : parts[1].split(','))
                kept.push_back(size_t(index.toUInt()));
        }
        playSeed(parts[0].toUInt(), kept);
        return;
    }
    const int seeds = envInt("KR_ADVERSARY_SEEDS", 300);
    const auto first = uint32_t(envInt("KR_ADVERSARY_FIRST_SEED", 1));
    // A few failures shrunk (some fifty plays each), the rest listed: a fault that fails most
    // seeds ends with its summary, not the time allowed.
    constexpr int kShrunkAtMost = 3;
    int failures = 0;
    std::string unshrunk;
    for (uint32_t seed = first; seed < first + uint32_t(seeds); ++seed) {
        const bool shrink = failures < kShrunkAtMost;
        if (!playSeed(seed, {}, shrink)) {
            ++failures;
            if (!shrink)
                unshrunk += " " + std::to_string(seed);
        }
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed;
        if ((seed - first + 1) % 1000 == 0)
            std::fprintf(stderr, "adversary: %u seeds run, %d failed\n", seed - first + 1, failures);
    }
    std::fprintf(stderr, "adversary: %d seeds from %u, %d failed; %d left rounds open, %d crossed\n", seeds, first,
                 failures, seedsLeavingRoundsOpen, seedsCrossing);
    EXPECT_TRUE(unshrunk.empty()) << failures - kShrunkAtMost << " more seeds failed (KR_ADVERSARY_REPLAY=<seed>):"
                                  << unshrunk;
    // The orders the scenarios are aimed at were played.
    EXPECT_GT(seedsLeavingRoundsOpen, 0);
    EXPECT_GT(seedsCrossing, 0);
}

} // namespace

namespace {

constexpr AdversaryCell kPair2{kInputPair, PairParam::kPair, 1};
constexpr AdversaryCell kFader1{kInputFader, FaderParam::kFader, 0};
constexpr AdversaryCell kFader2{kInputFader, FaderParam::kFader, 1};
constexpr AdversaryCell kFadeTime1{kInputFader, FaderParam::kFadeTime, 0};
constexpr AdversaryCell kFadeTime2{kInputFader, FaderParam::kFadeTime, 1};
constexpr AdversaryCell kFaderGroup3{kInputGroup, InGroupParam::kFader1, 2};
constexpr AdversaryCell kMuteGroup3{kInputGroup, InGroupParam::kMute1, 2};
constexpr AdversaryCell kOn2{kInputChannelOn, 0, 1};
constexpr AdversaryCell kOn3{kInputChannelOn, 0, 2};
constexpr AdversaryCell kSolo2{kSetupSoloChOn, SoloOnParam::kOn, 1};
constexpr AdversaryCell kSolo3{kSetupSoloChOn, SoloOnParam::kOn, 2};
constexpr AdversaryCell kSceneEdited{kBackupMemoryScene, BackupMemoryParam::kEditFlag, 0};
constexpr AdversaryCell kOscRotation{kSetupSurrMonitor, SurrMonitorParam::kSpeakerOscRotOn, 0};
constexpr AdversaryCell kOscBus2{kSetupSurrMoniBus, MonitorBusParam::kSpeakerOscBus, 1};
constexpr AdversaryCell kLowGain1{kInputEQ, EqParam::kEQLowG, 0};
constexpr AdversaryCell kAuxType1{kAUXType, 0, 0};
constexpr AdversaryCell kAuxOn1{kInputAUX, 0, 0};
constexpr AdversaryCell kDynamicsGroup5{kInputGroup, InGroupParam::kDynamics1 + 4, 1};
constexpr AdversaryCell kFaderGroup1{kInputGroup, InGroupParam::kFader1, 0};
constexpr AdversaryCell kToStereo1{kInputRouting, PatchParam::kRoutingStereo, 0};

} // namespace

// The scenarios of each cause found, by hand or by the adversary (shrunk, and written out here so
// that they stay what they were whatever the generator draws from a seed).
TEST_F(SyncAdversary, TheScenariosOfEachCauseFoundLeaveBothEndsEqual)
{
    struct Case
    {
        const char* what;
        size_t preset;
        std::vector<Step> steps;
        bool leavesRoundsOpen = false; // a round is asked while an earlier one's answers are on the wire
        bool absent = false;           // the editor takes the console for gone on the way
    };
    const Case kCases[] = {
        {"the pair crossed, an edit that reads it, the pair's answer last", 0,
         {{StepKind::kCrossing, kPair2}, {StepKind::kDeliver, {}, 0, 3000}, {StepKind::kAtEditor, kFader2, 300}}},
        {"a fader group membership crossed, a fader edit it spreads, the membership's answer last", 1,
         {{StepKind::kCrossing, kFaderGroup3}, {StepKind::kDeliver, {}, 0, 2934}, {StepKind::kAtEditor, kFader1, 263}}},
        {"a mute group membership crossed, a channel ON it spreads", 2,
         {{StepKind::kAtEditor, kMuteGroup3},
          {StepKind::kCrossing, kMuteGroup3},
          {StepKind::kDeliver, {}, 0, 485},
          {StepKind::kAtEditor, kOn2}}},
        {"the pair crossed, a solo key it spreads", 0,
         {{StepKind::kCrossing, kPair2}, {StepKind::kDeliver, {}, 0, 53}, {StepKind::kAtEditor, kSolo2}}},
        {"the editor alone, a mute group's members and their ON keys, four rounds out at once", 2,
         {{StepKind::kEditorRun,
           {},
           0,
           0,
           {{kMuteGroup3, 0, 1}, {kOn3, 0, 1}, {kOn2, 1, 1}, {kMuteGroup3, 0, 1}}}},
         true},
        {"a paired fade time crossed, the editor alone after it, rounds left open past the heartbeat's watchdog", 1,
         {{StepKind::kCrossing, kFadeTime2, 149},
          {StepKind::kEditorRun,
           {},
           0,
           0,
           {{kFader2, 733, 1}, {kFadeTime1, 283, 3}, {kSolo3, 1, 2}, {kFader2, 749, 3}}}},
         true,
         true},
        {"the oscillator's rotation stopped at the console as the editor assigns it a bus, which the editor's rule "
         "keeps off while it rotates and the console's, stopped, takes",
         0,
         {{StepKind::kAtEditor, kOscRotation},
          {StepKind::kRest},
          {StepKind::kAtConsole, kOscRotation},
          {StepKind::kAtEditor, kOscBus2}}},
        {"a fader moved at the console as the editor clears the scene's edited mark: the console took the clear "
         "after its fader, and the fader's report leaves the mark cleared",
         0,
         {{StepKind::kAtEditor, kFader1, 120},
          {StepKind::kRest},
          {StepKind::kAtConsole, kFader2, 250},
          {StepKind::kAtEditor, kSceneEdited}}},
        {"the console held up on the wire, a witness of its return switched there and back before its answer", 2,
         {{StepKind::kDeliver, {}, 0, 1261},
          {StepKind::kAtConsole, kLowGain1, -38},
          {StepKind::kEditorRun, {}, 0, 0, {{kLowGain1, 8, 3}, {kLowGain1, -6, 1}, {kOn2, 0, 1}}},
          {StepKind::kCrossing, kAuxType1, 0}},
         true,
         true},
        {"the console held up on the wire, a pairing while its return is checked copies a checked cell there", 2,
         {{StepKind::kDeliver, {}, 0, 2965},
          {StepKind::kAtEditor, kAuxOn1, 1},
          {StepKind::kEditorRun, {}, 0, 0, {{kDynamicsGroup5, 0, 3}, {kAuxOn1, 1, 1}, {kAuxOn1, 0, 3}}},
          {StepKind::kDeliver, {}, 0, 54},
          {StepKind::kPairing, {}, 0, 0, {}, {kInputPair, 1, 0, false}},
          {StepKind::kCrossing, kAuxOn1, 0}},
         true,
         true},
        {"the console held up on the wire, a pairing before its return stores cells the console worked out otherwise",
         2,
         {{StepKind::kDeliver, {}, 0, 2965},
          {StepKind::kAtEditor, kAuxOn1, 1},
          {StepKind::kEditorRun, {}, 0, 0, {{kDynamicsGroup5, 0, 3}, {kAuxOn1, 1, 1}, {kAuxOn1, 0, 3}}},
          {StepKind::kPairing, {}, 0, 0, {}, {kAUXPair, 0, 1, false}},
          {StepKind::kDeliver, {}, 0, 54},
          {StepKind::kPairing, {}, 0, 0, {}, {kInputPair, 1, 0, false}},
          {StepKind::kCrossing, kAuxOn1, 0}},
         true,
         true},
        {"the console held up on the wire, a checked cell crossed after its return and before the check asks it: the "
         "answer holds the edit, the editor the report from before it",
         1,
         {{StepKind::kPairing, {}, 0, 0, {}, {kInputPair, 3, 2, false}},
          {StepKind::kDeliver, {}, 0, 1121},
          {StepKind::kEditorRun, {}, 0, 0, {{kOn3, 0, 1}, {kToStereo1, 0, 3}}},
          {StepKind::kPairing, {}, 0, 0, {}, {kInputPair, 2, 3, true}},
          {StepKind::kCrossing, kFaderGroup1, 1},
          {StepKind::kDeliver, {}, 0, 705},
          {StepKind::kCrossing, kToStereo1, 1}},
         true,
         true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<size_t> all(c.steps.size());
        std::iota(all.begin(), all.end(), 0);
        const std::vector<std::string> apart = play(c.preset, c.steps, all);
        EXPECT_TRUE(apart.empty()) << ::testing::PrintToString(apart);
        if (c.leavesRoundsOpen)
            EXPECT_TRUE(leftOpen);
        // Every cell of the elements the steps edit too, those no synchronisation carries among them.
        std::set<int> edited;
        for (const Step& step : c.steps) {
            const StepKind kind = step.kind;
            if (kind == StepKind::kAtConsole || kind == StepKind::kAtEditor || kind == StepKind::kCrossing)
                edited.insert(int(step.cell.element));
            for (const RunEdit& edit : step.run)
                edited.insert(int(edit.cell.element));
        }
        const std::vector<std::string> elementsDiffer = elementsApart({edited.begin(), edited.end()});
        EXPECT_TRUE(elementsDiffer.empty()) << ::testing::PrintToString(elementsDiffer);
        if (c.absent)
            EXPECT_TRUE(wentAbsent);
    }
}

// A pairing alone on a quiet link, as the Pair dialog makes it (or breaks the pair) on each pair
// kind, both ways and reset, from every start: the console makes the same copy, both ends end
// equal, and the editor asks at most the cells of a rest for it.
TEST_F(SyncAdversary, APairingOnAQuietLinkLeavesBothEndsEqualAndAsksAtMostTwoRequests)
{
    const PairDraw kPairs[] = {
        {kInputPair, 0, 1, false}, {kInputPair, 3, 2, false}, {kInputPair, 2, 3, true},
        {kBusPair, 0, 1, false},   {kBusPair, 1, 0, false},   {kBusPair, 0, 1, true},
        {kAUXPair, 0, 1, false},   {kAUXPair, 1, 0, false},   {kAUXPair, 0, 1, true},
        {kStereoPair, 0, 1, false}, {kStereoPair, 1, 0, false}, {kStereoPair, 0, 1, true},
        {kInputPair, 1, 0, false}, {kInputPair, 0, 1, true},
    };
    // The console heard first: the link's own requests as it comes up are no pairing's.
    play(0, {}, {});
    int most = 0;
    for (size_t preset = 0; preset < bases.size(); ++preset) {
        for (const PairDraw& pair : kPairs) {
            SCOPED_TRACE(testing::Message() << "preset " << preset << ": " << pairingText(pair));
            Step step{StepKind::kPairing};
            step.pair = pair;
            const int before = console().parameterRequestCount();
            const std::vector<std::string> apart = play(preset, {step}, {0});
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(apart.empty()) << ::testing::PrintToString(apart);
            const int asked = console().parameterRequestCount() - before;
            EXPECT_LE(asked, 2) << requestedSince(before);
            most = std::max(most, asked);
        }
    }
    RecordProperty("most_requests_for_a_pairing", most);
}
