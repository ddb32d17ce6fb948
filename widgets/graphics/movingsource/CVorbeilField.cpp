/*
 * Draws the path of a moving source around a listener and lets the user bend, shift and turn it by
 * four handles. Stored parameters go through scene() into m_model, and painting and hit testing
 * use the points, polyline and handle places it holds. A drag or an arrow key becomes parameter
 * writes, after which afterEdit computes everything again from the stored values, calcPoints
 * before the geometry. Painting builds layers in an off-screen picture and notes in m_record what
 * was drawn. The inside, hovered, pressed and dragging states, kept by the pointer events, choose
 * colours, visible handles and animations.
 */
#include "widgets/graphics/movingsource/CVorbeilField.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/graphics/common/CAnimation.h"
#include "widgets/graphics/common/GraphicsColour.h"
#include "widgets/graphics/common/NullPointerException.h"
#include "widgets/graphics/movingsource/VorbeilPalette.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QBitmap>
#include <QDataStream>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <stdexcept>

using namespace VorbeilMaths;
using VorbeilHelpers::NullPointerException;

namespace {

// Built from two corner points, both of which belong to the rectangle, so a pointer on kFieldRight
// or kFieldBottom still counts as inside.
constexpr QRect kFieldRect(QPoint(kFieldLeft, kFieldTop), QPoint(kFieldRight, kFieldBottom));
constexpr QPoint kListenerPixel(144, 142);
constexpr QPoint kScaleLabelAt(216, 268);
// Right edges and baseline of the bearing and distance.
constexpr int kBearingRight = 119;
constexpr int kDistanceRight = 180;
constexpr int kLabelBaseline = 17;
constexpr int kBearingPointSize = 9;
constexpr QSize kPatternSize(kFieldWidth, kFieldHeight);
constexpr QSize kScaleLabelSize(51, 9);
constexpr QSize kHandleSize(10, 10);
constexpr QSize kPointSize(11, 11);
constexpr int kRotationRadius = 23;
// 2 * 23 + 1: the odd width gives the circle a centre pixel, and it reaches 23 pixels to each side
// of the vertex.
constexpr int kRotationDiameter = 47;
constexpr int kPathWidth = 3;
constexpr int kHandleHalf = 5;

// The parameters whose notifiers the undo records keep, then those that only repaint.
constexpr int kKeptParams[] = {VorbeilMaths::Param::kVertexX, VorbeilMaths::Param::kVertexY, VorbeilMaths::Param::kAngle, VorbeilMaths::Param::kCurvature};
constexpr int kRepaintParams[] = {VorbeilMaths::Param::kSpeed,      VorbeilMaths::Param::kAirAbsorption, VorbeilMaths::Param::kTransport, VorbeilMaths::Param::kStartHigh,
                                  VorbeilMaths::Param::kStartLow,   VorbeilMaths::Param::kTransitHigh,   VorbeilMaths::Param::kTransitLow, VorbeilMaths::Param::kEndHigh,
                                  VorbeilMaths::Param::kEndLow,     VorbeilMaths::Param::kCurrentFrame};

QPixmap vorbeilPicture(const char* name) { return loadPixmap(QString::fromLatin1(name), kGraphicsImageFolder); }

// A picture whose ground (the colour its corners share) is see-through.
QPixmap cornerKeyed(QPixmap image)
{
    // The heuristic mask eats the corner colour away from the edges inwards, so patches of that
    // colour enclosed by the drawing stay visible.
    if (!image.isNull())
        image.setMask(image.createHeuristicMask(true));
    return image;
}

// Frame i of a vertical strip of frames of a size; a blank frame where the strip has none.
QPixmap frameOfStrip(const QPixmap& strip, QSize size, int i)
{
    // A frame must fit completely: for 10 x 10 frames, a strip 15 rows high yields frame 0, but
    // frame 1 needs 20 rows and comes back blank. The blank is a real picture, so later lookups
    // still succeed and simply draw nothing.
    if (strip.width() >= size.width() && strip.height() >= size.height() * (i + 1))
        return strip.copy(QRect(QPoint(0, size.height() * i), size));
    QPixmap blank(size);
    blank.fill(Qt::transparent);
    return blank;
}

QPoint toQPoint(TPixel p) { return {p.x, p.y}; }

// The box whose outline a one-pixel pen draws a circle of that many pixels across in: Qt's pen
// outlines a box one pixel wider and higher than the box given.
QRect circleBox(int left, int top, int diameter) { return QRect(left, top, diameter - 1, diameter - 1); }

void requirePainter(const QPainter* painter)
{
    if (!painter)
        throw NullPointerException();
}

} // namespace

