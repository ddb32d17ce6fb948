// StateDisplayWidget and CPullDownMenu: pictures chosen by a number - the state display's
// fallback picture, boolean logic and console-channel click; the pull-down label's menu,
// stepping, check mark, binding and the release its closing menu sends.

#include "tests/support/ControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/model/ElementIndex.h"
#include "platform/host/CImageLibrary.h"
#include "widgets/controls/CMenuObject.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/toolkit/PictureCache.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QSignalSpy>

namespace {

const QString kCompTypeAddress = QStringLiteral("FEkInputComp/kCompType");
constexpr int kPictureChoiceChannel = 5;
// The forms' five channel kinds, then sixteen odd parameters of an input's AUX sends from
// console channel 66 on: channel 70 is parameter 9 of input 4, through a segment starting at 66.
const QString kSegmentedAddress =
    QStringLiteral("FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;01FE=kStereoFader;FDFE@kInputAUX");
const QString kZoomTexts = QStringLiteral("500ms;1s;2s;3s;4s;5s;10s;25s;50s");

// Counts the left-button releases a widget receives.
class ReleaseCounter : public QObject
{
public:
    int releases = 0;
    QPoint lastAt;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                ++releases;
                lastAt = mouse->position().toPoint();
            }
        }
        return false;
    }
};

class PictureChoiceTest : public ControlTest
{
protected:
    ~PictureChoiceTest() override
    {
        for (const QString& name : m_registered)
            CImageServer::unregisterImage(name);
    }

    // A picture of the image library's drawing, offered under a name of the test.
    QString offer(const QString& name, EImageKind kind, int width, int height, int frames, const char* caption,
                  uint32_t colour = 0)
    {
        const QByteArray text(caption);
        const TImageSpec spec{"", kind, int16_t(width), int16_t(height), int16_t(frames), text.constData(), colour};
        const QImage picture = CImageLibrary::draw(spec);
        CImageServer::registerImage(name, [picture] { return picture; });
        m_registered << name;
        return name;
    }
    // Lamps "TestLamp0.png".. of count frames: off to fully lit.
    QString lamps(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("TestLamp%1.png").arg(i);
            const TImageSpec spec{"", EImageKind::kLampStrip, 14, 14, int16_t(count), "", 0x40D060};
            const QImage frame = CImageLibrary::draw(spec).copy(0, 14 * i, 14, 14);
            CImageServer::registerImage(name, [frame] { return frame; });
            m_registered << name;
            names << name;
        }
        return names.join(QLatin1Char(';'));
    }
    static bool same(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

    int compType() { return cell(kInputComp, param("kInputComp", "kCompType"), kPictureChoiceChannel); }
    std::vector<int32_t> compTypeSent() { return sent(kInputComp, param("kInputComp", "kCompType"), kPictureChoiceChannel); }

    CPullDownMenu* makeZoomMenu()
    {
        auto* zoom = new CPullDownMenu(&window, "zoom");
        zoom->setnSubImages(9);
        zoom->setImageList(offer(QStringLiteral("TestZoomStrip.png"), EImageKind::kSwitchStrip, 30, 14, 9, ""));
        zoom->setMenuItemList(kZoomTexts);
        return zoom;
    }

private:
    QStringList m_registered;
};

// ---- StateDisplayWidget

