// The phaser editors in the running editor: opened from the Effect Editor menu on a memory API
// with its real stores, their controls write the unit's cells and follow them, the pop-ups show
// the console's texts, Ferrowave's COLOR wears the pictures its MODE and STAGE call for, and
// each closes when another effect type is loaded into its unit.

#include "tests/editors/addon/BackgroundCaptions.h"
#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/support/Gallery.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ShellRig.h"

#include "editors/addon/Ferrowave.h"
#include "editors/addon/Tandrel.h"
#include "editors/addon/Zintel9.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/ModulationEditors.h"
#include "platform/host/CImageServer.h"
#include "shell/TEditorMenus.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CIndicator.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/controls/CToggleControlImages.h"

#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPhaserUnit = 1;

class PhaserEditorsTest : public ::testing::Test, protected ShellRig
{
protected:
    PhaserEditorsTest()
    {
        CImageServer::Instance();
        joinPhaserEditors(*shell);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
    }
    ~PhaserEditorsTest() override
    {
        menus.reset();
        shell->closeAllWindows();
        deliverDeletes();
        CImageServer::release();
    }

    // A cell as the console (or another window) changes it: stored and its observers told.
    void consoleSets(int param, int value)
    {
        api->setValue(kEffect, param, kPhaserUnit, value, TMemAPIBasic::allCellFlags(), 1);
        QCoreApplication::processEvents();
    }
    int cell(int param) const { return api->getValue(kEffect, param, kPhaserUnit); }
    void load(int type)
    {
        consoleSets(EffectParam::kEffectType, type);
        consoleSets(EffectParam::kEffectUtility, 1);
    }
    // The user picks the unit's item of the Effect Editor menu; the one window it opened.
    template <class T>
    T* openFromMenu()
    {
        QAction* editors = menuItem(host.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Effect Editor"));
        if (!editors || !editors->menu())
            return nullptr;
        emit editors->menu()->aboutToShow();
        const QString prefix = QStringLiteral("%1 - ").arg(kPhaserUnit + 1);
        for (QAction* item : editors->menu()->actions())
            if (item->text().startsWith(prefix))
                item->trigger();
        QCoreApplication::processEvents();
        const QList<QWidget*> windows = shell->secondaryWindows();
        return windows.size() == 1 ? dynamic_cast<T*>(windows.front()) : nullptr;
    }
    static bool popped(CIndicator* indicator) { return indicator->isVisible(); }

    std::unique_ptr<TEditorMenus> menus;
};

TEST_F(PhaserEditorsTest, Zintel9SpeedShowsTheSyncPictureThenTheConsoleRatesAndPopsUpOnChanges)
{
    load(Zintel9::kEffectType);
    consoleSets(EffectParam::kEffectParam1 + 1, 0);
    auto* editor = openFromMenu<Zintel9>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Zintel9 [Unit 2] [Locked]"));
    EXPECT_EQ(editor->size(), QSize(200, 250));
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize());
    CIndicator* speed = editor->cIndicator_SPEED;
    EXPECT_EQ(speed->value(), 0);
    EXPECT_FALSE(popped(speed)) << "the value the attach passed on pops nothing up";
    consoleSets(EffectParam::kEffectParam1 + 1, 126);
    EXPECT_EQ(editor->cDialSwitch_SPEED->value(), 126);
    EXPECT_TRUE(popped(speed)) << "a later change pops it up";
    EXPECT_EQ(speed->valueText(), QStringLiteral("1.000"));
    const QImage rateFace = renderWidget(speed);
    // Speed 0 is the sync picture: the face is the picture's frame, not the text "SYNC ON".
    consoleSets(EffectParam::kEffectParam1 + 1, 0);
    const QImage syncFace = renderWidget(speed);
    EXPECT_NE(syncFace, rateFace);
    consoleSets(EffectParam::kEffectParam1 + 1, 251);
    EXPECT_EQ(speed->valueText(), QStringLiteral("10.00"));
    speed->setValue(252);
    EXPECT_EQ(speed->valueText(), QStringLiteral("10.08")) << "past the table: value / 25 with %5.2f";
    speed->setValue(0);
    EXPECT_EQ(renderWidget(speed), syncFace);

