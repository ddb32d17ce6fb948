// The room plan's pictures, back buffer, fades and drawing order.

#include "widgets/graphics/roomplan/CPelorumPositionView.h"

#include "widgets/graphics/common/CPelorumPositionMark.h"
#include "widgets/graphics/common/GraphicsPictures.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace PelorumGeometry;

namespace {

const QColor kRoomFill(124, 127, 179);
const QColor kGridInside(99, 105, 168);
const QColor kGridOutside(36, 52, 97);
const QColor kCentreCross(41, 48, 118);
const QColor kCyan(0, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kInfoText(174, 207, 255);
const QColor kSourceTriangle(2, 255, 0);
const QColor kListenerTriangle(248, 139, 225);
const QColor kSourceRay(72, 255, 109);
const QColor kPathDim(150, 176, 253);
const QColor kSpeaker(64, 19, 84);
const QColor kBandColour(160, 160, 192);

const QRect kField(kFieldLeft, kFieldTop, kFieldSize, kFieldSize);
// A heading ray starts 22 pixels out from its object, so it clears the object's picture, and runs
// on to 400 pixels. drawGuides clips it to the field. The same 400 is the reach of the scale
// guides.
constexpr int kRayStart = 22;
constexpr int kRayEnd = 400;

// The rectangle a one-pixel pen outlines covers the rectangle's own pixels.
QRect outline(const QRect& r) { return r.adjusted(0, 0, -1, -1); }
// The corners may come in either order. A guide that runs up or left gives a rectangle of negative
// size, which could not serve as a clip until normalized() turns it round.
QRect spanned(QPoint a, QPoint b) { return QRect(a, b).normalized(); }
// dx and dy are a unit vector, so distance counts pixels. A negative distance goes the opposite
// way, which drawGuides uses to carry a line back through the pivot.
QPoint along(QPoint from, double dx, double dy, double distance)
{
    return QPoint(int(std::lround(from.x() + dx * distance)), int(std::lround(from.y() + dy * distance)));
}
// Centimetres are split into whole metres and two digits, so 305 gives "3.05" and 40 gives "0.40".
// The value must not be negative, since the sign would then turn up in the second part as well.
QString metres(int cm) { return QString::asprintf("%d.%02d", cm / 100, cm % 100); }

} // namespace

// The strips loaded here hold their frames one below the other, and drawFrame cuts out one by its
// number. The frame order within a strip is therefore a contract with the frame numbers chosen in
// drawObject, drawIndicators and drawInfoBar.
void CPelorumPositionView::loadImages()
{
    const QPoint topLeft(0, 0);
    m_sourceImage = colourKeyed(graphicsPicture(kSourceImage), topLeft);
    m_listenerImage = colourKeyed(graphicsPicture(kListenerImage), topLeft);
    m_sourceGhost = colourKeyed(graphicsPicture(kSourceGhostImage), topLeft);
    m_listenerGhost = colourKeyed(graphicsPicture(kListenerGhostImage), topLeft);
    for (size_t i = 0; i < 3; ++i) {
        m_sourceKeys[i] = colourKeyed(graphicsPicture(kSourceKeyImages[i]), topLeft);
        m_listenerKeys[i] = colourKeyed(graphicsPicture(kListenerKeyImages[i]), topLeft);
    }
    // The handles' key colour is that of their second frame's corner.
    m_roomHandle = colourKeyed(graphicsPicture(kRoomHandleImage), QPoint(0, kHandleSize));
    m_pathHandleImage = colourKeyed(graphicsPicture(kPathHandleImage), QPoint(0, kHandleSize));
    // The order Shift, Control, Alt must match the arrays in drawIndicators, which pairs pictures,
    // states and positions by index.
    m_indicators = {graphicsPicture(kShiftImage), graphicsPicture(kControlImage), graphicsPicture(kAltImage)};
    m_leftNames = graphicsPicture(kLeftNameImage);
    m_rightNames = graphicsPicture(kRightNameImage);

    // The Shift cursor: the picture cut (or widened) to 32 x 32, never scaled; everything outside
    // its top-left 17 x 17 the key colour.
    QImage cursor = graphicsPicture(kShiftCursorImage).toImage().convertToFormat(QImage::Format_ARGB32);
    // A picture that failed to load leaves the cursor shape as it was.
    if (!cursor.isNull()) {
        // copy() pads a picture smaller than 32 x 32 with transparent pixels instead of stretching
        // it.
        cursor = cursor.copy(0, 0, 32, 32);
        // The key is read at the top right corner of the 17 x 17 part, before the loop paints that
        // colour over the rest. colourKeyed is given the same point below, so the padding and the
        // picture's own background drop out together.
        const QRgb key = cursor.pixel(16, 0);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (x > 16 || y > 16)
                    cursor.setPixel(x, y, key);
        // The hot spot is the top left pixel.
        m_shiftCursorShape = QCursor(colourKeyed(QPixmap::fromImage(cursor), QPoint(16, 0)), 0, 0);
    }

    // The rubber band: a half-tone of the band colour over the whole field.
    QImage band(kFieldSize, kFieldSize, QImage::Format_ARGB32);
    // Pixels with an even x + y take the band colour and the others stay clear: (0, 0) and (1, 1)
    // are painted, (1, 0) and (0, 1) let the plan show through.
    for (int y = 0; y < kFieldSize; ++y)
        for (int x = 0; x < kFieldSize; ++x)
            band.setPixel(x, y, (x + y) % 2 == 0 ? kBandColour.rgb() : qRgba(0, 0, 0, 0));
    m_bandPattern = QPixmap::fromImage(band);
}

// ---- the back buffer

void CPelorumPositionView::paintEvent(QPaintEvent*)
{
    // The whole plan is redrawn for each paint event, whatever caused it, and once the values are
    // loaded each redraw also moves the running fades on by one step. An extra repaint therefore
    // speeds up a fade.
    render();
    QPainter(this).drawPixmap(0, 0, erasePixmap());
}

void CPelorumPositionView::resizeEvent(QResizeEvent* event)
{
    // A new back buffer is cleared at once: nothing of the old size shows through.
    clearErasePixmap();
    // The buffer is made again here, before the next paint, so that code reading it between the
    // two finds one for the new size.
    ensureErasePixmap();
    QFrame::resizeEvent(event);
}

// Draws the plan into the back buffer without touching the screen, so it also works while the
// widget is hidden. The reference returned is the buffer itself, and the next call overwrites it.
const QPixmap& CPelorumPositionView::render()
{
    ++m_paints;
    QPixmap& buffer = ensureErasePixmap();
    // The buffer keeps its pixels between calls, so the last picture has to be wiped before the
    // new one is drawn.
    buffer.fill(Qt::transparent);
    QPainter painter(&buffer);
    // A painter on a pixmap does not take over the widget's font, and drawInfoBar derives its own
    // font from the painter's.
    painter.setFont(font());
    paintPlan(painter);
    return buffer;
}

// Fades advance only inside a render. Qt ignores repaint() on a hidden widget, so the hidden case
// renders directly; otherwise the fades would stay where they are and the timer would go on
// running.
void CPelorumPositionView::fadeTick()
{
    if (isVisible())
        repaint();
    else
        render();
}

// Moves each running fade one step, its counter going up to kFadeSteps or down to 0, and settles
// it as shown or hidden at the end. paintPlan calls this before it draws, so the guides of that
// paint already use the new counters.
void CPelorumPositionView::advanceFades()
{
    bool running = false;
    for (int i = 0; i < kFadeCount; ++i) {
        int& state = m_fadeState[size_t(i)];
        int& counter = m_fadeCount[size_t(i)];
        if (state == kFadingIn) {
            // The group is copied at each step of the fade-in because drawGuides draws the
            // fade-out from the snapshot, when the live group may have changed.
            if (i == kFadeScaleGuides || i == kFadeRotationGuides)
                takeSnapshot();
            if (++counter >= kFadeSteps) {
                counter = kFadeSteps;
                state = kShown;
            }
        } else if (state == kFadingOut) {
            if (--counter <= 0) {
                counter = 0;
                state = kHidden;
            }
        }
        // Tested after the step, so a fade that has just ended no longer counts. One that
        // drawGuides ends early is noticed at the next call.
        running = running || state == kFadingIn || state == kFadingOut;
    }
    if (!running)
        m_fadeTimer.stop();
}

// Starts a fade in or out, and does nothing if the guide is already there or on its way. The
// counter is left alone, so a fade turned round halfway goes back from where it stands instead of
// jumping to an end.
void CPelorumPositionView::fade(int which, bool in)
{
    int& state = m_fadeState[size_t(which)];
    if (in ? (state == kFadingIn || state == kShown) : (state == kFadingOut || state == kHidden))
        return;
    state = in ? kFadingIn : kFadingOut;
    // An interval of 0 fires whenever the event loop is idle, so the pace of a fade is set by how
    // fast the plan can be painted. advanceFades stops the timer.
    if (!m_fadeTimer.isActive())
        m_fadeTimer.start(0);
}

// ---- the plan

void CPelorumPositionView::drawFrame(QPainter& painter, const QPixmap& strip, int frameHeight, int frame, QPoint at) const
{
    // The frame must lie wholly within the strip: with a height of 13, frame 2 needs at least 39
    // rows. A missing or short picture draws nothing rather than a slice.
    if (strip.width() <= 0 || frameHeight <= 0 || strip.height() < (frame + 1) * frameHeight)
        return;
    painter.drawPixmap(at, strip, QRect(0, frame * frameHeight, strip.width(), frameHeight));
}

// The order is that of the layers, bottom first, but also one of data: advanceFades must come
// before the guides, drawInfoBar sets the font that the path's labels use, and drawPath fills the
// handle positions that drawObjects reads.
void CPelorumPositionView::paintPlan(QPainter& painter)
{
    drawParentBackground(painter, this);
    // Until the values are loaded only the parent's background is shown, and the fades stand still
    // because advanceFades is not reached.
    if (!m_valuesLoaded)
        return;
    advanceFades();
    const QPen foreground(palette().color(QPalette::WindowText));
    painter.setPen(foreground);
    painter.setBrush(kRoomFill);
    painter.drawRect(outline(m_room));
    painter.setBrush(Qt::NoBrush);
    drawGrid(painter);
    painter.setPen(kCentreCross);
    painter.drawLine(m_room.left() + 1, kCentre, m_room.right() - 1, kCentre);
    painter.drawLine(kCentre, m_room.top() + 1, kCentre, m_room.bottom() - 1);
    if (m_mouseInside)
        drawBevel(painter);
    // The pattern is placed at the field's corner and only the clip follows the band, so the dots
    // keep their places while the band is stretched.
    if (m_band.isValid()) {
        painter.save();
        painter.setClipRect(m_band);
        painter.drawPixmap(kFieldLeft, kFieldTop, m_bandPattern);
        painter.restore();
    }
    // The room's outline is drawn a second time, now in its final colour, because the band pattern
    // may have covered the first one. It is cyan while a room handle is dragged. The brush is
    // empty by now, so the fill is not repeated.
    painter.setPen(m_dragTarget == kTargetRoomHandle ? kCyan : QColor(Qt::white));
    painter.drawRect(outline(m_room));
    drawInfoBar(painter);
    drawIndicators(painter);
    drawPath(painter);
    drawObjects(painter);
    drawMarks(painter);
}

// Draws lines at multiples of m_ppm on both sides of the centre. A line outside the room crosses
// the whole field in the dark colour. One inside is light between the walls and goes on dark
// beyond them if the room is smaller than the field. One that falls on a wall leaves the wall's
// pixels to the outline.
void CPelorumPositionView::drawGrid(QPainter& painter)
{
    const float s = m_ppm;
    // With a spacing of zero or less the loops below would not reach their end.
    if (s <= 0)
        return;
    const bool lowRoom = m_room.height() < kFieldSize;
    const bool narrowRoom = m_room.width() < kFieldSize;
    const auto vertical = [&](int x) {
        if (x < m_room.left() || x > m_room.right()) {
            painter.setPen(kGridOutside);
            painter.drawLine(x, kFieldTop, x, kFieldBottom);
            return;
        }
        if (x > m_room.left() && x < m_room.right()) {
            painter.setPen(kGridInside);
            painter.drawLine(x, m_room.top() + 1, x, m_room.bottom() - 1);
        }
        if (lowRoom) {
            painter.setPen(kGridOutside);
            painter.drawLine(x, kFieldTop, x, m_room.top() - 1);
            painter.drawLine(x, m_room.bottom() + 1, x, kFieldBottom);
        }
    };
    const auto horizontal = [&](int y) {
        if (y < m_room.top() || y > m_room.bottom()) {
            painter.setPen(kGridOutside);
            painter.drawLine(kFieldLeft, y, kFieldRight, y);
            return;
        }
        if (y > m_room.top() && y < m_room.bottom()) {
            painter.setPen(kGridInside);
            painter.drawLine(m_room.left() + 1, y, m_room.right() - 1, y);
        }
        if (narrowRoom) {
            painter.setPen(kGridOutside);
            painter.drawLine(kFieldLeft, y, m_room.left() - 1, y);
            painter.drawLine(m_room.right() + 1, y, kFieldRight, y);
        }
    };
    m_gridLeft = 0;
    m_gridRight = 0;
    for (int k = 1; kCentre - k * s >= kFieldLeft; ++k, ++m_gridLeft) {
        vertical(int(kCentre - k * s + 0.5f));
        horizontal(int(kCentre - k * s + 0.5f));
    }
    for (int k = 1; kCentre + k * s <= kFieldRight; ++k, ++m_gridRight) {
        vertical(int(kCentre + k * s + 0.5f));
        horizontal(int(kCentre + k * s + 0.5f));
    }
}

// Nested one-pixel frames that grow lighter inwards, towards the room's fill. The shading is six
// rows deep at the top, five columns at the left and three at the right and bottom. The first
// three frames share the pixels at x2 - 1 and y2 - 1, where the last one drawn wins, so their
// order matters.
void CPelorumPositionView::drawBevel(QPainter& painter)
{
    const int x1 = m_room.left();
    const int y1 = m_room.top();
    const int x2 = m_room.right();
    const int y2 = m_room.bottom();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(51, 56, 85));
    painter.drawRect(outline(QRect(x1 + 1, y1 + 1, x2 - x1 - 1, y2 - y1 - 1)));
    painter.setPen(QColor(68, 71, 116));
    painter.drawLine(x1 + 2, y1 + 2, x2 - 1, y1 + 2);
    painter.setPen(QColor(74, 78, 125));
    painter.drawRect(outline(QRect(x1 + 2, y1 + 3, x2 - x1 - 2, y2 - y1 - 3)));
    painter.setPen(QColor(86, 91, 139));
    painter.drawRect(outline(QRect(x1 + 3, y1 + 4, x2 - x1 - 3, y2 - y1 - 4)));
    painter.setPen(QColor(95, 99, 150));
    painter.drawRect(outline(QRect(x1 + 4, y1 + 5, x2 - x1 - 5, y2 - y1 - 6)));
    painter.setPen(QColor(106, 110, 167));
    painter.drawRect(outline(QRect(x1 + 5, y1 + 6, x2 - x1 - 7, y2 - y1 - 8)));
}

