// The Turnsonde's rotation preview ("prevScope") on effect unit 0 of the console emulator
// loaded with the Turnsonde, stepping on a manual clock: it plays the unit's parameters, stands
// still before any arrives, binds once however often attached, and draws the image, its
// direction and the keys with their path. The gallery shows three frames of a movement.

#include "tests/support/BindingMembers.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/Gallery.h"

#include "effects/EffectTables.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/model/ElementIndex.h"
#include "widgets/graphics/common/GraphicsColour.h"
#include "widgets/graphics/fieldscope/CTrsdPreview.h"
#include "widgets/graphics/fieldscope/TrsdPalette.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QImage>

namespace {

using namespace TrsdGeometry;
using Model = CTrsdPreviewModel;

constexpr int kPreviewUnit = 0;
constexpr int kStill = 64;
constexpr int speedValue(int speed) { return (speed + 192) / 3; }

class TrsdPreviewTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        ConsoleControlTest::SetUp();
        if (HasFatalFailure())
            return;
        console().setValueAtConsole(kEffect, kEffectType, kPreviewUnit, EffectType::kTurnsonde);
        ASSERT_TRUE(shows([&] { return api->getValue(kEffect, kEffectType, kPreviewUnit) == EffectType::kTurnsonde; }));
        QPixmap ground(130, 120);
        ground.fill(QColor(20, 24, 34));
        setPaletteBackgroundPixmap(window.get(), ground);
        // Only the degree turns, once, at 60 units a tick; keys apart, on a straight path.
        for (int param : {Param::kSpeedRadius, Param::kSpeedRatio, Param::kSpeedOffset})
            edit(param, kStill);
        for (int param :
             {Param::kPlaybackRadius, Param::kPlaybackRatio, Param::kPlaybackOffset, Param::kPlaybackDegree})
            edit(param, Model::kOnce);
        edit(Param::kSpeedDegree, 84);
        edit(Param::kOffsetPath, 0);
        edit(Param::kRadius, 40);
        edit(Param::kRatio, 12);
        edit(Param::kOffsetXKey1, 30);
        edit(Param::kOffsetYKey1, 40);
        edit(Param::kOffsetXKey2, 100);
        edit(Param::kOffsetYKey2, 90);
        preview = new CTrsdPreview(window.get(), "prevScope");
        preview->move(9, 6);
        preview->setClock(&clock);
        preview->setDegreeStep(1);
        api->attach(window.get(), kPreviewUnit);
        window->resize(130, 120);
        window->show();
        QCoreApplication::processEvents();
    }
    void edit(int param, int value)
    {
        api->setValue(kEffect, Param::cell(param), kPreviewUnit, value, TMemAPIBasic::allCellFlags(), 1);
    }
    // The steps until the timer asks for the pause, each followed by its repaint.
    int stepsToThePause()
    {
        int steps = 0;
        while (steps < 1000 && preview->nextStepMs() == Model::kTickMs) {
            clock.advance(Model::kTickMs);
            QCoreApplication::processEvents();
            ++steps;
        }
        return steps;
    }

    TManualApiClock clock;
    CTrsdPreview* preview = nullptr;
};

TEST_F(TrsdPreviewTest, PlaysTheUnitsMovementInCyclesWithAPause)
{
    QWidget loose;
    expectBindingMembers(CTrsdPreview::staticMetaObject, new CTrsdPreview(&loose));
    EXPECT_EQ(preview->size(), QSize(112, 109));
    EXPECT_TRUE(preview->model().cycleMode());
    EXPECT_EQ(preview->model().cycleLength(), 61);
    // The cycle starts after its pause: 61 steps of 45 ms, one more that ends on the full turn,
    // then the pause again.
    ASSERT_EQ(preview->nextStepMs(), Model::kPauseMs);
    clock.advance(Model::kPauseMs - 1);
    EXPECT_EQ(preview->stepCount(), 0);
    clock.advance(1);
    EXPECT_EQ(preview->stepCount(), 1);
    EXPECT_EQ(preview->model().display().angle, 6);
    const int paints = preview->paintCount();
    EXPECT_EQ(1 + stepsToThePause(), 61 + 1);
    EXPECT_GT(preview->paintCount(), paints + 50);
    EXPECT_EQ(preview->nextStepMs(), Model::kPauseMs);
    EXPECT_EQ(preview->model().display().angle, 0);

    // Steps of 90 degrees: the image jumps a quarter turn at a time.
    preview->setDegreeStep(90);
    edit(Param::kSpeedDegree, 83);
    edit(Param::kSpeedDegree, 84);
    clock.advance(Model::kPauseMs);
    std::vector<int> angles{preview->model().display().angle};
    while (preview->nextStepMs() == Model::kTickMs) {
        clock.advance(Model::kTickMs);
        if (angles.back() != preview->model().display().angle)
            angles.push_back(preview->model().display().angle);
    }
    EXPECT_EQ(angles, (std::vector<int>{0, 90, 180, 270, 0}));
}

