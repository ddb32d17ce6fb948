/*
 * Shows a sound field as an ellipse with handles, a degree line and optional speaker icons, and
 * keeps it in step with console parameters. registerObserver ties each watched parameter to a
 * slot; these slots ignore the value they are handed, read the cell again, store it in a member
 * and may ask for a repaint. A paint builds the whole picture in an off-screen pixmap: paintField
 * fixes the origin and axes, paintHandles derives the handle and guide positions from them, and
 * the mask comes last. handleBox and the guide ends therefore reflect the latest paint.
 */
#include "widgets/graphics/fieldscope/CTrsdFieldScope.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/graphics/common/CAnimation.h"
#include "widgets/graphics/common/GraphicsColour.h"
#include "widgets/graphics/common/GraphicsPictures.h"
#include "widgets/graphics/fieldscope/TrsdPalette.h"
#include "widgets/toolkit/PictureCache.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

using namespace TrsdGeometry;
using TurnsondeGeometry::kScopeCentre;
using TurnsondeGeometry::kScopeRadius;

// The edited set's parameters: radius, ratio, X and Y offset.
constexpr int kSetCount = 3;

// Where the colour that is see-through lies in each picture.
constexpr QPoint kSpeakerKeyPixel(0, 0);
constexpr QPoint kHandleKeyPixel(8, 10);

// The degree line while the degree button is hovered: longer than the field is wide.
constexpr int kLongDegreeLine = 420;
// Qt's arc angles are sixteenths of a degree, counter-clockwise from three o'clock.
constexpr int kTwelveOClock = 90 * 16;
// The speaker ellipse lies this far outside the image's.
constexpr double kSpeakerMargin = 9;

QPen solidPen(TGraphRgb colour, int width) { return QPen(toQColor(colour), width, Qt::SolidLine); }

// A point relative to the centre (y upwards) in screen pixels, each part truncated towards the
// centre: straight right and left, whose y is a tiny fraction with the view's pi, stay on the
// axis.
QPoint onScreen(TPointD p) { return QPoint(int(p.x), -int(p.y)); }

// An angle plus the degree, within one turn.
int turned(int angle, int degree)
{
    // One subtraction is enough while both parts are within 0-359: 350 + 20 is 370 and becomes 10.
    // A negative sum is returned as it is.
    const int t = angle + degree;
    return t > 359 ? t - 360 : t;
}

} // namespace

CTrsdFieldScope::CTrsdFieldScope(QWidget* parent, const char* name) : TPictureWidget<QWidget>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    TMemProxy::setNamedAddress(QString::fromLatin1(kNamedAddress));
    // The scope watches its parameters through its notifiers, never its own cell.
    watchParameters({}, false);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);

    m_field = graphicsPicture(kFieldImage);
    // Index 0 is the strip for the mouse outside, index 1 for inside. Only the key colour is taken
    // here; speakerFrame cuts and keys the single frames when they are needed.
    for (bool inside : {false, true}) {
        TSpeakerStrip& strip = m_speakers[inside ? 1 : 0];
        strip.picture = graphicsPicture(inside ? kSpeakerInsideImage : kSpeakerOutsideImage);
        strip.key = keyColour(strip.picture, kSpeakerKeyPixel);
    }
    m_degreeHandle = colourKeyed(graphicsPicture(kDegreeHandleImage), kHandleKeyPixel);
    m_offsetHandle = colourKeyed(graphicsPicture(kOffsetHandleImage), kHandleKeyPixel);
    m_radiusHandle = colourKeyed(graphicsPicture(kRadiusHandleImage), kHandleKeyPixel);
    m_ratioHandle = colourKeyed(graphicsPicture(kRatioHandleImage), kHandleKeyPixel);
    // The field's frames are stacked vertically in one picture, so a frame has the full width and
    // a kFieldFrames-th of the height.
    m_fieldFrame = QSize(m_field.width(), m_field.height() / kFieldFrames);

    // The guides have to exist before setClock, paintAll or isGuideRunning runs, as these use the
    // pointers unchecked.
    m_degreeGuide = std::make_unique<CCircleDegreeAnimation>(this, toQColor(TrsdPalette::kGuide));
    for (auto& guide : m_lineGuides)
        guide = std::make_unique<VorbeilHelpers::CLineStretchAnimation>(this, toQColor(TrsdPalette::kGuide), 1);
    resize(sizeHint());
}