// Shows the listener on the left and the source on the right, with the bearing from each to the
// other and their distance. If the start heading is being dragged, or a single path point is
// selected, that point takes the place of whichever of the two m_auto names.
void CPelorumPositionView::drawInfoBar(QPainter& painter)
{
    int left = kListener;
    int right = kSource;
    if (m_dragTarget == kTargetStartHeading) {
        if (m_auto == kAutoSource)
            right = kStart;
        else if (m_auto == kAutoListener)
            left = kStart;
    } else if (m_selectedCount == 1) {
        for (int i = kStart; i <= kKey2; ++i) {
            if (!m_selected[size_t(i)])
                continue;
            if (m_auto == kAutoSource)
                right = i;
            else if (m_auto == kAutoListener)
                left = i;
        }
    }
    // The pair chosen and the texts below are stored as well as drawn, so members always match
    // what the last paint showed.
    m_infoLeft = left;
    m_infoRight = right;
    const int d = distanceCm(m_scale, m_lr[size_t(left)], m_fr[size_t(left)], m_lr[size_t(right)], m_fr[size_t(right)]);
    // Path points after the start have no heading to measure from, and two objects on the same
    // spot have no direction between them. Both cases show dashes.
    const auto bearingOf = [&](int from, int to) {
        if (from > kStart || d <= 0)
            return QStringLiteral("---");
        return QString::number(
            bearing(m_heading[size_t(from)], m_lr[size_t(from)], m_fr[size_t(from)], m_lr[size_t(to)], m_fr[size_t(to)]));
    };
    m_bearingLeftText = bearingOf(left, right);
    m_bearingRightText = bearingOf(right, left);
    m_distanceText = metres(d);

    // The painter is not restored afterwards, so this 9 point font stays in force for the length
    // labels that drawPath draws later.
    QFont font = painter.font();
    font.setPointSize(9);
    painter.setFont(font);
    painter.setPen(kInfoText);
    const int nameHeight = 18;
    // The object's number is also the frame number, so the name strips must keep their frames in
    // the order of the object constants.
    drawFrame(painter, m_leftNames, nameHeight, left, QPoint(21, 3));
    // The stand-in font at 9 points is taller than the console's, so the texts may reach above
    // their rectangles; the bar has room for that.
    const int align = Qt::AlignRight | Qt::AlignBottom | Qt::TextDontClip;
    painter.drawText(QRect(QPoint(64, 5), QPoint(99, 15)), align, m_bearingLeftText);
    painter.drawText(QRect(QPoint(129, 5), QPoint(164, 15)), align, m_distanceText);
    painter.drawText(QRect(QPoint(173, 5), QPoint(208, 15)), align, m_bearingRightText);
    drawFrame(painter, m_rightNames, nameHeight, right, QPoint(256, 3));
}

