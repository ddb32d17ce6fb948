// The three Ambra reverb editors on a console emulator unit loaded with their reverb: opened
// from the Effect menu, the zoom menu, steps and opening fit, the drawer and its return with the
// session's window state, and the drawer sliders against the console's memory.

#include "tests/editors/addon/BackgroundCaptions.h"
#include "tests/support/Gallery.h"
#include "tests/editors/addon/AddOnConsoleFixture.h"

#include "editors/addon/AmbraReverbEditors.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/TEditorMenus.h"
#include "shell/TSessionWindows.h"
#include "shell/TapeEqReverbEditors.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "widgets/graphics/reverb/CReverbGraph.h"

#include <QFrame>
#include <QTest>

#include <memory>
#include <string>

namespace {

constexpr int kUnit = 0;

struct TSkinCase
{
    const char* name;
    int effectType;
    const char* caption;
    int startZoom;
    const char* decZoom;
    std::function<std::unique_ptr<CAmbraReverbEditor>()> make;
};

const TSkinCase kSkins[] = {
    {"Hall", 58, "Ambra Hall [Unit 1]", 4, "largeHallDecZoomTgl",
     [] { return std::make_unique<reverbEffect>(nullptr, nullptr, Qt::WindowFlags()); }},
    {"Room", 59, "Ambra Room [Unit 1]", 1, "warmRoomDecZomTgl",
     [] { return std::make_unique<reverbRoomEffect>(nullptr, nullptr, Qt::WindowFlags()); }},
    {"Plate", 60, "Ambra Plate [Unit 1]", 3, "plate1DecZoomTgl",
     [] { return std::make_unique<reverbPlateEffect>(nullptr, nullptr, Qt::WindowFlags()); }},
};

class AmbraReverbEditorTest : public AddOnConsoleTest
{
protected:
    AmbraReverbEditorTest() : AddOnConsoleTest(kUnit) {}

    void SetUp() override
    {
        AddOnConsoleTest::SetUp();
        joinAmbraReverbs(*shell);
        ASSERT_TRUE(atConsole(EffectParam::kEffectUtility, 1));
    }
    CAmbraReverbEditor* openFromMenu(int effectType)
    {
        if (!atConsole(EffectParam::kEffectType, effectType))
            return nullptr;
        shell->editor_open_unit1();
        return openWindow<CAmbraReverbEditor>();
    }
    // The reverb loaded at the console with reverb parameters n (1-10) set there, then opened.
    CAmbraReverbEditor* openWith(int effectType, std::initializer_list<std::pair<int, int>> params)
    {
        if (!atConsole(EffectParam::kEffectType, effectType))
            return nullptr;
        for (const auto& [n, value] : params)
            if (!atConsole(reverbParam(n), value))
                return nullptr;
        shell->editor_open_unit1();
        return openWindow<CAmbraReverbEditor>();
    }
    static int reverbParam(int n) { return EffectParam::kEffectParam1 + n - 1; }
    static QString menuText(CAmbraReverbEditor& editor)
    {
        return editor.zoomMenu()->menuItemList().split(QLatin1Char(';')).value(editor.zoomMenu()->current());
    }
    void closeAll()
    {
        shell->closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static bool zoomAgrees(CAmbraReverbEditor& editor, int level)
    {
        return editor.zoomMenu()->current() == level && editor.grid()->current() == level
            && editor.graph()->zoomLevel() == level;
    }
    static void push(QWidget* key) { QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center()); }
};

TEST_F(AmbraReverbEditorTest, EffectMenuOpensEachSkinFittedWithItsDrawerOpen)
{
    for (const TSkinCase& skin : kSkins) {
        CAmbraReverbEditor* editor = openFromMenu(skin.effectType);
        ASSERT_NE(editor, nullptr) << skin.name;
        EXPECT_TRUE(editor->windowTitle().startsWith(QLatin1String(skin.caption))) << qPrintable(editor->windowTitle());
        EXPECT_EQ(editor->size(), QSize(530, 450));
        EXPECT_TRUE(editor->isMenuOpen());
        EXPECT_EQ(editor->openCloseLabel()->current(), 2); // the close picture
        EXPECT_TRUE(editor->parameterPanel()->isVisible());
        // The opening fit: the level fits the unit's decay, and menu and grid agree with it.
        auto fitted = skin.make();
        fitted->graph()->setNamedAddress(QStringLiteral("FEkEffect/"));
        api->attach(fitted.get(), kUnit);
        fitted->graph()->fitZoomToUnit(kUnit);
        EXPECT_TRUE(zoomAgrees(*editor, fitted->graph()->zoomLevel())) << skin.name;
        // The console's effect window key and the unit's double click come through the same slot.
        EXPECT_EQ(shell->openAddOnEditor(kWindowReverbHall + int(&skin - kSkins), kOpenOrRaise, kUnit), editor);
        saveGalleryImage(QStringLiteral("editors/addon/Ambra%1").arg(QLatin1String(skin.name)), renderWidget(editor));
        shell->closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AmbraReverbEditorTest, OpeningFitsTheShortestDecayInHalfASecondAndTheLongestInFifty)
{
    // Reverb time 0.3 s in a room no larger than the skin's reference, no initial delay: 0.3 s
    // fits the 500 ms span. 30 s in the largest room exceeds 25 s x 0.95: the 50 s span.
    struct Case
    {
        const char* what;
        int reverbTime, roomSize, level;
        const char* menu;
    };
    const Case cases[] = {
        {"shortest decay", 0, 0, 0, "500ms"},
        {"longest decay", 69, 31, 8, "50s"},
    };
    for (const TSkinCase& skin : kSkins) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(skin.name) + ", " + c.what);
            CAmbraReverbEditor* editor = openWith(skin.effectType, {{1, c.reverbTime}, {2, 0}, {6, c.roomSize}});
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(zoomAgrees(*editor, c.level)) << editor->graph()->zoomLevel();
            EXPECT_EQ(menuText(*editor), QLatin1String(c.menu));
            closeAll();
        }
    }
}