CTrsdFieldScope::~CTrsdFieldScope() = default;

void CTrsdFieldScope::setClock(IApiClock* clock)
{
    // Read before the clock is replaced, so that a running play timer is started again on the new
    // clock and a stopped one stays stopped.
    const bool playing = m_playTimer.isActive();
    m_playTimer.setClock(clock);
    if (playing)
        m_playTimer.start(kPlayRepaintMs);
    m_degreeGuide->setClock(clock);
    for (auto& guide : m_lineGuides)
        guide->setClock(clock);
}

// ---- binding

const CTrsdFieldScope::TSetParams& CTrsdFieldScope::setParams() const
{
    // setIndex() picks the row, and it also picks the list in m_setNotifiers, so the rows must
    // stay in the order of the set numbers.
    static constexpr std::array<TSetParams, kSetCount> kSets = {{
        {Param::kRadius, Param::kRatio, Param::kOffsetX, Param::kOffsetY},
        {Param::kRadiusKey1, Param::kRatioKey1, Param::kOffsetXKey1, Param::kOffsetYKey1},
        {Param::kRadiusKey2, Param::kRatioKey2, Param::kOffsetXKey2, Param::kOffsetYKey2},
    }};
    return kSets[setIndex()];
}

// m_api is used unchecked here, so a caller tests isBound() first, as the slots do.
int CTrsdFieldScope::read(int param) const { return m_api->getValue(cellElement(), Param::cell(param), channel()); }

void CTrsdFieldScope::write(int param, int value)
{
    // Without a binding the value is dropped silently. The method changes no member of the scope
    // itself.
    if (!isBound())
        return;
    m_api->setValue(cellElement(), Param::cell(param), channel(), value, TMemAPIBasic::allCellFlags(), 1);
}

void CTrsdFieldScope::releaseNotifiers()
{
    // The QPointers become null when a notifier has been destroyed elsewhere, and deleting null
    // has no effect. Clearing the lists makes a second call do nothing.
    for (auto& list : m_setNotifiers) {
        for (const QPointer<CSimpleNotifier>& notifier : list)
            delete notifier.data();
        list.clear();
    }
    for (const QPointer<CSimpleNotifier>& notifier : m_modeNotifiers)
        delete notifier.data();
    m_modeNotifiers.clear();
}

void CTrsdFieldScope::registerObserver()
{
    if (!isResolved() || !m_api)
        return;
    // A second registration (the editor attached again) replaces the notifiers, so no cell
    // reaches a slot twice.
    releaseNotifiers();
    const int unit = base() + channel();
    using Slot = void (CTrsdFieldScope::*)(int);
    // The list column decides more than where the notifier is kept: process() walks the set lists,
    // so a parameter filed under the modes (-1) is not saved.
    struct TWatch
    {
        int param;
        Slot slot;
        int list; // the set, or -1 for the modes
    };
    // The three sets share their slots. Because a slot reads the edited set and not the parameter
    // that fired, a change in another set finds the value already stored and takeValue ignores it,
    // unless m_keyAdjusted is set. The degree has one row, as the keys have none.
    static constexpr TWatch kWatches[] = {
        {Param::kRadius, &CTrsdFieldScope::setRadius, kCurrentSet},
        {Param::kRatio, &CTrsdFieldScope::setRratio, kCurrentSet},
        {Param::kOffsetX, &CTrsdFieldScope::setOffsetX, kCurrentSet},
        {Param::kOffsetY, &CTrsdFieldScope::setOffsetY, kCurrentSet},
        {Param::kDegree, &CTrsdFieldScope::setDegree, kCurrentSet},
        {Param::kRadiusKey1, &CTrsdFieldScope::setRadius, kKey1Set},
        {Param::kRatioKey1, &CTrsdFieldScope::setRratio, kKey1Set},
        {Param::kOffsetXKey1, &CTrsdFieldScope::setOffsetX, kKey1Set},
        {Param::kOffsetYKey1, &CTrsdFieldScope::setOffsetY, kKey1Set},
        {Param::kRadiusKey2, &CTrsdFieldScope::setRadius, kKey2Set},
        {Param::kRatioKey2, &CTrsdFieldScope::setRratio, kKey2Set},
        {Param::kOffsetXKey2, &CTrsdFieldScope::setOffsetX, kKey2Set},
        {Param::kOffsetYKey2, &CTrsdFieldScope::setOffsetY, kKey2Set},
        {Param::kRotationMode, &CTrsdFieldScope::setRotMode, -1},
        {Param::kRunMode, &CTrsdFieldScope::setRunMode, -1},
    };
    for (const TWatch& w : kWatches) {
        const QString address = QStringLiteral("FEkEffect/kEffectParam%1").arg(w.param);
        CSimpleNotifier* notifier = createNotifier(m_api, this, address, unit, nullptr);
        connect(notifier, &CSimpleNotifier::valueChanged, this, w.slot);
        (w.list < 0 ? m_modeNotifiers : m_setNotifiers[size_t(w.list)]).append(notifier);
        // What the notifier's attach reported before the connection existed.
        (this->*w.slot)(notifier->value());
    }
}

