// The add-on editor frame against the console emulator: what the user does at the console
// (another effect loaded into the unit, the unit's effect taken out of use and back) reaches an
// open editor over the wire.

#include "tests/editors/addon/FrameTestEditor.h"
#include "tests/support/Gallery.h"
#include "tests/support/ShellConsoleFixture.h"

#include "memory/api/gui/DisabledOverlay.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/EditorRegistry.h"
#include "shell/EditorWindowTypes.h"

#include <QPointer>

namespace {

constexpr int kUnit = 1;

class AddOnEditorConsoleTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        workspace.resize(800, 600);
        workspace.show();
        shell->setWindowClass(kWindowLorkan, &openAddOnEditorOf<CFrameTestEditor>);
        ASSERT_TRUE(atConsole(EffectParam::kEffectType, CFrameTestEditor::kOwnType));
        ASSERT_TRUE(atConsole(EffectParam::kEffectUtility, 1));
    }
    void TearDown() override
    {
        shell->closeAllWindows();
        ShellConsoleTest::TearDown();
    }

    // The user changes the unit's cell at the console, and the editor's memory has it.
    bool atConsole(int param, int value)
    {
        // A value the console holds already is no change and is not reported.
        if (console().value(kEffect, uint32_t(param), kUnit) != value
            && console().setValueAtConsole(kEffect, uint32_t(param), kUnit, value) != 0)
            return false;
        return shows([&] { return api->getValue(kEffect, param, kUnit) == value; });
    }
    // The user picks the unit's item of the Effect Editor menu.
    CFrameTestEditor* openFromMenu()
    {
        shell->editor_open_unit2();
        const QList<QWidget*> windows = shell->secondaryWindows();
        return windows.size() == 1 ? dynamic_cast<CFrameTestEditor*>(windows.front()) : nullptr;
    }
    static bool dimmed(QWidget* editor)
    {
        QWidget* overlay = editor->findChild<QWidget*>(QLatin1String(kDisabledOverlayName));
        return overlay && !overlay->isHidden();
    }
};

TEST_F(AddOnEditorConsoleTest, InUseSwitchedAtTheConsoleDimsAndRestoresTheEditor)
{
    CFrameTestEditor* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->effectUnitId(), kUnit);
    EXPECT_FALSE(dimmed(editor));

    ASSERT_TRUE(atConsole(EffectParam::kEffectUtility, 0));
    EXPECT_TRUE(shows([&] { return dimmed(editor); }));
    EXPECT_TRUE(editor->key->isHidden());

    ASSERT_TRUE(atConsole(EffectParam::kEffectUtility, 1));
    EXPECT_TRUE(shows([&] { return !dimmed(editor) && !editor->key->isHidden(); }));
}

TEST_F(AddOnEditorConsoleTest, AnotherEffectLoadedAtTheConsoleClosesTheEditor)
{
    QPointer<CFrameTestEditor> editor = openFromMenu();
    ASSERT_FALSE(editor.isNull());
    ASSERT_TRUE(atConsole(EffectParam::kEffectType, 54));
    EXPECT_TRUE(shows([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.isNull();
    }));
    EXPECT_TRUE(shell->secondaryWindows().isEmpty());
}

} // namespace
