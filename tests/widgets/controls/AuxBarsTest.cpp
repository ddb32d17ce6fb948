// CAux and CCompositeAux: the bar layout, the state pictures, the bar value under the mouse, the
// on/off zone, the alternative display, the children's addresses and the child proxyAt hands to
// the undo road.

#include "tests/support/ControlFixture.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CAux.h"
#include "widgets/controls/CCompositeAux.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QSignalSpy>

namespace {

constexpr int kAuxBarsChannel = 7;
// %1 stands for the number of the send, which the composite fills in for each child.
const QString kLevelPattern = QStringLiteral("FEkInputAUX/kAUX%1Level");
const QString kOnPattern = QStringLiteral("FEkInputAUX/kAUX%1On");
const QString kLfeAddress = QStringLiteral("FEkInputSurround/kSurroundLFE");

// Parameters of send n (from 1) of kInputAUX.
int onParam(int send) { return int(AuxSendParam::kPerAux) * (send - 1) + int(AuxSendParam::kOn); }
// Every send has kPerAux consecutive parameters. Send 1 starts at 0 and send 3 at 2 * kPerAux; the
// enum value is the offset inside that block.
int preParam(int send) { return int(AuxSendParam::kPerAux) * (send - 1) + int(AuxSendParam::kPre); }
int levelParam(int send) { return int(AuxSendParam::kPerAux) * (send - 1) + int(AuxSendParam::kLevel); }

// Builds the two kinds of bar on the fixture's window and turns bar numbers into mouse points.
// Bars are counted from 0 and sends from 1, so with the default start bar i shows send i + 1.
class AuxBarsTest : public ControlTest
{
protected:
    AuxBarsTest() { setPaletteBackgroundPixmap(&window, picture("EQBack.png")); }

    // One of the channel strip's three composites.
    CCompositeAux* makeBars(int firstSend = 1)
    {
        // The window owns the composite. The number of children and the first send are set before
        // the address patterns, because a pattern is applied to the children that exist at that
        // moment; one added later stays without an address until the next pattern. No picture of
        // its own is set here for the state on, post-fader.
        auto* bars = new CCompositeAux(&window, "auxBars");
        bars->setThumbImage(picture("2911_OVc_26-2.png"));
        bars->setOffPreFader(picture("AUX_greenoutline.png"));
        bars->setOnPreFader(picture("AUX_solidgreen.png"));
        bars->setOffPostFader(picture("AUX_orangeoutline.png"));
        bars->setNumChildren(4);
        bars->setHeaderSpace(1);
        bars->setSeparation(7);
        bars->setChildIndexStart(firstSend);
        bars->setAltNamedAddress(kOnPattern);
        bars->setNamedAddress(kLevelPattern);
        bars->setGeometry(4, 4, 50, 30);
        return bars;
    }
    CAux* makeLfe()
    {
        auto* bar = new CAux(&window, "lfeBar");
        bar->setThumbImage(picture("3151_OVc_103-2.png"));
        bar->setTableId(508);
        bar->setNamedAddress(kLfeAddress);
        bar->move(4, 60);
        return bar;
    }
    // A point on bar i (from 0) at x.
    static QPoint onBar(const CCompositeAux* bars, int i, int x) { return {x, bars->auxChild(i)->rect().center().y()}; }
    // The middle of the header strip left of the bar, where a click works the on switch and not
    // the level.
    static QPoint inZone(const CCompositeAux* bars, int i) { return onBar(bars, i, CCompositeAux::kHeaderWidth / 2); }
    int level(int send) { return cell(kInputAUX, levelParam(send), kAuxBarsChannel); }
};

TEST_F(AuxBarsTest, BarsLieInGroupsOfFour)
{
    CCompositeAux* bars = makeBars();
    // Header space 1 and then steps of the separation 7: 1, 8, 15, 22.
    const int ys[] = {1, 8, 15, 22};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bars->auxChild(i)->rect(), QRect(QPoint(10, ys[i]), picture("2911_OVc_26-2.png").size()));
    }
    bars->setNumChildren(5);
    // The fifth bar opens a new group. Another plain step would give 22 + 7 = 29; the gap between
    // groups adds 3 more.
    EXPECT_EQ(bars->auxChild(4)->rect().topLeft(), QPoint(10, 32));
    // New children get their addresses with the next pattern.
    EXPECT_TRUE(bars->auxChild(0)->namedAddress().isEmpty());
}

