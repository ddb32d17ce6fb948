// CCompositeRouter: the grid's layout and size, the keys' addresses, a click written at the
// press with the pressed look lasting the click delay, the value logic, the surround pictures
// following the console's mode and bus assignments, and the key proxyAt hands to undo.

#include "tests/support/ControlFixture.h"

#include "memory/api/cells/TApiClock.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageLibrary.h"
#include "widgets/controls/CCompositeRouter.h"
#include "widgets/toolkit/WidgetBackground.h"

namespace {

// Differs from 0, the index used for the console-wide cells below, so that a key which ignored its
// channel would read the wrong cell.
constexpr int kRoutingGridChannel = 12;

// Gives the semicolon-separated form the grid's list setters take, in bus order: for "Off" it runs
// from CS_Routing1Off.png to CS_Routing8Off.png.
QString busList(const char* look)
{
    QStringList names;
    for (int bus = 1; bus <= 8; ++bus)
        names << QStringLiteral("CS_Routing%1%2.png").arg(bus).arg(QString::fromLatin1(look));
    return names.join(QLatin1Char(';'));
}

// The order is fixed by position: L, R, Ls, Rs, C, Bs, Lfe, S. These positions are not the channel
// numbers of the modes. Channel 5 is Lfe (position 6) in 5.1 but Bs (position 5) in 6.1, so the
// grid has to translate. The three lists must keep the same order.
const QString kOffList2 = QStringLiteral(
    "LY_RLOff.png;LY_RROff.png;LY_RLsOff.png;LY_RRsOff.png;LY_RCOff.png;LY_RBsOff.png;LY_RLfeOff.png;LY_RSOff.png");
const QString kOnList2 = QStringLiteral(
    "LY_RLON.png;LY_RROn.png;LY_RLsOn.png;LY_RRsOn.png;LY_RCOn.png;LY_RBsOn.png;LY_RLfeOn.png;LY_RSOn.png");
const QString kTrackingList2 = QStringLiteral("LY_RLDown.png;LY_RRDown.png;LY_RLsDown.png;LY_RRsDown.png;"
                                              "LY_RCDown.png;LY_RBsDown.png;LY_RLfeDown.png;LY_RSDown.png");

class RoutingGridTest : public ControlTest
{
protected:
    RoutingGridTest() { f.api->setApiClock(&clock); }
    ~RoutingGridTest() override
    {
        // The keys' timers belong to the clock's GUI thread; they go before it.
        delete grid;
        // The clock is a member of this class and is destroyed before the base class's members, so
        // the api must let go of it here.
        f.api->setApiClock(nullptr);
    }

    // The channel strip's grid: 8 keys in 2 columns.
    CCompositeRouter* makeGrid(int paddingH = 9, int paddingV = 1,
                               const QString& head = QStringLiteral("FEkInputRouting/"),
                               const QString& prefix = QStringLiteral("kRoutingBus%1"))
    {
        // The window is the parent, but the fixture keeps the only pointer it deletes by. A test
        // that calls this twice has to delete the first grid itself.
        grid = new CCompositeRouter(&window, "routing");
        grid->setNumChildren(8);
        grid->setHeaderSpace(1);
        grid->setMargin(5);
        grid->setPaddingH(paddingH);
        grid->setPaddingV(paddingV);
        grid->setNumColumns(2);
        grid->setOffImageList(busList("Off"));
        grid->setOnImageList(busList("On"));
        grid->setTrackingImageList(busList("track"));
        grid->setOffImageList2(kOffList2);
        grid->setOnImageList2(kOnList2);
        grid->setTrackingImageList2(kTrackingList2);
        // The grid puts the key number, counted from 1, in place of %1 and joins it to the head:
        // key 0 becomes FEkInputRouting/kRoutingBus1.
        grid->setChildNamedAddressPrefix(prefix);
        grid->setNamedAddress(head);
        grid->move(3, 3);
        return grid;
    }
    // Buses are counted from 1 and keys from 0, so key k belongs to bus(k + 1) throughout these
    // tests.
    static int bus(int number)
    {
        return param("kInputRouting", QStringLiteral("kRoutingBus%1").arg(number).toLatin1());
    }
    int routed(int number) { return cell(kInputRouting, bus(number), kRoutingGridChannel); }
    QPoint keyCentre(int index) const { return grid->routerChild(index)->rect().center(); }
    // What key index shows in the grid's picture, compared with a picture of the library.
    bool keyShows(int index, const char* name)
    {
        const QImage face = shown(grid);
        // Comparing two QImages also compares their formats, so the library picture is converted
        // first. Without that, equal pixels could still count as different.
        const QImage expected = picture(name).toImage().convertToFormat(face.format());
        return face.copy(grid->routerChild(index)->rect()) == expected;
    }

