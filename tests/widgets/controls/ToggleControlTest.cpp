// CToggleControl and CToggleControlImages: the switch position under the mouse, a drag and the
// animated end of a throw, Push keys in both link modes, picture categories, the inverted strip,
// the effective area, and the held Simple2 key - each animation stepped on a manual clock.

#include "tests/support/ControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/api/cells/TApiClock.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageLibrary.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/controls/CToggleControlImages.h"
#include "widgets/toolkit/PictureCache.h"

#include <QSignalSpy>

namespace {

const QString kCompTypeAddress = QStringLiteral("FEkInputComp/kCompType");
constexpr int kToggleControlChannel = 5;
constexpr int kFrameDelay = 50;

// A lever of count frames, each width x height, from its off end to its on end.
QImage leverStrip(int width, int height, int count)
{
    const TImageSpec spec{"", EImageKind::kSwitchStrip, int16_t(width), int16_t(height), int16_t(count), "", 0};
    return CImageLibrary::draw(spec);
}

class ToggleControlTest : public ControlTest
{
protected:
    ~ToggleControlTest() override
    {
        // The controls' timers live on the clock, which goes before the window would take them.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        for (const QString& name : m_registered)
            CImageServer::unregisterImage(name);
    }

    // The frames of a lever as separate pictures "<prefix><i>.png"; returns the ";"-joined list.
    QString registerLever(const QString& prefix, int width, int height, int count)
    {
        const QImage strip = leverStrip(width, height, count);
        QStringList names;
        for (int i = 0; i < count; ++i) {
            const QString name = prefix + QString::number(i) + QStringLiteral(".png");
            const QImage frame = strip.copy(0, i * height, width, height);
            CImageServer::registerImage(name, [frame] { return frame; });
            m_registered << name;
            names << name;
        }
        return names.join(QLatin1Char(';'));
    }
    CToggleControl* makeLever(CToggleControl::operMode operation, int width = 100, int height = 20, int count = 5)
    {
        auto* toggle = new CToggleControl(&window, "lever");
        toggle->setClock(&clock);
        toggle->setOperation(operation);
        toggle->setImageList(
            registerLever(QStringLiteral("TestLever%1x%2_").arg(width).arg(height), width, height, count));
        toggle->setNamedAddress(kCompTypeAddress);
        return toggle;
    }
    int compType() { return cell(kInputComp, param("kInputComp", "kCompType"), kToggleControlChannel); }
    std::vector<int32_t> compTypeSent() { return sent(kInputComp, param("kInputComp", "kCompType"), kToggleControlChannel); }
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            clock.advance(kFrameDelay);
        f.settle();
    }

    TManualApiClock clock;

private:
    QStringList m_registered;
};

TEST_F(ToggleControlTest, SwitchPositionComesFromXOrY)
{
    struct Case
    {
        const char* what;
        CToggleControl::operMode operation;
        QPoint at;
        int position;
    };
    const Case cases[] = {
        {"horizontal, near the left end", CToggleControl::HorizontalSwitch, {10, 5}, 0},
        {"horizontal, the middle", CToggleControl::HorizontalSwitch, {50, 5}, 2},
        {"horizontal, the right edge", CToggleControl::HorizontalSwitch, {99, 5}, 4},
        {"vertical, near the top is the on end", CToggleControl::VerticalSwitch, {5, 10}, 4},
        {"vertical, near the bottom is the off end", CToggleControl::VerticalSwitch, {5, 95}, 0},
    };
    CToggleControl* horizontal = makeLever(CToggleControl::HorizontalSwitch, 100, 20);
    CToggleControl* vertical = makeLever(CToggleControl::VerticalSwitch, 20, 100);
    ASSERT_EQ(horizontal->size(), QSize(100, 20)) << "the control takes its picture's size";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CToggleControl* toggle = c.operation == CToggleControl::HorizontalSwitch ? horizontal : vertical;
        EXPECT_EQ(toggle->positionAt(c.at), c.position);
    }
}