CVorbeilField::CVorbeilField(QWidget* parent, const char* name) : TPictureWidget<QWidget>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    using VorbeilHelpers::CCircleSpreadAnimation;
    using VorbeilHelpers::CLineStretchAnimation;
    m_ring = std::make_unique<CCircleSpreadAnimation>(this, toQColor(VorbeilPalette::kRing), 1);
    m_rotationCircle = std::make_unique<CCircleSpreadAnimation>(this, toQColor(VorbeilPalette::kHighlight), 1);
    m_rearArm = std::make_unique<CLineStretchAnimation>(this, toQColor(VorbeilPalette::kHighlight), 1);
    m_frontArm = std::make_unique<CLineStretchAnimation>(this, toQColor(VorbeilPalette::kHighlight), 1);
    loadPictures();
    resize(sizeHint());
}

CVorbeilField::~CVorbeilField() = default;

void CVorbeilField::loadPictures()
{
    // Eleven patterns of the whole field: cutting them all would copy the strip for the one
    // pattern shown.
    m_patternStrip = vorbeilPicture(kPatternImage);
    // Only whole patterns count. A missing or too narrow strip gives 0, which makes patternSource
    // reject every number and costs the paint its ground layer.
    m_patternCount = m_patternStrip.width() >= kPatternSize.width() ? m_patternStrip.height() / kPatternSize.height() : 0;
    // The slots start as null pictures; patternPixmap cuts a pattern from the strip when it is
    // first asked for.
    m_patterns.resize(size_t(m_patternCount));

    // Handles and the listener: the top frame is state 1 (held, or the pointer inside), the
    // bottom frame state 0.
    const std::pair<int, const char*> handles[] = {{kRearHandle, kCurvatureHandleImage},
                                                   {kFrontHandle, kCurvatureHandleImage},
                                                   {kOffsetHandle, kOffsetHandleImage},
                                                   {kRotationHandle, kRotationHandleImage}};
    for (const auto& [type, file] : handles) {
        const QPixmap strip = vorbeilPicture(file);
        m_handleImages[{type, 1}] = cornerKeyed(frameOfStrip(strip, kHandleSize, 0));
        m_handleImages[{type, 0}] = cornerKeyed(frameOfStrip(strip, kHandleSize, 1));
    }
    const QPixmap listener = vorbeilPicture(kListenerImage);
    m_pointImages[{0, 1}] = cornerKeyed(frameOfStrip(listener, kPointSize, 0));
    m_pointImages[{0, 0}] = cornerKeyed(frameOfStrip(listener, kPointSize, 1));
    m_startImage = cornerKeyed(vorbeilPicture(kStartImage));
    m_endImage = cornerKeyed(vorbeilPicture(kEndImage));
    m_transitImage = cornerKeyed(vorbeilPicture(kTransitImage));
    m_sourceImage = cornerKeyed(vorbeilPicture(kSourceImage));

    const QPixmap labels = vorbeilPicture(kScaleLabelImage);
    // Integer division leaves out a partial label: a strip 20 rows high holds 20 / 9 = 2. Scale
    // steps beyond that get no entry, and scaleLabelPixmap throws for them.
    const int labelCount = std::min(kScaleSteps, labels.height() / kScaleLabelSize.height());
    for (int i = 0; i < labelCount && labels.width() >= kScaleLabelSize.width(); ++i)
        m_scaleLabels[scaleTable[size_t(i)].grid] =
            labels.copy(QRect(QPoint(0, kScaleLabelSize.height() * i), kScaleLabelSize));
}

// The four animations share one clock, so a caller that replaces it controls the timing of all
// hover and ring effects together.
void CVorbeilField::setClock(IApiClock* clock)
{
    m_ring->setClock(clock);
    m_rotationCircle->setClock(clock);
    m_rearArm->setClock(clock);
    m_frontArm->setClock(clock);
}

bool CVorbeilField::isAnimationRunning(EAnimation animation) const
{
    switch (animation) {
    case kRingAnimation: return m_ring->isRunning();
    case kRotationAnimation: return m_rotationCircle->isRunning();
    case kRearArmAnimation: return m_rearArm->isRunning();
    case kFrontArmAnimation: return m_frontArm->isRunning();
    }
    return false;
}

// ---- binding

void CVorbeilField::releaseNotifiers()
{
    for (auto* list : {&m_keptNotifiers, &m_otherNotifiers}) {
        // The QPointer is null when its notifier has already been destroyed, and deleting null
        // does nothing, so no notifier is deleted twice.
        for (const QPointer<CSimpleNotifier>& notifier : *list)
            delete notifier.data();
        list->clear();
    }
}

