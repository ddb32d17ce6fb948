// The Patch Editor in the running editor: opened from the Windows menu and the console's patch
// key, its five pages by the tab strip, the factory resets behind their question, the grids'
// titles under both pair modes, the library keys, the focus rule and its own maximise.

#include "tests/windows/console/ConsoleWindowsFixture.h"

#include "memory/api/cells/MemAPITask.h"
#include "memory/model/ElementIndex.h"
#include "shell/IPersistPrivateData.h"
#include "widgets/composite/CHXTabWidget.h"
#include "widgets/composite/CMatrixMetrics.h"
#include "widgets/composite/CPatchMatrix.h"
#include "widgets/controls/COnOffButton.h"
#include "windows/console/KR7KPatchEffect.h"
#include "windows/console/PatchMatrix.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>

namespace {

constexpr int kInputs = 48;
// The console's factory input patch, input 1 first.
constexpr int kFactoryInputs[kInputs] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12,  13,  14,  15,  16,  25,  26,  27,  28,  29, 30, 31, 32,
    41, 42, 43, 44, 45, 46, 47, 48, 121, 122, 129, 130, 137, 138, 139, 140, 149, 150, 151, 152, 17, 18, 19, 20,
};

class PatchEditorTest : public ConsoleWindowsTest
{
protected:
    PatchMatrix* open()
    {
        pickWindowsMenu(QStringLiteral("Patch Editor"));
        return openWindow<PatchMatrix>();
    }
    // A click on the tab strip's tab.
    void clickTab(PatchMatrix* window, int index)
    {
        CHXTabBar* bar = window->tabWidget()->bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->hitRect(index).center());
        settle();
    }
    static COnOffButton* key(PatchMatrix* window, const char* name)
    {
        auto* button = window->findChild<COnOffButton*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    static bool focused(QWidget* widget) { return QApplication::focusWidget() == widget; }
    // A click on a key, once the pressed look of its last click is over.
    void press(COnOffButton* button)
    {
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return !button->isPressedLook();
        }));
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
};