void CPelorumPositionView::drawIndicators(QPainter& painter)
{
    const bool active[3] = {m_shiftCursor, m_scaleMode, m_rotateMode};
    const int xs[3] = {21, 77, 133};
    for (size_t i = 0; i < 3; ++i) {
        // Frame 0 is the active state, 1 the idle one, and 2 is used while the mouse is outside,
        // whether or not the mode is active.
        const int frame = !m_mouseInside ? 2 : active[i] ? 0 : 1;
        drawFrame(painter, m_indicators[i], 13, frame, QPoint(xs[i], 306));
    }
}

// ---- the path

void CPelorumPositionView::drawPath(QPainter& painter)
{
    // Reset before the early return, so that a path that has gone leaves no old handles for
    // drawObject to draw.
    m_pathHandleCount = 0;
    if (!m_shown[kStart] || (!m_shown[kKey1] && !m_shown[kKey2]))
        return;
    QColor colour = kCyan;
    // Yellow for a held or hovered path comes first. Cyan is left only if all the shown points are
    // selected; one unselected point dims the whole path.
    if (m_dragTarget == kTargetPathHandle || (m_mouseInside && m_pathHover))
        colour = kYellow;
    else if (!m_selected[kStart] || (m_shown[kKey1] && !m_selected[kKey1]) || (m_shown[kKey2] && !m_selected[kKey2]))
        colour = kPathDim;
    painter.save();
    painter.setClipRect(kField);
    // With two points there are no neighbours to shape a curve, so -1 asks for a straight line. In
    // a loop the third point is the neighbour at both ends of each segment. On an open path the
    // end point stands in for its own missing neighbour, as in start, start, key 1, key 2.
    if (!m_shown[kKey1])
        drawSegment(painter, kStart, kKey2, -1, -1, -1, colour);
    else if (!m_shown[kKey2])
        drawSegment(painter, kStart, kKey1, -1, -1, -1, colour);
    else if (m_pbMode == kPlayLoop) {
        drawSegment(painter, kStart, kKey1, kKey2, kKey2, kKey2, colour);
        drawSegment(painter, kKey1, kKey2, kStart, kStart, kStart, colour);
        drawSegment(painter, kKey2, kStart, kKey1, kKey1, kKey1, colour);
    } else {
        drawSegment(painter, kStart, kKey1, kStart, kKey2, kKey2, colour);
        drawSegment(painter, kKey1, kKey2, kStart, kKey2, kStart, colour);
    }
    painter.restore();
}