void CVorbeilField::registerObserver()
{
    // Returning here happens before the release below, so a call without a resolved address or an
    // API leaves the earlier notifiers in place.
    if (!isResolved() || !m_api)
        return;
    // Attached again, the field keeps one notifier per cell, so a change repaints it once.
    releaseNotifiers();
    const auto make = [&](int param) {
        const QString address = QStringLiteral("FEkEffect/kEffectParam%1").arg(param);
        CSimpleNotifier* notifier = createNotifier(m_api, this, address, unit(), nullptr);
        // A change only schedules a paint. The model's points and polyline stay as they are until
        // one of the recalculating methods runs, while vertexPixel and the transit marker read the
        // parameters at each paint. qOverload selects the update() that takes no arguments.
        connect(notifier, &CSimpleNotifier::valueChanged, this, qOverload<>(&QWidget::update));
        return notifier;
    };
    for (int param : kKeptParams)
        m_keptNotifiers.append(make(param));
    for (int param : kRepaintParams)
        m_otherNotifiers.append(make(param));
}

void CVorbeilField::process(const UINT8* data, int kind, UInt32)
{
    if (kind != kSave || !data || !isResolved() || !m_api || !isGuiThread())
        return;
    // For kSave, data carries the address of a QDataStream and not a run of bytes; the cast
    // depends on the sender keeping to that.
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
    // Changes are made in the order of kKeptParams. A notifier that is gone, unresolved or
    // detached is passed over, so the record may hold fewer than four entries.
    for (const QPointer<CSimpleNotifier>& notifier : m_keptNotifiers)
        if (notifier && notifier->isResolved() && notifier->isAttached())
            TMemChange().make(*notifier, notifier->value(), stream);
}

// ---- the model calls

void CVorbeilField::calcPoints()
{
    // The frame path handed over here belongs to the unit, not to this widget: CPitchGraph takes
    // its rows from the same path, and currentSourcePosition looks up the source in it.
    m_model.calcPoints(scene(), framePathOf(unit()));
    // The path the cached frame pointed into has gone.
    m_cachedFrame.reset();
}

void CVorbeilField::recalculate()
{
    calcPoints();
    m_model.updateGeometry(scene());
    // New geometry can move a handle under or away from a pointer that has not moved, so the hover
    // is tested again at the last known place.
    updateHover(m_lastPointer);
    update();
}

void CVorbeilField::setSpeed()
{
    calcPoints();
    // Only the polyline is refreshed; the handles keep their places, unlike in recalculate. The
    // paint then happens at once instead of being scheduled.
    m_model.updatePathPolyline(scene());
    paintBuffered();
}

void CVorbeilField::setTimeCode()
{
    ++m_timeCodeUpdates;
    setSpeed();
}

// Hands the value to the model and returns nothing. Unlike setZoom, it neither refreshes the
// handles and polyline nor paints.
void CVorbeilField::getZoom(double zoom) { m_model.getZoom(zoom); }

void CVorbeilField::setZoom(double slider)
{
    // The new scale must be in the model before the three updates below. calcPoints is not needed,
    // since zooming changes no parameter of the path.
    m_model.setZoom(slider);
    const TScene s = scene();
    m_model.updateCurvatureHandles(s);
    m_model.updateRotationHandle(s);
    m_model.updatePathPolyline(s);
    updateHover(m_lastPointer);
    paintBuffered();
}

void CVorbeilField::setZoom(int slider) { setZoom(double(slider)); }

void CVorbeilField::zoomFitAct()
{
    const TWorldPoint transit = listenerPoint();
    // The fader is told first; the field then takes the position itself.
    const int slider = m_model.fitSlider(transit);
    emit setZoomSlider(slider);
    m_model.zoomFit(transit);
    setZoom(double(slider));
    update();
}

bool CVorbeilField::setAirAbsorption(int airAbs)
{
    // A value out of range leaves the present absorption, and with it the ground pattern,
    // unchanged.
    if (airAbs < 0 || airAbs > kMostAirAbsorption)
        return false;
    m_airAbsorption = airAbs;
    update();
    return true;
}

std::optional<TWorldPoint> CVorbeilField::currentSourcePosition()
{
    const CFramePath& path = framePathOf(unit());
    if (path.empty())
        return std::nullopt;
    const int transport = param(VorbeilMaths::Param::kTransport);
    const bool triggered = (startTime() & kTriggerFlag) != 0;
    // On return, or on play with the trigger flag set, the source is put at the first point and
    // frame 0 is stored. drawMarkers calls this while painting, so the write can happen during a
    // paint and repeats for as long as the state lasts.
    if (transport == kTransportReturn || (triggered && transport == kTransportPlay)) {
        m_cachedFrame = 0;
        m_cachedSource = path.at(0);
        writeParam(VorbeilMaths::Param::kCurrentFrame, 0);
        return m_cachedSource;
    }
    const int frame = param(VorbeilMaths::Param::kCurrentFrame);
    // While the frame number stays the same the last point is reused; calcPoints clears the cached
    // frame, so a rebuilt path is looked up again even at an unchanged frame.
    if (m_cachedFrame && *m_cachedFrame == frame)
        return m_cachedSource;
    m_cachedFrame = frame;
    m_cachedSource = path.at(frame);
    return m_cachedSource;
}