TEST_F(AmbraReverbEditorTest, ARoomSizeChangedAtTheConsoleRewritesTheReverbTimesText)
{
    // Hall: 2.0 s at its reference size 30; one size larger stretches it by 3.5 %.
    CAmbraReverbEditor* editor = openWith(58, {{1, 17}, {6, 30}});
    ASSERT_NE(editor, nullptr);
    CTextSlider* time = editor->slider(1);
    EXPECT_EQ(time->valueText(), QStringLiteral("2.00s"));
    ASSERT_TRUE(atConsole(reverbParam(6), 31));
    EXPECT_TRUE(shows([&] { return time->valueText() == QStringLiteral("2.07s"); })) << qPrintable(time->valueText());
    EXPECT_EQ(time->value(), 17);
}

TEST_F(AmbraReverbEditorTest, ARoomSizeBeyondTheScaleFromTheConsoleIsHeldAsTheConsoleHoldsIt)
{
    // Room: its sizes run 0-31 in the slider and the graph. A larger size from the console is
    // the console's value: the editor holds it too, or the two ends part, and only the slider
    // stops at its top.
    CAmbraReverbEditor* editor = openWith(59, {{1, 17}, {6, 19}});
    ASSERT_NE(editor, nullptr);
    CTextSlider* size = editor->slider(6);
    EXPECT_EQ(size->maxValue(), 31);
    ASSERT_EQ(console().setValueAtConsole(kEffect, uint32_t(reverbParam(6)), kUnit, 40), 0);
    ASSERT_EQ(console().value(kEffect, uint32_t(reverbParam(6)), kUnit), 40);
    EXPECT_TRUE(shows([&] { return api->getRawValue(kEffect, reverbParam(6), kUnit) == 40; }))
        << api->getRawValue(kEffect, reverbParam(6), kUnit);
    EXPECT_EQ(api->getMax(kEffect, reverbParam(6), kUnit), 31);
    EXPECT_TRUE(shows([&] { return size->value() == 31; })) << size->value();
    // The reverb time's text reads the size the console holds: 2.0 s at the reference size 19,
    // stretched by 1.035 for each of the 21 sizes above it.
    EXPECT_TRUE(shows([&] { return editor->slider(1)->valueText() == QStringLiteral("4.12s"); }))
        << qPrintable(editor->slider(1)->valueText());
    // Sizes within the scale are kept as the console sends them.
    ASSERT_TRUE(atConsole(reverbParam(6), 0));
}