TEST_F(AuxBarsTest, ChildrenAreAddressedFromThePatterns)
{
    CCompositeAux* bars = makeBars(5);
    // Child i gets send 5 + i here, so child 0 is AUX 5 and child 3 is AUX 8.
    EXPECT_EQ(bars->auxChild(0)->namedAddress(), QStringLiteral("FEkInputAUX/kAUX5Level"));
    EXPECT_EQ(bars->auxChild(0)->onOffNotifier()->namedAddress(), QStringLiteral("FEkInputAUX/kAUX5On"));
    EXPECT_EQ(bars->auxChild(3)->namedAddress(), QStringLiteral("FEkInputAUX/kAUX8Level"));
    // The composite's own address does not take the start index: it names send 1 although its
    // first child is send 5.
    EXPECT_EQ(bars->namedAddress(), QStringLiteral("FEkInputAUX/kAUX1Level"));
    attach(kAuxBarsChannel);
    // The window is not shown in this test, so isVisible() would be false whatever the control
    // did; isVisibleTo() asks whether it would appear together with the window.
    EXPECT_TRUE(bars->isVisibleTo(&window));
    EXPECT_EQ(bars->auxChild(2)->channel(), kAuxBarsChannel);
    EXPECT_EQ(bars->auxChild(2)->parameter(), levelParam(7));
}

TEST_F(AuxBarsTest, TheSendStateChoosesThePicture)
{
    struct Case
    {
        const char* what;
        int on;
        int pre;
        int state;
    };
    // From one row to the next just one of the two switches changes, so each new picture has a
    // single cause.
    const Case cases[] = {
        {"on, post-fader", 1, 0, CAuxChild::kOnPostFader},
        {"off, post-fader", 0, 0, CAuxChild::kOffPostFader},
        {"off, pre-fader", 0, 1, CAuxChild::kOffPreFader},
        {"on, pre-fader", 1, 1, CAuxChild::kOnPreFader},
    };
    CCompositeAux* bars = makeBars();
    attach(kAuxBarsChannel);
    // A bar at its minimum has no length. The level gives it some, so that there is a painted
    // pixel to compare.
    consoleSets(kInputAUX, levelParam(2), kAuxBarsChannel, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only a switch changes; the level stays, and the bar repaints with its new picture.
        consoleSets(kInputAUX, onParam(2), kAuxBarsChannel, c.on);
        consoleSets(kInputAUX, preParam(2), kAuxBarsChannel, c.pre);
        EXPECT_EQ(bars->auxChild(1)->sendState(), c.state);
        const QImage face = shown(bars);
        const QRect bar = bars->auxChild(1)->rect();
        const QRgb expected = bars->statePicture(c.state).toImage().pixel(2, 2);
        // The same offset of 2 is used in the bar and in the picture, which holds because the
        // picture is drawn unscaled from the bar's top left corner.
        EXPECT_EQ(face.pixel(bar.x() + 2, bar.y() + 2), expected);
    }
}

