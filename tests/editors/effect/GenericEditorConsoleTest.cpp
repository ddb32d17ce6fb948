// The generic effect editor against the console emulator: a dial turned reaches the console's
// memory, a value changed at the console moves the dial, the freeze play key's trigger messages
// reach the console with the editor's device number, and an effect loaded at the console
// rebuilds the window.

#include "tests/support/ShellConsoleFixture.h"

#include "editors/effect/genericEditor.h"
#include "effects/EffectAddressMap.h"
#include "effects/EffectStatus.h"
#include "memory/api/document/TSessionOptions.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "shell/EditorWindowTypes.h"
#include "shell/GenericEditorWindow.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CToggleControl.h"

#include <QLabel>
#include <QTest>

namespace {

using namespace EffectParam;

constexpr int kMonoDelay = 7;
constexpr int kReverbHall = 0;
constexpr int kFreeze = 41;
constexpr int kDevice = 3;

class GenericEditorConsoleTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        api->sessionOptions().setValue(kSessionDeviceNumber, kDevice);
        console().setDeviceNumber(kDevice);
        joinGenericEditor(*shell);
        // The console's window keys reach the shell through the menus' host commands.
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(nullptr, nullptr);
    }
    void TearDown() override
    {
        menus.reset();
        ShellConsoleTest::TearDown();
    }
    bool atConsole(int element, uint32_t param, int channel, int value)
    {
        console().setValueAtConsole(uint32_t(element), param, uint32_t(channel), value);
        return shows([&] { return api->getValue(element, int(param), channel) == value; });
    }
    bool loadAtConsole(int unit, int type)
    {
        return atConsole(kEffect, kEffectType, unit, type) && atConsole(kEffect, kEffectUtility, unit, 1);
    }
    // The console selects the unit and its effect window key is pressed: the following editor
    // opens on that unit.
    genericEditor* openForUnit(int unit)
    {
        ParamAddress select;
        ParamAddress key;
        if (!resolveParamName(select, "kBackupKeySelect", "kKeySelectEffUnit")
            || !resolveParamName(key, "kHlvxWindow", "kHlvxWinEffect")
            || !atConsole(kBackupKeySelect, select.param, 0, unit))
            return nullptr;
        console().setValueAtConsole(kHlvxWindow, key.param, 0, 1);
        genericEditor* window = nullptr;
        shows([&] {
            for (QWidget* w : shell->primaryWindows()) {
                auto* editor = qobject_cast<genericEditor*>(w);
                if (editor && editor->shownUnit() == unit)
                    window = editor;
            }
            return window != nullptr;
        });
        return window;
    }

    std::unique_ptr<TEditorMenus> menus;
};

TEST_F(GenericEditorConsoleTest, ADialTurnedReachesTheConsoleAndTheConsoleMovesTheDial)
{
    ASSERT_TRUE(loadAtConsole(1, kMonoDelay));
    genericEditor* window = openForUnit(1);
    ASSERT_NE(window, nullptr);
    // A dial of one parameter (a value over two parameters travels as its two halves).
    int slot = -1;
    EffectCell cell;
    for (int i = 0; i < genericEditor::kDialGroups && slot < 0; ++i) {
        EffectControlPair next;
        if (controlToParam(kMonoDelay, i, cell) == kEffectResultOk
            && !(paramToControl(kMonoDelay, {cell.element, cell.param + 1}, next) == kEffectResultOk && next.first == i))
            slot = i;
    }
    ASSERT_GE(slot, 0);
    CDial* dial = window->dials[size_t(slot)];
    ASSERT_TRUE(dial->isVisibleTo(window));
    const int before = dial->value();
    QTest::keyClick(dial, before < dial->maxValue() ? Qt::Key_Up : Qt::Key_Down);
    const int turned = api->getValue(cell.element, cell.param, 1);
    ASSERT_NE(turned, before);
    EXPECT_TRUE(consoleHolds(cell.element, cell.param, 1, turned));

    // Changed at the console: the dial shows it.
    const int other = turned == dial->minValue() ? dial->minValue() + 1 : dial->minValue();
    console().setValueAtConsole(uint32_t(cell.element), uint32_t(cell.param), 1, other);
    EXPECT_TRUE(shows([&] { return dial->value() == other; })) << dial->value();
}

TEST_F(GenericEditorConsoleTest, TheConsoleRecordsThePlayKeysTriggers)
{
    ASSERT_TRUE(loadAtConsole(2, kFreeze));
    genericEditor* window = openForUnit(2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->playButton->isVisibleTo(window));
    QTest::mousePress(window->playButton, Qt::LeftButton);
    QTest::mouseRelease(window->playButton, Qt::LeftButton);
    using Trigger = CConsoleEmulator::ReceivedTrigger;
    const std::vector<Trigger> expected = {{{NS_Sysex::kTriggerFreezePlay, 1, 2}, kDevice},
                                           {{NS_Sysex::kTriggerFreezePlay, 0, 2}, kDevice}};
    EXPECT_TRUE(shows([&] { return console().effectTriggers() == expected; })) << console().effectTriggers().size();
}

TEST_F(GenericEditorConsoleTest, AnEffectLoadedAtTheConsoleRebuildsTheWindow)
{
    ASSERT_TRUE(loadAtConsole(0, kMonoDelay));
    genericEditor* window = openForUnit(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->effectLabel1->text(), QStringLiteral("MONO DELAY"));
    EXPECT_TRUE(window->tempoGroup->isVisibleTo(window));
    ASSERT_TRUE(loadAtConsole(0, kReverbHall));
    EXPECT_TRUE(shows([&] { return window->effectLabel1->text() == QStringLiteral("REVERB HALL"); }));
    EXPECT_FALSE(window->tempoGroup->isVisibleTo(window));
}

} // namespace