TEST_F(ToggleControlTest, DragThenReleaseFinishesTheThrowInTicks)
{
    CToggleControl* lever = makeLever(CToggleControl::HorizontalSwitch);
    QSignalSpy changes(lever, &CToggleControl::stateChanged);
    attach(kToggleControlChannel);
    forgetSent();
    ASSERT_FALSE(lever->getState());
    EXPECT_EQ(lever->shownPicture(), 0);

    gestures::press(lever, {10, 5});
    gestures::move(lever, {50, 5});
    EXPECT_EQ(lever->shownPicture(), 2) << "the lever follows the mouse";
    gestures::release(lever, {50, 5});
    EXPECT_TRUE(lever->isAnimating());
    tick();
    EXPECT_EQ(lever->shownPicture(), 3);
    EXPECT_FALSE(lever->getState());
    EXPECT_TRUE(compTypeSent().empty()) << "nothing is written before the throw ends";
    tick();
    EXPECT_TRUE(lever->getState());
    EXPECT_FALSE(lever->isAnimating());
    EXPECT_EQ(lever->shownPicture(), 4);
    EXPECT_EQ(compType(), 1);
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{1}));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes[0][0].toBool());

    // Dragged all the way to the off end, the lever snaps off at once.
    gestures::drag(lever, {{90, 5}, {50, 5}, {5, 5}});
    EXPECT_FALSE(lever->getState());
    EXPECT_FALSE(lever->isAnimating());
    EXPECT_EQ(lever->shownPicture(), 0);
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{1, 0}));

    // Released at the off end while off: no animation, no write.
    forgetSent();
    gestures::drag(lever, {{5, 5}});
    EXPECT_FALSE(lever->isAnimating());
    tick(3);
    EXPECT_TRUE(compTypeSent().empty());

    // A drag to the middle and back shows the off end again, not the middle frame.
    gestures::press(lever, {5, 5});
    gestures::move(lever, {50, 5});
    gestures::move(lever, {5, 5});
    EXPECT_EQ(lever->shownPicture(), 0);
    gestures::release(lever, {5, 5});
    EXPECT_FALSE(lever->isAnimating());
}

TEST_F(ToggleControlTest, ConsoleValueMovesTheLeverWithoutWriting)
{
    CToggleControl* lever = makeLever(CToggleControl::HorizontalSwitch);
    attach(kToggleControlChannel);
    forgetSent();
    consoleSets(kInputComp, param("kInputComp", "kCompType"), kToggleControlChannel, 1);
    EXPECT_TRUE(lever->getState());
    EXPECT_EQ(lever->shownPicture(), 4);
    EXPECT_TRUE(compTypeSent().empty());
}

TEST_F(ToggleControlTest, PushKeysWriteAtPressAndReleaseOrStepTheOutStates)
{
    CToggleControl* key = makeLever(CToggleControl::Push, 30, 20, 2);
    QSignalSpy changes(key, &CToggleControl::stateChanged);
    QSignalSpy pushes(key, &CToggleControl::pushed);
    attach(kToggleControlChannel);
    forgetSent();

    press(key);
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{1})) << "a momentary key writes 1 while held";
    EXPECT_EQ(key->shownPicture(), 1);
    release(key);
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(key->shownPicture(), 0);
    EXPECT_EQ(pushes.count(), 1);

    key->setMemLinkMode(CToggleControl::OutState);
    key->setOutStateNum(3);
    forgetSent();
    for (int i = 0; i < 3; ++i)
        click(key);
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{1, 2, 0})) << "every release writes the next out state";
    EXPECT_EQ(changes.count(), 0) << "a Push key never reports a state change";
    // The console's value sets the out state the next release steps from.
    consoleSets(kInputComp, param("kInputComp", "kCompType"), kToggleControlChannel, 2);
    EXPECT_EQ(key->currentOutState(), 2);
    forgetSent();
    click(key);
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{0}));
}

TEST_F(ToggleControlTest, CategoriesChooseTheirOwnFrames)
{
    CToggleControl* toggle = makeLever(CToggleControl::Simple, 30, 20, 6);
    toggle->setnImageCategories(2);
    toggle->setCurrentImage(1);
    EXPECT_EQ(toggle->shownPicture(), 3) << "category 1 off";
    click(toggle);
    tick();
    EXPECT_EQ(toggle->shownPicture(), 4) << "on its way";
    tick();
    EXPECT_TRUE(toggle->getState());
    EXPECT_EQ(toggle->shownPicture(), 5) << "category 1 on";
    toggle->setCurrentImage(0);
    EXPECT_EQ(toggle->shownPicture(), 2) << "category 0 on";
}