TEST_F(AuxBarsTest, TheBarLengthFollowsTheLevel)
{
    CCompositeAux* bars = makeBars();
    attach(kAuxBarsChannel);
    consoleSets(kInputAUX, onParam(1), kAuxBarsChannel, 1);
    const CAuxChild* child = bars->auxChild(0);
    const int width = bars->thumbImage().width();
    const struct
    {
        const char* what;
        int value;
        int length;
    } cases[] = {{"the minimum draws nothing", child->minValue(), 0},
                 {"the maximum draws the whole picture", child->maxValue(), width},
                 {"half way", (child->minValue() + child->maxValue() + 1) / 2, width / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        consoleSets(kInputAUX, levelParam(1), kAuxBarsChannel, c.value);
        EXPECT_EQ(bars->barLength(*child), c.length);
    }
    // Levels that came from the console are shown but not sent back to it.
    EXPECT_TRUE(sent(kInputAUX, levelParam(1), kAuxBarsChannel).empty());
}

TEST_F(AuxBarsTest, ADragSetsTheLevelAndPublishesItsText)
{
    CCompositeAux* bars = makeBars();
    window.show();
    attach(kAuxBarsChannel);
    QSignalSpy begin(bars, &CCompositeAux::alternativeDisplayBegin);
    QSignalSpy texts(bars, &CCompositeAux::textualValueChange);
    QSignalSpy end(bars, &CCompositeAux::alternativeDisplayEnd);
    const CAuxChild* child = bars->auxChild(2);
    const int x0 = child->rect().x();
    const int width = bars->thumbImage().width();
    // A press sets the level by itself, before any move: a quarter of the picture's width is a
    // quarter of the range.
    QTest::mousePress(bars, Qt::LeftButton, {}, onBar(bars, 2, x0 + width / 4));
    EXPECT_EQ(begin.size(), 1);
    // Read without settling, because the press has written the editor's memory by the time it
    // returns.
    const int pressed = level(3);
    // The fraction is cut, not rounded: a range of 1023 gives 255.75 and so 255 above the minimum.
    EXPECT_EQ(pressed, child->minValue() + int(0.25f * float(child->maxValue() - child->minValue())));
    moveHeld(bars, onBar(bars, 2, x0 + width / 2));
    moveHeld(bars, onBar(bars, 2, x0 + width + 40));
    // The press and the two moves together publish two texts.
    EXPECT_EQ(texts.size(), 2);
    // The last move left the bar beyond its right end. Releasing left of it must give the minimum,
    // which shows that the release applies its own position and does not keep the last move's.
    QTest::mouseRelease(bars, Qt::LeftButton, {}, onBar(bars, 2, x0 - 5));
    f.settle();
    EXPECT_EQ(end.size(), 1);
    EXPECT_EQ(level(3), child->minValue());
    EXPECT_FALSE(child->isDragging());
    // How many levels go out during the drag is left open; what counts is that the last one sent
    // is the final one.
    const std::vector<int32_t> levels = sent(kInputAUX, levelParam(3), kAuxBarsChannel);
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.back(), child->minValue());
}