    // The MODE knob by key: the cell follows; its pop-up shows a picture per position.
    editor->cDialHighPrecision_MODE->setFocus();
    consoleSets(EffectParam::kEffectParam1, 0);
    QTest::keyClick(editor->cDialHighPrecision_MODE, Qt::Key_Up);
    EXPECT_EQ(cell(EffectParam::kEffectParam1), 1);
    EXPECT_EQ(editor->cIndicator_MODE->value(), 1);

    // The foot switch: a click turns the bypass on.
    const int bypass = cell(EffectParam::kEffectBypass);
    QTest::mouseClick(editor->cOnOffButtonImages_Foot, Qt::LeftButton, {}, QPoint(16, 38));
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return cell(EffectParam::kEffectBypass) != bypass;
    }));
    consoleSets(EffectParam::kEffectParam1 + 1, 126);
    saveGalleryImage(QStringLiteral("editors/addon/Zintel9"), renderWidget(editor));
}

TEST_F(PhaserEditorsTest, FerrowaveColorPicturesFollowModeAndStageFromTheMomentItOpens)
{
    load(Ferrowave::kEffectType);
    consoleSets(EffectParam::kEffectParam1 + 5, 0); // MODE off
    consoleSets(EffectParam::kEffectParam1 + 6, 0); // STAGE 0
    auto* editor = openFromMenu<Ferrowave>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(330, 250));
    EXPECT_TRUE(editor->colorShownDisabled()) << "opened on STAGE 0: disabled at once";
    EXPECT_EQ(editor->cDialHighPrecision_COLOR->imageList(), QStringLiteral("frw_Vo_Color_dis.png"));
    saveGalleryImage(QStringLiteral("editors/addon/Ferrowave-color-disabled"), renderWidget(editor));

    struct Case
    {
        int mode;
        int stage;
        bool disabled;
    };
    const Case cases[] = {{0, 3, false}, {0, 1, true}, {1, 1, false}, {1, 2, false},
                          {1, 3, true},  {1, 0, true}, {0, 2, true},  {0, 3, false}};
    for (const Case& c : cases) {
        consoleSets(EffectParam::kEffectParam1 + 5, c.mode);
        consoleSets(EffectParam::kEffectParam1 + 6, c.stage);
        EXPECT_EQ(editor->colorShownDisabled(), c.disabled) << "mode " << c.mode << " stage " << c.stage;
        EXPECT_EQ(editor->cDialHighPrecision_COLOR->imageList(),
                  c.disabled ? QStringLiteral("frw_Vo_Color_dis.png") : QStringLiteral("frw_Vo_Color.png"));
        EXPECT_TRUE(editor->cDialHighPrecision_COLOR->isEnabled()) << "only its pictures change";
        EXPECT_TRUE(editor->cIndicator_COLOR->isEnabled());
    }

    // A level turned by key reaches the cell and pops its text up.
    consoleSets(EffectParam::kEffectParam1 + 1, 249);
    editor->cDialHighPrecision_MANUAL->setFocus();
    QTest::keyClick(editor->cDialHighPrecision_MANUAL, Qt::Key_Up);
    EXPECT_EQ(cell(EffectParam::kEffectParam1 + 1), 250);
    EXPECT_EQ(editor->cIndicator_MANUAL->valueText(), QStringLiteral("10.00"));
    EXPECT_TRUE(popped(editor->cIndicator_MANUAL));
    editor->cIndicator_MANUAL->setValue(251);
    EXPECT_EQ(editor->cIndicator_MANUAL->valueText(), QStringLiteral("10.04"));
    saveGalleryImage(QStringLiteral("editors/addon/Ferrowave"), renderWidget(editor));
}