TEST_F(PatchEditorTest, OpensFromTheMenuAndTheConsoleKeyWithItsFirstGridFocused)
{
    PatchMatrix* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("KR7310;25"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Patch Editor"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(737, 642));
    EXPECT_TRUE(focused(window->grid(1)));
    EXPECT_EQ(window->pageStack()->currentIndex(), 0);

    // The console's patch key closes the active window, and opens it again.
    api->sessionOptions().setValue(kSessionWindowControl, 1);
    QPointer<PatchMatrix> first = window;
    fromConsole(kHlvxWindow, param("kHlvxWindow", "kHlvxWinPatch"), 0, 1);
    deliverDeletes();
    EXPECT_TRUE(first.isNull());
    fromConsole(kHlvxWindow, param("kHlvxWindow", "kHlvxWinPatch"), 0, 2);
    deliverDeletes();
    window = openWindow<PatchMatrix>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(focused(window->grid(1)));
}

TEST_F(PatchEditorTest, TabsShowTheirPagesAndTheFirstGridOfEachTakesTheFocus)
{
    PatchMatrix* window = open();
    ASSERT_NE(window, nullptr);
    struct Case
    {
        const char* what;
        int tab;
        int grid; // takes the focus; 0: none on the page
    };
    const Case kCases[] = {
        {"input", 0, 1}, {"output", 1, 2}, {"insert", 2, 3}, {"effect", 3, 0}, {"direct_out", 4, 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        clickTab(window, c.tab);
        EXPECT_EQ(window->tabWidget()->currentIndex(), c.tab);
        EXPECT_EQ(window->pageStack()->currentIndex(), c.tab);
        if (c.grid) {
            EXPECT_TRUE(focused(window->grid(c.grid)));
        } else {
            // The page has no grid: none takes the focus.
            EXPECT_EQ(qobject_cast<CPatchMatrix*>(QApplication::focusWidget()), nullptr);
        }
        toGallery(QStringLiteral("PatchEditor_%1").arg(QLatin1String(c.what)), window);
    }

    // initTabs gives a page's first grid the focus without showing the page; an id without a
    // page changes nothing.
    window->initTabs(2);
    EXPECT_TRUE(focused(window->grid(3)));
    EXPECT_EQ(window->pageStack()->currentIndex(), 4);
    for (int id : {7, -1, 3}) {
        window->initTabs(id);
        EXPECT_TRUE(focused(window->grid(3))) << id;
    }
}

TEST_F(PatchEditorTest, FactoryResetAsksEveryTimeAndWritesTheFactoryPatchOnYesOnly)
{
    // Every input patched from nothing, so that the reset changes (and sends) all 48.
    for (int channel = 0; channel < kInputs; ++channel)
        api->setValue(kChannelInput, 0, channel, 0, TMemAPIBasic::allCellFlags(), 1);
    PatchMatrix* window = open();
    ASSERT_NE(window, nullptr);
    api->sessionOptions().setValue(kSessionPatchConfirmation, 0);
    settle();
    port->clear();

    // No: nothing changes, and the grid still takes the focus from the key.
    COnOffButton* reset = key(window, "autoSetupInputButton");
    reset->setFocus();
    boxes.setNextAnswer(QMessageBox::No);
    press(reset);
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("Change Patch?"));
    EXPECT_EQ(boxes.asked[0].icon, QMessageBox::Question);
    EXPECT_EQ(boxes.asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(boxes.asked[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(boxes.asked[0].escapeButton, QMessageBox::No);
    EXPECT_TRUE(port->sent().empty());
    for (int channel = 0; channel < kInputs; ++channel)
        EXPECT_EQ(cell(kChannelInput, 0, channel), 0) << channel;
    EXPECT_TRUE(focused(window->grid(1)));
    EXPECT_FALSE(api->windowCommandsBlocked());

    // Yes: exactly the 48 input patch cells, each with its factory source.
    boxes.setNextAnswer(QMessageBox::Yes);
    press(reset);
    EXPECT_EQ(boxes.asked.size(), 2u);
    std::vector<RecordingPort::Sent> expected;
    for (int channel = 0; channel < kInputs; ++channel)
        expected.push_back({Cell{kChannelInput, 0, channel}, kFactoryInputs[channel]});
    const std::vector<RecordingPort::Sent> sent = port->sent();
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_TRUE(sent[i].cell == expected[i].cell) << i;
        EXPECT_EQ(sent[i].value, expected[i].value) << i;
    }

    // The output side: its own reset, its own grid.
    clickTab(window, 1);
    port->clear();
    boxes.setNextAnswer(QMessageBox::Yes);
    press(key(window, "autoSetupOutputButton"));
    EXPECT_EQ(boxes.asked.size(), 3u);
    EXPECT_EQ(cell(kSlotOutput, 11, 1), 4);
    EXPECT_EQ(cell(kOmniOutput, 0, 10), 165);
    EXPECT_EQ(cell(kDigital2trOut, 0, 3), 30);
    EXPECT_TRUE(focused(window->grid(2)));
}

TEST_F(PatchEditorTest, EitherPairModeRenamesTheTitlesOfEveryGrid)
{
    PatchMatrix* window = open();
    ASSERT_NE(window, nullptr);
    struct Case
    {
        const char* what;
        int channel; // of kScenePairMode
        int value;
        int modeA;
        int modeB;
    };
    const Case kCases[] = {
        {"pair mode A vertical", 0, 1, 1, 0},
        {"pair mode B vertical", 1, 1, 1, 1},
        {"pair mode A back", 0, 0, 0, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        fromConsole(kScenePairMode, 0, c.channel, c.value);
        for (int number = 1; number <= PatchMatrix::kPageCount; ++number) {
            EXPECT_EQ(window->grid(number)->metrics()->pairMode0, c.modeA) << number;
            EXPECT_EQ(window->grid(number)->metrics()->pairMode1, c.modeB) << number;
        }
    }
    clickTab(window, 0);
    toGallery(QStringLiteral("PatchEditor_input_pair_mode_B"), window);
}

TEST_F(PatchEditorTest, LibraryKeysOpenTheirPagesAndTheEffectPagesKeyTheEffectPage)
{
    PatchMatrix* window = open();
    ASSERT_NE(window, nullptr);
    struct Case
    {
        const char* what;
        int tab;
        const char* key;
        std::vector<int> requests; // a key wired to its grid and to the window asks twice
    };
    const Case kCases[] = {
        {"input patch", 0, "cOnOffButton3", {kWindowInPatchLibrary}},
        {"output patch", 1, "cOnOffButton6", {kWindowOutPatchLibrary}},
        {"insert outputs", 2, "io_open_outpatch_library", {kWindowOutPatchLibrary, kWindowOutPatchLibrary}},
        {"insert inputs", 2, "io_open_inpatch_library", {kWindowInPatchLibrary, kWindowInPatchLibrary}},
        {"effect page", 3, "open_effect_library_button", {kWindowEffectLibrary}},
        {"direct outs", 4, "cOnOffButton9", {kWindowOutPatchLibrary, kWindowOutPatchLibrary}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        clickTab(window, c.tab);
        libraryRequests().clear();
        COnOffButton* button = key(window, c.key);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        EXPECT_EQ(libraryRequests(), c.requests);
    }
}

// Saved right after opening, before any tab was clicked, the window state names the page shown.
TEST_F(PatchEditorTest, TheWindowStateNamesTheShownPageBeforeAnyTabWasClicked)
{
    PatchMatrix* window = open();
    ASSERT_NE(window, nullptr);
    auto* persisted = dynamic_cast<IPersistPrivateData*>(static_cast<QWidget*>(window));
    ASSERT_NE(persisted, nullptr);
    QVariant opened;
    persisted->getPrivateData(opened);
    EXPECT_EQ(opened, QVariant(0));
    EXPECT_EQ(window->pageStack()->currentIndex(), 0);
    EXPECT_EQ(window->tabWidget()->currentIndex(), 0);
}

TEST_F(PatchEditorTest, MaximiseCoversTheWorkspaceWithoutTheMaximisedState)
{
    PatchMatrix* window = open();
    ASSERT_NE(window, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->move(40, 30);
    frame->showMaximized();
    settle();
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->geometry(), QRect(QPoint(0, 0), area->viewport()->size()));
    EXPECT_GE(window->width(), 737);

    // A restored tab comes back through the window-state block's private data.
    auto* persisted = dynamic_cast<IPersistPrivateData*>(static_cast<QWidget*>(window));
    ASSERT_NE(persisted, nullptr);
    persisted->setPrivateData(QVariant(3));
    EXPECT_EQ(window->tabWidget()->currentIndex(), 3);
    EXPECT_EQ(window->pageStack()->currentWidget(), window->effectPage()->parentWidget());
    QVariant saved;
    persisted->getPrivateData(saved);
    EXPECT_EQ(saved.toInt(), 3);
}

} // namespace