    TManualApiClock clock;
    CCompositeRouter* grid = nullptr;
};

TEST_F(RoutingGridTest, TheGridIsLaidOutInRowsOfItsColumns)
{
    struct Case
    {
        const char* what;
        int paddingH;
        int paddingV;
        int columns;
        QSize size;
        QPoint key7;
    };
    // Keys are 9 x 8, the side margin is 5 and the header 1. For the first case the width is 5 + 9
    // + 9 + 9 + 5 = 37 and the height 1 + 4 * 8 + 3 * 1 = 36. Key 7 is in column 1 of row 3, at x
    // = 5 + 9 + 9 = 23 and y = 1 + 3 * 9 = 28.
    const Case cases[] = {
        {"the channel strip's", 9, 1, 2, {37, 36}, {23, 28}},
        {"the selected channel's spacing", 12, 2, 2, {40, 39}, {26, 31}},
        {"three columns, three rows", 9, 1, 3, {55, 27}, {23, 19}},
    };
    makeGrid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid->setPaddingH(c.paddingH);
        grid->setPaddingV(c.paddingV);
        grid->setNumColumns(c.columns);
        // The size is read straight after the setters, so each of them has to lay the grid out
        // again by itself.
        EXPECT_EQ(grid->size(), c.size);
        EXPECT_EQ(grid->routerChild(7)->rect(), QRect(c.key7, QSize(9, 8)));
    }
    grid->setNumColumns(2);
    EXPECT_EQ(grid->routerChild(0)->rect().topLeft(), QPoint(5, 1));
    EXPECT_EQ(grid->routerChild(1)->rect().y(), 1);
    EXPECT_EQ(grid->routerChild(6)->rect().y(), grid->routerChild(7)->rect().y());
    // A column count below 1 is dropped and the last valid one stays, since rows cannot be worked
    // out from it.
    for (int ignored : {0, -2}) {
        grid->setNumColumns(ignored);
        EXPECT_EQ(grid->numColumns(), 2);
    }
    EXPECT_EQ(grid->onImageList(), busList("On"));
}

TEST_F(RoutingGridTest, KeysAreBoundToTheBusesOfTheChannel)
{
    makeGrid();
    attach(kRoutingGridChannel);
    EXPECT_TRUE(grid->isVisibleTo(&window));
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(grid->routerChild(k)->namedAddress(), QStringLiteral("FEkInputRouting/kRoutingBus%1").arg(k + 1));
        EXPECT_EQ(grid->routerChild(k)->parameter(), bus(k + 1));
        EXPECT_EQ(grid->routerChild(k)->channel(), kRoutingGridChannel);
    }
    consoleSets(kInputRouting, bus(3), kRoutingGridChannel, 1);
    EXPECT_TRUE(grid->routerChild(2)->isOn());
    // A value that came from the console must not be sent back to it.
    EXPECT_TRUE(sent(kInputRouting, bus(3), kRoutingGridChannel).empty());
}