TEST_F(AuxBarsTest, ModifiedPressesAndZoneClicks)
{
    CCompositeAux* bars = makeBars();
    window.show();
    attach(kAuxBarsChannel);
    editorSets(kInputAUX, levelParam(1), kAuxBarsChannel, 300);
    editorSets(kInputAUX, onParam(1), kAuxBarsChannel, 0);
    QSignalSpy begin(bars, &CCompositeAux::alternativeDisplayBegin);
    QSignalSpy end(bars, &CCompositeAux::alternativeDisplayEnd);
    // The two settings above were writes of the editor as well. Dropping them here lets the check
    // below expect exactly one value for the switch.
    forgetSent();

    // Shift on a bar brackets the gesture but leaves the level.
    QTest::mouseClick(bars, Qt::LeftButton, Qt::ShiftModifier, onBar(bars, 0, bars->auxChild(0)->rect().center().x()));
    f.settle();
    EXPECT_EQ(begin.size(), 1);
    EXPECT_EQ(end.size(), 1);
    EXPECT_EQ(level(1), 300);

    // The zone left of a bar toggles the send's on switch at release, without the signals.
    QTest::mouseClick(bars, Qt::LeftButton, {}, inZone(bars, 0));
    f.settle();
    EXPECT_EQ(cell(kInputAUX, onParam(1), kAuxBarsChannel), 1);
    EXPECT_EQ(sent(kInputAUX, onParam(1), kAuxBarsChannel), std::vector<int32_t>{1});
    QTest::mouseClick(bars, Qt::LeftButton, {}, inZone(bars, 0));
    f.settle();
    EXPECT_EQ(cell(kInputAUX, onParam(1), kAuxBarsChannel), 0);
    // Still the one signal from the Shift click: neither zone click has added another.
    EXPECT_EQ(begin.size(), 1);
    EXPECT_EQ(level(1), 300);

    // A zone press released elsewhere changes nothing.
    QTest::mousePress(bars, Qt::LeftButton, {}, inZone(bars, 0));
    QTest::mouseRelease(bars, Qt::LeftButton, {}, inZone(bars, 2));
    f.settle();
    // Neither the send of the press (1) nor that of the release (3) may have been switched.
    EXPECT_EQ(cell(kInputAUX, onParam(1), kAuxBarsChannel), 0);
    EXPECT_EQ(cell(kInputAUX, onParam(3), kAuxBarsChannel), 0);
}

TEST_F(AuxBarsTest, ProxyAtNamesTheCellUnderTheMouseForUndo)
{
    CCompositeAux* bars = makeBars();
    attach(kAuxBarsChannel);
    editorSets(kInputAUX, levelParam(2), kAuxBarsChannel, 500);
    // The event is only handed to proxyAt for its position and is not delivered, so asking changes
    // no cell.
    auto proxyAt = [&](QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        return bars->proxyAt(&press);
    };
    // The casts give both sides the same pointer type: the child is compared as the proxy that
    // proxyAt returns.
    EXPECT_EQ(proxyAt(onBar(bars, 1, 30)), static_cast<TMemProxy*>(bars->auxChild(1)));
    EXPECT_EQ(proxyAt(inZone(bars, 1)), static_cast<TMemProxy*>(bars->auxChild(1)->onOffNotifier()));
    // The last pixel of the 50 by 30 widget lies on no bar and in no zone, and the answer is null.
    EXPECT_EQ(proxyAt({49, 29}), nullptr);

    // The editor's event filter: a snapshot of the child's cell before the press, one undo step.
    TMemProxy* target = proxyAt(onBar(bars, 1, 12));
    // The snapshot has to be taken before the click, while the cell still holds 500; taken
    // afterwards, undo would bring back the new level.
    f.api->pushUndoBuffer(TMemProxy::snapshotToBuffer(target, 0), true, true, false);
    // The bars start at x 10, so x 12 is two pixels in and sets a level near the minimum, well
    // away from 500.
    QTest::mouseClick(bars, Qt::LeftButton, {}, onBar(bars, 1, 12));
    f.settle();
    EXPECT_NE(level(2), 500);
    f.api->doUndo();
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(level(2), 500);
    EXPECT_EQ(bars->auxChild(1)->value(), 500);

    // Ctrl+click's default on a bar, Ctrl+Shift+click's nominal level.
    target->setToDefault(0);
    f.settle();
    EXPECT_EQ(level(2), f.api->getDefault(kInputAUX, levelParam(2), kAuxBarsChannel));
    target->setToNominal(0);
    f.settle();
    EXPECT_EQ(level(2), FaderParam::kNominalLevel);
    // The level has two values to return to, default and nominal; the on switch offers none.
    EXPECT_EQ(target->numDefaultKind(), 2);
    EXPECT_EQ(bars->auxChild(1)->onOffNotifier()->numDefaultKind(), 0);
}