// ---- pictures

QRect CVorbeilField::patternSource(int number) const
{
    if (number < 0 || number >= m_patternCount)
        throw std::invalid_argument("Invalid pattern no.");
    return QRect(QPoint(0, kPatternSize.height() * number), kPatternSize);
}

const QPixmap& CVorbeilField::patternPixmap(int number) const
{
    const QRect source = patternSource(number);
    QPixmap& pattern = m_patterns[size_t(number)];
    if (pattern.isNull())
        pattern = m_patternStrip.copy(source);
    return pattern;
}

const QPixmap& CVorbeilField::scaleLabelPixmap() const
{
    // The key is the grid spacing itself and must equal an entry of scaleTable exactly; a spacing
    // in between finds no label.
    const auto it = m_scaleLabels.find(m_model.grid());
    if (it == m_scaleLabels.end())
        throw std::invalid_argument("Invalid unit.");
    return it->second;
}

const QPixmap& CVorbeilField::handlePixmap(int type, int state) const
{
    const auto it = m_handleImages.find({type, state});
    if (it == m_handleImages.end())
        throw std::invalid_argument("Invalid HandleType.");
    return it->second;
}

const QPixmap& CVorbeilField::pointPixmap(int type, int state) const
{
    const auto it = m_pointImages.find({type, state});
    if (it == m_pointImages.end())
        throw std::invalid_argument("Invalid PointType.");
    return it->second;
}

int CVorbeilField::patternNumber() const
{
    // Both divisions drop the fraction: absorption 25 with the slider at 50 gives 2 + 3 = 5 before
    // the cap. Zoom adds at most 6 for a slider of up to 100.
    return std::min(kMostPattern, m_airAbsorption / 10 + int(6 * m_model.sliderPosition() / 100));
}

// A 10-pixel picture centred on x = 100 covers 96 to 105, an 11-pixel one 95 to 105. Other sizes
// use half the size rounded down, so a 12-pixel one starts at 94.
QPoint CVorbeilField::centeredOrigin(const QPoint& point, const QSize& size)
{
    // The pictures of 10 and 11 pixels have their own anchors.
    if (size == QSize(10, 10))
        return point - QPoint(4, 4);
    if (size == QSize(11, 11))
        return point - QPoint(5, 5);
    return point - QPoint(size.width() / 2, size.height() / 2);
}

void CVorbeilField::drawCenteredPixmap(QPainter* painter, const QPoint& point, const QPixmap& image)
{
    requirePainter(painter);
    painter->drawPixmap(centeredOrigin(point, image.size()), image);
}

QString CVorbeilField::directionText(int bearing, int distance)
{
    // At distance 0 the point lies on the listener and has no bearing, so dashes take its place.
    return distance > 0 ? QString::number(bearing) : QStringLiteral("---");
}

QString CVorbeilField::distanceText(int distance)
{
    // The distance counts tenths: 123 becomes 12.3. Without abs the remainder would bring its own
    // minus sign, and -123 would read -12.-3.
    return QStringLiteral("%1.%2").arg(distance / 10).arg(std::abs(distance % 10));
}

// ---- hit testing

QPoint CVorbeilField::pixel(TWorldPoint p) const { return toQPoint(m_model.toPixel(p)); }

QPoint CVorbeilField::vertexPixel() { return pixel(startPoint()); }

QPoint CVorbeilField::handlePixel(int type)
{
    if (type == kOffsetHandle)
        return vertexPixel();
    // The offset handle was answered above from the stored start point. The others get a blank
    // scene, so their places come from what the model kept at its last geometry update, which must
    // therefore have run after any edit.
    return pixel(m_model.handlePoint(type, TScene{}));
}

QRect CVorbeilField::handleRect(int type)
{
    // The range test, like the loops over handles, relies on the handle types being consecutive
    // from kRearHandle to kRotationHandle.
    if (type < kRearHandle || type > kRotationHandle)
        throw std::invalid_argument("Invalid Handle Type.");
    const QPoint at = handlePixel(type);
    const auto it = m_handleImages.find({type, 0});
    const QSize size = it != m_handleImages.end() && !it->second.isNull() ? it->second.size() : kHandleSize;
    return QRect(at - QPoint(kHandleHalf, kHandleHalf), size);
}