void CTrsdFieldScope::process(const UINT8* data, int kind, UInt32)
{
    if (kind != kSave || !data || !isResolved() || !m_api || !isGuiThread())
        return;
    // For kSave the data pointer is really the address of a QDataStream, so the check of the kind
    // has to come before this cast.
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
    // One set is written, in the order of kWatches: radius, ratio, X offset, Y offset and, for the
    // current set, the degree. Notifiers that are gone, unresolved or detached are skipped, so the
    // number of records can vary.
    for (const QPointer<CSimpleNotifier>& notifier : m_setNotifiers[setIndex()])
        if (notifier && notifier->isResolved() && notifier->isAttached())
            TMemChange().make(*notifier, notifier->value(), stream);
}

// ---- the slots

void CTrsdFieldScope::takeValue(int& field, int value)
{
    // A repeated value normally costs no repaint. m_keyAdjusted lets even an equal value through
    // to the repaint test below.
    if (value == field && !m_keyAdjusted)
        return;
    field = value;
    if (repaintsOnChange())
        update();
}

void CTrsdFieldScope::setRadius(int)
{
    // The member holds the parameter plus one, so the radius cannot be zero: -3 and 0 both give 1,
    // and kMaxRadiusValue gives kMaxRadiusValue + 1.
    if (!isBound())
        return;
    // A negative value shows the smallest radius.
    takeValue(m_radius, std::clamp(read(setParams().radius), 0, kMaxRadiusValue) + 1);
}

void CTrsdFieldScope::setRratio(int)
{
    // paintField uses m_ratio as an index into ratioAxisTable without a check, so this clamp is
    // what bounds the index.
    if (isBound())
        takeValue(m_ratio, std::clamp(read(setParams().ratio), 0, kMaxRatio));
}

void CTrsdFieldScope::setOffsetX(int)
{
    // The cell counts from 0 with its middle at kOffsetCentre; the member is signed. Raw 0 gives
    // -kOffsetCentre, the middle gives 0, and larger values stop at +kOffsetCentre.
    if (isBound())
        takeValue(m_offsetX, std::clamp(read(setParams().offsetX) - kOffsetCentre, -kOffsetCentre, kOffsetCentre));
}

void CTrsdFieldScope::setOffsetY(int)
{
    // Stored with positive values pointing up; paintField turns the sign for the screen.
    if (isBound())
        takeValue(m_offsetY, std::clamp(read(setParams().offsetY) - kOffsetCentre, -kOffsetCentre, kOffsetCentre));
}

void CTrsdFieldScope::setDegree(int)
{
    if (m_editSet != kCurrentSet) {
        // The keys have no degree: the line points straight up.
        m_degree = 0;
        // No repaint is asked for here; setEditMode, which calls this slot after a change of set,
        // ends with its own update().
        return;
    }
    if (!isBound())
        return;
    const int value = read(Param::kDegree);
    if (value == m_degree && !m_keyAdjusted)
        return;
    m_degree = value;
    // The degree drag redraws itself; a nudged value comes back through here.
    if ((m_dragKind != kDegreeDrag || m_keyAdjusted) && repaintsOnChange())
        update();
}

