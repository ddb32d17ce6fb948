// The Surround Editor against the console emulator: a speaker button's position reaches the
// console's memory as bytes on the wire, and a position moved at the console moves the pad.

#include "tests/support/ShellConsoleFixture.h"

#include "memory/api/document/TSessionOptions.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/SurroundEditorWindow.h"
#include "shell/TEditorShell.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CSurround.h"
#include "windows/channel/SurroundEditor.h"

#include <QMdiArea>
#include <QTest>

namespace {

constexpr int kInput5 = 4;

class SurroundEditorConsoleTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        joinSurroundEditor(*shell);
    }
    // The console changes a cell and the editor has taken it.
    bool atConsole(int element, uint32_t param, int channel, int value)
    {
        console().setValueAtConsole(uint32_t(element), param, uint32_t(channel), value);
        return shows([&] { return api->getValue(element, int(param), channel) == value; });
    }
};

TEST_F(SurroundEditorConsoleTest, APresetReachesTheConsoleAndTheConsolesPositionMovesThePad)
{
    ASSERT_TRUE(atConsole(kSceneSurroundMode, 0, 0, SurroundMode::k51));
    ASSERT_TRUE(atConsole(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, kInput5));
    auto* window = qobject_cast<SurroundEditor*>(shell->editor_surround());
    ASSERT_NE(window, nullptr);
    auto* pad = window->findChild<CSurround*>(QStringLiteral("se_surround_widget"));
    ASSERT_TRUE(shows([&] { return pad->channel() == kInput5; }));

    auto* frontRight = window->findChild<COnOffButton*>(QStringLiteral("se_TOPRIGHT"));
    ASSERT_TRUE(frontRight->isVisibleTo(window));
    QTest::mouseClick(frontRight, Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kInputSurround, SurroundParam::kSurroundX, kInput5, 63));
    EXPECT_TRUE(consoleHolds(kInputSurround, SurroundParam::kSurroundY, kInput5, 63));

    // Moved at the console: the pad shows it.
    console().setValueAtConsole(kInputSurround, SurroundParam::kSurroundX, kInput5, -20);
    console().setValueAtConsole(kInputSurround, SurroundParam::kSurroundY, kInput5, -30);
    // Two messages: the pad may show the first before the second has arrived.
    EXPECT_TRUE(shows([&] { return pad->position().x() == -20 && std::abs(pad->position().y()) == 30; }))
        << pad->position().x() << ", " << pad->position().y();
}

} // namespace