// Draws the segment from a to b, with n0 and n3 as the points before and after it on the curve. It
// also records the segment's handle, and third only tells the label which side to avoid.
void CPelorumPositionView::drawSegment(QPainter& painter, int a, int b, int n0, int n3, int third, const QColor& colour)
{
    const QPoint p1 = pixel(a);
    const QPoint p2 = pixel(b);
    QPoint handle((p1.x() + p2.x()) / 2, (p1.y() + p2.y()) / 2);
    painter.setPen(colour);
    if (m_smooth == 1 && n0 >= 0) {
        const auto f = [this](int object) { return TPointF{float(m_px[size_t(object)]), float(m_py[size_t(object)])}; };
        const float length = float(std::hypot(p2.x() - p1.x(), p2.y() - p1.y()));
        const int n = smoothSamples(length);
        QPoint previous;
        for (int i = 0; i < n; ++i) {
            // The parameter stops short of 1: with n = 8 the samples run from 0 to 7/8, and the
            // line after the loop closes the gap exactly at p2. The handle is taken at sample 4,
            // halfway, so it sits on the curve and not on the chord.
            const TPointF s = cardinalPoint(f(n0), f(a), f(b), f(n3), float(i) / float(n));
            const QPoint at(int(s.x + 0.5f), int(s.y + 0.5f));
            if (i > 0)
                painter.drawLine(previous, at);
            if (i == n / 2)
                handle = at;
            previous = at;
        }
        painter.drawLine(previous, p2);
    } else {
        painter.drawLine(p1, p2);
    }
    // Handles are stored in the order the segments are drawn, and m_hoveredHandle is an index into
    // that order. Changing the calls in drawPath renumbers the handles.
    if (m_pathHandleCount < int(m_pathHandles.size()))
        m_pathHandles[size_t(m_pathHandleCount++)] = handle;
    if (m_selected[size_t(a)] || m_selected[size_t(b)])
        drawLengthLabel(painter, a, b, handle, QPointF(p2 - p1), third);
}

