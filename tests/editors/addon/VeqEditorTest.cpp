// The equaliser add-on editor on a console emulator unit that holds the equaliser: opened from
// the Effect menu, its flat button, band types, collapsible graph bar and the bar's return with
// the session's window state.

#include "tests/editors/addon/BackgroundCaptions.h"
#include "tests/support/Gallery.h"
#include "tests/editors/addon/AddOnConsoleFixture.h"

#include "editors/addon/VeQ.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/TEditorMenus.h"
#include "shell/TSessionWindows.h"
#include "shell/TapeEqReverbEditors.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/graphics/equaliser/CVEQGraph.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

#include <array>
#include <vector>

namespace {

constexpr int kUnit = 2;
constexpr int kFirstParam = EffectParam::kEffectParam1;
constexpr int param(int n) { return kFirstParam + n - 1; }
// kEffectParam numbers of the six gains, the two pass-filter switches and the band types.
constexpr std::array<int, 6> kGains = {3, 7, 11, 15, 19, 23};
constexpr int kLowType = 1;
constexpr int kLowOn = 4;
constexpr int kHighType = 21;
constexpr int kHighOn = 24;
constexpr int kMidQ = 5;

class VeqEditorTest : public AddOnConsoleTest
{
protected:
    VeqEditorTest() : AddOnConsoleTest(kUnit) {}

    void SetUp() override
    {
        AddOnConsoleTest::SetUp();
        joinVeq(*shell);
        ASSERT_TRUE(atConsole(EffectParam::kEffectType, VeQ::kEffectType));
        ASSERT_TRUE(atConsole(EffectParam::kEffectUtility, 1));
    }
    void fromEditor(int cell, int value)
    {
        api->setValue(kEffect, cell, kUnit, value, TMemAPIBasic::allCellFlags(), 1);
    }
    // The user picks unit 3 in the Effect Editor menu.
    VeQ* openFromMenu()
    {
        shell->editor_open_unit3();
        return openWindow<VeQ>();
    }
    int flatGain(VeQ& editor, int band)
    {
        const auto* gain = dynamic_cast<const LinearVEQParam*>(editor.graph()->mapper(kGains[size_t(band)] - 1));
        return gain ? int(float(gain->rawMax() - gain->rawMin()) * 0.5f + float(gain->rawMin())) : -1;
    }
    static QPoint centre(QWidget* w) { return w->rect().center(); }
};

TEST_F(VeqEditorTest, EffectMenuOpensTheEqualiserOfTheUnit)
{
    VeQ* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->effectUnitId(), kUnit);
    EXPECT_TRUE(editor->windowTitle().startsWith(QStringLiteral("Quenfil8 [Unit 3]"))) << qPrintable(editor->windowTitle());
    EXPECT_EQ(editor->size(), QSize(530, 400));
    // The console's effect window key and the unit's double click come through the same slot.
    EXPECT_EQ(shell->editor_veq(kOpenOrRaise, kUnit), editor);
    EXPECT_EQ(shell->secondaryWindows().size(), 1);
    saveGalleryImage(QStringLiteral("editors/addon/VeQ_open"), renderWidget(editor));
}

TEST_F(VeqEditorTest, ShortFlatPressFlattensGainsInOneUndoStep)
{
    VeQ* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(atConsole(param(kLowType), 1));
    ASSERT_TRUE(atConsole(param(kLowOn), 1));
    ASSERT_TRUE(atConsole(param(kHighType), 3));
    ASSERT_TRUE(atConsole(param(kHighOn), 1));
    ASSERT_TRUE(atConsole(param(kMidQ), 7));
    for (int band = 0; band < 6; ++band)
        ASSERT_TRUE(atConsole(param(kGains[size_t(band)]), flatGain(*editor, band) + 10 + band));
    std::array<int, 27> before{};
    for (int n = 1; n <= 27; ++n)
        before[size_t(n - 1)] = value(param(n));
    const size_t undoBefore = api->undoStack().size();

    auto* flat = editor->findChild<CToggleControl*>(QStringLiteral("flatToggle"));
    ASSERT_NE(flat, nullptr);
    QTest::mouseClick(flat, Qt::LeftButton, {}, centre(flat));

    EXPECT_EQ(api->undoStack().size(), undoBefore + 1);
    for (int band = 0; band < 6; ++band) {
        EXPECT_EQ(value(param(kGains[size_t(band)])), flatGain(*editor, band)) << band;
        const int want = flatGain(*editor, band);
        EXPECT_TRUE(consoleHolds(kEffect, param(kGains[size_t(band)]), kUnit, want)) << band;
    }
    EXPECT_EQ(value(param(kLowOn)), 0);
    EXPECT_EQ(value(param(kHighOn)), 1); // a shelf keeps its switch
    EXPECT_EQ(value(param(kMidQ)), 7);
    ASSERT_NE(editor->flatTimer(), nullptr);
    EXPECT_FALSE(editor->flatTimer()->isActive());

    api->doUndo();
    for (int n = 1; n <= 27; ++n)
        EXPECT_EQ(value(param(n)), before[size_t(n - 1)]) << n;
}