int CVorbeilField::handleAt(const QPoint& point)
{
    if (!kFieldRect.contains(point))
        return kNoHandle;
    // Where handles overlap, the first type in this order wins. A handle outside the field was
    // already ruled out above, even if its box reaches the pointer.
    for (int type = kRearHandle; type <= kRotationHandle; ++type)
        if (handleRect(type).contains(point))
            return type;
    return kNoHandle;
}

// ---- painting

void CVorbeilField::paintEvent(QPaintEvent*)
{
    render();
    QPainter(this).drawPixmap(0, 0, erasePixmap());
}

// repaint() paints before it returns, where update() would only queue a paint, so the picture
// keeps up with a drag.
void CVorbeilField::paintBuffered() { repaint(); }

const QPixmap& CVorbeilField::render()
{
    QPixmap& buffer = ensureErasePixmap();
    // Nothing of the last paint shows through where no background lies.
    buffer.fill(Qt::transparent);
    QPainter painter(&buffer);
    drawLayers(&painter);
    return buffer;
}

template <class Layer>
void CVorbeilField::safely(Layer layer)
{
    // A picture strip that is missing or too short costs its layer, never the paint.
    try {
        layer();
    } catch (const std::exception&) {
        // The exceptions thrown by the picture lookups end here. Whatever the layer drew before
        // the throw stays in the buffer, and the following layers still run.
        ++m_record.skippedLayers;
    }
}

void CVorbeilField::drawLayers(QPainter* painter)
{
    m_record = TPaintRecord{};
    if (!painter) {
        ++m_record.skippedLayers;
        return;
    }
    drawParentBackground(*painter, this);
    safely([&] { drawPositionLabels(painter); });
    safely([&] { drawZoomScale(painter); });
    safely([&] { drawGroundPattern(painter); });
    painter->save();
    // From here on drawing is clipped to the field, so grid lines, path and markers that run past
    // it cannot cover the form around it. The labels and the scale are drawn earlier because they
    // need no clip; restore() lifts it again.
    painter->setClipRect(kFieldRect);
    safely([&] { drawOriginMark(painter); });
    safely([&] { drawGrid(painter); });
    safely([&] { drawPath(painter); });
    safely([&] {
        // Each animation draws its current step into this same buffer, and the finished shape is
        // drawn below only when its animation is not running, so the two never appear together.
        m_ring->tick(painter);
        m_rotationCircle->tick(painter);
        m_rearArm->tick(painter);
        m_frontArm->tick(painter);
    });
    if (!m_ring->isRunning())
        safely([&] { drawStartCircle(painter); });
    if (!m_rotationCircle->isRunning())
        safely([&] { drawStartRing(painter); });
    // Asking the rear arm is enough, because startHoverAnimation starts both arms together with
    // the same duration.
    if (!m_rearArm->isRunning())
        safely([&] { drawStartLines(painter); });
    safely([&] { drawMarkers(painter); });
    // The handles wait until the ring has finished spreading or shrinking.
    if (!m_ring->isRunning())
        safely([&] { drawKeyPoints(painter); });
    painter->restore();
}

void CVorbeilField::drawPositionLabels(QPainter* painter)
{
    requirePainter(painter);
    QFont labelFont = font();
    labelFont.setPointSize(kBearingPointSize);
    painter->setFont(labelFont);
    painter->setPen(toQColor(VorbeilPalette::kLabel));
    const QFontMetrics metrics(labelFont);
    const int distance = m_model.transitDistance();
    const QString bearing = directionText(m_model.transitBearing(), distance);
    const QString metres = distanceText(distance);
    // Subtracting the text width aligns the text to the right: a bearing 20 pixels wide starts at
    // 119 - 20 = 99 and ends at the fixed edge.
    painter->drawText(QPoint(kBearingRight - metrics.horizontalAdvance(bearing), kLabelBaseline), bearing);
    painter->drawText(QPoint(kDistanceRight - metrics.horizontalAdvance(metres), kLabelBaseline), metres);
}

void CVorbeilField::drawZoomScale(QPainter* painter)
{
    requirePainter(painter);
    painter->drawPixmap(kScaleLabelAt, scaleLabelPixmap());
    m_record.scaleLabel = m_model.grid();
}

void CVorbeilField::drawGroundPattern(QPainter* painter)
{
    requirePainter(painter);
    const int number = patternNumber();
    // Drawn straight from the strip, without cutting a copy. patternSource throws for an invalid
    // number before anything is drawn, so m_record.pattern is set only for a pattern that was
    // painted.
    painter->drawPixmap(kFieldRect.topLeft(), m_patternStrip, patternSource(number));
    m_record.pattern = number;
}