// Tests a label's box against each shown object: the 15 x 15 pixels around its position, the same
// around the second position of the first two objects, and the box around a visible heading
// triangle. Hidden objects are no obstacle.
bool CPelorumPositionView::overlapsObject(const QRect& rect) const
{
    for (int i = 0; i < kObjectCount; ++i) {
        if (!m_shown[size_t(i)])
            continue;
        if (rect.intersects(QRect(m_px[size_t(i)] - 7, m_py[size_t(i)] - 7, 15, 15)))
            return true;
        if (i < 2 && rect.intersects(QRect(m_gx[size_t(i)] - 7, m_gy[size_t(i)] - 7, 15, 15)))
            return true;
        if (i <= kStart && m_triangleShown[size_t(i)] && rect.intersects(m_triangle[size_t(i)].boundingRect()))
            return true;
    }
    return false;
}

void CPelorumPositionView::drawLengthLabel(QPainter& painter, int a, int b, QPoint handle, QPointF direction, int third)
{
    const double length = std::hypot(direction.x(), direction.y());
    // Ends that fall on the same pixel give no direction, and the normal below would divide by
    // zero.
    if (length <= 0)
        return;
    // The unit normal on one side of the segment.
    const QPointF normal(direction.y() / length, -direction.x() / length);
    double side = 1;
    if (third < 0) {
        side = integerAngle(int(direction.x()), int(-direction.y())) < 180 ? 1 : -1;
    } else {
        const QPointF toThird = QPointF(pixel(third) - handle);
        // The label goes on the side away from the third point, outside the bend. For a segment
        // running right, the normal points up; a third point below gives a negative product, so
        // side is 1 and the label sits 12 pixels above the handle.
        side = toThird.x() * normal.x() + toThird.y() * normal.y() > 0 ? -1 : 1;
    }
    const auto boxAt = [&](double s) {
        const QPoint centre(int(std::lround(handle.x() + normal.x() * 12 * s)),
                            int(std::lround(handle.y() + normal.y() * 12 * s)));
        return QRect(centre.x() - 12, centre.y() - 5, 24, 10);
    };
    const auto free = [&](const QRect& r) { return kField.contains(r) && !overlapsObject(r); };
    QRect box = boxAt(side);
    // The other side is taken only if it is really free. If both are blocked, the label stays on
    // the preferred side.
    if (!free(box) && free(boxAt(-side)))
        box = boxAt(-side);
    QPoint centre = box.center();
    // Even a label with no free place is pushed back until it lies within the field.
    centre.setX(std::clamp(centre.x(), kFieldLeft + 12, kFieldRight - 12));
    centre.setY(std::clamp(centre.y(), kFieldTop + 5, kFieldBottom - 5));
    box.moveCenter(centre);
    // The figure comes from the two end positions alone, so a smooth segment still shows the
    // straight distance.
    const int d = distanceCm(m_scale, m_lr[size_t(a)], m_fr[size_t(a)], m_lr[size_t(b)], m_fr[size_t(b)]);
    painter.setPen(kYellow);
    painter.drawText(box, Qt::AlignCenter, metres(d));
}