TEST_F(AmbraReverbEditorTest, AutoZoomFollowsTheReverbTimeOnlyWhileItIsOn)
{
    // Hall at its reference size, no initial delay: 1.0 s opens on the 2 s span.
    CAmbraReverbEditor* editor = openWith(58, {{1, 7}, {2, 0}, {6, 30}});
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(zoomAgrees(*editor, 2));
    auto* autoZoom = editor->findChild<COnOffButton*>(QLatin1String("largeHallAutoZoomButton"));
    ASSERT_NE(autoZoom, nullptr);
    autoZoom->setClickDelay(0); // the user's clicks come slower than the pressed look lasts

    push(autoZoom);
    ASSERT_TRUE(autoZoom->isChecked());
    // 4.3 s: beyond 4 s x 0.95, within 5 s x 0.95.
    ASSERT_TRUE(atConsole(reverbParam(1), 40));
    EXPECT_TRUE(shows([&] { return zoomAgrees(*editor, 5); })) << editor->graph()->zoomLevel();
    EXPECT_EQ(menuText(*editor), QStringLiteral("5s"));

    push(autoZoom);
    ASSERT_FALSE(autoZoom->isChecked());
    // 13 s would need the 25 s span; off, the span stays.
    ASSERT_TRUE(atConsole(reverbParam(1), 60));
    ASSERT_TRUE(shows([&] { return editor->slider(1)->value() == 60; }));
    ASSERT_TRUE(atConsole(reverbParam(6), 31));
    ASSERT_TRUE(shows([&] { return editor->slider(6)->value() == 31; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(zoomAgrees(*editor, 5)) << editor->graph()->zoomLevel();
}

TEST_F(AmbraReverbEditorTest, FormAloneStartsAtItsZoomAndStepsStopAtTheEnds)
{
    for (const TSkinCase& skin : kSkins) {
        std::unique_ptr<CAmbraReverbEditor> editor = skin.make();
        EXPECT_TRUE(zoomAgrees(*editor, skin.startZoom)) << skin.name;
        EXPECT_EQ(editor->zoomMenu()->menuItemList().split(QLatin1Char(';')).at(skin.startZoom),
                  QStringList({"500ms", "1s", "2s", "3s", "4s", "5s", "10s", "25s", "50s"}).at(skin.startZoom));
        auto* dec = editor->findChild<CToggleControl*>(QLatin1String(skin.decZoom));
        auto* inc = editor->findChild<CToggleControl*>(QString::fromLatin1(editor->skin().prefix) + "IncZoomTgl");
        ASSERT_TRUE(dec && inc) << skin.name;
        push(inc);
        EXPECT_TRUE(zoomAgrees(*editor, skin.startZoom + 1));
        push(dec);
        EXPECT_TRUE(zoomAgrees(*editor, skin.startZoom));

        editor->zoomMenu()->indexChanged(8);
        push(inc);
        EXPECT_TRUE(zoomAgrees(*editor, 8));
        editor->zoomMenu()->indexChanged(0);
        push(dec);
        EXPECT_TRUE(zoomAgrees(*editor, 0));
        // The graph's own level moves the menu and the grid.
        editor->graph()->setZoom(6);
        EXPECT_TRUE(zoomAgrees(*editor, 6));
    }
}

TEST_F(AmbraReverbEditorTest, DrawerStateComesBackWithTheSession)
{
    TEditorMenus menus(*api, *shell);
    CAmbraReverbEditor* editor = openFromMenu(58);
    ASSERT_NE(editor, nullptr);
    TSessionWindows windows(*shell, menus);

    // The user closes the drawer with its dial and waits until it is shut.
    push(editor->drawerDial());
    EXPECT_FALSE(editor->isMenuOpen()); // a moving drawer counts as closed
    EXPECT_FALSE(editor->parameterPanel()->isVisible());
    ASSERT_TRUE(shows([&] { return editor->drawer()->status() == CAnimMenu::WindowClosed; }));
    EXPECT_EQ(editor->openCloseLabel()->current(), 0);

    windows.restoreWindowStates(windows.captureWindowStates());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CAmbraReverbEditor* reopened = nullptr;
    ASSERT_TRUE(shows([&] {
        const QList<QWidget*> open = shell->secondaryWindows();
        reopened = open.size() == 1 ? dynamic_cast<CAmbraReverbEditor*>(open.front()) : nullptr;
        return reopened != nullptr;
    }));
    EXPECT_FALSE(reopened->isMenuOpen());
    EXPECT_TRUE(reopened->parameterPanel()->isHidden());
    EXPECT_EQ(reopened->openCloseLabel()->current(), 0); // the open label, not the close one

    // Saved while the drawer opens: it comes back closed, its label with it.
    push(reopened->drawerDial());
    ASSERT_EQ(reopened->drawer()->status(), CAnimMenu::WindowOpening);
    const QList<QVariant> midway = windows.captureWindowStates();
    windows.restoreWindowStates(midway);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(shows([&] {
        const QList<QWidget*> open = shell->secondaryWindows();
        reopened = open.size() == 1 ? dynamic_cast<CAmbraReverbEditor*>(open.front()) : nullptr;
        return reopened != nullptr;
    }));
    EXPECT_EQ(reopened->drawer()->status(), CAnimMenu::WindowClosed);
    EXPECT_EQ(reopened->openCloseLabel()->current(), 0);

    // And an open drawer comes back open with the close label.
    reopened->setMenuStatus(1);
    EXPECT_EQ(reopened->openCloseLabel()->current(), 2);
    EXPECT_TRUE(reopened->parameterPanel()->isVisible());
}

TEST_F(AmbraReverbEditorTest, DrawerSlidersWriteTheConsoleAndFollowIt)
{
    for (const TSkinCase& skin : kSkins) {
        CAmbraReverbEditor* editor = openFromMenu(skin.effectType);
        ASSERT_NE(editor, nullptr) << skin.name;
        CTextSlider* diffusion = editor->slider(5);
        ASSERT_NE(diffusion, nullptr);
        const int cell = EffectParam::kEffectParam1 + 4;
        ASSERT_TRUE(atConsole(cell, 3));
        EXPECT_TRUE(shows([&] { return diffusion->value() == 3; }));

        diffusion->setFocus();
        QTest::keyClick(diffusion, Qt::Key_Up);
        const int written = diffusion->value();
        EXPECT_NE(written, 3) << skin.name;
        EXPECT_TRUE(consoleHolds(kEffect, cell, kUnit, written)) << skin.name;

        // Reverb time at the console: the slider follows and the graph draws anew.
        CTextSlider* time = editor->slider(1);
        const int paints = editor->graph()->paintCount();
        const int newTime = time->value() == time->minValue() ? time->minValue() + 5 : time->minValue();
        ASSERT_TRUE(atConsole(EffectParam::kEffectParam1, newTime));
        EXPECT_TRUE(shows([&] { return time->value() == newTime; }));
        EXPECT_TRUE(shows([&] {
            QCoreApplication::processEvents();
            return editor->graph()->paintCount() > paints;
        })) << skin.name;
        shell->closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The mix fader is captioned on each skin's background with the generic editor's name.
TEST_F(AmbraReverbEditorTest, TheMixFaderIsCaptionedOnEachSkin)
{
    for (const TSkinCase& skin : kSkins) {
        SCOPED_TRACE(skin.name);
        CAmbraReverbEditor* editor = openFromMenu(skin.effectType);
        ASSERT_NE(editor, nullptr);
        auto* fader = editor->findChild<CFader*>();
        ASSERT_NE(fader, nullptr);
        const QByteArray background = QStringLiteral("ReverbBack_%1.png").arg(QLatin1String(skin.name)).toLatin1();
        BackgroundCaptions::expectCaptioned(skin.effectType, BackgroundCaptions::background(background.constData()),
                                            renderWidget(editor), {fader});
        shell->closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
