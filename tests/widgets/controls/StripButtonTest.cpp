// COnOffButtonImages and CCircleButton: the frame table of the strip, the clickable area, the
// refer list of a reset key, and the parts of the circle.

#include "tests/support/ControlFixture.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CCircleButton.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/toolkit/PictureCache.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>

namespace {

constexpr int kUnit = 1;

QImage frameOf(const QPixmap& strip, int frames, int frame) { return stripFrame(strip, frames, frame).toImage(); }

class StripButtonTest : public ControlTest
{
protected:
    int effectParam(int n) { return cell(kEffect, n, kUnit); }
};

TEST_F(StripButtonTest, FrameTableFollowsTheFrameCountAndReverse)
{
    struct Case
    {
        const char* what;
        int frames;
        bool reverse;
        int off, on, trackingWhenOn, trackingWhenOff;
    };
    const Case cases[] = {
        {"3 frames read off, pressed, on", 3, false, 0, 2, 1, 1},
        {"3 frames reversed", 3, true, 2, 0, 1, 1},
        {"4 frames read off, pressed while on, on, pressed while off", 4, false, 0, 2, 1, 3},
        {"4 frames reversed", 4, true, 2, 0, 3, 1},
        {"2 frames show the coming state while pressed", 2, false, 0, 1, 0, 1},
        {"5 frames", 5, false, 0, 4, 2, 2},
    };
    const QPixmap strip = picture("zn9_Sw_Foot4.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COnOffButtonImages key(&window, "foot");
        key.setImage(strip);
        key.setnSubImages(c.frames);
        key.setReverse(c.reverse);
        EXPECT_EQ(key.offFrame(), c.off);
        EXPECT_EQ(key.onFrame(), c.on);
        EXPECT_EQ(key.trackingFrameWhenOn(), c.trackingWhenOn);
        EXPECT_EQ(key.trackingFrameWhenOff(), c.trackingWhenOff);
        EXPECT_EQ(key.size(), QSize(strip.width(), strip.height() / c.frames));
    }
}

TEST_F(StripButtonTest, EachLookShowsItsFrameOfTheStrip)
{
    CGallerySheet sheet(QStringLiteral("controls/COnOffButtonImages"));
    sheet.setZoom(2);
    struct Case
    {
        const char* name;
        int frames;
        bool reverse;
        int offShown, pressedFromOff, onShown, pressedFromOn;
    };
    const Case cases[] = {
        {"trsd_psw_lnk.png", 3, false, 0, 1, 2, 1},
        {"zn9_Sw_Foot4.png", 4, true, 2, 1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPixmap strip = picture(c.name);
        auto* key = new COnOffButtonImages(&window, "key");
        key->setImage(strip);
        key->setnSubImages(c.frames);
        key->setReverse(c.reverse);
        key->setClickDelay(1000);
        key->setNamedAddress(QStringLiteral("FEkInputPhase/kPhase"));
        f.api->attach(key, 0);
        const auto look = [&](const char* what, int frame) {
            const QImage seen = shown(key);
            sheet.add(QStringLiteral("%1 %2").arg(QLatin1String(c.name), QLatin1String(what)), seen);
            EXPECT_EQ(seen, frameOf(strip, c.frames, frame).convertToFormat(seen.format())) << what;
        };
        look("off", c.offShown);
        press(key);
        look("pressed", c.pressedFromOff);
        release(key);
        key->clickDelayDone();
        look("on", c.onShown);
        press(key);
        look("pressed while on", c.pressedFromOn);
        release(key);
        key->clickDelayDone();
        EXPECT_FALSE(key->isOn());
        delete key;
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

TEST_F(StripButtonTest, OnlyTheEffectiveAreaTakesClicks)
{
    auto* key = new COnOffButtonImages(&window, "key");
    key->setImage(picture("trsd_psw_lnk.png"));
    key->setEffective(QRect(0, 0, 10, 10));
    key->setNamedAddress(QStringLiteral("FEkInputPhase/kPhase"));
    attach(0);
    click(key, QPoint(20, 12));
    EXPECT_FALSE(key->isOn());
    EXPECT_FALSE(key->isPressedLook());
    key->setClickDelay(0);
    press(key, QPoint(5, 5));
    EXPECT_TRUE(key->isPressedLook());
    release(key, QPoint(20, 12));
    EXPECT_FALSE(key->isOn());
    EXPECT_FALSE(key->isDown());
    runEvents();
    click(key, QPoint(5, 5));
    EXPECT_TRUE(key->isOn());
    EXPECT_EQ(sent(kInputPhase, 0, 0), (std::vector<int32_t>{1}));
}

TEST_F(StripButtonTest, AReferListMakesTheKeyAResetKeyForItsGroup)
{
    auto* key = new COnOffButtonImages(&window, "offsetButton");
    key->setImage(picture("trsd_psw_lnk.png"));
    key->setReferNamedAddressList(
        QStringLiteral("FEkEffect/kEffectParam7;FEkEffect/kEffectParam8;FEkEffect/kEffectParam9"));
    EXPECT_EQ(key->namedAddress(), QStringLiteral("FEkEffect/"));
    attach(kUnit);
    ASSERT_EQ(key->referNotifiers().size(), 3);
    forgetSent();

    // Asked for its default it only announces the reset, and writes nothing itself.
    QSignalSpy resets(key, &COnOffButtonImages::reset2Defaults);
    key->setToDefault(0);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_TRUE(f.port->sent().empty());

    // Its undo snapshot holds the three referred cells, not its own.
    std::unique_ptr<QBuffer> snapshot(TMemProxy::snapshotToBuffer(key, 0));
    snapshot->open(QIODevice::ReadOnly);
    QDataStream in(snapshot.get());
    std::vector<int> params;
    for (TMemChange record; record.read(&in);) {
        EXPECT_EQ(record.elementIndex(), kEffect);
        EXPECT_EQ(record.channel, kUnit);
        params.push_back(record.param);
    }
    EXPECT_EQ(params,
              (std::vector<int>{param("kEffect", "kEffectParam7"), param("kEffect", "kEffectParam8"),
                                param("kEffect", "kEffectParam9")}));

    // It neither follows nor writes its own cell.
    const bool before = key->isOn();
    consoleSets(kEffect, key->parameter(), kUnit, 1);
    EXPECT_EQ(key->isOn(), before);
    click(key);
    EXPECT_NE(key->isOn(), before);
    EXPECT_TRUE(f.port->sent().empty());

    // A new list replaces the notifiers.
    key->setReferNamedAddressList(QStringLiteral("FEkEffect/kEffectParam20"));
    EXPECT_EQ(key->referNotifiers().size(), 1);
}

TEST_F(StripButtonTest, TheCircleLightsThePartUnderThePress)
{
    struct Case
    {
        const char* what;
        int style;
        QPoint at;
        int part; // 0: the press is ignored
    };
    const Case cases[] = {
        {"halves: lower", 2, {20, 30}, 2},
        {"halves: upper", 2, {20, 10}, 1},
        {"halves: outside the diamond", 2, {2, 2}, 0},
        {"quadrants: top", 4, {20, 5}, 1},
        {"quadrants: left", 4, {5, 20}, 3},
        {"quadrants: bottom", 4, {20, 35}, 2},
        {"quadrants: right", 4, {35, 20}, 4},
        {"quadrants: a diagonal belongs to the part counter-clockwise", 4, {30, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCircleButton circle(&window, "circle");
        circle.setBtnStyle(c.style);
        circle.setImage(picture(c.style == 4 ? "trsd_psw_ofs.png" : "trsd_psw_rds.png"));
        circle.setnSubImages(c.style + 1);
        circle.setFixedSize(40, 40);
        QSignalSpy parts(&circle, &CCircleButton::buttonChanged);
        QTest::mouseClick(&circle, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(circle.pressedPart(), c.part);
        EXPECT_EQ(circle.isOn(), c.part != 0);
        if (c.part == 0) {
            EXPECT_EQ(parts.count(), 0);
        } else {
            ASSERT_EQ(parts.count(), 1);
            EXPECT_EQ(parts.at(0).at(0).toInt(), c.part);
            EXPECT_EQ(circle.onFrame(), c.part);
        }
    }
}

TEST_F(StripButtonTest, TheCircleTellsWhenTheMouseEntersAndLeavesAndItsDirection)
{
    CCircleButton circle(&window, "offsetButton");
    circle.setBtnStyle(4);
    circle.setImage(picture("trsd_psw_ofs.png"));
    circle.setnSubImages(5);
    QSignalSpy inside(&circle, &CCircleButton::mouseOn);
    QSignalSpy direction(&circle, &CCircleButton::changeDirt);
    moveMouse(&circle, QPoint(1, 1));
    moveMouse(&circle, QPoint(33, 10));
    moveMouse(&circle, QPoint(40, 33));
    moveMouse(&circle, QPoint(60, 33));
    moveMouse(&circle, QPoint(63, 63));
    ASSERT_EQ(inside.count(), 2);
    EXPECT_TRUE(inside.at(0).at(0).toBool());
    EXPECT_FALSE(inside.at(1).at(0).toBool());
    ASSERT_EQ(direction.count(), 3);
    EXPECT_EQ(direction.at(0).at(0).toInt(), 1) << "top";
    EXPECT_EQ(direction.at(1).at(0).toInt(), 2) << "right";
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&circle, &leave);
    QCoreApplication::sendEvent(&circle, &leave);
    EXPECT_EQ(inside.count(), 4);
    EXPECT_FALSE(circle.isMouseInside());

    CGallerySheet sheet(QStringLiteral("controls/CCircleButton"));
    sheet.add(QStringLiteral("no part"), &circle);
    circle.setClickDelay(0);
    for (const QPoint at : {QPoint(33, 5), QPoint(33, 60), QPoint(5, 33), QPoint(60, 33)}) {
        do {
            QTest::mouseClick(&circle, Qt::LeftButton, {}, at);
            runEvents();
        } while (!circle.isOn());
        sheet.add(QStringLiteral("part %1").arg(circle.pressedPart()), &circle);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