// ---- the objects

void CPelorumPositionView::drawObjects(QPainter& painter)
{
    // The guides go in under the entry just below the lowest selected object (or held handles),
    // so that entry still covers them; with none such, over everything.
    const auto marked = [&](int entry) {
        return (entry < kObjectCount && m_selected[size_t(entry)]) || (entry == 5 && m_dragTarget == kTargetRoomHandle)
               || (entry == 6 && m_dragTarget == kTargetPathHandle);
    };
    // Entry 0 of m_order is on top and is drawn last. With seven entries and the lowest marked one
    // at index 3, guidesBefore becomes 4: entries 6 and 5 are drawn, then the guides, then 4 down
    // to 0. A marked entry at the very bottom has nothing below it and is not looked at here.
    int guidesBefore = -1;
    for (int i = int(m_order.size()) - 1; i >= 1 && guidesBefore < 0; --i) {
        if (marked(m_order[size_t(i - 1)]))
            guidesBefore = i;
    }
    for (int i = int(m_order.size()) - 1; i >= 0; --i) {
        if (i == guidesBefore)
            drawGuides(painter);
        drawObject(painter, m_order[size_t(i)]);
    }
    if (guidesBefore < 0)
        drawGuides(painter);
}

// Draws one entry of m_order. Numbers 5 and 6 are not objects but the room's corner handles and
// the path's handles, which take part in the same stacking.
void CPelorumPositionView::drawObject(QPainter& painter, int entry)
{
    const int outside = m_mouseInside ? 0 : 1;
    // Even frames are for the mouse inside and odd ones for outside: 0 and 1 selected or within
    // the band, 2 and 3 not selected.
    const auto pointFrame = [&](int object) { return (m_selected[size_t(object)] || m_inBand[size_t(object)] ? 0 : 2) + outside; };
    const auto triangle = [&](int object, const QColor& colour) {
        painter.setPen(colour);
        painter.setBrush(colour);
        painter.drawPolygon(m_triangle[size_t(object)]);
        painter.setBrush(Qt::NoBrush);
    };
    const int half = kPointSize / 2;
    switch (entry) {
    case kSource:
    case kListener: {
        // The speakers belong to the listener's layer and go first, so its ghost, picture and
        // triangle cover them.
        if (entry == kListener)
            drawSpeakers(painter);
        const QPixmap& ghost = entry == kSource ? m_sourceGhost : m_listenerGhost;
        const QPixmap& point = entry == kSource ? m_sourceImage : m_listenerImage;
        // The ghost is left out where it would lie exactly under the point.
        if (ghostPixel(entry) != pixel(entry))
            drawFrame(painter, ghost, kPointSize, outside, ghostPixel(entry) - QPoint(half, half));
        int frame = pointFrame(entry);
        // Frame 4 marks the point while the mouse is over its ghost. Selection and the band take
        // precedence.
        if (!m_selected[size_t(entry)] && !m_inBand[size_t(entry)] && m_mouseInside && m_ghostHover[size_t(entry)])
            frame = 4;
        drawFrame(painter, point, kPointSize, frame, pixel(entry) - QPoint(half, half));
        if (m_triangleShown[size_t(entry)]) {
            const int held = entry == kSource ? kTargetSourceHeading : kTargetListenerHeading;
            triangle(entry, m_dragTarget == held ? kCyan : entry == kSource ? kSourceTriangle : kListenerTriangle);
        }
        break;
    }
    case kStart:
    case kKey1:
    case kKey2: {
        if (!m_shown[size_t(entry)])
            break;
        // The path points wear the listener's pictures if the listener is the one that follows the
        // path, otherwise the source's.
        const auto& images = m_auto == kAutoListener ? m_listenerKeys : m_sourceKeys;
        drawFrame(painter, images[size_t(entry - kStart)], kPointSize, pointFrame(entry), pixel(entry) - QPoint(half, half));
        if (entry == kStart && m_triangleShown[kStart])
            triangle(kStart, m_dragTarget == kTargetStartHeading ? kCyan : QColor(Qt::white));
        break;
    }
    case 5: {
        if (!m_mouseInside)
            break;
        const int frame = m_dragTarget == kTargetRoomHandle ? 0 : 1;
        for (const QPoint& corner : {m_room.topLeft(), m_room.topRight(), m_room.bottomLeft(), m_room.bottomRight()})
            drawFrame(painter, m_roomHandle, kHandleSize, frame, corner - QPoint(4, 4));
        break;
    }
    case 6: {
        if (!m_mouseInside || m_pathHandleCount == 0)
            break;
        for (int i = 0; i < m_pathHandleCount; ++i) {
            const QPoint at = m_pathHandles[size_t(i)];
            const bool held = m_dragTarget == kTargetPathHandle;
            // While a handle is held only that one is drawn. The field test is needed because,
            // unlike the path, the handles are drawn without a clip.
            if ((held && i != m_hoveredHandle) || !kField.contains(at))
                continue;
            drawFrame(painter, m_pathHandleImage, kHandleSize, held ? 0 : 1, at - QPoint(4, 4));
        }
        break;
    }
    default: break;
    }
}