TEST_F(AuxBarsTest, TheLfeBarFollowsTheMouseBetweenItsLimits)
{
    CAux* bar = makeLfe();
    window.show();
    attach(kAuxBarsChannel);
    const int element = kInputSurround;
    const int lfe = int(SurroundParam::kSurroundLFE);
    EXPECT_EQ(bar->minValue(), f.api->getMin(element, lfe, kAuxBarsChannel));
    EXPECT_EQ(bar->maxValue(), f.api->getMax(element, lfe, kAuxBarsChannel));
    QSignalSpy begin(bar, &CAux::alternativeDisplayBegin);
    QSignalSpy texts(bar, &CAux::textualValueChange);
    QSignalSpy end(bar, &CAux::alternativeDisplayEnd);
    const int y = bar->height() / 2;
    // The rows alternate between maximum and minimum, so each move has to change the cell and none
    // passes on what the one before left. Positions outside the bar are held to its limits.
    const struct
    {
        const char* what;
        int x;
        int value;
    } drags[] = {{"at the right edge", bar->width(), bar->maxValue()},
                 {"beyond the left edge", -20, bar->minValue()},
                 {"far beyond the right edge", bar->width() + 50, bar->maxValue()},
                 {"at x 0", 0, bar->minValue()}};
    QTest::mousePress(bar, Qt::LeftButton, {}, {0, y});
    EXPECT_EQ(begin.size(), 1);
    for (const auto& d : drags) {
        SCOPED_TRACE(d.what);
        moveHeld(bar, {d.x, y});
        f.settle();
        EXPECT_EQ(cell(element, lfe, kAuxBarsChannel), d.value);
    }
    // The number of texts from the drags is not fixed here, so it is noted before the release and
    // compared after it.
    const int published = int(texts.size());
    // The last drag left the minimum. Reaching the maximum proves that the release position was
    // applied, though no text is published for it.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, {bar->width(), y});
    f.settle();
    EXPECT_EQ(end.size(), 1);
    EXPECT_EQ(cell(element, lfe, kAuxBarsChannel), bar->maxValue());
    // The last step is not published.
    EXPECT_EQ(int(texts.size()), published);

    // A refresh moves the bar without writing.
    forgetSent();
    // The bar stands at its maximum, so one above the minimum is a real change that has to arrive.
    consoleSets(element, lfe, kAuxBarsChannel, bar->minValue() + 1);
    EXPECT_EQ(bar->value(), bar->minValue() + 1);
    EXPECT_TRUE(sent(element, lfe, kAuxBarsChannel).empty());
}

TEST_F(AuxBarsTest, GalleryShowsEveryStateOverTheFormsBackground)
{
    CCompositeAux* bars = makeBars();
    CAux* lfe = makeLfe();
    attach(kAuxBarsChannel);
    // Falling levels give the four bars different lengths in each picture; levels[send - 1]
    // belongs to send.
    const int levels[] = {1023, 700, 400, 100};
    for (int send = 1; send <= 4; ++send)
        consoleSets(kInputAUX, levelParam(send), kAuxBarsChannel, levels[send - 1]);
    consoleSets(kInputSurround, int(SurroundParam::kSurroundLFE), kAuxBarsChannel, lfe->maxValue() * 2 / 3);
    CGallerySheet sheet(QStringLiteral("controls/CCompositeAux"));
    sheet.setZoom(3);
    const struct
    {
        const char* caption;
        int on;
        int pre;
    } states[] = {{"on post", 1, 0}, {"off post", 0, 0}, {"off pre", 0, 1}, {"on pre", 1, 1}};
    // The same widget is used for every picture: all four sends are switched to the state first,
    // then it is added under its caption.
    for (const auto& s : states) {
        for (int send = 1; send <= 4; ++send) {
            consoleSets(kInputAUX, onParam(send), kAuxBarsChannel, s.on);
            consoleSets(kInputAUX, preParam(send), kAuxBarsChannel, s.pre);
        }
        sheet.add(QString::fromLatin1(s.caption), bars);
    }
    sheet.add(QStringLiteral("LFE bar"), lfe);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
