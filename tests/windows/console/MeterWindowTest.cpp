// The meter window in the running editor: opened from the Windows menu and the console's meter
// key, its pages by the tab strip, the rows its templates are cloned into, the meter kinds with
// their backgrounds, the pair-mode order of the inputs, and the effect units' meters.

#include "tests/windows/console/ConsoleWindowsFixture.h"

#include "memory/api/cells/MemAPITask.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/console/KR7KMeterWindow.h"

#include <QFrame>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>

#include <algorithm>
#include <map>

namespace {

// Drives the meter window in the running editor by menu picks, mouse clicks and console messages,
// then reads back the window's pages, the meters on them and the setup cells. Each test opens its
// own window through open() and stops if none came up, since everything after that dereferences
// it. Meters are identified by channel or by position, not by their order in the window's list, so
// the helpers of the fixture class sort or key them before comparing. The setup cells are the
// state that binds the two sides: a console message must reach the meters, and a click on a radio
// or key must reach the cell.
constexpr int kInputRowY[] = {57, 181, 306};

class MeterWindowTest : public ConsoleWindowsTest
{
protected:
    // The result may be null when no window of this type came up, so callers assert on it before
    // using it.
    KR7KMeterWindow* open()
    {
        pickWindowsMenu(QStringLiteral("Meter"));
        return openWindow<KR7KMeterWindow>();
    }
    // A click on the page's tab in the tab strip (four tabs of 96 pixels from x 18).
    void clickTab(KR7KMeterWindow* window, int page)
    {
        // The added 48 is half a tab's width, so the click lands in the middle: page 2 gives x =
        // 18 + 192 + 48 = 258. A change to the strip's layout has to be followed here, or the
        // clicks select the wrong page.
        QTest::mouseClick(window->tabStrip(), Qt::LeftButton, {}, QPoint(18 + 96 * page + 48, 33));
        settle();
    }
    // The meters of a page by the channel they stand for; a channel with several (the effect
    // units' parameters) keeps them all.
    static std::multimap<int, CMeter*> byChannel(KR7KMeterWindow* window, int page)
    {
        std::multimap<int, CMeter*> out;
        for (CMeter* meter : window->meters(page))
            out.emplace(KR7KMeterWindow::meterChannel(meter), meter);
        return out;
    }
    // Gives null for a channel the page lacks. With several meters on one channel, find() may
    // return any of them, so use this on the input, master and stereo pages and go through
    // byChannel() or meters() for the effect units.
    static CMeter* meterOf(KR7KMeterWindow* window, int page, int channel)
    {
        const auto all = byChannel(window, page);
        const auto found = all.find(channel);
        return found == all.end() ? nullptr : found->second;
    }
    // The channels of one input row, left to right, as the meters are bound to them.
    static std::vector<int> rowChannels(KR7KMeterWindow* window, int y)
    {
        // A row is picked by exact y, so a meter one pixel off is missing from the result and the
        // comparison fails on length. Sorting by x then makes the outcome independent of the order
        // in which meters() lists them.
        std::vector<CMeter*> row;
        for (CMeter* meter : window->meters(KR7KMeterWindow::kInputPage))
            if (meter->y() == y)
                row.push_back(meter);
        std::sort(row.begin(), row.end(), [](CMeter* a, CMeter* b) { return a->x() < b->x(); });
        std::vector<int> channels;
        for (CMeter* meter : row)
            channels.push_back(meter->channel());
        return channels;
    }
    // The second argument is how many values to produce, not where to end: run(1, 16, 2) gives 1,
    // 3, 5 up to 31.
    static std::vector<int> run(int first, int count, int step)
    {
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back(first + i * step);
        return out;
    }
    // QPixmap has no comparison by content, so both are turned into images, which compare pixel by
    // pixel.
    static bool samePicture(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }
};

TEST_F(MeterWindowTest, OpensFromTheMenuAndTheConsoleKeyOnFourPages)
{
    KR7KMeterWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("KR7310;29"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Meter"));
    EXPECT_EQ(window->size(), QSize(423, 609));
    // Before the first tab choice the window reports -1 although the stack already shows page 0.
    // The two values are therefore checked separately.
    EXPECT_EQ(window->currentPage(), -1);
    EXPECT_EQ(window->pageStack()->currentIndex(), 0);

    const char* const kPages[] = {"input", "master", "effect", "stereo"};
    // Page 0 comes last because the stack starts there: clicked first, its index would be right
    // even if the click did nothing.
    for (int page : {1, 2, 3, 0}) {
        SCOPED_TRACE(kPages[page]);
        clickTab(window, page);
        EXPECT_EQ(window->currentPage(), page);
        EXPECT_EQ(window->pageStack()->currentIndex(), page);
        EXPECT_EQ(window->tabStrip()->current(), page);
        toGallery(QStringLiteral("MeterWindow_%1").arg(QLatin1String(kPages[page])), window);
    }

    api->sessionOptions().setValue(kSessionWindowControl, 1);
    // A QPointer turns null when its object is destroyed, so the check below proves that value 1
    // deleted the window and did not merely hide it. The plain pointer must not be used after
    // that; value 2 then brings up a new window, which is fetched afresh.
    QPointer<KR7KMeterWindow> first = window;
    fromConsole(kHlvxWindow, param("kHlvxWindow", "kHlvxWinMeter"), 0, 1);
    deliverDeletes();
    EXPECT_TRUE(first.isNull());
    fromConsole(kHlvxWindow, param("kHlvxWindow", "kHlvxWinMeter"), 0, 2);
    deliverDeletes();
    EXPECT_NE(openWindow<KR7KMeterWindow>(), nullptr);
}

TEST_F(MeterWindowTest, RowsLieAtTheOffsetsOfThePictures)
{
    KR7KMeterWindow* window = open();
    ASSERT_NE(window, nullptr);
    // The counts follow from the channels: 48 inputs; 18 on the master page for channels 48 to 65;
    // 28 on the effect page, 16 for the first unit and 4 for each of the other three; and the
    // stereo pair.
    EXPECT_EQ(window->meters(KR7KMeterWindow::kInputPage).size(), 48);
    EXPECT_EQ(window->meters(KR7KMeterWindow::kMasterPage).size(), 18);
    EXPECT_EQ(window->meters(KR7KMeterWindow::kEffectPage).size(), 28);
    EXPECT_EQ(window->meters(KR7KMeterWindow::kStereoPage).size(), 2);
    struct Case
    {
        const char* what;
        int page;
        int channel;
        QPoint at;
    };
    // The positions are not evenly spaced across a row. Inputs 9 and 16 are 91 pixels apart, 13
    // per channel; at that pitch input 9 would lie at 62 + 104 = 166, but it lies at 172, so there
    // are 6 extra pixels between inputs 1 and 9. That is why both ends and a middle channel are
    // listed.
    const Case kCases[] = {
        {"input 1", KR7KMeterWindow::kInputPage, 0, {62, 57}},
        {"input 9", KR7KMeterWindow::kInputPage, 8, {172, 57}},
        {"input 16", KR7KMeterWindow::kInputPage, 15, {263, 57}},
        {"input 17", KR7KMeterWindow::kInputPage, 16, {62, 181}},
        {"input 25", KR7KMeterWindow::kInputPage, 24, {172, 181}},
        {"input 32", KR7KMeterWindow::kInputPage, 31, {263, 181}},
        {"input 33", KR7KMeterWindow::kInputPage, 32, {62, 306}},
        {"input 41", KR7KMeterWindow::kInputPage, 40, {172, 306}},
        {"input 48", KR7KMeterWindow::kInputPage, 47, {263, 306}},
        {"AUX 1", KR7KMeterWindow::kMasterPage, 48, {62, 181}},
        {"AUX 8", KR7KMeterWindow::kMasterPage, 55, {180, 181}},
        {"bus 1", KR7KMeterWindow::kMasterPage, 56, {62, 58}},
        {"bus 5", KR7KMeterWindow::kMasterPage, 60, {132, 58}},
        {"stereo L", KR7KMeterWindow::kMasterPage, 64, {364, 181}},
        {"stereo R", KR7KMeterWindow::kMasterPage, 65, {374, 181}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CMeter* meter = meterOf(window, c.page, c.channel);
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->pos(), c.at);
        EXPECT_EQ(meter->width(), 7);
        // The table uses running numbers across all meters, while a meter's own channel() may
        // count from its base(). Only the sum has to match the table.
        EXPECT_EQ(meter->base() + meter->channel(), c.channel);
        EXPECT_FALSE(meter->isHidden());
    }
    // Covers the channels the table leaves out: row 1, for instance, must hold exactly 16 to 31 in
    // rising order.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(rowChannels(window, kInputRowY[row]), run(16 * row, 16, 1)) << row;
    // The lying stereo pair.
    const auto stereo = byChannel(window, KR7KMeterWindow::kStereoPage);
    // Has to stop the test on a wrong count, because begin() of an empty map must not be
    // dereferenced. The first entry is the one with the lowest channel.
    ASSERT_EQ(stereo.size(), 2u);
    EXPECT_EQ(stereo.begin()->second->size(), QSize(320, 7));
    EXPECT_EQ(stereo.begin()->second->cellElement(), kMeterStereoRaw);
}

TEST_F(MeterWindowTest, EffectPageShowsEightPortsOfUnitOneAndTwoOfTheOthers)
{
    KR7KMeterWindow* window = open();
    ASSERT_NE(window, nullptr);
    // On this page a meter's channel() is the unit, counted from 0, and its parameter() tells
    // which port and direction it shows.
    std::map<int, std::vector<int>> parameters; // by unit
    std::map<int, std::vector<int>> places;     // x of the units' meters
    for (CMeter* meter : window->meters(KR7KMeterWindow::kEffectPage)) {
        EXPECT_EQ(meter->cellElement(), kMeterEffectRaw);
        parameters[meter->channel()].push_back(meter->parameter());
        places[meter->channel()].push_back(meter->x());
    }
    std::vector<int> unit1;
    // The name is built as a temporary that lives until the end of the statement, so the pointer
    // from constData() is valid for the call to param() but must not be stored.
    for (int port = 1; port <= 8; ++port) {
        unit1.push_back(param("kMeterEffectRaw", QStringLiteral("kMeterIn%1").arg(port).toLatin1().constData()));
        unit1.push_back(param("kMeterEffectRaw", QStringLiteral("kMeterOut%1").arg(port).toLatin1().constData()));
    }
    const std::vector<int> others = {param("kMeterEffectRaw", "kMeterIn1"), param("kMeterEffectRaw", "kMeterIn2"),
                                     param("kMeterEffectRaw", "kMeterOut1"), param("kMeterEffectRaw", "kMeterOut2")};
    // Takes its argument by value, so the caller's vector keeps its order. Comparing sorted lists
    // ignores the order of the meters but still catches a missing or doubled one.
    const auto sorted = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(parameters[0]), sorted(unit1));
    for (int unit = 1; unit < 4; ++unit) {
        EXPECT_EQ(sorted(parameters[unit]), sorted(others)) << unit;
        // Interleaved: units 2, 3 and 4 from x 233, 261 and 289, their two ports 14 apart.
        const int x = 233 + 28 * (unit - 1);
        // Each x appears twice because four meters share two columns: unit index 2 gives 261, 261,
        // 275, 275.
        EXPECT_EQ(sorted(places[unit]), (std::vector<int>{x, x, x + 14, x + 14})) << unit;
    }
    // Indexing a map adds missing keys, so the loop above has already created units 1 to 3. A size
    // of 4 thus adds that unit 0 has meters and that no further unit exists.
    EXPECT_EQ(places.size(), 4u);
}

TEST_F(MeterWindowTest, VerticalPairModeOrdersTheFirstTwoRowsByPairs)
{
    // Sent before the window is opened, so this part shows that a new window picks up the mode
    // already set; the later messages show that an open one follows changes.
    fromConsole(kScenePairMode, 0, 0, 1);
    KR7KMeterWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->appliedPairMode(), 1);
    // Pairs stand one above the other: the first row takes 0, 2 up to 30 and the second 1, 3 up to
    // 31, so channels 0 and 1 share a column. The third row stays consecutive.
    EXPECT_EQ(rowChannels(window, kInputRowY[0]), run(0, 16, 2));
    EXPECT_EQ(rowChannels(window, kInputRowY[1]), run(1, 16, 2));
    EXPECT_EQ(rowChannels(window, kInputRowY[2]), run(32, 16, 1));