void CVorbeilField::drawOriginMark(QPainter* painter)
{
    requirePainter(painter);
    drawCenteredPixmap(painter, kListenerPixel, pointPixmap(0, m_inside ? 1 : 0));
}

void CVorbeilField::drawGrid(QPainter* painter)
{
    requirePainter(painter);
    const double g = m_model.grid();
    // A grid of 0 would never advance the loop below. Written as a negation, the test also stops a
    // value that is not a number.
    if (!(g > 0))
        return;
    painter->setPen(QPen(toQColor(VorbeilPalette::kGrid), 1, Qt::SolidLine));
    // The axes through the listener are not drawn.
    for (double w = -kWorldHalf; w < kWorldHalf; w += g) {
        // The exact comparison finds the axis only if the steps from -kWorldHalf land on 0 without
        // rounding, as they do when both values are whole numbers and the grid divides kWorldHalf.
        if (w == 0)
            continue;
        painter->drawLine(pixel({w, -kWorldHalf}), pixel({w, kWorldHalf}));
        painter->drawLine(pixel({-kWorldHalf, w}), pixel({kWorldHalf, w}));
    }
}

void CVorbeilField::drawPath(QPainter* painter)
{
    requirePainter(painter);
    QColor colour = toQColor(VorbeilPalette::kPath);
    bool plain = false;
    // Hovering or holding the offset handle gives the whole path one colour. Only when plain is
    // set does the loop below change colour at the markers.
    if (!m_dragging && m_hovered == kOffsetHandle)
        colour = toQColor(VorbeilPalette::kHighlight);
    else if (m_dragging && m_pressed == kOffsetHandle)
        colour = toQColor(VorbeilPalette::kHeld);
    else
        plain = true;
    m_record.pathColour = colour;
    QPen pen(colour, kPathWidth, Qt::SolidLine, Qt::RoundCap);
    const std::vector<TPixel>& line = m_model.polyline();
    const TMarker& start = m_model.startMarker();
    const TMarker& end = m_model.endMarker();
    const TPixel startAt = m_model.toPixel(start.at);
    const TPixel endAt = m_model.toPixel(end.at);
    const QRect area = rect();
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        // Between the start and the end marker the path is lighter.
        if (plain && start.valid && line[i] == startAt)
            pen.setColor(toQColor(VorbeilPalette::kPathInPass));
        // The markers are recognised by equal pixels, so the polyline has to contain each marker's
        // pixel for the colour to change. Tested after the start, the end wins where both fall on
        // one pixel.
        if (plain && end.valid && line[i] == endAt)
            pen.setColor(toQColor(VorbeilPalette::kPath));
        const QPoint a = toQPoint(line[i]);
        const QPoint b = toQPoint(line[i + 1]);
        // The skip comes after the colour tests, so a marker outside the widget still changes the
        // pen for the visible path that follows it.
        if (!area.contains(a) && !area.contains(b))
            continue;
        painter->setPen(pen);
        painter->drawLine(a, b);
    }
}

void CVorbeilField::drawMarkers(QPainter* painter)
{
    requirePainter(painter);
    const TMarker& start = m_model.startMarker();
    const TMarker& end = m_model.endMarker();
    // Only a console that is there moves the source; the user's online switch alone does not.
    const bool live = m_api && m_api->isOnline() && m_api->isConsolePresent()
                      && timeReference() != kTimeReferenceNoSource;
    const auto inWorld = [](TWorldPoint p) {
        return p.x >= -kWorldHalf && p.x <= kWorldHalf && p.y >= -kWorldHalf && p.y <= kWorldHalf;
    };
    // Without a live console a start or end outside the world is left out; with one it is drawn
    // wherever it lies, subject to the clip. The transit marker has no such test.
    if (start.valid && (live || inWorld(start.at)))
        drawCenteredPixmap(painter, pixel(start.at), m_startImage);
    drawCenteredPixmap(painter, pixel(listenerPoint()), m_transitImage);
    if (end.valid && (live || inWorld(end.at)))
        drawCenteredPixmap(painter, pixel(end.at), m_endImage);
    if (!live)
        return;
    // Asked only when live, since the lookup may write the current frame. Being drawn last, the
    // source lies on top of the other markers.
    if (const std::optional<TWorldPoint> source = currentSourcePosition()) {
        m_record.source = true;
        m_record.sourcePixel = pixel(*source);
        drawCenteredPixmap(painter, m_record.sourcePixel, m_sourceImage);
    }
}