void CTrsdFieldScope::setSurrMode(int mode)
{
    m_surroundMode = mode;
    update();
}

void CTrsdFieldScope::virtSpViewChg(bool on)
{
    m_speakerView = on;
    update();
}

void CTrsdFieldScope::mOverRadiBtnSlot(bool over)
{
    // Highlights the ellipse in paintField, even while the mouse is outside the scope.
    m_radiusButtonHover = over;
    update();
}

void CTrsdFieldScope::mOverOffsBtnSlot(bool over)
{
    // Makes paintHandles draw the two lines from the origin to the scope's axes.
    m_offsetButtonHover = over;
    update();
}

void CTrsdFieldScope::mOverDegBtnSlot(bool over)
{
    // Swaps the normal degree line for the long one with its reference line and arc, but only for
    // the current set.
    m_degreeButtonHover = over;
    update();
}

void CTrsdFieldScope::mOverRRatBtnSlot(bool over)
{
    // Makes paintHandles draw both axes of the ellipse, from edge to edge.
    m_ratioButtonHover = over;
    update();
}

void CTrsdFieldScope::setDegreeStep(int step) { m_degreeStep = std::max(step, 1); }

void CTrsdFieldScope::setOffsetDirt(int direction)
{
    // 1 brings out the vertical offset line and 2 the horizontal one; with another value both are
    // drawn in kOffsetLineDim.
    m_offsetDirection = direction;
    update();
}

void CTrsdFieldScope::setRotMode(int)
{
    if (!isBound())
        return;
    m_rotationMode = read(Param::kRotationMode);
    update();
}

void CTrsdFieldScope::setEditMode(int set)
{
    // The set has to change before the slots run, since they read the edited set; called earlier
    // they would load the old set's values. Their argument is ignored, hence the 0. The closing
    // update() also covers the case where each value comes out equal and takeValue asks for
    // nothing.
    m_editSet = set;
    setRadius(0);
    setRratio(0);
    setOffsetX(0);
    setOffsetY(0);
    setDegree(0);
    update();
}

void CTrsdFieldScope::setRunMode(int)
{
    if (!isBound())
        return;
    m_runMode = read(Param::kRunMode);
    // A mode other than play stops the timer. The test for an active timer keeps a repeated play
    // value from starting the interval afresh.
    if (m_runMode != kRunModePlay)
        m_playTimer.stop();
    else if (!m_playTimer.isActive())
        m_playTimer.start(kPlayRepaintMs);
}

void CTrsdFieldScope::getDataTimerSlot()
{
    // A tick during a drag is skipped, whichever handle is held.
    if (m_dragKind == kNoDrag)
        update();
}

// ---- painting

void CTrsdFieldScope::paintEvent(QPaintEvent*)
{
    render();
    QPainter(this).drawPixmap(0, 0, erasePixmap());
}

void CTrsdFieldScope::repaintNow() { repaint(); }

const QPixmap& CTrsdFieldScope::render()
{
    // Each call draws everything anew and ticks the guides, so this is more than a getter for the
    // pixmap.
    ++m_paints;
    QPixmap& buffer = ensureErasePixmap();
    // The buffer may still hold the last picture; where the parent has no background to draw, old
    // pixels would show through without this.
    buffer.fill(Qt::transparent);
    QPainter painter(&buffer);
    paintAll(painter);
    return buffer;
}

void CTrsdFieldScope::paintAll(QPainter& painter)
{
    drawParentBackground(painter, this);
    // Without the memory API the parent's background is the whole picture.
    if (!m_api)
        return;
    // Frames by layout: 3-1 first, then the five-speaker layouts, then 6.1.
    constexpr int kFiveSpeakerFrames = 2;
    constexpr int kSixOneFrames = 4;
    // Each layout has two frames, first the one for the mouse inside, then the one for outside.
    // Mode 3 with the mouse outside draws frame 4 + 1 = 5; mode 1 with it inside draws frame 0.
    const int layout = m_surroundMode == 0 || m_surroundMode == 2 ? kFiveSpeakerFrames
        : m_surroundMode == 3                                     ? kSixOneFrames
                                                                  : 0;
    drawStripFrame(painter, m_field, kFieldFrames, layout + (m_mouseInside ? 0 : 1),
                   QPoint(kScopeCentre.x - m_fieldFrame.width() / 2, kScopeCentre.y - m_fieldFrame.height() / 2));
    paintField(painter);
    // The guides are ticked after the field so that they lie over it, and before the mask, which
    // cuts off what reaches beyond the circle.
    for (auto& guide : m_lineGuides)
        guide->tick(&painter);
    m_degreeGuide->tick(&painter);
    maskOutsideField(painter);
}

