// The effect patch page of the Patch Editor in the running editor: what its selectors offer,
// how choosing a destination for an effect output moves the output, what the selectors show for
// the cells of every destination, the pair-mode names and the units' effect names.

#include "tests/windows/console/ConsoleWindowsFixture.h"

#include "memory/api/cells/MemAPITask.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "widgets/composite/CHXTabWidget.h"
#include "windows/console/KR7KPatchEffect.h"
#include "windows/console/PatchMatrix.h"

#include <QLabel>

#include <mutex>

namespace {

// Runs the effect patch page inside the live editor and checks patches from three sides: the text
// a selector shows, the value held by the destination cell, and the messages sent to the port. The
// fixture opens the window through the menu, turns to the effect tab and clears effect outputs
// from the channel inputs, so a test starts from outputs no channel input uses. Tests then write
// cells as another editor window or as the console, or pick entries with the mouse. Each of those
// helpers settles the API before returning, so the checks that follow read finished state.
constexpr int kUnit1Out1 = 121;
// Effect inputs number their sources differently from channel inputs. Unit 1's output 1 is 121 in
// a channel cell but 139 in an effect input cell, while 139 in a channel cell means unit 4's
// output 1. Mixing the two codes gives a valid but wrong patch.
constexpr int kFx1In1Code = 139; // the effect-input code of unit 1's output 1

// If the window does not open, the constructor returns early and page stays null, which is why
// each test asserts page before using it.
class EffectPatchPageTest : public ConsoleWindowsTest
{
protected:
    EffectPatchPageTest()
    {
        pickWindowsMenu(QStringLiteral("Patch Editor"));
        window = openWindow<PatchMatrix>();
        if (!window)
            return;
        CHXTabBar* bar = window->tabWidget()->bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->hitRect(3).center());
        settle();
        page = window->effectPage();
        // The factory patch feeds inputs 33-44 from effect outputs: every output starts unpatched.
        for (int channel = 0; channel < 48; ++channel)
            if (cell(kChannelInput, 0, channel) >= kUnit1Out1)
                api->setValue(kChannelInput, 0, channel, 0, TMemAPIBasic::allCellFlags(), 1);
        settle();
    }

    // Keyed by the code a channel cell would hold, not by position; a code without a selector
    // gives null.
    CPopup* output(int code) const { return page->outputSelectors().value(code); }
    // Ports run across the units: 0-7 are unit 1, 8-9 unit 2, 16-17 unit 3 and 18-19 unit 4. In
    // memory the same input is a parameter of kEffectInput with the unit as channel, so port 17 is
    // kEffectIn2 on channel 2.
    CPopup* input(int port) const { return page->inputSelectors().value(port); }
    // The "FX" entries a selector offers, in order.
    static QStringList effectEntries(CPopup* selector)
    {
        return selector->labelList().filter(QRegularExpression(QStringLiteral("^FX")));
    }

    PatchMatrix* window = nullptr;
    KR7KPatchEffect* page = nullptr;
};

// Both ends are included: FX1- with 1 and 8 gives eight names.
QStringList names(const char* prefix, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    return out;
}

TEST_F(EffectPatchPageTest, HookupLeavesOneSelectorPerPortOfTheConsole)
{
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->findChild<CPopup*>(QStringLiteral("ep_ef2_out3")), nullptr);
    EXPECT_EQ(page->findChild<CPopup*>(QStringLiteral("ep_ef2_out6")), nullptr);
    // Fourteen ports a side: eight for unit 1 and two for each other unit. The codes jump from 130
    // to 137, so a selector's code cannot be computed from a running index.
    EXPECT_EQ(page->outputSelectors().keys(),
              (QList<int>{121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 137, 138, 139, 140}));
    EXPECT_EQ(page->inputSelectors().keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19}));
    EXPECT_EQ(output(129)->objectName(), QStringLiteral("ep_ef2_out1"));
    EXPECT_EQ(output(139)->objectName(), QStringLiteral("ep_ef2_out7"));
    EXPECT_EQ(output(123)->popupKind, 402);
    EXPECT_EQ(input(17)->popupKind, 321);
    EXPECT_EQ(page->nameLabels().size(), 4);
    toGallery(QStringLiteral("PatchEditor_effect_page"), window);
}

