// The dynamics curves and the EQ response: transfer and response values read from the cells,
// pixels of the rendered curves, drags that write the band under the mouse, and the default and
// undo of the whole EQ.

#include "tests/support/ControlFixture.h"

#include "memory/model/ElementIndex.h"
#include "widgets/controls/CCompCurve.h"
#include "widgets/controls/CEqCurve.h"
#include "widgets/controls/CGateCurve.h"
#include "widgets/controls/CurveSupport.h"
#include "widgets/controls/EqShapes.h"
#include "widgets/toolkit/WidgetBackground.h"

namespace {

// Every write, read-back and attach below uses this one channel, so a curve bound to it sees the
// cells the tests set.
constexpr int kCurveChannel = 4;
const QColor kPen(139, 183, 212);

// The pixel tests compare colours for equality. A format without premultiplied alpha hands back
// the drawn colour with no rounding through the alpha.
QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

TEST(CurveColours, EveryCurveDrawsWithOnePenAndTheEqFillsWithItsOwnColour)
{
    EXPECT_EQ(kCurveColour, kPen);
    EXPECT_EQ(kEqFillColour, QColor(50, 74, 113));
}

// ---- CCompCurve

struct CompSetting
{
    // 0 is the compressor, 1 the expander, 2 and 3 the two companders. The element admits nothing
    // beyond 3.
    int type;
    // In tenths of a dB: -200 is -20 dB.
    int threshold;
    // An index, not the ratio itself: 0 is 1:1, 9 is 1:4 and 15 is 1:infinity.
    int ratio;
    // 0 is a hard corner; a larger value bends the curve around the threshold.
    int knee;
    // In tenths of a dB, added to the output: 60 lifts the whole line by 6 dB.
    int gain;
};

class CompCurveTest : public ControlTest
{
protected:
    // The form gives the ground before the window binds its controls.
    CCompCurve* makeCurve(QSize size = QSize(91, 91), const char* ground = nullptr)
    {
        // The window is the parent and deletes the curve with itself, unless a test deletes it
        // sooner.
        auto* curve = new CCompCurve(&window, "compCurve");
        curve->resize(size);
        if (ground)
            setPaletteBackgroundPixmap(curve, picture(ground));
        // The address names the threshold alone, yet the curve reads the type, ratio, knee and
        // gain of the same element too. It has to be set before attach, which binds the window's
        // controls.
        curve->setNamedAddress(QStringLiteral("FEkInputComp/kCompThreshold"));
        attach(kCurveChannel);
        return curve;
    }
    // Writes all five cells each time, so nothing of an earlier setting survives into the next
    // one. No events are run: this curve redraws within the write, unlike the EQ curve, which
    // posts its redraw.
    void set(const CompSetting& s)
    {
        editorSets(kInputComp, CompParam::kCompType, kCurveChannel, s.type);
        editorSets(kInputComp, CompParam::kCompThreshold, kCurveChannel, s.threshold);
        editorSets(kInputComp, CompParam::kCompRatio, kCurveChannel, s.ratio);
        editorSets(kInputComp, CompParam::kCompKnee, kCurveChannel, s.knee);
        editorSets(kInputComp, CompParam::kCompGain, kCurveChannel, s.gain);
    }
};

TEST_F(CompCurveTest, TheCurveFollowsTheCompressorsCells)
{
    struct Case
    {
        const char* what;
        CompSetting setting;
        int input;
        int output;
    };
    // Above -20 dB four dB in give one dB out: 0 dB in is 20 above, so -20 + 20 / 4 = -15. At +18
    // dB the result is -20 + 38 / 4 = -10.5, and dropping the fraction gives -10.
    const CompSetting compressor{0, -200, 9, 0, 0};
    // The same line with a knee, which lowers the output near the threshold: -20 dB in gives -24
    // instead of -20. The correction ends between 14 and 15 dB above, where -20 + 15 / 4 = -16.25
    // becomes -16 again.
    const CompSetting soft{0, -200, 9, 5, 0};
    const Case cases[] = {
        {"below the threshold", compressor, -30, -30},
        {"0 dB at 1:4 above -20 dB", compressor, 0, -15},
        {"the top, truncated", compressor, 18, -10},
        {"knee 5 at the threshold", soft, -20, -24},
        {"knee 5, 14 dB above", soft, -6, -17},
        {"knee 5, 15 dB above: no correction", soft, -5, -16},
        {"1:1 ignores the knee", {0, -200, 0, 5, 60}, -20, -14},
        {"1:1 is a line shifted by the gain", {0, -200, 0, 5, 60}, -40, -34},
        {"expander 1:infinity, 1 dB below", {1, -200, 15, 0, 0}, -21, -120},
        {"expander limited to -128", {1, -200, 15, 0, 0}, -30, -128},
        {"expander above the threshold", {1, -200, 15, 0, 0}, -10, -10},
        {"compander below its width", {2, 0, 0, 9, 0}, -11, -21},
        {"compander one dB further", {2, 0, 0, 9, 0}, -12, -26},
        {"compander never above 0 dB", {2, 0, 0, 9, 0}, 10, 0},
    };
    // One curve serves all the cases, so this also covers the change from one type to another on a
    // living widget.
    CCompCurve* curve = makeCurve();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.setting);
        // Asks for the computed transfer in whole dB, apart from any drawing. The widget's size
        // and the rounding to pixels play no part here.
        EXPECT_EQ(curve->transfer().output(c.input), c.output);
    }
    // The element keeps the type within 0-3; any other type would draw 0 dB.
    TCompTransfer unknown;
    // Set on the transfer itself, since a write through the cells could not bring a 4 this far.
    unknown.type = 4;
    // With -50 in, an answer of 0 cannot be mistaken for a straight line, which would give -50.
    EXPECT_EQ(unknown.output(-50), 0);
}