// Offsets are degrees from the listener's heading, so the whole set turns with the listener. Modes
// 0 and 2 give 0, 30, 120, 240 and 330; mode 1 gives 0, 30, 180 and 330; mode 3 has all six; any
// other mode keeps the front three.
void CPelorumPositionView::drawSpeakers(QPainter& painter)
{
    std::vector<int> offsets = {0, 30};
    switch (m_surroundMode) {
    case 0:
    case 2: offsets.insert(offsets.end(), {120, 240}); break;
    case 1: offsets.push_back(180); break;
    case 3: offsets.insert(offsets.end(), {120, 180, 240}); break;
    default: break;
    }
    offsets.push_back(330);
    const double s = m_ppm;
    // The shapes are measured for 50 pixels per unit and scaled from there. At 50, k is 1 and the
    // speakers stand 125 pixels from the listener; at 20, k is 0.4 and they stand at 50.
    const double k = s / 50;
    const double d = 2.5 * s;
    const QPointF at(m_px[kListener], m_py[kListener]);
    const auto point = [&](double x, double y, int g) {
        const TPointF p = turnedOffsetF(x, y, g);
        return at + QPointF(p.x, p.y);
    };
    m_speakerCircles = PelorumGeometry::speakersAsCircles(m_ppm);
    m_speakerCount = int(offsets.size());
    painter.save();
    painter.setClipRect(kField);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kSpeaker);
    painter.setBrush(kSpeaker);
    for (int offset : offsets) {
        const int g = m_heading[kListener] + offset;
        if (m_speakerCircles) {
            const QPointF c = point(0, d + 8 * k, g);
            painter.drawEllipse(QRectF(c.x() - 8 * k, c.y() - 8 * k, 20 * k, 20 * k));
            continue;
        }
        // A trapezium with its wide side, 26.5 k, towards the listener, then after a gap of 1 k a
        // box 5 k deep behind it. Each corner is turned by g separately.
        painter.drawPolygon(QPolygonF({point(-13.25 * k, d, g), point(13.25 * k, d, g), point(5 * k, d + 8.5 * k, g),
                                       point(-5 * k, d + 8.5 * k, g)}));
        painter.drawPolygon(QPolygonF({point(-5 * k, d + 9.5 * k, g), point(5 * k, d + 9.5 * k, g),
                                       point(5 * k, d + 14.5 * k, g), point(-5 * k, d + 14.5 * k, g)}));
    }
    painter.restore();
}

// ---- guides