TEST_F(TrsdPreviewTest, AGoAndReturnRadiusSwingsWithoutPauses)
{
    edit(Param::kSpeedDegree, kStill);
    edit(Param::kRadiusKey1, 0);
    edit(Param::kRadiusKey2, 62);
    edit(Param::kPlaybackRadius, Model::kGoAndReturn);
    edit(Param::kSpeedRadius, speedValue(30));
    EXPECT_FALSE(preview->model().cycleMode());
    // The pause the last cycle armed, then steps only.
    clock.advance(Model::kPauseMs);
    int smallest = 1000;
    int largest = -1;
    for (int i = 0; i < 300; ++i) {
        clock.advance(Model::kTickMs);
        ASSERT_EQ(preview->nextStepMs(), Model::kTickMs);
        smallest = std::min(smallest, preview->model().display().radius);
        largest = std::max(largest, preview->model().display().radius);
    }
    EXPECT_EQ(smallest, 0);
    EXPECT_EQ(largest, 41);
}

TEST_F(TrsdPreviewTest, StandsStillUntilItsParametersArriveAndBindsOnce)
{
    QWidget form;
    auto* idle = new CTrsdPreview(&form, "prevScope");
    idle->setClock(&clock);
    const Model::TDisplay before = idle->model().display();
    for (int i = 0; i < 3; ++i) {
        clock.advance(Model::kPauseMs);
        EXPECT_EQ(idle->nextStepMs(), Model::kPauseMs);
        EXPECT_EQ(idle->model().display().angle, before.angle);
    }
    EXPECT_EQ(idle->stepCount(), 3);

    // Attached again and again, one notifier per parameter.
    const auto notifiers = [&] { return preview->findChildren<CSimpleNotifier*>().size(); };
    EXPECT_EQ(notifiers(), 23);
    api->attach(window.get(), kPreviewUnit);
    api->attach(window.get(), kPreviewUnit);
    EXPECT_EQ(notifiers(), 23);
}

TEST_F(TrsdPreviewTest, DrawsTheImageItsDirectionAndTheKeysWithTheirPath)
{
    const QImage picture = preview->render().toImage();
    const QColor image = toQColor(TrsdPalette::kPreviewImage);
    // Key markers: 7 x 7 around each key (key 1 at -33, -23 units; key 2 at 37, 27).
    const QPoint key1(56 + int(-33 * 41.0 / 63), 55 + int(23 * 41.0 / 63));
    const QPoint key2(56 + int(37 * 41.0 / 63), 55 + int(-27 * 41.0 / 63));
    EXPECT_EQ(picture.pixelColor(key1 + QPoint(-3, 3)), image);
    EXPECT_EQ(picture.pixelColor(key2 + QPoint(3, 3)), image);
    // The path between them, drawn last, through the middle.
    bool onPath = false;
    const QPoint middle = (key1 + key2) / 2;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            onPath = onPath || picture.pixelColor(middle + QPoint(dx, dy)) == toQColor(TrsdPalette::kPreviewPath);
    EXPECT_TRUE(onPath);
}

TEST_F(TrsdPreviewTest, Gallery)
{
    edit(Param::kRadiusKey1, 20);
    edit(Param::kRadiusKey2, 55);
    edit(Param::kRatioKey1, 4);
    edit(Param::kRatioKey2, 15);
    edit(Param::kOffsetPath, 1);
    for (int param : {Param::kSpeedRadius, Param::kSpeedRatio, Param::kSpeedOffset})
        edit(param, speedValue(30));
    CGallerySheet sheet(QStringLiteral("graphics/CTrsdPreview"), 3);
    sheet.setZoom(2);
    clock.advance(Model::kPauseMs);
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 25; ++i)
            clock.advance(Model::kTickMs);
        sheet.add(QStringLiteral("step %1").arg(preview->stepCount()), preview);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