TEST_F(CompCurveTest, PixelsOfTheCurve)
{
    CCompCurve* curve = makeCurve();
    set({0, -200, 9, 0, 0});
    const QImage image = argb(curve->erasePixmap().toImage());
    // 91 pixels: one column and one row per dB, +18 dB on the top row.
    const auto at = [&](int input, int output) { return image.pixelColor(input + 72, 18 - output); };
    // -30 dB in is column -30 + 72 = 42, and -30 dB out is row 18 + 30 = 48: below the threshold
    // input and output are equal.
    EXPECT_EQ(at(-30, -30), kPen);
    // Column 72, row 33: the compressed point from the transfer test, now as a pixel.
    EXPECT_EQ(at(0, -15), kPen);
    EXPECT_EQ(at(-60, -60), kPen);
    // Column 72, row 18 is where an uncompressed 0 dB would be drawn.
    EXPECT_NE(at(0, 0), kPen) << "no straight line above the threshold";
}

TEST_F(CompCurveTest, RedrawsOnlyWhenAReadValueChanged)
{
    CCompCurve* curve = makeCurve();
    set({0, -200, 9, 0, 0});
    // Counted after the setting, whose own writes have already caused renders.
    const int renders = curve->renders();
    // The cells still hold what the curve read last. A reload must compare before it draws, or
    // each refresh of the window would render the curve again.
    curve->reloadMemoryAPIValues();
    EXPECT_EQ(curve->renders(), renders);
    editorSets(kInputComp, CompParam::kCompKnee, kCurveChannel, 3);
    // Checked without running events: the redraw has happened by the time the write returns.
    EXPECT_EQ(curve->renders(), renders + 1);
    // A cell it does not read (the attack) changes nothing.
    editorSets(kInputComp, 4, kCurveChannel, 10);
    EXPECT_EQ(curve->renders(), renders + 1);
}