TEST_F(ToggleControlTest, HeldSimple2KeyWritesOnAtItsTrackingFrameAndRunsOffAtRelease)
{
    CToggleControl* key = makeLever(CToggleControl::Simple2, 30, 20, 5);
    key->setTrackingStateIndex(2);
    QSignalSpy pushes(key, &CToggleControl::pushed);
    attach(kToggleControlChannel);
    forgetSent();

    press(key);
    EXPECT_EQ(pushes.count(), 1);
    tick();
    EXPECT_EQ(key->shownPicture(), 1);
    EXPECT_TRUE(compTypeSent().empty());
    tick();
    EXPECT_FALSE(key->isTracking());
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{1})) << "the cell says on while the key is held";
    EXPECT_TRUE(key->getState()) << "on, as the memory reported it back";
    EXPECT_EQ(key->shownPicture(), 2) << "held, the key keeps its tracking frame";

    release(key);
    tick(3);
    EXPECT_TRUE(key->getState());
    EXPECT_EQ(key->shownPicture(), 1);
    tick();
    EXPECT_FALSE(key->getState());
    EXPECT_EQ(key->shownPicture(), 0);
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{1, 0}));
}

TEST_F(ToggleControlTest, InvertedStripShowsTheCellsZeroAsOn)
{
    auto* toggle = new CToggleControlImages(&window, "turnover");
    toggle->setClock(&clock);
    toggle->setImage(QPixmap::fromImage(leverStrip(40, 16, 3)));
    toggle->setnSubImages(3);
    toggle->setOperation(CToggleControl::Simple);
    toggle->setTurnoverOrder(true);
    toggle->setNamedAddress(kCompTypeAddress);
    QSignalSpy changes(toggle, &CToggleControlImages::stateChanged);
    attach(kToggleControlChannel);
    forgetSent();
    EXPECT_EQ(toggle->size(), QSize(40, 16)) << "one frame of the strip";
    ASSERT_TRUE(toggle->getState()) << "the cell's 0 is on";
    EXPECT_EQ(toggle->shownFrame(), 2);
    changes.clear();

    consoleSets(kInputComp, param("kInputComp", "kCompType"), kToggleControlChannel, 1);
    EXPECT_FALSE(toggle->getState());
    EXPECT_EQ(toggle->shownFrame(), 0);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes[0][0].toBool()) << "the signal carries the cell's sense";
    EXPECT_TRUE(compTypeSent().empty());

    click(toggle);
    tick(2);
    EXPECT_TRUE(toggle->getState());
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{0})) << "on writes 0";
    // The picture painted is the strip's on frame.
    EXPECT_EQ(shown(toggle), stripFrame(toggle->image(), 3, 2).toImage().convertToFormat(shown(toggle).format()));
}

TEST_F(ToggleControlTest, PressOutsideTheEffectiveAreaIsIgnored)
{
    auto* toggle = new CToggleControlImages(&window, "effective");
    toggle->setClock(&clock);
    toggle->setImage(QPixmap::fromImage(leverStrip(40, 40, 5)));
    toggle->setnSubImages(5);
    toggle->setEffective(QRect(QPoint(10, 10), QPoint(29, 29)));
    QSignalSpy pressed(toggle, &CToggleControlImages::pressed);
    QSignalSpy changes(toggle, &CToggleControlImages::stateChanged);
    gestures::press(toggle, {5, 5});
    gestures::move(toggle, {35, 5});
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(changes.count(), 0) << "no drag starts from an ignored press";

    // Inside the area the position is measured within it: x 12 is the off end, x 27 the on end.
    EXPECT_EQ(toggle->positionAt({12, 20}), 0);
    EXPECT_EQ(toggle->positionAt({27, 20}), 4);
    toggle->setSWReverse(true);
    EXPECT_EQ(toggle->positionAt({12, 20}), 4) << "a reversed strip counts from the other end";
}