TEST_F(EffectPatchPageTest, SelectorsOfferWhatTheirPortMayFeed)
{
    ASSERT_NE(page, nullptr);
    const QStringList fx1 = names("FX1-", 1, 8);
    const QStringList fx2 = {QStringLiteral("FX2-1"), QStringLiteral("FX2-2")};
    const QStringList fx3 = {QStringLiteral("FX3-1"), QStringLiteral("FX3-2")};
    const QStringList fx4 = {QStringLiteral("FX4-1"), QStringLiteral("FX4-2")};
    struct Case
    {
        const char* what;
        CPopup* selector;
        // Compared as a list, so the order of the entries counts too.
        QStringList effects;
    };
    // An output lists effect inputs as destinations, so FX1 contributes eight names; an input
    // lists effect outputs as sources, so FX1 contributes two. A unit's own entries are left out,
    // and outputs 3 and 8 of unit 1 are offered no effect input.
    const Case kCases[] = {
        {"unit 1 output 1", output(121), fx2 + fx3 + fx4},
        {"unit 1 output 2", output(122), fx2 + fx3 + fx4},
        {"unit 1 output 3", output(123), {}},
        {"unit 1 output 8", output(128), {}},
        {"unit 2 output 1", output(129), fx1 + fx3 + fx4},
        {"unit 3 output 2", output(138), fx1 + fx2 + fx4},
        {"unit 4 output 1", output(139), fx1 + fx2 + fx3},
        {"unit 1 input 3", input(2), fx2 + fx3 + fx4},
        {"unit 2 input 1", input(8), {"FX1-1", "FX1-2", "FX3-1", "FX3-2", "FX4-1", "FX4-2"}},
        {"unit 4 input 2", input(19), {"FX1-1", "FX1-2", "FX2-1", "FX2-2", "FX3-1", "FX3-2"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.selector, nullptr);
        const QStringList& labels = c.selector->labelList();
        EXPECT_EQ(effectEntries(c.selector), c.effects);
        EXPECT_EQ(labels.value(0), QStringLiteral("NONE"));
        // Only what the console has.
        for (const char* absent : {"CH49", "INSCH49", "INSAUX9", "INSMTX1L", "AUX9"})
            EXPECT_FALSE(labels.contains(QLatin1String(absent))) << absent;
        // Output selectors have kinds from 400 up (402 for output 3) and input selectors lower
        // ones (321 for port 17).
        const bool outputSelector = c.selector->popupKind >= 400;
        const QStringList present = outputSelector ? QStringList{"CH48", "INSCH48", "INSBUS8", "INSAUX8", "INSSTR"}
                                                   : QStringList{"AUX8", "INSCH48", "INSBUS8", "INSAUX8", "INSSTR"};
        for (const QString& name : present)
            EXPECT_TRUE(labels.contains(name)) << name.toStdString();
        // The exact total catches stray entries that the absent names would miss. Unit 1's output
        // 1 has 115 fixed entries plus 6 effect inputs, 121 in all; its input 3 has 75 plus 6, 81.
        EXPECT_EQ(labels.size(),
                  (outputSelector ? 1 + 48 + 48 + 8 + 8 + 2 : 1 + 8 + 48 + 8 + 8 + 2) + c.effects.size());
    }
}

TEST_F(EffectPatchPageTest, NoneTakesTheOutputFromEveryDestinationEffectInputsIncluded)
{
    ASSERT_NE(page, nullptr);
    editorSets(kChannelInput, 0, 4, kUnit1Out1);
    editorSets(kChannelInsertInput, 0, 10, kUnit1Out1);
    // The effect input of unit 2 gets 139, not 121, so clearing the output has to search for both
    // codes.
    editorSets(kEffectInput, param("kEffectInput", "kEffectIn1"), 1, kFx1In1Code);
    editorSets(kChannelInput, 0, 5, kUnit1Out1 + 1); // output 2 stays where it is
    CPopup* out1 = output(kUnit1Out1);
    EXPECT_EQ(out1->text(), QStringLiteral("CH5"));
    // Drops the messages of the setup writes, so the count below covers the choice alone.
    port->clear();

    // The answer must be armed before the click, because the choice runs to its end inside
    // choose().
    boxes.setNextAnswer(QMessageBox::Yes);
    choose(out1, QStringLiteral("NONE"));
    EXPECT_EQ(cell(kChannelInput, 0, 4), 0);
    EXPECT_EQ(cell(kChannelInsertInput, 0, 10), 0);
    EXPECT_EQ(cell(kEffectInput, 0, 1), 0);
    EXPECT_EQ(cell(kChannelInput, 0, 5), kUnit1Out1 + 1);
    // One message for each of the three cells that held the output; cells that did not hold it
    // send nothing.
    EXPECT_EQ(port->sent().size(), 3u);
    EXPECT_EQ(out1->text(), QStringLiteral("NONE"));
    EXPECT_EQ(output(kUnit1Out1 + 1)->text(), QStringLiteral("CH6"));
}

TEST_F(EffectPatchPageTest, ADestinationChosenTakesTheOutputFromTheOthers)
{
    ASSERT_NE(page, nullptr);
    api->sessionOptions().setValue(kSessionPatchConfirmation, 0);
    editorSets(kChannelInput, 0, 4, kUnit1Out1);
    editorSets(kChannelInput, 0, 5, kUnit1Out1);
    CPopup* out1 = output(kUnit1Out1);
    boxes.setNextAnswer(QMessageBox::Yes);
    choose(out1, QStringLiteral("CH9"));
    EXPECT_EQ(cell(kChannelInput, 0, 4), 0);
    EXPECT_EQ(cell(kChannelInput, 0, 5), 0);
    // Channels count from zero, so CH9 is channel 8.
    EXPECT_EQ(cell(kChannelInput, 0, 8), kUnit1Out1);
    EXPECT_EQ(out1->text(), QStringLiteral("CH9"));

    // An effect input takes the output's effect-input code.
    CPopup* out2 = output(kUnit1Out1 + 1);
    boxes.setNextAnswer(QMessageBox::Yes);
    choose(out2, QStringLiteral("FX3-2"));
    // FX3-2 is input 2 of unit 3, hence channel 2, and output 2 is stored there as 139 + 1 = 140.
    EXPECT_EQ(cell(kEffectInput, param("kEffectInput", "kEffectIn2"), 2), kFx1In1Code + 1);
    EXPECT_EQ(out2->text(), QStringLiteral("FX3-2"));
    // The unit's input selector names the same patch.
    EXPECT_EQ(input(17)->text(), QStringLiteral("FX1-2"));

    // An input selector writes the code of the entry chosen, whatever entries its list dropped
    // before it; the output it names shows the input.
    const int in1 = param("kEffectInput", "kEffectIn1");
    choose(input(0), QStringLiteral("INSCH1"));
    EXPECT_EQ(cell(kEffectInput, in1, 0), 13);
    EXPECT_EQ(input(0)->text(), QStringLiteral("INSCH1"));
    // Insert codes are consecutive, INSCHn being 12 + n: 13 is INSCH1 and 37 is INSCH25. Sending
    // the value from the console checks the way back from code to name.
    fromConsole(kEffectInput, in1, 0, 13 + 24);
    EXPECT_EQ(input(0)->text(), QStringLiteral("INSCH25"));
    choose(input(8), QStringLiteral("FX3-1"));
    // As a source, FX3-1 is 143 in the effect input cell, yet its output selector is keyed 137.
    // The output's text below therefore proves that the page translates between the two codes.
    EXPECT_EQ(cell(kEffectInput, in1, 1), kFx1In1Code + 4);
    EXPECT_EQ(input(8)->text(), QStringLiteral("FX3-1"));
    EXPECT_EQ(output(137)->text(), QStringLiteral("FX2-1"));
}

TEST_F(EffectPatchPageTest, AnOutputShowsItsFirstDestinationChannelsBeforeEffectInputs)
{
    ASSERT_NE(page, nullptr);
    // Set at the console: the selectors follow every destination cell.
    fromConsole(kEffectInput, param("kEffectInput", "kEffectIn1"), 1, kFx1In1Code);
    EXPECT_EQ(output(kUnit1Out1)->text(), QStringLiteral("FX2-1"));
    fromConsole(kChannelInsertInput, 0, 19, kUnit1Out1);
    EXPECT_EQ(output(kUnit1Out1)->text(), QStringLiteral("INSCH20"));
    fromConsole(kChannelInput, 0, 30, kUnit1Out1);
    EXPECT_EQ(output(kUnit1Out1)->text(), QStringLiteral("CH31"));
    // The effect input still holds its patch although the output now shows CH31: the order decides
    // only what is displayed.
    EXPECT_EQ(input(8)->text(), QStringLiteral("FX1-1"));
    // An output no destination holds shows none.
    EXPECT_EQ(output(139)->text(), QStringLiteral("NONE"));
}

TEST_F(EffectPatchPageTest, PairModesNameTheSameCellsWithThePairedNames)
{
    ASSERT_NE(page, nullptr);
    editorSets(kChannelInput, 0, 17, kUnit1Out1);                              // CH18
    editorSets(kEffectInput, param("kEffectInput", "kEffectIn1"), 0, 13 + 17); // INSCH18
    struct Case
    {
        const char* what;
        int modeA;
        int modeB;
        const char* output;
        const char* input;
    };
    // The two kinds of selector do not react alike: with A alone vertical, the same channel index
    // 17 reads CH25 on the output but INSCH33 on the input. B alone changes neither name.
    const Case kCases[] = {
        {"A horizontal, B horizontal", 0, 0, "CH18", "INSCH18"},
        {"A vertical", 1, 0, "CH25", "INSCH33"},
        {"B vertical", 0, 1, "CH18", "INSCH18"},
        {"both vertical", 1, 1, "CH33", "INSCH33"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Both modes are written for every case, so no case inherits a mode from the one before.
        fromConsole(kScenePairMode, 0, 0, c.modeA);
        fromConsole(kScenePairMode, 0, 1, c.modeB);
        EXPECT_EQ(output(kUnit1Out1)->text(), QLatin1String(c.output));
        EXPECT_EQ(input(0)->text(), QLatin1String(c.input));
        // Pairing changes names only; the patch stays in channel 17.
        EXPECT_EQ(cell(kChannelInput, 0, 17), kUnit1Out1);
    }
    toGallery(QStringLiteral("PatchEditor_effect_page_paired"), window);
}

TEST_F(EffectPatchPageTest, UnitsAreNamedAfterTheirEffectOrAsNotWorking)
{
    ASSERT_NE(page, nullptr);
    QLabel* unit3 = page->nameLabels().value(2);
    ASSERT_NE(unit3, nullptr);
    // Kept as the baseline, since the actual name depends on the effect loaded.
    const QString usable = unit3->text();
    EXPECT_FALSE(usable.isEmpty());
    EXPECT_NE(usable, QStringLiteral("EFFECT3 NAME"));
    // simplified() trims the ends and collapses inner runs of whitespace, so equality means the
    // label carries no padding.
    EXPECT_EQ(usable, usable.simplified());

    // A unit the console says it cannot use.
    QLabel* unit4 = page->nameLabels().value(3);
    ASSERT_NE(unit4, nullptr);
    fromConsole(kEffect, param("kEffect", "kEffectUtility"), 3, 0);
    page->effectTypeChange(0, nullptr);
    EXPECT_EQ(unit4->text(), QStringLiteral("Not Work !!"));
    // Unit 4's failure must not spread to its neighbour.
    EXPECT_EQ(unit3->text(), usable);

    // A type the catalogue does not know, as a stored image can carry it past the model's range
    // (read raw, as the model would read it as its default): the unit cannot run it.
    const int type = param("kEffect", "kEffectType");
    {
        // The element is written directly, past the API's own calls, so the API's lock is held
        // here. The block releases it before the page refreshes.
        std::lock_guard lock(*api);
        // Channel 2 is unit 3. If the store fails, the assertion leaves the test before raw
        // reading is switched on.
        ASSERT_EQ(api->memory()->element(kEffect)->storeRaw(2, uint32_t(type), 70, false), kStatusOk);
        api->memory()->setRawRead(true);
    }
    page->effectTypeChange(0, nullptr);
    // Raw reading has to last through the refresh, or the page would see the default type instead
    // of 70, and is then switched off so later reads apply the range again.
    api->memory()->setRawRead(false);
    EXPECT_EQ(unit3->text(), QStringLiteral("Not Work !!"));
}

} // namespace