TEST_F(CompCurveTest, NarrowAndEmptyWidgetsDrawWithoutFault)
{
    struct Case
    {
        const char* what;
        QSize size;
    };
    // The curve has 91 steps of one dB. On 31 columns about three of them share a column, and on a
    // single column all of them do, so the distance between two drawn points can be zero.
    const Case cases[] = {{"31 pixels: merged steps", {31, 31}}, {"one column", {1, 91}}, {"no height", {91, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCompCurve* curve = makeCurve(c.size);
        set({0, -200, 9, 0, 0});
        // Getting this far without a fault is the main point; the size shows that a picture was
        // made even for the narrowest shapes.
        EXPECT_EQ(curve->erasePixmap().size(), c.size);
        // Takes the curve out of the window, so the next round's attach finds just the new one.
        delete curve;
    }
}

// ---- CGateCurve

class GateCurveTest : public ControlTest
{
protected:
    CGateCurve* makeCurve(const char* ground = nullptr)
    {
        auto* curve = new CGateCurve(&window, "gateCurve");
        // The gate's curve is always 91 x 91 here, one pixel per dB, which the pixel checks below
        // rely on.
        curve->resize(91, 91);
        if (ground)
            setPaletteBackgroundPixmap(curve, picture(ground));
        curve->setNamedAddress(QStringLiteral("FEkInputGate/kGateThreshold"));
        attach(kCurveChannel);
        return curve;
    }
};

TEST_F(GateCurveTest, GateAndDuckingAttenuateBelowOrAboveTheThreshold)
{
    CGateCurve* curve = makeCurve();
    // The threshold is in tenths of a dB (-26 dB), while the range in the next line is in whole
    // dB.
    editorSets(kInputGate, GateParam::kGateThreshold, kCurveChannel, -260);
    editorSets(kInputGate, GateParam::kGateRange, kCurveChannel, -56);
    editorSets(kInputGate, GateParam::kGateType, kCurveChannel, 0);
    // 4 dB below the threshold the whole range is added: -30 - 56 = -86.
    EXPECT_EQ(curve->output(-30), -86);
    // 1 dB above the threshold the signal passes unchanged.
    EXPECT_EQ(curve->output(-25), -25);
    QImage image = argb(renderWidget(curve));
    // Column 47, row 43: the straight part just above the threshold.
    EXPECT_EQ(image.pixelColor(-25 + 72, 18 + 25), kPen);
    // Below the threshold the curve lies under the display: only its foot at -26 dB shows.
    EXPECT_EQ(image.pixelColor(-26 + 72, 90), kPen);
    // An output of -86 dB would be row 104, and the picture ends at row 90, so column 42 stays
    // empty at the bottom.
    EXPECT_NE(image.pixelColor(-30 + 72, 90), kPen);

    editorSets(kInputGate, GateParam::kGateType, kCurveChannel, 1);
    // The same threshold and range with the sides exchanged: -20 lies above -26, so -20 - 56 =
    // -76.
    EXPECT_EQ(curve->output(-20), -76) << "ducking attenuates above the threshold";
    EXPECT_EQ(curve->output(-30), -30);
    image = argb(renderWidget(curve));
    // -30 dB now lies on the untouched side, at column 42 and row 48, in the column that was empty
    // for the gate.
    EXPECT_EQ(image.pixelColor(-30 + 72, 18 + 30), kPen);
}

// ---- CEqCurve

class EqCurveTest : public ControlTest
{
protected:
    // Bands are indices into kQParams, kFParams and kGParams. 0 and 3 are the outer bands, which
    // can also be shelves or filters.
    static constexpr int kLowMid = 1;
    static constexpr int kHiMid = 2;

    CEqCurve* makeCurve(const char* ground = nullptr)
    {
        auto* curve = new CEqCurve(&window, "eqCurve");
        // 128 columns for the frequency steps 0-127 and 50 rows for 50 dB, with 0 dB on row 25.
        // Mouse positions in the tests can thus be read as step and dB.
        curve->resize(128, 50);
        if (ground)
            setPaletteBackgroundPixmap(curve, picture(ground));
        // A list of elements for the same curve; the tests here write to the input EQ.
        curve->setNamedAddress(QStringLiteral("FEkInputEQ;08FEkBusEQ;0CFEkAUXEQ;08FEkMatrixEQ;02FEkStereoEQ"));
        attach(kCurveChannel);
        // This curve posts its redraw. Running the events here leaves no redraw pending, so a test
        // that counts renders starts from a settled number.
        runEvents();
        return curve;
    }
    // The gain is in tenths of a dB and the frequency is a step from 0 to 127. The q cell also
    // carries the shape: an EqShape value there turns an outer band into a shelf or a filter.
    // After the three writes the events run once, so response() is up to date on return.
    void setBand(int band, int q, int f, int g)
    {
        editorSets(kInputEQ, CEqCurve::kQParams[size_t(band)], kCurveChannel, q);
        editorSets(kInputEQ, CEqCurve::kFParams[size_t(band)], kCurveChannel, f);
        editorSets(kInputEQ, CEqCurve::kGParams[size_t(band)], kCurveChannel, g);
        runEvents();
    }
    int gain(int band) { return cell(kInputEQ, CEqCurve::kGParams[size_t(band)], kCurveChannel); }
    int frequency(int band) { return cell(kInputEQ, CEqCurve::kFParams[size_t(band)], kCurveChannel); }
    // A left drag from one point to another with real mouse events.
    void drag(CEqCurve* curve, QPoint from, QPoint to)
    {
        QTest::mousePress(curve, Qt::LeftButton, {}, from);
        // A move has no button that caused it; the held left button goes into the argument after
        // it. Without that the curve would see a move with no button down, which is no drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(curve->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(curve, &move);
        QTest::mouseRelease(curve, Qt::LeftButton, {}, to);
        // First the API finishes the writes of the drag, then the posted redraw runs. Tests may
        // read cells and response right after this.
        f.settle();
        runEvents();
    }
};

TEST_F(EqCurveTest, BandsAddUpInModeZeroAndMultiplyInModeOne)
{
    CEqCurve* curve = makeCurve();
    for (int step : {0, 36, 72, 127})
        EXPECT_EQ(curve->response().curve[size_t(step)], 0) << "flat at the factory settings, step " << step;

    setBand(kLowMid, 20, 60, 180);
    // Contributions count 512 to the dB: 18 x 512 = 9216.
    EXPECT_EQ(curve->response().contribution[kLowMid][60], 9216);
    EXPECT_EQ(curve->response().curve[60], 18);
    EXPECT_LT(curve->response().curve[50], 18) << "falls off on both sides";
    EXPECT_GT(curve->response().curve[70], 0);

    // Both bands get the same q, step and gain, so their peaks fall on one step and the sum is
    // easy to follow: 6144 + 6144 = 12288, or 24 dB.
    setBand(kLowMid, 20, 60, 120);
    setBand(kHiMid, 20, 60, 120);
    EXPECT_EQ(curve->response().contribution[kLowMid][60], 6144);
    EXPECT_EQ(curve->response().curve[60], 24);
    editorSets(kInputEQ, EqParam::kEQMode, kCurveChannel, 1);
    runEvents();
    // In this mode a band of 12 dB counts as 3, because 3072 log2(1 + 3) = 6144. Two of them give
    // 3072 log2 7 = 8624, and 8624 / 512 = 16.8 rounds to 17.
    EXPECT_EQ(curve->response().curve[60], 17) << "1 + 3 + 3 = 7 times: 3072 log2 7";

    setBand(kLowMid, 20, 60, 0);
    setBand(kHiMid, 20, 60, 0);
    // Without gain the sum is 1, and log2 1 = 0.
    EXPECT_EQ(curve->response().curve[60], 0) << "mode 1 flat as well";
}

TEST_F(EqCurveTest, ASwitchedOnHighPassPullsTheLowEndToTheLimit)
{
    CEqCurve* curve = makeCurve();
    setBand(0, EqShape::kHighPass, 30, 0);
    // A fresh channel has its high-pass on.
    editorSets(kInputEQ, EqParam::kEQHPFOn, kCurveChannel, 0);
    runEvents();
    // The shape alone does nothing: the high-pass has a switch of its own in another cell.
    EXPECT_EQ(curve->response().curve[0], 0) << "switched off";
    editorSets(kInputEQ, EqParam::kEQHPFOn, kCurveChannel, 1);
    runEvents();
    // The filter falls without end toward the low steps, so the curve is held at the display's
    // limit, 25 dB below the middle.
    EXPECT_EQ(curve->response().curve[0], -25);
    const QImage image = argb(curve->erasePixmap().toImage());
    // Row 45 lies 20 dB under the 0 dB line, and at step 5 the curve is still lower, so the pixel
    // belongs to the fill and not to the pen.
    EXPECT_EQ(image.pixelColor(5, 45), QColor(50, 74, 113)) << "filled down to the bottom";
}

TEST_F(EqCurveTest, DraggingABandWritesTheGainThatMeetsTheMouse)
{
    CEqCurve* curve = makeCurve();
    // Drops the writes from setting up, so that the list compared below holds just what the drag
    // sent.
    forgetSent();
    // 128 x 50: one step per column, one dB per pixel; the low-mid band sits at step 72.
    drag(curve, QPoint(72, 25), QPoint(72, 22));
    // The band is still known after the button is released.
    EXPECT_EQ(curve->draggedBand(), kLowMid);
    // 25 is +2.5 dB, which the response rounds to the 3 dB the mouse asked for, as checked below.
    EXPECT_EQ(gain(kLowMid), 25) << "+3 dB over the flat curve";
    EXPECT_EQ(frequency(kLowMid), 72);
    EXPECT_EQ(sent(kInputEQ, CEqCurve::kGParams[kLowMid], kCurveChannel), std::vector<int32_t>{25});
    EXPECT_EQ(curve->response().curve[72], 3);

    // The drag counts from the curve, not from the pointer's place: the curve stands at 3 dB, and
    // three rows down bring it to 0. Taken as a position, row 28 would mean -3 dB.
    drag(curve, QPoint(72, 25), QPoint(72, 28));
    EXPECT_EQ(gain(kLowMid), -5) << "back on the 0 dB line";

    // Sideways: the frequency follows, and stops at the bottom of its range.
    drag(curve, QPoint(72, 25), QPoint(-300, 25));
    // The pointer ends far outside the widget, and the step is held at 5 instead of following it
    // to a negative value.
    EXPECT_EQ(frequency(kLowMid), 5);
    EXPECT_FALSE(curve->isDragging());
}

TEST_F(EqCurveTest, APressBetweenTwoBandsTakesTheLowerOne)
{
    CEqCurve* curve = makeCurve();
    setBand(kLowMid, 7, 70, 0);
    setBand(kHiMid, 7, 80, 0);
    // Step 75 is five steps from either band, so the distance cannot decide.
    QTest::mousePress(curve, Qt::LeftButton, {}, QPoint(75, 25));
    EXPECT_EQ(curve->draggedBand(), kLowMid);
    QTest::mouseRelease(curve, Qt::LeftButton, {}, QPoint(75, 25));
}

TEST_F(EqCurveTest, ADefaultResetsTheFifteenParametersAsOneUndoStep)
{
    CEqCurve* curve = makeCurve();
    setBand(kLowMid, 20, 60, 120);
    editorSets(kInputEQ, EqParam::kEQMode, kCurveChannel, 1);
    editorSets(kInputEQ, EqParam::kEQHPFOn, kCurveChannel, 1);
    // The opposite of its default, so a reset that wrongly included the on switch would show.
    const int eqOn = 1 - f.api->getDefault(kInputEQ, EqParam::kEQLast, kCurveChannel);
    editorSets(kInputEQ, EqParam::kEQLast, kCurveChannel, eqOn);
    // The values before the default, taken cell by cell, to compare with what one undo brings
    // back.
    std::vector<int> before;
    for (int param = 0; param < CEqCurve::kObservedParams; ++param)
        before.push_back(cell(kInputEQ, param, kCurveChannel));

    // What the editor's event filter does for a Ctrl+click: a snapshot, then the default.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier);
    TMemProxy* target = curve->proxyAt(&press);
    EXPECT_EQ(curve->numDefaultKind(), 1);
    EXPECT_TRUE(curve->undoEnable());
    // The snapshot has to be pushed before the default is written; afterwards it would hold the
    // defaults, and the undo would restore nothing.
    f.api->pushUndoBuffer(TMemProxy::snapshotToBuffer(target, 0), true, true, false);
    target->setToDefault(0);
    ASSERT_TRUE(f.settle());
    for (int param = 0; param < CEqCurve::kObservedParams; ++param)
        EXPECT_EQ(cell(kInputEQ, param, kCurveChannel), f.api->getDefault(kInputEQ, param, kCurveChannel)) << param;
    EXPECT_EQ(cell(kInputEQ, EqParam::kEQLast, kCurveChannel), eqOn) << "the EQ's on switch stays";
    runEvents();
    EXPECT_EQ(curve->response().curve[60], 0);

    // One call for all the cells: the snapshot covers them as a single step.
    f.api->doUndo();
    ASSERT_TRUE(f.settle());
    for (int param = 0; param < CEqCurve::kObservedParams; ++param)
        EXPECT_EQ(cell(kInputEQ, param, kCurveChannel), before[size_t(param)]) << param;
    runEvents();
    // The mode came back as well: 3072 log2(1 + 3) = 6144, which is 12 dB.
    EXPECT_EQ(curve->response().curve[60], 12) << "mode 1 with one band at +12 dB";
}

TEST_F(EqCurveTest, ARecallOfManyParametersRedrawsOnce)
{
    CEqCurve* curve = makeCurve();
    const int renders = curve->renders();
    for (int param : CEqCurve::kGParams)
        f.api->setValue(kInputEQ, param, kCurveChannel, 60, TMemAPIBasic::allCellFlags(), 1);
    // The writes have left a posted redraw and drawn nothing yet. Later changes join the redraw
    // already waiting, so a recall costs one render however many cells it brings.
    EXPECT_TRUE(curve->isRedrawPosted());
    runEvents();
    EXPECT_EQ(curve->renders(), renders + 1);
    EXPECT_FALSE(curve->isRedrawPosted());
}

TEST_F(EqCurveTest, AnEmptyWidgetDrawsAndDragsNothing)
{
    CEqCurve* curve = makeCurve();
    // With no columns and no rows a pointer position has no step or dB to stand for.
    curve->resize(0, 0);
    forgetSent();
    drag(curve, QPoint(0, 0), QPoint(10, -10));
    EXPECT_TRUE(sent(kInputEQ, CEqCurve::kGParams[0], kCurveChannel).empty());
    EXPECT_FALSE(curve->render().isNull());
}

// ---- the pictures

TEST_F(EqCurveTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("controls/CEqCurve"), 3);
    sheet.setZoom(2);
    // The same curve is used for the whole sheet, so each picture shows the settings made since
    // the first one, not just the latest.
    CEqCurve* curve = makeCurve("CS_EQCurveBack.png");
    sheet.add(QStringLiteral("factory"), curve);
    setBand(kLowMid, 20, 60, 180);
    sheet.add(QStringLiteral("+18 dB bell"), curve);
    // 12 dB down at the low end; the +18 dB bell of the picture before is still there.
    setBand(0, EqShape::kLowShelf, 30, -120);
    setBand(3, EqShape::kHighShelf, 100, 90);
    sheet.add(QStringLiteral("shelves"), curve);
    setBand(0, EqShape::kHighPass, 30, 0);
    editorSets(kInputEQ, EqParam::kEQHPFOn, kCurveChannel, 1);
    setBand(3, EqShape::kLowPass, 110, 0);
    editorSets(kInputEQ, EqParam::kEQLPFOn, kCurveChannel, 1);
    runEvents();
    sheet.add(QStringLiteral("filters"), curve);
    // A small q gives a narrow band and a large one a wide band: 0 for the cut, 40 for the boost.
    // Both filters stay on.
    setBand(kLowMid, 0, 50, -180);
    setBand(kHiMid, 40, 90, 120);
    sheet.add(QStringLiteral("narrow cut, wide boost"), curve);
    // The bands stay as they are, so the last two pictures differ just in how the bands are
    // combined.
    editorSets(kInputEQ, EqParam::kEQMode, kCurveChannel, 1);
    runEvents();
    sheet.add(QStringLiteral("mode 1"), curve);
    // No pixels are compared; the check is that saving gave a result.
    EXPECT_FALSE(sheet.save().isEmpty());
}

TEST_F(CompCurveTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("controls/CCompCurve"), 4);
    sheet.setZoom(2);
    CCompCurve* curve = makeCurve(QSize(91, 91), "SC_DynCurveBack.png");
    const struct
    {
        const char* caption;
        CompSetting setting;
    } states[] = {{"comp 1:4 -20", {0, -200, 9, 0, 0}}, {"soft knee", {0, -200, 9, 5, 0}},
                  {"1:1 +6 dB", {0, -200, 0, 0, 60}},   {"expander", {1, -300, 6, 0, 0}},
                  {"compander H", {2, -100, 7, 9, 0}},  {"compander S", {3, -100, 7, 9, 0}},
                  {"limit -6", {0, -60, 15, 0, 0}},     {"gain +12", {0, -300, 5, 2, 120}}};
    // Since set() writes the five cells anew, the order of the states does not matter.
    for (const auto& s : states) {
        set(s.setting);
        sheet.add(QString::fromLatin1(s.caption), curve);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

TEST_F(GateCurveTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("controls/CGateCurve"), 4);
    sheet.setZoom(2);
    CGateCurve* curve = makeCurve("SC_DynCurveBack.png");
    const struct
    {
        const char* caption;
        int type;
        int threshold;
        int range;
    } states[] = {{"gate -26 / -56", 0, -260, -56},
                  {"gate -40 / -20", 0, -400, -20},
                  {"ducking -26 / -56", 1, -260, -56},
                  {"ducking -10 / -10", 1, -100, -10}};
    // Threshold in tenths of a dB, range in whole dB, as in the cells.
    for (const auto& s : states) {
        editorSets(kInputGate, GateParam::kGateType, kCurveChannel, s.type);
        editorSets(kInputGate, GateParam::kGateThreshold, kCurveChannel, s.threshold);
        editorSets(kInputGate, GateParam::kGateRange, kCurveChannel, s.range);
        sheet.add(QString::fromLatin1(s.caption), curve);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