TEST_F(ToggleControlTest, KeyPressedOutsideTheEffectiveAreaStaysAsItIsAtRelease)
{
    struct Case
    {
        const char* what;
        CToggleControl::operMode operation;
        CToggleControl::TMemLinkMode link;
    };
    const Case cases[] = {
        {"Simple key", CToggleControl::Simple, CToggleControl::ButtonState},
        {"Simple2 key", CToggleControl::Simple2, CToggleControl::ButtonState},
        {"momentary Push key", CToggleControl::Push, CToggleControl::ButtonState},
        {"Push key stepping out states", CToggleControl::Push, CToggleControl::OutState},
    };
    std::vector<CToggleControlImages*> keys;
    for (const Case& c : cases) {
        auto* key = new CToggleControlImages(&window, c.what);
        key->setClock(&clock);
        key->setImage(QPixmap::fromImage(leverStrip(40, 40, 3)));
        key->setnSubImages(3);
        key->setEffective(QRect(QPoint(10, 10), QPoint(29, 29)));
        key->setOperation(c.operation);
        key->setMemLinkMode(c.link);
        key->setOutStateNum(3);
        key->setNamedAddress(kCompTypeAddress);
        keys.push_back(key);
    }
    attach(kToggleControlChannel);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        CToggleControlImages* key = keys[i];
        QSignalSpy pushes(key, &CToggleControlImages::pushed);
        QSignalSpy releases(key, &CToggleControlImages::released);
        // The keys share one cell: each starts from what the one before left there.
        const bool state = key->getState();
        const int outState = key->currentOutState();
        const int frame = key->shownFrame();
        forgetSent();
        click(key, {5, 5});
        tick(4);
        EXPECT_EQ(key->getState(), state);
        EXPECT_EQ(key->currentOutState(), outState);
        EXPECT_EQ(key->shownFrame(), frame);
        EXPECT_TRUE(compTypeSent().empty()) << "a click beside the key writes nothing";
        EXPECT_EQ(pushes.count(), 0);
        EXPECT_EQ(releases.count(), 0);

        // Inside the area the same click works the key.
        click(key, {20, 20});
        tick(4);
        EXPECT_FALSE(compTypeSent().empty());
    }
}

TEST_F(ToggleControlTest, GalleryOfTheStates)
{
    CGallerySheet sheet(QStringLiteral("controls/CToggleControl"));
    sheet.setZoom(2);
    CToggleControl* lever = makeLever(CToggleControl::HorizontalSwitch, 60, 20, 5);
    sheet.add(QStringLiteral("lever off"), lever);
    gestures::press(lever, {5, 5});
    gestures::move(lever, {30, 5});
    sheet.add(QStringLiteral("dragged to the middle"), lever);
    gestures::release(lever, {30, 5});
    tick();
    sheet.add(QStringLiteral("one tick later"), lever);
    tick();
    sheet.add(QStringLiteral("lever on"), lever);
    CToggleControl* vertical = makeLever(CToggleControl::VerticalSwitch, 20, 60, 5);
    sheet.add(QStringLiteral("vertical off"), vertical);
    vertical->setState(true);
    sheet.add(QStringLiteral("vertical on"), vertical);
    EXPECT_FALSE(sheet.save().isEmpty());

    CGallerySheet strips(QStringLiteral("controls/CToggleControlImages"));
    strips.setZoom(2);
    auto* strip = new CToggleControlImages(&window, "strip");
    strip->setClock(&clock);
    strip->setImage(QPixmap::fromImage(leverStrip(60, 20, 5)));
    strip->setnSubImages(5);
    strip->setOperation(CToggleControl::Simple);
    strips.add(QStringLiteral("off"), strip);
    click(strip);
    for (int i = 1; i < 4; ++i) {
        tick();
        strips.add(QStringLiteral("frame %1").arg(strip->shownFrame()), strip);
    }
    tick();
    strips.add(QStringLiteral("on"), strip);
    EXPECT_TRUE(strip->getState());
    EXPECT_FALSE(strips.save().isEmpty());
}

} // namespace