TEST_F(VeqEditorTest, HeldFlatButtonWritesDefaultsEverySecondUntilReleased)
{
    VeQ* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(atConsole(param(kMidQ), api->getDefault(kEffect, param(kMidQ), kUnit) + 3));
    ASSERT_TRUE(atConsole(param(kGains[1]), flatGain(*editor, 1) + 20));
    const int qBefore = value(param(kMidQ));
    const size_t undoBefore = api->undoStack().size();

    auto* flat = editor->findChild<CToggleControl*>(QStringLiteral("flatToggle"));
    QTest::mousePress(flat, Qt::LeftButton, {}, centre(flat));
    EXPECT_EQ(value(param(kGains[1])), flatGain(*editor, 1));
    EXPECT_EQ(value(param(kMidQ)), qBefore); // flat leaves the Q
    ASSERT_TRUE(editor->flatTimer()->isActive());
    EXPECT_EQ(editor->flatTimer()->interval(), 1000);
    // The defaults arrive with the timer, every parameter of the effect.
    EXPECT_TRUE(shows([&] { return value(param(kMidQ)) == api->getDefault(kEffect, param(kMidQ), kUnit); }));
    for (int n = 1; n <= 27; ++n)
        EXPECT_EQ(value(param(n)), api->getDefault(kEffect, param(n), kUnit)) << n;
    // A later tick puts the default back over a Q moved at the console, at both ends (a tick that
    // finds the default already held writes nothing). Whether the editor shows the moved Q before
    // that tick depends on how the tick and the console's report meet; the outcome does not.
    const int32_t defaultQ = api->getDefault(kEffect, param(kMidQ), kUnit);
    ASSERT_EQ(console().setValueAtConsole(uint32_t(kEffect), uint32_t(param(kMidQ)), uint32_t(kUnit), qBefore), 0);
    EXPECT_TRUE(shows([&] {
        return console().value(uint32_t(kEffect), uint32_t(param(kMidQ)), uint32_t(kUnit)) == defaultQ
            && value(param(kMidQ)) == defaultQ;
    }));

    QTest::mouseRelease(flat, Qt::LeftButton, {}, centre(flat));
    EXPECT_FALSE(editor->flatTimer()->isActive());
    EXPECT_EQ(api->undoStack().size(), undoBefore + 1);
    api->doUndo();
    EXPECT_EQ(value(param(kMidQ)), qBefore);
    EXPECT_EQ(value(param(kGains[1])), flatGain(*editor, 1) + 20);
}

TEST_F(VeqEditorTest, PassFilterTypesGreyTheBandGain)
{
    VeQ* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    struct Case
    {
        int typeParam;
        const char* dial;
        const char* label;
        int type;
        bool fromConsole;
        bool gain;
    };
    const Case cases[] = {
        {kLowType, "volumeDialG1", "G1Label", 0, false, false}, {kLowType, "volumeDialG1", "G1Label", 2, false, true},
        {kLowType, "volumeDialG1", "G1Label", 1, true, false},  {kLowType, "volumeDialG1", "G1Label", 3, true, true},
        {kHighType, "volumeDialG6", "G6Label", 1, false, false}, {kHighType, "volumeDialG6", "G6Label", 2, true, true},
        {kHighType, "volumeDialG6", "G6Label", 0, true, false},  {kHighType, "volumeDialG6", "G6Label", 3, false, true},
    };
    for (const Case& c : cases) {
        if (c.fromConsole)
            ASSERT_TRUE(atConsole(param(c.typeParam), c.type));
        else
            fromEditor(param(c.typeParam), c.type);
        auto* dial = editor->findChild<CDial*>(QLatin1String(c.dial));
        auto* label = editor->findChild<CLabelDisplay*>(QLatin1String(c.label));
        ASSERT_TRUE(dial && label);
        EXPECT_TRUE(shows([&] { return dial->isEnabled() == c.gain && label->isVisible() == c.gain; }))
            << c.dial << " type " << c.type;
        EXPECT_EQ(editor->graph()->gainStatus(c.typeParam == kLowType ? 1 : 6), c.gain);
    }
}