TEST_F(RoutingGridTest, AClickWritesAtThePressAndThePressedLookLastsTheClickDelay)
{
    makeGrid();
    window.show();
    attach(kRoutingGridChannel);
    CRouterChild* key = grid->routerChild(1);
    // Clears what attaching may have sent, so that the lists compared below hold this test's
    // clicks alone.
    forgetSent();
    press(grid, keyCentre(1));
    EXPECT_EQ(routed(2), 1) << "written at the press";
    EXPECT_TRUE(key->isTracking());
    EXPECT_TRUE(keyShows(1, "CS_Routing2track.png"));
    release(grid, keyCentre(1));
    clock.advance(99);
    EXPECT_TRUE(key->isTracking());
    // A press while the look lasts does not switch the key; its release starts the delay again.
    press(grid, keyCentre(1));
    release(grid, keyCentre(1));
    EXPECT_TRUE(key->isOn());
    // The second release came 99 after the first and started a new delay of 100. At 99 after it
    // the key still looks pressed, which is 198 after the first release, and 1 more ends it.
    clock.advance(99);
    EXPECT_TRUE(key->isTracking());
    clock.advance(1);
    EXPECT_FALSE(key->isTracking());
    EXPECT_TRUE(keyShows(1, "CS_Routing2On.png"));
    // Two presses but a single write: the one made during the delay has sent nothing.
    EXPECT_EQ(sent(kInputRouting, bus(2), kRoutingGridChannel), std::vector<int32_t>{1});

    // Off again: 0 leaves.
    click(grid, keyCentre(1));
    clock.advance(100);
    EXPECT_EQ(routed(2), 0);
    EXPECT_TRUE(keyShows(1, "CS_Routing2Off.png"));
    // A press beside every key does nothing.
    click(grid, {1, 1});
    // (1, 1) lies in the left margin, as the keys start at x = 5. The record was not cleared in
    // between, so it holds the 1 of the first click and the 0 of the second, and nothing from this
    // press.
    EXPECT_EQ(sent(kInputRouting, bus(2), kRoutingGridChannel), (std::vector<int32_t>{1, 0}));
}

TEST_F(RoutingGridTest, OnValueAndInvertedLogic)
{
    struct Case
    {
        const char* what;
        int boolClipValue;
        bool inverted;
        int cellValue;
        bool readsOn;
        int writtenWhenOn;
    };
    // A clip value of 0 leaves the plain 1 as the on value. With 2, a cell holding 1 reads as off
    // and a click writes 2. Inverted logic takes 0 as on.
    const Case cases[] = {
        {"a plain key reads 1 as on", 0, false, 1, true, 1},
        {"on value 2 reads 1 as off", 2, false, 1, false, 2},
        {"on value 2 reads 2 as on", 2, false, 2, true, 2},
        {"inverted logic reads 0 as on", 0, true, 0, true, 0},
    };
    // Keys over cells that hold more than a bit: the first AUX send levels.
    const int level1 = param("kInputAUX", "kAUX1Level");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeGrid(9, 1, QStringLiteral("FEkInputAUX/"), QStringLiteral("kAUX%1Level"));
        grid->setBoolClipValue(c.boolClipValue);
        grid->setInvertedLogic(c.inverted);
        // Gives the cell a different value first, so that the console's value afterwards is a real
        // change that the key has to take up, even when it is 0.
        editorSets(kInputAUX, level1, kRoutingGridChannel, c.cellValue == 0 ? 1 : 0);
        attach(kRoutingGridChannel);
        consoleSets(kInputAUX, level1, kRoutingGridChannel, c.cellValue);
        CRouterChild* key = grid->routerChild(0);
        EXPECT_EQ(key->isOn(), c.readsOn);
        // Only the case that reads off needs a click to get to on. In the others the cell must
        // still hold what the console set.
        if (!key->isOn()) {
            click(grid, keyCentre(0));
            clock.advance(100);
        }
        EXPECT_TRUE(key->isOn());
        EXPECT_EQ(cell(kInputAUX, level1, kRoutingGridChannel), c.writtenWhenOn);
        // The next round makes a new grid, so this one goes now. The pointer is cleared because
        // the fixture's destructor deletes it as well.
        delete grid;
        grid = nullptr;
    }
}