void CVorbeilField::drawKeyPoints(QPainter* painter)
{
    requirePainter(painter);
    // A held handle keeps the handles visible when the drag leaves the widget; otherwise the
    // pointer has to be inside.
    if (!m_inside && m_pressed == kNoHandle)
        return;
    const int state = m_pressed != kNoHandle ? 1 : 0;
    for (int type = kRearHandle; type <= kRotationHandle; ++type) {
        // With nothing held all four handles show. Holding the rear or front handle shows both of
        // them, as they bend the path together; holding the offset or rotation handle shows that
        // one alone.
        const bool shown = m_pressed == kNoHandle
            || ((m_pressed == kRearHandle || m_pressed == kFrontHandle) && (type == kRearHandle || type == kFrontHandle))
            || type == m_pressed;
        if (!shown)
            continue;
        drawCenteredPixmap(painter, handlePixel(type), handlePixmap(type, state));
        m_record.handles.emplace_back(type, state);
    }
}

void CVorbeilField::drawStartCircle(QPainter* painter)
{
    requirePainter(painter);
    if (!m_inside || m_pressed == kOffsetHandle)
        return;
    const QPoint c = vertexPixel();
    const bool bending = m_hovered == kRearHandle || m_hovered == kFrontHandle;
    m_record.ring = true;
    m_record.ringColour = toQColor(bending ? VorbeilPalette::kHighlight : VorbeilPalette::kRing);
    painter->setPen(QPen(m_record.ringColour, 1, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(circleBox(c.x() - kRingRadius, c.y() - kRingRadius, 2 * kRingRadius));
    // The direction line points to the inside of the bend.
    const double angle = direction() * VorbeilMaths::kPi / 180.0;
    const int dx = truncated(kRingRadius * std::sin(angle));
    // Pixel rows grow downwards, hence the minus: 0 degrees gives dx = 0 and dy = -kRingRadius,
    // straight up, and 90 degrees points right.
    const int dy = truncated(-kRingRadius * std::cos(angle));
    // Codes below kStraightCode bend the other way, so the line is turned by half a circle; the
    // straight code itself keeps the plain direction.
    const QPoint end = curvatureCode() >= kStraightCode ? QPoint(c.x() + dx, c.y() + dy) : QPoint(c.x() - dx, c.y() - dy);
    painter->setPen(QPen(toQColor(VorbeilPalette::kRing), 1, Qt::SolidLine));
    painter->drawLine(c, end);
    m_record.directionLine = true;
}

void CVorbeilField::drawStartRing(QPainter* painter)
{
    requirePainter(painter);
    // updateHover does not touch m_hovered during a drag, so the circle stays while the path is
    // turned, even if the pointer slips off the handle.
    if (m_hovered != kRotationHandle)
        return;
    const QPoint c = vertexPixel();
    painter->setPen(QPen(toQColor(VorbeilPalette::kHighlight), 1, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(circleBox(c.x() - kRotationRadius, c.y() - kRotationRadius, kRotationDiameter));
    m_record.rotationCircle = true;
}

void CVorbeilField::drawStartLines(QPainter* painter)
{
    requirePainter(painter);
    if (m_hovered != kRearHandle && m_hovered != kFrontHandle)
        return;
    const QPoint c = vertexPixel();
    painter->setPen(QPen(toQColor(VorbeilPalette::kHighlight), 1, Qt::SolidLine));
    painter->drawLine(c, handlePixel(kRearHandle));
    painter->drawLine(c, handlePixel(kFrontHandle));
    m_record.arms = true;
}

// ---- the pointer and the keys

void CVorbeilField::startHoverAnimation(int handle, bool reverse)
{
    // The end points are taken now and handed to the animation, so the model's geometry has to be
    // current. For the offset handle, or for no handle, nothing is started.
    const QPoint c = vertexPixel();
    if (handle == kRearHandle || handle == kFrontHandle) {
        m_rearArm->startLine(kAnimationMs, c, handlePixel(kRearHandle), reverse);
        m_frontArm->startLine(kAnimationMs, c, handlePixel(kFrontHandle), reverse);
    } else if (handle == kRotationHandle) {
        m_rotationCircle->startSpread(kAnimationMs, c, kRotationRadius, reverse);
    }
}

void CVorbeilField::updateHover(const QPoint& point)
{
    if (m_dragging)
        return;
    const int old = m_hovered;
    m_hovered = handleAt(point);
    // Only the step between no handle and some handle is animated; moving directly from one handle
    // to another is not. The way out uses old, because m_hovered is already empty by then.
    if (old == kNoHandle && m_hovered != kNoHandle)
        startHoverAnimation(m_hovered, false);
    else if (old != kNoHandle && m_hovered == kNoHandle)
        startHoverAnimation(old, true);
}

void CVorbeilField::applyWrites(const std::vector<TParamWrite>& writes)
{
    for (const TParamWrite& w : writes)
        writeParam(w.param, w.value);
}

void CVorbeilField::afterEdit()
{
    // Runs after the writes and reads the parameters back through scene(), so the field shows what
    // the memory holds and not the raw pointer position.
    calcPoints();
    m_model.updateGeometry(scene());
    updateHover(m_lastPointer);
    update();
}

void CVorbeilField::enterEvent(QEnterEvent* event)
{
    if (!event)
        throw NullPointerException();
    // A press or a move may already have marked the pointer as inside; the ring is then not
    // started a second time.
    if (m_inside)
        return;
    m_inside = true;
    m_ring->startSpread(kAnimationMs, vertexPixel(), kRingRadius, false);
}

void CVorbeilField::leaveEvent(QEvent* event)
{
    if (!event)
        throw NullPointerException();
    if (!m_inside)
        return;
    // The hover ends without its own animation and only the ring runs back. m_pressed and
    // m_dragging are left alone, so a held handle stays held.
    m_hovered = kNoHandle;
    m_inside = false;
    m_ring->startSpread(kAnimationMs, vertexPixel(), kRingRadius, true);
}

void CVorbeilField::mousePressEvent(QMouseEvent* event)
{
    if (!event)
        throw NullPointerException();
    // Covers a press that arrives while the pointer still counts as outside, so the ring appears
    // all the same.
    if (!m_inside) {
        m_inside = true;
        m_ring->startSpread(kAnimationMs, vertexPixel(), kRingRadius, false);
    }
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_lastPointer = event->position().toPoint();
        m_pressed = handleAt(m_lastPointer);
        // Brings the hover in line with the press, because the path colour, the arms and the
        // rotation circle are chosen from m_hovered. A press beside the handles passes kNoHandle,
        // which starts no animation.
        if (m_pressed != m_hovered) {
            startHoverAnimation(m_pressed, false);
            m_hovered = m_pressed;
        }
    }
    paintBuffered();
}

void CVorbeilField::mouseMoveEvent(QMouseEvent* event)
{
    if (!event)
        throw NullPointerException();
    m_lastPointer = event->position().toPoint();
    m_inside = true;
    // After an arrow key the pointer no longer drags until the button is let go.
    if (m_keyNudged)
        return;
    if (m_dragging) {
        if (m_pressed != kNoHandle)
            applyWrites(m_model.dragWrites(m_pressed, scene(), {m_lastPointer.x(), m_lastPointer.y()}));
        // Also runs when no handle is held; the path is then recomputed from unchanged parameters.
        afterEdit();
    }
    updateHover(m_lastPointer);
    paintBuffered();
}

void CVorbeilField::mouseReleaseEvent(QMouseEvent* event)
{
    if (!event)
        throw NullPointerException();
    m_lastPointer = event->position().toPoint();
    // While a button is down the widget keeps receiving the pointer even beyond its edges, so the
    // release may lie outside and has to be tested.
    m_inside = rect().contains(m_lastPointer);
    m_dragging = false;
    m_pressed = kNoHandle;
    m_keyNudged = false;
    const int under = handleAt(m_lastPointer);
    // The reverse animation needs the handle that was hovered until now, so it starts before
    // m_hovered is replaced below. A release on a handle starts nothing.
    if (under == kNoHandle && m_hovered != kNoHandle)
        startHoverAnimation(m_hovered, true);
    m_hovered = under;
    paintBuffered();
}

void CVorbeilField::keyPressEvent(QKeyEvent* event)
{
    if (!event)
        throw NullPointerException();
    // Arrow keys count only during a drag; at other times the event is passed on to the parent
    // widget.
    if (!m_dragging) {
        event->ignore();
        return;
    }
    std::optional<ENudge> nudge;
    switch (event->key()) {
    case Qt::Key_Left: nudge = kNudgeLeft; break;
    case Qt::Key_Right: nudge = kNudgeRight; break;
    case Qt::Key_Up: nudge = kNudgeUp; break;
    case Qt::Key_Down: nudge = kNudgeDown; break;
    default: break;
    }
    // Any other key leaves nudge empty, so m_keyNudged stays as it was and the pointer can go on
    // dragging.
    if (nudge) {
        m_keyNudged = true;
        applyWrites(m_model.nudgeWrites(m_pressed, scene(), *nudge));
    }
    afterEdit();
    paintBuffered();
}

void CVorbeilField::keyReleaseEvent(QKeyEvent* event)
{
    // Without ignore() the release counts as handled and is not offered to the parent widget.
    if (!event)
        throw NullPointerException();
}