void CPelorumPositionView::drawGuides(QPainter& painter)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Heading rays.
    for (int i = 0; i < 3; ++i) {
        // A reference, because drawing can end the fade-in early, as soon as the ray has reached
        // the field's edge.
        int& state = m_fadeState[size_t(kFadeSourceRay + i)];
        if (state == kHidden || !m_triangleShown[size_t(i)])
            continue;
        const TPointF unit = turnedOffsetF(0, 1, m_heading[size_t(i)]);
        const QPoint from = pixel(i);
        const QPoint begin = along(from, unit.x, unit.y, kRayStart);
        const QPoint end = along(from, unit.x, unit.y, kRayEnd);
        painter.setPen(i == kSource ? kSourceRay : kYellow);
        painter.setClipRect(kField);
        if (state != kShown) {
            const int counter = m_fadeCount[size_t(kFadeSourceRay + i)];
            // The whole ray is drawn each time and the clip uncovers it, 40 pixels per step from
            // the object. At step 1 that leaves 18 pixels beyond the start at 22. The clip is
            // widened by a pixel so that a level or upright ray does not lose its line.
            const QPoint reach = along(from, unit.x, unit.y, 40.0 * counter);
            if (state == kFadingIn && !kField.contains(reach))
                state = kShown;
            else
                painter.setClipRect(spanned(begin, reach).adjusted(0, 0, 1, 1), Qt::IntersectClip);
        }
        painter.drawLine(begin, end);
    }
    painter.setClipping(false);

    // Scale guides.
    const QPoint pivot(m_pivotPx, m_pivotPy);
    if (int& state = m_fadeState[kFadeScaleGuides]; state != kHidden) {
        // While fading out, the guides keep the shape they had in the snapshot, even if the live
        // group has since changed or emptied.
        const TGroup& group = state == kFadingOut ? m_snapshot : m_group;
        const int counter = m_fadeCount[kFadeScaleGuides];
        bool allOut = true;
        painter.setPen(kYellow);
        for (int k = 0; k < group.count; ++k) {
            const QPointF v(group.px[size_t(k)] - pivot.x(), group.py[size_t(k)] - pivot.y());
            const double length = std::hypot(v.x(), v.y());
            // An object on the pivot itself has no direction to draw in.
            if (length <= 0)
                continue;
            const double ux = v.x() / length;
            const double uy = v.y() / length;
            // A single object gets a line through the pivot to both sides, several get one ray
            // each. The fade's clip runs from the pivot outwards, so the backward half appears
            // once the fade is over.
            const QPoint begin = group.count == 1 ? along(pivot, ux, uy, -kRayEnd) : pivot;
            const QPoint end = along(pivot, ux, uy, kRayEnd);
            painter.setClipRect(kField);
            if (state != kShown) {
                const QPoint reach = along(pivot, ux, uy, 350.0 * counter / kFadeSteps);
                allOut = allOut && !kField.contains(reach);
                painter.setClipRect(spanned(pivot, reach).adjusted(0, 0, 1, 1), Qt::IntersectClip);
            }
            painter.drawLine(begin, end);
        }
        // The fade ends early only when the rays have all left the field. An empty group would
        // leave allOut true, hence the test of the count.
        if (state == kFadingIn && allOut && group.count > 0)
            state = kShown;
        painter.setClipping(false);
    }

    // Rotation guides.
    if (const int state = m_fadeState[kFadeRotationGuides]; state != kHidden) {
        const TGroup& group = state == kFadingOut ? m_snapshot : m_group;
        const int counter = m_fadeCount[kFadeRotationGuides];
        painter.setPen(kYellow);
        painter.setClipRect(kField);
        for (int k = 0; k < group.count; ++k) {
            const double du = group.ux[size_t(k)] - m_pivotUx;
            const double dv = group.uy[size_t(k)] - m_pivotUy;
            if (du == 0 && dv == 0)
                continue;
            // The radius is the distance from the pivot in the objects' own units, times 255 /
            // 127. With du = 30 and dv = 40 that is 100.39, so 100 pixels when shown and 50
            // halfway through the fade.
            const double full = std::sqrt(du * 255 * du * 255 + dv * 255 * dv * 255) / 127;
            const int r = state == kShown ? int(full + 0.5) : int(full * counter / kFadeSteps + 0.5);
            painter.drawEllipse(QRect(pivot.x() - r, pivot.y() - r, 2 * r + 1, 2 * r + 1).adjusted(0, 0, -1, -1));
        }
        painter.setClipping(false);
    }

    // Room diagonals.
    if (const int state = m_fadeState[kFadeRoomHandles]; state != kHidden) {
        painter.setPen(kYellow);
        if (state != kShown) {
            const int counter = m_fadeCount[kFadeRoomHandles];
            // The clip opens from the room's centre towards its corners. With 8 steps left, a room
            // 200 wide loses 200 * 8 / 32 = 50 pixels on each side and shows the middle 100. At
            // the last step nothing is trimmed.
            const int dx = (m_room.width() * (kFadeSteps - counter)) / 32;
            const int dy = (m_room.height() * (kFadeSteps - counter)) / 32;
            painter.setClipRect(m_room.adjusted(dx, dy, -dx, -dy));
        }
        painter.drawLine(m_room.topLeft(), m_room.bottomRight());
        painter.drawLine(m_room.topRight(), m_room.bottomLeft());
        painter.setClipping(false);
    }
    painter.restore();
}

void CPelorumPositionView::drawMarks(QPainter& painter)
{
    const CPelorumMarkStore& store = CPelorumMarkStore::instance();
    // Two passes, so that highlighted crosses lie over the black ones whatever their order in the
    // store.
    for (bool highlighted : {false, true}) {
        painter.setPen(highlighted ? kYellow : QColor(Qt::black));
        for (int m = 0; m < kMarkCount; ++m) {
            if (!m_markLit[size_t(m)] || m_markHigh[size_t(m)] != highlighted)
                continue;
            for (int i = 0; i < store.pointCount(m); ++i) {
                const int x = pixelX(store.pointX(m, i));
                const int y = pixelY(store.pointY(m, i));
                painter.drawLine(x - 5, y, x + 5, y);
                painter.drawLine(x, y - 5, x, y + 5);
            }
        }
    }
}