TEST_F(RoutingGridTest, SurroundModesShowTheChannelABusCarries)
{
    makeGrid();
    window.show();
    attach(kRoutingGridChannel);
    const int mode = 0;
    struct Case
    {
        const char* what;
        int surroundMode;
        int assignParam;
        int assigned; // to key 0's surround channel
        int key;
        bool on;
        const char* picture;
    };
    // The cases run on one grid, each starting from the state the last one left. Assigned numbers
    // are channels of the mode in force, so 2 is C and 3 is S in 3-1, while C is 4 in 5.1. Bus 5
    // carries no 3-1 channel and keeps its bus picture.
    const Case cases[] = {
        {"stereo shows the bus", SurroundMode::kStereo, 0, 0, 0, false, "CS_Routing1Off.png"},
        {"5.1 with C on bus 1", SurroundMode::k51, SurrBusAssignParam::kSurr51BusAssign, 4, 0, false, "LY_RCOff.png"},
        {"5.1 with L on bus 1, on (the list spells it LY_RLON.png)", SurroundMode::k51,
         SurrBusAssignParam::kSurr51BusAssign, 0, 0, true, "LY_RLOn.png"},
        {"5.1 with C on bus 1, on", SurroundMode::k51, SurrBusAssignParam::kSurr51BusAssign, 4, 0, true, "LY_RCOn.png"},
        {"5.1 with channel 5 on bus 1 shows LFE", SurroundMode::k51, SurrBusAssignParam::kSurr51BusAssign, 5, 0, false,
         "LY_RLfeOff.png"},
        {"3-1 with channel 3 on bus 1 shows S", SurroundMode::k31, SurrBusAssignParam::kSurr31BusAssign, 3, 0, false,
         "LY_RSOff.png"},
        {"3-1 with channel 2 on bus 1 shows C", SurroundMode::k31, SurrBusAssignParam::kSurr31BusAssign, 2, 0, false,
         "LY_RCOff.png"},
        {"3-1 leaves bus 5 its own picture", SurroundMode::k31, SurrBusAssignParam::kSurr31BusAssign, 2, 4, false,
         "CS_Routing5Off.png"},
        {"6.1 with channel 5 on bus 1 shows Bs", SurroundMode::k61, SurrBusAssignParam::kSurr61BusAssign, 5, 0, false,
         "LY_RBsOff.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        consoleSets(kInputRouting, bus(c.key + 1), kRoutingGridChannel, c.on ? 1 : 0);
        // Only the mode and the assignment change: the keys' own cells say nothing, yet the grid
        // repaints at once.
        consoleSets(kSetupSurrBusAssign, c.assignParam, 0, c.assigned);
        consoleSets(kSceneSurroundMode, mode, 0, c.surroundMode);
        EXPECT_TRUE(keyShows(c.key, c.picture));
    }
    // While tracking, the surround key shows its pressed picture.
    consoleSets(kInputRouting, bus(1), kRoutingGridChannel, 0);
    // Channel 1 is R in 5.1, so the key goes from the pressed R picture to the lit one, once the
    // release and the delay of 100 are over.
    consoleSets(kSetupSurrBusAssign, SurrBusAssignParam::kSurr51BusAssign, 0, 1);
    consoleSets(kSceneSurroundMode, mode, 0, SurroundMode::k51);
    press(grid, keyCentre(0));
    EXPECT_TRUE(keyShows(0, "LY_RRDown.png"));
    release(grid, keyCentre(0));
    clock.advance(100);
    EXPECT_TRUE(keyShows(0, "LY_RROn.png"));
}

// Without picture lists there is nothing to take a key size from, so it is set by hand and the
// layout is asked for explicitly. The light ground makes sure that any black pixel comes from the
// outline.
TEST_F(RoutingGridTest, AKeyWithoutAPictureIsOutlinedWithinItsOwnRectangle)
{
    QPixmap ground(120, 80);
    ground.fill(QColor(200, 200, 200));
    setPaletteBackgroundPixmap(&window, ground);
    grid = new CCompositeRouter(&window, "bare");
    grid->setNumChildren(4);
    grid->setNumColumns(2);
    grid->setMargin(2);
    grid->setPaddingH(2);
    grid->setPaddingV(2);
    grid->setChildSize(QSize(9, 8));
    grid->layout();
    grid->move(3, 3);
    const QImage face = shown(grid);
    // Beyond the widget's edge nothing is drawn at all.
    const auto black = [&](int x, int y) {
        // The line below or right of an outer key can lie outside the picture, where pixelColor()
        // has no valid pixel to give. The bounds test makes that count as not black.
        return face.rect().contains(x, y) && face.pixelColor(x, y) == QColor(Qt::black);
    };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const QRect key = grid->routerChild(k)->rect();
        ASSERT_EQ(key.size(), QSize(9, 8));
        for (int x = key.left(); x <= key.right(); ++x) {
            EXPECT_TRUE(black(x, key.top())) << x;
            EXPECT_TRUE(black(x, key.bottom())) << x;
            // The padding of 2 leaves free pixels between neighbouring keys, so black here would
            // mean an outline drawn one pixel too large.
            EXPECT_FALSE(black(x, key.bottom() + 1)) << "below the key at " << x;
        }
        for (int y = key.top(); y <= key.bottom(); ++y) {
            EXPECT_TRUE(black(key.left(), y)) << y;
            EXPECT_TRUE(black(key.right(), y)) << y;
            EXPECT_FALSE(black(key.right() + 1, y)) << "right of the key at " << y;
        }
        EXPECT_FALSE(black(key.center().x(), key.center().y())) << "an outline, not a filled key";
    }
}