TEST_F(PhaserEditorsTest, TandrelKnobsWriteTheirCellsAndTheRowsUseTheirOwnTables)
{
    load(Tandrel::kEffectType);
    consoleSets(EffectParam::kEffectParam1, 1);
    consoleSets(EffectParam::kEffectParam1 + 2, 1);
    auto* editor = openFromMenu<Tandrel>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(530, 210));
    EXPECT_EQ(editor->cIndicator_LFO1_RATE->valueText(), QStringLiteral("0.067"));
    EXPECT_EQ(editor->cIndicator_LFO2_RATE->valueText(), QStringLiteral("0.111"));

    editor->LFO2_RATE->setFocus();
    QTest::keyClick(editor->LFO2_RATE, Qt::Key_Up);
    EXPECT_EQ(cell(EffectParam::kEffectParam1 + 2), 2);
    EXPECT_EQ(editor->cIndicator_LFO2_RATE->valueText(), QStringLiteral("0.128"));

    consoleSets(EffectParam::kEffectParam1 + 4, 0); // depth A
    consoleSets(EffectParam::kEffectParam1 + 5, 0); // feedback A
    EXPECT_EQ(editor->cIndicator_Phaser_A_DEPTH->valueText(), QStringLiteral(" 1.00"));
    EXPECT_EQ(editor->cIndicator_Phaser_A_FEEDBACK->valueText(), QStringLiteral(" 0.00"));
    consoleSets(EffectParam::kEffectParam1 + 7, 250); // depth B
    EXPECT_EQ(editor->cIndicator_Phaser_B_DEPTH->valueText(), QStringLiteral("10.00"));

    // The input mode knob works on the parameter's 0-3 although the form set 1-4.
    consoleSets(EffectParam::kEffectParam1 + 12, 0);
    EXPECT_EQ(editor->ModeDial->value(), 0);
    EXPECT_EQ(editor->ModeDial->minValue(), 0);
    consoleSets(EffectParam::kEffectParam1 + 12, 3);
    EXPECT_EQ(editor->ModeDial->value(), 3);

    // A switch follows its cell.
    consoleSets(EffectParam::kEffectParam1 + 6, 1);
    EXPECT_TRUE(editor->Phaser_A_ON_OFF->getState());
    consoleSets(EffectParam::kEffectParam1 + 6, 0);
    EXPECT_FALSE(editor->Phaser_A_ON_OFF->getState());
    saveGalleryImage(QStringLiteral("editors/addon/Tandrel"), renderWidget(editor));
}

TEST_F(PhaserEditorsTest, TheConsolesRecallOpensEachAndAnotherTypeLoadedClosesIt)
{
    struct Case
    {
        const char* name;
        int type;
    };
    const Case cases[] = {{"Zintel9", Zintel9::kEffectType},
                          {"Ferrowave", Ferrowave::kEffectType},
                          {"Tandrel", Tandrel::kEffectType}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.type);
        // As the console's effect recall opens it: the dedicated editor of the unit's type.
        shell->openEffectEditor(true, kPhaserUnit);
        QCoreApplication::processEvents();
        ASSERT_EQ(shell->secondaryWindows().size(), 1);
        QPointer<QWidget> editor = shell->secondaryWindows().front();
        ASSERT_FALSE(editor.isNull());
        EXPECT_TRUE(editor->inherits(c.name));
        load(c.type == Tandrel::kEffectType ? Zintel9::kEffectType : Tandrel::kEffectType);
        EXPECT_TRUE(waitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return editor.isNull();
        }));
    }
}

// The backgrounds carry the captions: the values show only while a knob is hovered or held, so
// without them the user could not tell one knob from another.
TEST_F(PhaserEditorsTest, EveryControlIsCaptionedInTheBackgroundWithTheGenericEditorsName)
{
    struct Case
    {
        const char* what;
        int type;
        const char* background;
    };
    const Case cases[] = {
        {"Zintel9", Zintel9::kEffectType, "zn9_Back.png"},
        {"Ferrowave", Ferrowave::kEffectType, "frw_Back.png"},
        {"Tandrel", Tandrel::kEffectType, "tndl_Back.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.type);
        shell->openEffectEditor(true, kPhaserUnit);
        QCoreApplication::processEvents();
        ASSERT_EQ(shell->secondaryWindows().size(), 1);
        QWidget* editor = shell->secondaryWindows().front();
        std::vector<QWidget*> controls;
        for (QWidget* child : editor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!BackgroundCaptions::catalogueName(c.type, child).isEmpty())
                controls.push_back(child);
        EXPECT_GE(controls.size(), 2u);
        BackgroundCaptions::expectCaptioned(c.type, BackgroundCaptions::background(c.background), renderWidget(editor),
                                            controls);
        shell->closeAllWindows();
        deliverDeletes();
    }
}

} // namespace