TEST_F(PictureChoiceTest, ValueChoosesItsPictureWithTheFallbackAboveTheList)
{
    auto* display = new StateDisplayWidget(&window, "lamp");
    display->setImageList(lamps(3));
    const QPixmap fallback = loadPixmap(QStringLiteral("varno.png"));
    ASSERT_FALSE(fallback.isNull());
    EXPECT_TRUE(CImageLibrary::builtIn().contains(QStringLiteral("varno.png")));
    EXPECT_FALSE(display->hasErasePixmap()) << "loading shows nothing before the first value";

    struct Case
    {
        const char* what;
        bool booleanLogic;
        int value;
        int slot;
    };
    const Case cases[] = {
        {"value 0", false, 0, 0},
        {"value 2, the last listed", false, 2, 2},
        {"value 3, past the list", false, 3, 3},
        {"value 8", false, 8, 8},
        {"value 100 clamps to the last slot", false, 100, 8},
        {"a negative value", false, -5, 0},
        {"boolean 0", true, 0, 0},
        {"boolean 7", true, 7, 1},
        {"boolean -3", true, -3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        display->setBooleanLogic(c.booleanLogic);
        display->setValue(StateDisplayWidget::kNoValue);
        display->setValue(c.value);
        EXPECT_EQ(display->pictureIndexOf(c.value), c.slot);
        EXPECT_TRUE(same(display->erasePixmap(), display->picture(c.slot)));
        EXPECT_EQ(same(display->erasePixmap(), fallback), c.slot >= 3 && !c.booleanLogic);
    }
    EXPECT_EQ(display->sizeHint(), QSize(14, 14));
}

TEST_F(PictureChoiceTest, BoundDisplayFollowsItsCellAndWritesOnlyWhenTold)
{
    auto* display = new StateDisplayWidget(&window, "compType");
    display->setImageList(lamps(3));
    display->setNamedAddress(kCompTypeAddress);
    editorSets(kInputComp, param("kInputComp", "kCompType"), kPictureChoiceChannel, 2);
    attach(kPictureChoiceChannel);
    forgetSent();
    EXPECT_EQ(display->value(), 2);
    EXPECT_TRUE(same(display->erasePixmap(), display->picture(2)));

    // An unchanged value leaves the picture alone: a new picture set behind it stays.
    display->setErasePixmap(display->picture(0));
    display->reloadMemoryAPIValues();
    EXPECT_TRUE(same(display->erasePixmap(), display->picture(0)));

    // Defaults and undo records pass the display by.
    display->process(nullptr, TMemProxy::kSetDefault, 0);
    EXPECT_EQ(display->value(), 2);
    EXPECT_TRUE(compTypeSent().empty());

    display->setValueFromData(1);
    EXPECT_EQ(compType(), 1);
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{1}));
    EXPECT_EQ(display->value(), 1) << "the picture follows the cell's notification";
}

TEST_F(PictureChoiceTest, ClickReportsTheConsoleChannelOnce)
{
    auto* lamp = new StateDisplayWidget(&window, "pairLamp");
    lamp->setImageList(lamps(2));
    lamp->setBooleanLogic(true);
    lamp->setNamedAddress(kSegmentedAddress);
    lamp->resize(14, 14);
    QSignalSpy clicks(lamp, &StateDisplayWidget::clicked);
    attach(70);
    forgetSent();

    gestures::press(lamp, {5, 5});
    gestures::move(lamp, {60, 60});
    gestures::release(lamp, {60, 60});
    ASSERT_EQ(clicks.count(), 1) << "the release position is not checked";
    EXPECT_EQ(clicks[0][0].toInt(), 70) << "channel 4 of the segment starting at 66";
    gestures::release(lamp, {5, 5});
    EXPECT_EQ(clicks.count(), 1) << "a release without a press is no click";
    gestures::press(lamp, {5, 5}, Qt::RightButton);
    gestures::release(lamp, {5, 5}, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);

    // A Ctrl+click sets no default: the editor's filter leaves the display alone.
    const int notDefault = f.api->getDefault(kInputAUX, 9, 4) == 0 ? 1 : 0;
    editorSets(kInputAUX, 9, 4, notDefault);
    QTest::mouseClick(lamp, Qt::LeftButton, Qt::ControlModifier, {5, 5});
    f.settle();
    EXPECT_EQ(cell(kInputAUX, 9, 4), notDefault);
    EXPECT_EQ(clicks.count(), 2);
}

// ---- CPullDownMenu