TEST_F(RoutingGridTest, TheImageLibraryKnowsEveryPictureTheGridAsksFor)
{
    makeGrid();
    const QStringList names = grid->pictureNames();
    // 8 keys with 3 looks each, once for the buses and once for the surround channels: 2 * 3 * 8 =
    // 48.
    EXPECT_EQ(names.size(), 48);
    for (const QString& name : names) {
        SCOPED_TRACE(qPrintable(name));
        EXPECT_TRUE(CImageLibrary::builtIn().contains(name));
    }
}

TEST_F(RoutingGridTest, ProxyAtNamesTheKeyForUndo)
{
    makeGrid();
    attach(kRoutingGridChannel);
    // The event is built by hand and never delivered, so asking for the proxy must not switch the
    // key. Ctrl is held to show that the modifier does not turn the click into a reset to a
    // default.
    QMouseEvent onKey(QEvent::MouseButtonPress, QPointF(keyCentre(5)), QPointF(), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier);
    TMemProxy* target = grid->proxyAt(&onKey);
    ASSERT_EQ(target, static_cast<TMemProxy*>(grid->routerChild(5)));
    EXPECT_EQ(target->numDefaultKind(), 0) << "Ctrl+click is a plain click";
    QMouseEvent beside(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    EXPECT_EQ(grid->proxyAt(&beside), nullptr);

    // The snapshot is taken before the click, while the cell still holds 0. Taken afterwards it
    // would hold 1 and the undo would change nothing.
    f.api->pushUndoBuffer(TMemProxy::snapshotToBuffer(target, 0), true, true, false);
    click(grid, keyCentre(5));
    EXPECT_EQ(routed(6), 1);
    f.api->doUndo();
    // The cell and the key are read only once the undo has settled; if it does not, the test stops
    // here.
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(routed(6), 0);
    EXPECT_FALSE(grid->routerChild(5)->isOn());
}

TEST_F(RoutingGridTest, GalleryShowsStereoAndSurroundGrids)
{
    setPaletteBackgroundPixmap(&window, picture("EQBack.png"));
    makeGrid();
    attach(kRoutingGridChannel);
    CGallerySheet sheet(QStringLiteral("controls/CCompositeRouter"));
    sheet.setZoom(3);
    sheet.add(QStringLiteral("stereo, all off"), grid);
    for (int b : {1, 3, 6})
        consoleSets(kInputRouting, bus(b), kRoutingGridChannel, 1);
    sheet.add(QStringLiteral("stereo, 1 3 6 on"), grid);
    // Gives each bus the channel of its own index, so key 2 carries channel 2, which is Ls in 5.1
    // and the one held down for the last sample.
    for (int ch = 0; ch < 8; ++ch)
        consoleSets(kSetupSurrBusAssign, SurrBusAssignParam::kSurr51BusAssign, ch, ch);
    consoleSets(kSceneSurroundMode, 0, 0, SurroundMode::k51);
    sheet.add(QStringLiteral("5.1"), grid);
    press(grid, keyCentre(2));
    // The sample is taken between press and release, while the key shows its pressed picture.
    sheet.add(QStringLiteral("5.1, Ls held"), grid);
    release(grid, keyCentre(2));
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