    // A kind change keeps the order.
    fromConsole(kSetupMeterSetup, param("kSetupMeterSetup", "kMeterSetupModeInput"), 0, KR7KMeterWindow::kCompGR);
    EXPECT_EQ(rowChannels(window, kInputRowY[0]), run(0, 16, 2));
    // The second block's pair mode is not the inputs'.
    fromConsole(kScenePairMode, 0, 1, 1);
    EXPECT_EQ(rowChannels(window, kInputRowY[0]), run(0, 16, 2));

    fromConsole(kScenePairMode, 0, 0, 0);
    EXPECT_EQ(window->appliedPairMode(), 0);
    EXPECT_EQ(rowChannels(window, kInputRowY[0]), run(0, 16, 1));
    EXPECT_EQ(rowChannels(window, kInputRowY[1]), run(16, 16, 1));
}

TEST_F(MeterWindowTest, MeterKindRebindsTheInputMetersAndChangesTheBackground)
{
    KR7KMeterWindow* window = open();
    ASSERT_NE(window, nullptr);
    QFrame* inputs = window->pageFrame(KR7KMeterWindow::kInputPage);
    const int modeInput = param("kSetupMeterSetup", "kMeterSetupModeInput");
    struct Case
    {
        const char* what;
        int kind;
        const char* point;
        bool reduction;
        const char* background;
    };
    // Both reduction kinds share one background, so only the parameter check tells them apart.
    // Level comes last, which makes the window go back from the reduction picture.
    const Case kCases[] = {
        {"compressor gain reduction", KR7KMeterWindow::kCompGR, "kMeterCompGR", true, "MeterKR7KinputCHGR.png"},
        {"gate gain reduction", KR7KMeterWindow::kGateGR, "kMeterGateGR", true, "MeterKR7KinputCHGR.png"},
        {"level", KR7KMeterWindow::kLevel, "kMeterChannel", false, "MeterKR7KInputCH.png"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        fromConsole(kSetupMeterSetup, modeInput, 0, c.kind);
        EXPECT_EQ(cell(kSetupMeterSetup, modeInput, 0), c.kind);
        for (CMeter* meter : window->meters(KR7KMeterWindow::kInputPage)) {
            EXPECT_EQ(meter->cellElement(), kMeterInputRaw);
            EXPECT_EQ(meter->parameter(), param("kMeterInputRaw", c.point));
            EXPECT_EQ(meter->reductionMode(), c.reduction);
        }
        // Compares against the picture loaded from its name, so a background left over from the
        // previous kind fails here.
        EXPECT_TRUE(samePicture(paletteBackgroundPixmap(inputs), loadPixmap(QLatin1String(c.background))));
        // The master page keeps its own kind.
        EXPECT_FALSE(meterOf(window, KR7KMeterWindow::kMasterPage, 60)->reductionMode());
    }

    // The radios write the console's setup; the meters follow it.
    const struct
    {
        const char* radio;
        // Refers to the entries of kCases and so depends on that array outliving this one. The
        // radios start with gate because the loop above ended on level; each click thus asks for a
        // kind other than the current one.
        const Case& kind;
    } kRadios[] = {{"gateGRButton1", kCases[1]}, {"levelButton1", kCases[2]}, {"compGRButton1", kCases[0]}};
    for (const auto& r : kRadios) {
        SCOPED_TRACE(r.radio);
        auto* button = window->findChild<CRadioButton*>(QLatin1String(r.radio));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        EXPECT_EQ(cell(kSetupMeterSetup, modeInput, 0), r.kind.kind);
        EXPECT_TRUE(button->isOn());
        // Looked up anew after every click, so the check does not depend on a meter object
        // surviving the change of kind.
        CMeter* input4 = meterOf(window, KR7KMeterWindow::kInputPage, 3);
        EXPECT_EQ(input4->parameter(), param("kMeterInputRaw", r.kind.point));
        EXPECT_EQ(input4->reductionMode(), r.kind.reduction);
        if (r.kind.reduction)
            toGallery(QStringLiteral("MeterWindow_input_%1").arg(QLatin1String(r.kind.point)), window);
    }
    clickTab(window, KR7KMeterWindow::kMasterPage);
    auto* masterComp = window->findChild<CRadioButton*>(QStringLiteral("compGRButton1_2"));
    QTest::mouseClick(masterComp, Qt::LeftButton);
    settle();
    EXPECT_EQ(cell(kSetupMeterSetup, param("kSetupMeterSetup", "kMeterSetupModeMaster"), 0), KR7KMeterWindow::kCompGR);
    CMeter* bus5 = meterOf(window, KR7KMeterWindow::kMasterPage, 60);
    EXPECT_TRUE(bus5->reductionMode());
    // Same place as in the level layout: changing the kind must not move a meter.
    EXPECT_EQ(bus5->pos(), QPoint(132, 58));
    EXPECT_EQ(bus5->parameter(), param("kMeterBusRaw", "kMeterCompGR"));
}

TEST_F(MeterWindowTest, SilentMetersShowTheirPagesBackgroundAfterTheKindChanges)
{
    // A meter's face carries the part of its page's picture behind it: after GATE GR and back to
    // LEVEL (and on the master page after COMP GR and back) every silent meter shows the page's
    // picture of that kind, not a patch of the other kind's.
    KR7KMeterWindow* window = open();
    ASSERT_NE(window, nullptr);
    const struct
    {
        const char* what;
        int page;
        const char* reduction;
        const char* level;
        const char* levelPicture;
    } kPages[] = {
        {"input page", KR7KMeterWindow::kInputPage, "gateGRButton1", "levelButton1", "MeterKR7KInputCH.png"},
        {"master page", KR7KMeterWindow::kMasterPage, "compGRButton1_2", "levelButton1_2", "MeterSorrelMaster_2.png"},
    };
    for (const auto& page : kPages) {
        SCOPED_TRACE(page.what);
        clickTab(window, page.page);
        // The order matters: the reduction kind first, then level, so that a face kept from the
        // reduction picture would still be there to be found.
        for (const char* radio : {page.reduction, page.level}) {
            auto* button = window->findChild<CRadioButton*>(QLatin1String(radio));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
        }
        const QImage ground = loadPixmap(QLatin1String(page.levelPicture)).toImage();
        int stale = 0;
        for (CMeter* meter : window->meters(page.page)) {
            // A meter with a signal is left out, as the comparison is meant for silent ones.
            if (meter->value() != 0)
                continue;
            const QImage face = meter->erasePixmap().toImage();
            // One pixel in the middle of the meter stands for its face. Adding the meter's
            // position gives the matching point of the page picture: a meter 7 wide at x 62 is
            // compared at x 62 + 3 = 65.
            const QPoint inside(meter->width() / 2, meter->height() / 2);
            if (face.pixel(inside) != ground.pixel(meter->pos() + inside))
                ++stale;
        }
        EXPECT_EQ(stale, 0) << "meters showing the reduction picture";
    }
}

TEST_F(MeterWindowTest, EveryPagesPeakHoldKeyIsTheOneCell)
{
    KR7KMeterWindow* window = open();
    ASSERT_NE(window, nullptr);
    const QList<COnOffButton*> keys = window->findChildren<COnOffButton*>();
    ASSERT_EQ(keys.size(), 4);
    // Only the first key is clicked; the others can light up only by following the shared cell.
    QTest::mouseClick(keys[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(cell(kSetupMeterSetup, param("kSetupMeterSetup", "kMeterSetupPeakHold"), 0), 1);
    for (COnOffButton* key : keys)
        EXPECT_TRUE(key->isOn()) << key->objectName().toStdString();
}

TEST_F(MeterWindowTest, OnlyAnotherPageIndexChangesThePage)
{
    KR7KMeterWindow* window = open();
    ASSERT_NE(window, nullptr);
    // Created after opening, so it counts only the signals caused by the calls below.
    QSignalSpy changes(window, &KR7KMeterWindow::changeTab);
    // 4 is one past the last page and -1 lies below the first. Both must leave the page unchosen
    // and send no signal.
    window->tabChanged(4);
    window->tabChanged(-1);
    EXPECT_EQ(window->currentPage(), -1);
    EXPECT_EQ(changes.size(), 0);
    window->tabChanged(2);
    // The repeated index must not signal again, hence one change in total. The strip is checked as
    // well, since no click moved it.
    window->tabChanged(2);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(window->pageStack()->currentIndex(), 2);
    EXPECT_EQ(window->tabStrip()->current(), 2);
}

} // namespace