TEST_F(PictureChoiceTest, StepsStopAtTheEndsAndToggleWrapsAround)
{
    CPullDownMenu* zoom = makeZoomMenu();
    QSignalSpy values(zoom, &CPullDownMenu::valueChanged);
    ASSERT_EQ(zoom->current(), 0);

    zoom->decMenu();
    EXPECT_EQ(zoom->current(), 0);
    EXPECT_EQ(values.count(), 0);
    zoom->indexChanged(8);
    EXPECT_EQ(zoom->checkedItem(), 8);
    EXPECT_EQ(zoom->size(), QSize(30, 14)) << "a choice fits the label to one band of the strip";
    values.clear();
    zoom->incMenu();
    EXPECT_EQ(zoom->current(), 8);
    EXPECT_EQ(values.count(), 0);
    zoom->decMenu();
    EXPECT_EQ(zoom->current(), 7);
    EXPECT_EQ(zoom->checkedItem(), 7);

    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        zoom->toggleImage();
        seen.push_back(zoom->current());
    }
    EXPECT_EQ(seen, (std::vector<int>{8, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(zoom->checkedItem(), 7) << "choosing directly leaves the check mark";

    // The band of the current choice is what the label shows.
    zoom->setCurrentImage(3);
    const QImage painted = shown(zoom);
    EXPECT_EQ(
        painted,
        stripFrame(loadPixmap(QStringLiteral("TestZoomStrip.png")), 9, 3).toImage().convertToFormat(painted.format()));

    // An empty item list keeps the items there are.
    zoom->setMenuItemList(QString());
    EXPECT_EQ(zoom->menuItemList(), kZoomTexts);
    EXPECT_EQ(zoom->menu()->actions().size(), 9);
}

TEST_F(PictureChoiceTest, ChoosingFromTheOpenMenuMovesTheCheckAndClosingSendsOneRelease)
{
    CPullDownMenu* zoom = makeZoomMenu();
    window.show();
    QSignalSpy values(zoom, &CPullDownMenu::valueChanged);
    ReleaseCounter releases;
    zoom->installEventFilter(&releases);

    // Pressed on the label and released elsewhere, the menu stays open.
    gestures::press(zoom, {5, 5});
    CMenuObject* menu = zoom->menu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->owner(), zoom);
    EXPECT_EQ(menu->pos(), zoom->mapToGlobal(QPoint(0, zoom->height() - 1)));
    gestures::release(menu, {-20, -20});
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(releases.releases, 0);

    QAction* fourSeconds = menu->actions().at(4);
    ASSERT_EQ(fourSeconds->text(), QStringLiteral("4s"));
    const QPoint at = menu->actionGeometry(fourSeconds).center();
    gestures::move(menu, at, Qt::NoButton);
    gestures::press(menu, at);
    gestures::release(menu, at);
    runEvents();
    EXPECT_FALSE(menu->isVisible());
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values[0][0].toInt(), 4);
    EXPECT_EQ(zoom->checkedItem(), 4);
    EXPECT_EQ(releases.releases, 1) << "the closing menu ends the label's click";
    EXPECT_EQ(releases.lastAt, QPoint(0, 0));

    CGallerySheet sheet(QStringLiteral("controls/CPullDownMenu"));
    sheet.setZoom(2);
    sheet.add(QStringLiteral("4s chosen"), zoom);
    gestures::press(zoom, {5, 5});
    sheet.add(QStringLiteral("the open menu"), menu);
    menu->hide();
    EXPECT_EQ(releases.releases, 2);
    EXPECT_FALSE(sheet.save().isEmpty());
}

TEST_F(PictureChoiceTest, BoundLabelShowsTheCellAndWritesTheUsersChoice)
{
    const int compTypeParam = param("kInputComp", "kCompType");
    // Three tape types: the cell's 3 is outside the items.
    auto* tape = new CPullDownMenu(&window, "tapeType");
    QStringList pictures;
    const char* const types[] = {"Swiss 70", "Swiss 78", "Swiss 85"};
    for (int i = 0; i < 3; ++i)
        pictures << offer(QStringLiteral("TestTape%1.png").arg(i), EImageKind::kLabel, 60, 14, 1, types[i], 0x303848);
    tape->setImageList(pictures.join(QLatin1Char(';')));
    tape->setMenuItemList(QStringLiteral("Swiss 70;Swiss 78;Swiss 85"));
    tape->setNamedAddress(kCompTypeAddress);
    editorSets(kInputComp, compTypeParam, kPictureChoiceChannel, 2);
    attach(kPictureChoiceChannel);
    forgetSent();
    EXPECT_EQ(tape->current(), 2);
    EXPECT_EQ(tape->checkedItem(), 2);

    consoleSets(kInputComp, compTypeParam, kPictureChoiceChannel, 0);
    EXPECT_EQ(tape->current(), 0);
    EXPECT_TRUE(compTypeSent().empty()) << "a refresh writes nothing";

    tape->menu()->actions().at(1)->trigger();
    EXPECT_EQ(compType(), 1);
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{1}));

    // A value outside the items leaves the label as it is.
    consoleSets(kInputComp, compTypeParam, kPictureChoiceChannel, 3);
    EXPECT_EQ(compType(), 3);
    EXPECT_EQ(tape->current(), 1);
}

TEST_F(PictureChoiceTest, GalleryOfTheStateDisplay)
{
    auto* display = new StateDisplayWidget(&window, "lamp");
    display->setImageList(lamps(3));
    display->resize(display->sizeHint());
    CGallerySheet sheet(QStringLiteral("controls/StateDisplayWidget"));
    sheet.setZoom(3);
    for (int value : {0, 1, 2, 3}) {
        display->setValue(value);
        sheet.add(QStringLiteral("value %1").arg(value), display);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