TEST_F(VeqEditorTest, CloseBarCollapsesAndTheInUseFlagKeepsItCollapsed)
{
    VeQ* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    auto* bar = editor->findChild<CHotspotLabel*>(QStringLiteral("closeBarLabel"));
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(50, 9));
    EXPECT_EQ(editor->height(), 400);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(250, 9));
    EXPECT_TRUE(editor->barState());
    EXPECT_EQ(editor->height(), 208);
    EXPECT_EQ(bar->y(), 189);
    EXPECT_TRUE(editor->graph()->isHidden());
    saveGalleryImage(QStringLiteral("editors/addon/VeQ_collapsed"), renderWidget(editor));

    ASSERT_TRUE(atConsole(EffectParam::kEffectUtility, 0));
    ASSERT_TRUE(atConsole(EffectParam::kEffectUtility, 1));
    EXPECT_TRUE(shows([&] { return editor->graph()->isHidden() && editor->height() == 208; }));
    EXPECT_TRUE(editor->findChild<QWidget*>(QStringLiteral("zoomInButton"))->isHidden());

    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(250, 9));
    EXPECT_EQ(editor->height(), 400);
    EXPECT_EQ(bar->y(), 381);
    EXPECT_FALSE(editor->graph()->isHidden());
}

TEST_F(VeqEditorTest, CollapsedBarComesBackWithTheSession)
{
    TEditorMenus menus(*api, *shell);
    VeQ* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    editor->setBarStatus(true);
    editor->setBarStatus(true); // the state it has: nothing moves twice
    EXPECT_EQ(editor->findChild<QWidget*>(QStringLiteral("closeBarLabel"))->y(), 189);
    TSessionWindows windows(*shell, menus);
    const QList<QVariant> records = windows.captureWindowStates();

    windows.restoreWindowStates(records);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VeQ* reopened = nullptr;
    EXPECT_TRUE(shows([&] {
        const QList<QWidget*> open = shell->secondaryWindows();
        reopened = open.size() == 1 ? dynamic_cast<VeQ*>(open.front()) : nullptr;
        return reopened != nullptr;
    }));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->effectUnitId(), kUnit);
    EXPECT_TRUE(reopened->barState());
    EXPECT_EQ(reopened->height(), 208);
    EXPECT_EQ(reopened->findChild<QWidget*>(QStringLiteral("closeBarLabel"))->y(), 189);
}

// The console's algorithm cell 1 is DRIVE and 0 is CLEAN, as the generic editor's two keys read
// it; the lamp shows the word of the cell lit, DRIVE above CLEAN, and a click on a word sets it.
TEST_F(VeqEditorTest, DriveCleanLampLightsTheWordTheCellHoldsAsTheGenericEditorDoes)
{
    constexpr int kAlgorithm = 27;
    VeQ* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    auto* lamp = editor->findChild<CToggleControl*>(QStringLiteral("driveCleanToggle"));
    ASSERT_NE(lamp, nullptr);
    // The lit word is the brighter half of the lamp.
    const auto brightness = [](const QImage& picture, bool upper) {
        long sum = 0;
        const int from = upper ? 0 : picture.height() / 2;
        for (int y = from; y < from + picture.height() / 2; ++y)
            for (int x = 0; x < picture.width(); ++x)
                sum += qGray(picture.pixel(x, y));
        return sum;
    };
    struct Case
    {
        const char* what;
        int value;
        bool driveLit;
    };
    const Case cases[] = {{"DRIVE", 1, true}, {"CLEAN", 0, false}, {"DRIVE again", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(atConsole(param(kAlgorithm), c.value));
        ASSERT_TRUE(shows([&] { return lamp->getState() == (c.value != 0); }));
        const QImage shown = renderWidget(lamp);
        EXPECT_EQ(brightness(shown, true) > brightness(shown, false), c.driveLit);
    }
    // A click on CLEAN (the lower word) writes 0, on DRIVE (the upper one) 1.
    QTest::mouseClick(lamp, Qt::LeftButton, {}, QPoint(lamp->width() / 2, lamp->height() - 4));
    EXPECT_TRUE(consoleHolds(kEffect, param(kAlgorithm), kUnit, 0));
    QTest::mouseClick(lamp, Qt::LeftButton, {}, QPoint(lamp->width() / 2, 4));
    EXPECT_TRUE(consoleHolds(kEffect, param(kAlgorithm), kUnit, 1));
}

// The band dials and levels are captioned in the background with the generic editor's names.
TEST_F(VeqEditorTest, BandTopsAndLevelsAreCaptionedWithTheGenericEditorsNames)
{
    VeQ* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    std::vector<QWidget*> controls;
    for (const char* name : {"volumeDialLC", "volumeDialQ1", "volumeDialQ2", "volumeDialQ3", "volumeDialQ4",
                             "volumeDialHC", "volumeDialL", "volumeDialR"}) {
        auto* dial = editor->findChild<CDial*>(QLatin1String(name));
        ASSERT_NE(dial, nullptr) << name;
        controls.push_back(dial);
    }
    BackgroundCaptions::expectCaptioned(VeQ::kEffectType, BackgroundCaptions::background("EQBack.png"),
                                        renderWidget(editor), controls);
}

} // namespace