void CTrsdFieldScope::paintField(QPainter& painter)
{
    // Screen y grows downwards, hence the negative scale: an m_offsetY of 10 puts the origin 10 x
    // kScopeScale pixels above the scope's centre.
    m_origin = QPoint(kScopeCentre.x + int(m_offsetX * kScopeScale), kScopeCentre.y + int(m_offsetY * -kScopeScale));
    const TAxes axes = ratioAxisTable[size_t(m_ratio)];
    // The lower bound of 1 survives the cast to int, so the root that paintHandles divides by
    // cannot be zero.
    const double rx = std::max(m_radius * axes.a * kScopeScale + 0.5, 1.0);
    const double ry = std::max(m_radius * axes.b * kScopeScale + 0.5, 1.0);
    // With an origin x of 150 and rx = 40.5 the left edge is int(109.5) = 109 and the width 1 + 81
    // = 82 pixels.
    m_ellipseRect = QRect(int(m_origin.x() - rx), int(m_origin.y() - ry), 1 + int(2 * rx), 1 + int(2 * ry));

    TGraphRgb colour = TrsdPalette::kEllipse;
    // Hovering the offset handle counts only while nothing is dragged; the radius button
    // highlights the ellipse regardless of drag and mouse.
    if ((m_hover[kHandleOffset] && m_dragKind == kNoDrag && m_mouseInside) || m_radiusButtonHover)
        colour = TrsdPalette::kHighlight;
    else if (m_pressed[kHandleOffset] && m_mouseInside)
        colour = TrsdPalette::kHeld;
    painter.setPen(solidPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(m_ellipseRect);

    paintHandles(painter, int(rx), int(ry));
    // Cleared even when the speaker view is off, so that no icons of an earlier paint stay in the
    // list.
    m_speakerIcons.clear();
    if (m_speakerView)
        paintSpeakers(painter, rx, ry);
    // Comes last, when the handle positions belong to this paint. The drawing above used m_hover
    // as it stood before this call.
    updateHover();
}

void CTrsdFieldScope::paintSpeakers(QPainter& painter, double rx, double ry)
{
    TSpeakerStrip& icons = m_speakers[m_mouseInside ? 1 : 0];
    const double a = rx + kSpeakerMargin;
    const double b = ry + kSpeakerMargin;
    for (int angle : speakerLayout(m_surroundMode)) {
        int t = turned(angle, m_degree);
        // In this mode the angle goes through clvMap with the current ratio before the point on
        // the ellipse is computed; otherwise the turned angle is used directly.
        if (isClv())
            t = clvMap(m_ratio, t, clvAngleTable);
        const TPointD p = ellipsePoint(t, a, b);
        // A speaker faces the centre.
        int facing = turned(angle, m_degree);
        // A half turn that stays within 0-359. Speaker angle 30 with degree 350 gives t = 20 and
        // facing 200; 200 would give 20. The half turn is taken on the unmapped angle, and the
        // mapping follows.
        facing = facing <= 179 ? facing + 180 : facing - 180;
        if (isClv())
            facing = clvMap(m_ratio, facing, clvAngleTable);
        // Half the icon size is taken off because drawPixmap wants the top left corner, while the
        // ellipse point is the icon's middle.
        const QPoint at = m_origin + onScreen(p) - QPoint(kSpeakerSize / 2, kSpeakerSize / 2);
        painter.drawPixmap(at, speakerFrame(icons, facing));
        m_speakerIcons.push_back({angle, at, facing});
    }
}

const QPixmap& CTrsdFieldScope::speakerFrame(TSpeakerStrip& strip, int facing)
{
    // Keying a frame is done once per facing and the result kept in the strip. The facing is also
    // the frame number in the picture, so it has to lie within kSpeakerFrames.
    auto it = strip.keyedFrames.find(facing);
    if (it == strip.keyedFrames.end())
        it = strip.keyedFrames.insert(facing, colourKeyed(stripFrame(strip.picture, kSpeakerFrames, facing), strip.key));
    return *it;
}

void CTrsdFieldScope::paintHandles(QPainter& painter, int rx, int ry)
{
    const QPoint o = m_origin;
    const int d = isClv() ? clvMap(m_ratio, m_degree, clvAngleTable) : m_degree;
    painter.setPen(solidPen(TrsdPalette::kGuide, 1));

    // Where the diagonal x = y meets the ellipse: rx x ry / sqrt(rx² + ry²). With rx = 30 and ry =
    // 40 that is 1200 / 50 = 24, the distance of the radius handles from the centre in both x and
    // y.
    const int e = int(rx * ry / std::sqrt(double(ry) * ry + double(rx) * rx));
    // The order must match the handle numbers, as the index becomes the handle: the four diagonal
    // points, the centre, right, left, below, above. The degree handle is the missing last one and
    // is placed further down.
    const std::array<QPoint, kHandleCount - 1> points = {
        o + QPoint(e, -e), o + QPoint(-e, -e), o + QPoint(-e, e), o + QPoint(e, e),   o,
        o + QPoint(rx, 0), o + QPoint(-rx, 0), o + QPoint(0, ry), o + QPoint(0, -ry),
    };
    const QPoint corner(TurnsondeGeometry::kHandleOffset.x, TurnsondeGeometry::kHandleOffset.y);
    for (size_t i = 0; i < points.size(); ++i)
        m_handlePoints[i] = points[i] - corner;

    if (m_offsetButtonHover) {
        painter.setPen(solidPen(m_offsetDirection == 1 ? TrsdPalette::kOffsetLine : TrsdPalette::kOffsetLineDim, 1));
        painter.drawLine(o, QPoint(o.x(), kScopeCentre.y));
        painter.setPen(solidPen(m_offsetDirection == 2 ? TrsdPalette::kOffsetLine : TrsdPalette::kOffsetLineDim, 1));
        painter.drawLine(o, QPoint(kScopeCentre.x, o.y()));
        // This pen stays in force for the guide lines below; without the offset hover they use the
        // kGuide pen set at the top.
        painter.setPen(solidPen(TrsdPalette::kOffsetLine, 1));
    }
    // A kind of handle is shown while nothing is dragged or while it is itself being dragged, so
    // the others vanish during a drag.
    const bool dragFree = m_dragKind == kNoDrag;
    if (m_mouseInside && (dragFree || m_dragKind == kOffsetDrag))
        drawStripFrame(painter, m_offsetHandle, kHandleFrames, m_pressed[kHandleOffset] ? 0 : 1,
                       m_handlePoints[kHandleOffset]);

    // The radius guides: the two diagonals through the centre.
    const int w = width();
    const int h = height();
    // The ends lie on the 45 degree lines through the origin, at the widget's left and right
    // edges. With o = (150, 100) and w = 300 they are (300, -50), (0, -50), (0, 250) and (300,
    // 250); ends outside the widget are simply cut off.
    m_guideEnds[0] = QPoint(w, o.y() - (w - o.x()));
    m_guideEnds[1] = QPoint(0, o.y() - o.x());
    m_guideEnds[2] = QPoint(0, o.y() + o.x());
    m_guideEnds[3] = QPoint(w, o.y() - o.x() + w);
    if (m_mouseInside && (dragFree || m_dragKind == kRadiusDrag)) {
        const bool hovered = std::any_of(m_hover.begin(), m_hover.begin() + 4, [](bool on) { return on; });
        // The still lines wait until the animated guides have finished, so the two are not drawn
        // together; a drag shows them at once.
        if (((hovered && dragFree) || m_dragKind == kRadiusDrag)
            && (!isGuideRunning(kRadiusGuides) || m_dragKind == kRadiusDrag)) {
            painter.drawLine(m_guideEnds[0], m_guideEnds[2]);
            painter.drawLine(m_guideEnds[1], m_guideEnds[3]);
        }
        for (int i = kHandleUpperRight; i <= kHandleLowerRight; ++i)
            drawStripFrame(painter, m_radiusHandle, kHandleFrames, m_dragKind == kRadiusDrag ? 0 : 1,
                           m_handlePoints[size_t(i)]);
    }

    // The ratio guides: the horizontal and the vertical line through the centre.
    if (((m_hover[kHandleRight] || m_hover[kHandleLeft]) && dragFree) || m_dragKind == kRatioWidthDrag
        || m_ratioButtonHover) {
        // The button shows just the ellipse's own width, and needs no mouse in the scope. Hovering
        // or dragging a handle draws the line across the widget instead. The height below works
        // the same way.
        if (m_ratioButtonHover)
            painter.drawLine(o.x() - rx, o.y(), o.x() + rx, o.y());
        else if (!isGuideRunning(kWidthGuides) || m_dragKind == kRatioWidthDrag)
            painter.drawLine(5, o.y(), w, o.y());
    }
    if (m_mouseInside && (dragFree || m_dragKind == kRatioWidthDrag))
        for (int i : {kHandleRight, kHandleLeft})
            drawStripFrame(painter, m_ratioHandle, kHandleFrames, m_dragKind == kRatioWidthDrag ? 0 : 1,
                           m_handlePoints[size_t(i)]);
    if (((m_hover[kHandleBelow] || m_hover[kHandleAbove]) && dragFree) || m_dragKind == kRatioHeightDrag
        || m_ratioButtonHover) {
        if (m_ratioButtonHover)
            painter.drawLine(o.x(), o.y() - ry, o.x(), o.y() + ry);
        else if (!isGuideRunning(kHeightGuides) || m_dragKind == kRatioHeightDrag)
            painter.drawLine(o.x(), 5, o.x(), h);
    }
    if (m_mouseInside && (dragFree || m_dragKind == kRatioHeightDrag))
        for (int i : {kHandleBelow, kHandleAbove})
            drawStripFrame(painter, m_ratioHandle, kHandleFrames, m_dragKind == kRatioHeightDrag ? 0 : 1,
                           m_handlePoints[size_t(i)]);
    // Ends 4 and 5 belong to the horizontal line and 6 and 7 to the vertical one, the same
    // numbering as m_lineGuides. They are stored even when no line was drawn.
    m_guideEnds[4] = QPoint(5, o.y());
    m_guideEnds[5] = QPoint(w, o.y());
    m_guideEnds[6] = QPoint(o.x(), 5);
    m_guideEnds[7] = QPoint(o.x(), h);

    // The degree: its handle half way out to the ellipse.
    const TPointD p = ellipsePoint(d, rx, ry);
    // This needs the mapped angle and the final axes, so it cannot go into the loop above.
    m_handlePoints[kHandleDegree] = o + onScreen({p.x / 2, p.y / 2}) - corner;
    const bool current = m_editSet == kCurrentSet;
    if (m_degreeButtonHover && current) {
        // Degrees run clockwise from straight up, so x takes the sine and y the cosine: d = 90
        // ends 420 pixels to the right of the origin.
        const double radians = d * kPi / 180;
        m_degreeLineEnd = o + onScreen({kLongDegreeLine * std::sin(radians), kLongDegreeLine * std::cos(radians)});
        painter.drawLine(o, m_degreeLineEnd);
        painter.setPen(solidPen(TrsdPalette::kOffsetLineDim, 1));
        painter.drawLine(o, QPoint(o.x(), 0));
        const int m = std::min(rx, ry);
        // A negative span runs clockwise in Qt. With d = 90 it is -1440 sixteenths, a quarter turn
        // from twelve o'clock to the line.
        painter.drawArc(QRect(o.x() - m / 2, o.y() - m / 2, m, m), kTwelveOClock, -16 * d);
    } else {
        TGraphRgb colour = TrsdPalette::kDegreeLine;
        if (m_hover[kHandleOffset] && dragFree && m_mouseInside)
            colour = TrsdPalette::kHighlight;
        else if (m_pressed[kHandleOffset] && m_mouseInside)
            colour = TrsdPalette::kHeld;
        painter.setPen(solidPen(colour, 2));
        m_degreeLineEnd = o + onScreen(p);
        painter.drawLine(o, m_degreeLineEnd);
    }
    if (m_mouseInside && (dragFree || m_dragKind == kDegreeDrag)) {
        if ((m_hover[kHandleDegree] || m_pressed[kHandleDegree]) && current) {
            painter.setPen(solidPen(TrsdPalette::kGuide, 1));
            // The rectangle is rx by ry, which makes the half axes rx / 2 and ry / 2, so this
            // ellipse runs through the degree handle.
            if (!isGuideRunning(kDegreeGuide) || m_dragKind == kDegreeDrag)
                painter.drawEllipse(QRect(o.x() - rx / 2, o.y() - ry / 2, rx, ry));
        }
        // The keys have no degree to edit, so their sets get the line but no handle.
        if (current)
            drawStripFrame(painter, m_degreeHandle, kHandleFrames, m_pressed[kHandleDegree] ? 0 : 1,
                           m_handlePoints[kHandleDegree]);
    }
    m_lastAxes = QSize(rx, ry);
}

const QRegion& CTrsdFieldScope::outsideField()
{
    // The region depends on the widget's size alone, so it is built once and again after a resize.
    if (m_outside && m_outsideSize == size())
        return *m_outside;
    // Everything outside the field's circle, a column of pixels at a time.
    const int cx = kScopeCentre.x;
    const int cy = kScopeCentre.y;
    const int r = kScopeRadius;
    const int w = width();
    const int h = height();
    QRegion outside;
    // Four bands first cover what lies above, below, left and right of the circle's bounding
    // square; the loop then fills the square's corners.
    outside += QRect(0, 0, w, cy - r);
    outside += QRect(0, cy + r, w, h - (cy + r));
    outside += QRect(0, cy - r, cx - r, 2 * r);
    outside += QRect(cx + r + 1, cy - r, w - (cx + r + 1), 2 * r);
    for (int i = 0; i <= r; ++i) {
        // Half the circle's height in the column i pixels from the centre. With r = 100 and i = 60
        // it is about 80, which leaves strips of about 20 pixels at the top and bottom of the
        // square. Column 0 is added twice, which a region absorbs.
        const int half = int(r * std::cos(std::asin(double(i) / r)));
        for (int x : {cx + i, cx - i}) {
            outside += QRect(x, cy - r, 1, r - half);
            outside += QRect(x, cy + half, 1, r - half);
        }
    }
    m_outside = std::make_unique<QRegion>(outside);
    m_outsideSize = size();
    return *m_outside;
}

void CTrsdFieldScope::maskOutsideField(QPainter& painter)
{
    // The parent's picture over whatever the guides and speakers drew beyond the field; where
    // no ancestor has a picture, the widget is see-through there.
    painter.save();
    painter.setClipRegion(outsideField());
    // Filling with a transparent colour changes nothing in the normal mode; Source replaces the
    // pixels and so really clears them. The mode must go back before the parent's picture is
    // drawn, and save and restore keep the clip from reaching the caller.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawParentBackground(painter, this);
    painter.restore();
}

QRect CTrsdFieldScope::handleBox(int handle) const
{
    // A handle number out of range gets the box of the nearest valid handle. The position is the
    // one stored by the latest paint.
    const QPoint corner = m_handlePoints[size_t(std::clamp(handle, 0, kHandleCount - 1))];
    return QRect(corner, QSize(TurnsondeGeometry::kHandleBox.width, TurnsondeGeometry::kHandleBox.height));
}

bool CTrsdFieldScope::isGuideRunning(EGuideGroup group) const
{
    // The groups split the line guides by index: 0-3 are the diagonals, 4-5 the width and 6-7 the
    // height. One running guide is enough to hold back the group's still line.
    switch (group) {
    case kRadiusGuides:
        return std::any_of(m_lineGuides.begin(), m_lineGuides.begin() + 4,
                           [](const auto& g) { return g->isRunning(); });
    case kWidthGuides: return m_lineGuides[4]->isRunning() || m_lineGuides[5]->isRunning();
    case kHeightGuides: return m_lineGuides[6]->isRunning() || m_lineGuides[7]->isRunning();
    case kDegreeGuide: return m_degreeGuide->isRunning();
    default: return false;
    }
}
