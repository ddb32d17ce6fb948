// The field scope under the user's hand: hover, the handle drags and the arrow-key nudges.

#include "widgets/graphics/fieldscope/CTrsdFieldScope.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/graphics/common/CAnimation.h"
#include "widgets/graphics/common/GraphicsConstants.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace TrsdGeometry;
using TurnsondeGeometry::kScopeCentre;

// The pointer counts as inside the field within this distance of its centre.
constexpr int kInsideDistance = 149;
// An offset moves 3/4 of a unit per pixel.
constexpr float kOffsetPerPixel = 0.75f;

// C++ gives the remainder the sign of the dividend, so a single % would leave a negative degree
// negative. Stepping down by 5 from 2 gives -3, which becomes -3 + 360 = 357; stepping up by 5
// from 358 gives 363, which becomes 3.
int wrapDegree(int degree) { return ((degree % 360) + 360) % 360; }

} // namespace

// ---- hover

CTrsdFieldScope::EGuideGroup CTrsdFieldScope::guideGroup(int handle)
{
    // mousePressEvent also sorts the radius, width and height handles by these groups, so moving a
    // handle to another group changes what it edits as well as its guide. The offset handle falls
    // to the default and has no guide.
    switch (handle) {
    case kHandleUpperRight:
    case kHandleUpperLeft:
    case kHandleLowerLeft:
    case kHandleLowerRight: return kRadiusGuides;
    case kHandleRight:
    case kHandleLeft: return kWidthGuides;
    case kHandleBelow:
    case kHandleAbove: return kHeightGuides;
    case kHandleDegree: return kDegreeGuide;
    default: return kNoGuide;
    }
}

void CTrsdFieldScope::startGuides(int handle, bool reverse)
{
    // The start and end points are those of the last paint, so a guide runs along the picture as
    // it was last drawn.
    const auto line = [&](size_t guide) {
        m_lineGuides[guide]->startLine(kGuideMs, m_origin, m_guideEnds[guide], reverse);
    };
    switch (guideGroup(handle)) {
    case kRadiusGuides:
        for (size_t guide = 0; guide < 4; ++guide)
            line(guide);
        break;
    case kWidthGuides:
        line(4);
        line(5);
        break;
    case kHeightGuides:
        line(6);
        line(7);
        break;
    case kDegreeGuide:
        // The keys have no degree.
        if (m_editSet == kCurrentSet)
            m_degreeGuide->startCircle(kGuideMs, m_origin, m_lastAxes.width(), m_lastAxes.height(), reverse);
        break;
    default: break;
    }
}

void CTrsdFieldScope::updateHover()
{
    if (!m_mouseInside)
        return;
    // At most one handle is hovered: the first whose square holds the pointer.
    bool found = false;
    // Where squares overlap, the lowest handle number wins. A later handle that was hovered then
    // loses its flag in the last branch without a closing guide. A handle that is already hovered
    // is passed over, so its guide does not restart at every move.
    for (int i = 0; i < kHandleCount; ++i) {
        const size_t n = size_t(i);
        const bool over = handleBox(i).contains(m_lastMouse);
        if (over && !found) {
            found = true;
            if (m_hover[n])
                continue;
            m_hover[n] = true;
            if (m_dragKind == kNoDrag)
                startGuides(i, false);
            update();
        } else if (!over && m_hover[n]) {
            m_hover[n] = false;
            if (m_dragKind == kNoDrag)
                startGuides(i, true);
            update();
        } else if (found && m_hover[n]) {
            m_hover[n] = false;
        }
    }
}

// ---- the mouse

void CTrsdFieldScope::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMouse = event->position().toPoint();
    const QPoint fromCentre = m_lastMouse - QPoint(kScopeCentre.x, kScopeCentre.y);
    const bool inside = std::hypot(double(fromCentre.x()), double(fromCentre.y())) < kInsideDistance;
    if (inside != m_mouseInside) {
        m_mouseInside = inside;
        update();
    }
    // Must follow the updates of m_lastMouse and m_mouseInside: it tests the first against the
    // squares and returns at once when the second is false.
    updateHover();
    // After an arrow key the mouse no longer drags until the button is released.
    if (!m_keyAdjusted && m_mouseInside) {
        // Leaving the circle within the widget only suspends a drag. The kind and the start values
        // stay, so coming back inside continues from the same press point.
        switch (m_dragKind) {
        case kRadiusDrag: dragRadius(m_lastMouse); break;
        case kRatioWidthDrag: dragRatioX(m_lastMouse); break;
        case kRatioHeightDrag: dragRatioY(m_lastMouse); break;
        case kOffsetDrag: dragOffset(m_lastMouse); break;
        case kDegreeDrag: dragDegree(m_lastMouse); break;
        default: break;
        }
    }
    QWidget::mouseMoveEvent(event);
}

void CTrsdFieldScope::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    for (int i = 0; i < kHandleCount; ++i) {
        const size_t n = size_t(i);
        // The handle is the one that the hover flags name, not one looked up from the press
        // position; that position only becomes the zero point of the drag.
        if (m_hover[n] && !m_pressed[n]) {
            m_pressed[n] = true;
            m_pressAt = at;
            // While unbound, the handle still shows as held but m_dragKind stays kNoDrag, so
            // neither moves nor arrow keys write anything. The degree handle behaves the same way
            // while a key is edited.
            if (isBound()) {
                const TSetParams& set = setParams();
                if (i == kHandleDegree) {
                    if (m_editSet == kCurrentSet) {
                        m_dragKind = kDegreeDrag;
                        m_startValue1 = read(Param::kDegree);
                    }
                } else if (i == kHandleOffset) {
                    m_dragKind = kOffsetDrag;
                    m_startValue1 = read(set.offsetX);
                    m_startValue2 = read(set.offsetY);
                } else if (guideGroup(i) == kRadiusGuides) {
                    m_dragKind = kRadiusDrag;
                    m_startValue1 = read(set.radius);
                } else {
                    m_dragKind = guideGroup(i) == kWidthGuides ? kRatioWidthDrag : kRatioHeightDrag;
                    // The ratio and the radius are chosen together, so a ratio drag needs both
                    // cells as they stood at the press.
                    m_startValue1 = read(set.radius);
                    m_startValue2 = read(set.ratio);
                }
            }
            update();
        } else if (m_pressed[n]) {
            m_pressed[n] = false;
            update();
        }
    }
}

// m_lastNudgeKey can stay as it is: with both counts at 0, nudgeRatio starts from 0 whether or not
// the next key is the same one.
void CTrsdFieldScope::endGesture()
{
    m_keyAdjusted = false;
    m_nudgeCount = 0;
    m_committedNudgeCount = 0;
    m_dragKind = kNoDrag;
}

void CTrsdFieldScope::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < kHandleCount; ++i) {
        const size_t n = size_t(i);
        if (!m_pressed[n])
            continue;
        m_pressed[n] = false;
        endGesture();
        // updateHover starts no guides during a drag, so the closing one is started here if the
        // pointer is off the handle by now.
        if (!m_hover[n])
            startGuides(i, true);
        update();
    }
}

void CTrsdFieldScope::leaveEvent(QEvent*)
{
    m_mouseInside = false;
    m_hover.fill(false);
    m_pressed.fill(false);
    // With no handle held any more the release would not end the drag, and plain moves over
    // the field would go on writing.
    endGesture();
    update();
}

// ---- the drags

void CTrsdFieldScope::dragRadius(QPoint at)
{
    int handle = kHandleUpperRight;
    // Finds which of the four radius handles is held. It relies on one of them being pressed, as
    // it is during a radius drag; otherwise the loop would stop one past kHandleLowerRight.
    while (handle <= kHandleLowerRight && !m_pressed[size_t(handle)])
        ++handle;
    const TSetParams& set = setParams();
    const int value = radiusDragValue(handle, m_startValue1, read(set.radius), at.x() - m_pressAt.x(),
                                      at.y() - m_pressAt.y(), ratioAxisTable[size_t(m_ratio)]);
    // The cell counts from 0 and the shown radius from 1, so a cell of 0 is shown as 1.
    m_radius = value + 1;
    repaintNow();
    write(set.radius, value);
}

bool CTrsdFieldScope::dragRatioX(QPoint at)
{
    // Growth is positive when the held handle moves outwards, on either side. With the left handle
    // pressed at x = 100 and dragged to 90, it is 100 - 90 = 10.
    return dragRatio(m_pressed[kHandleRight] ? at.x() - m_pressAt.x() : m_pressAt.x() - at.x(), true);
}

bool CTrsdFieldScope::dragRatioY(QPoint at)
{
    return dragRatio(m_pressed[kHandleBelow] ? at.y() - m_pressAt.y() : m_pressAt.y() - at.y(), false);
}

bool CTrsdFieldScope::dragRatio(int growth, bool byWidth)
{
    // Works from the press values and the whole growth since the press, so successive calls do not
    // build on each other's rounding.
    const TRatioChoice choice = ratioDragChoice(m_startValue1, m_startValue2, growth, byWidth);
    m_ratio = choice.ratio;
    m_radius = choice.radius + 1;
    repaintNow();
    const TSetParams& set = setParams();
    bool wrote = false;
    // A cell is written only if it differs. The result tells nudgeRatio whether the step changed
    // anything.
    if (choice.radius != read(set.radius)) {
        write(set.radius, choice.radius);
        wrote = true;
    }
    if (choice.ratio != read(set.ratio)) {
        write(set.ratio, choice.ratio);
        wrote = true;
    }
    return wrote;
}

void CTrsdFieldScope::dragOffset(QPoint at)
{
    // Ten pixels are 7.5 units, cut to 7 in either direction. As each move starts again from the
    // press value, the cut does not add up over a drag. Screen y runs downwards, hence the minus
    // for y: 10 pixels up from a cell of 20 give 20 + 7 = 27, before the clamp.
    const int x = std::clamp(m_startValue1 + int(float(at.x() - m_pressAt.x()) * kOffsetPerPixel), 0, kMaxOffsetValue);
    const int y = std::clamp(m_startValue2 - int(float(at.y() - m_pressAt.y()) * kOffsetPerPixel), 0, kMaxOffsetValue);
    m_offsetX = x - kOffsetCentre;
    m_offsetY = y - kOffsetCentre;
    repaintNow();
    const TSetParams& set = setParams();
    write(set.offsetX, x);
    write(set.offsetY, y);
}

void CTrsdFieldScope::dragDegree(QPoint at)
{
    if (m_editSet != kCurrentSet)
        return;
    // Uses the pointer's direction from the image's centre as last drawn, so the press point plays
    // no part.
    m_degree = degreeForDirection(at.x() - m_origin.x(), at.y() - m_origin.y(), isClv(), m_ratio, m_degreeStep);
    repaintNow();
    write(Param::kDegree, m_degree);
}

// ---- the arrow keys

bool CTrsdFieldScope::nudgeRatio(int key)
{
    const bool width = m_dragKind == kRatioWidthDrag && (key == Qt::Key_Left || key == Qt::Key_Right);
    const bool height = m_dragKind == kRatioHeightDrag && (key == Qt::Key_Up || key == Qt::Key_Down);
    if (!width && !height)
        return false;
    // Steps that wrote nothing are dropped when the key changes. If Right is pressed three times
    // and only the first press writes, the count is 3 and the committed count 1; Left then starts
    // from 1 and goes to 0, instead of first working back through two idle steps.
    if (key != m_lastNudgeKey) {
        m_lastNudgeKey = key;
        m_nudgeCount = m_committedNudgeCount;
    }
    if (std::abs(m_nudgeCount) >= kMostNudges)
        return false;
    m_nudgeCount += key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
    const int shift = kNudgePixels * m_nudgeCount;
    // A nudge plays a mouse drag to a made-up point: a count of 3 stands for a pointer 21 pixels
    // right of or below the press point.
    const bool wrote = width ? dragRatioX(m_pressAt + QPoint(shift, 0)) : dragRatioY(m_pressAt + QPoint(0, shift));
    if (wrote)
        m_committedNudgeCount = m_nudgeCount;
    return true;
}

void CTrsdFieldScope::nudge(int key)
{
    if (nudgeRatio(key)) {
        m_keyAdjusted = true;
        return;
    }
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    // A ratio drag ends here if nudgeRatio refused the key, as do Left and Right on a radius.
    // m_keyAdjusted is left alone, so such a key does not stop the mouse from dragging.
    if (m_dragKind != kOffsetDrag && m_dragKind != kDegreeDrag && !(m_dragKind == kRadiusDrag && vertical))
        return;
    // Set before the write, so that the value coming back repaints even when it is unchanged.
    m_keyAdjusted = true;
    const TSetParams& set = setParams();
    const int up = key == Qt::Key_Up || key == Qt::Key_Right ? 1 : -1;
    if (m_dragKind == kRadiusDrag) {
        // The limits are those of the cell, 0 to kMaxRadiusValue, moved up by one for the shown
        // radius.
        m_radius = std::clamp(m_radius + up, 1, kMaxRadiusValue + 1);
        write(set.radius, m_radius - 1);
    } else if (m_dragKind == kOffsetDrag && vertical) {
        m_offsetY = std::clamp(m_offsetY + up, -kOffsetCentre, kOffsetCentre);
        write(set.offsetY, m_offsetY + kOffsetCentre);
    } else if (m_dragKind == kOffsetDrag) {
        m_offsetX = std::clamp(m_offsetX + up, -kOffsetCentre, kOffsetCentre);
        write(set.offsetX, m_offsetX + kOffsetCentre);
    } else {
        // The degree itself comes back through its notifier.
        write(Param::kDegree, wrapDegree(m_degree + up * m_degreeStep));
    }
}

void CTrsdFieldScope::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    // Only while a handle is held, and only the plain arrow keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    // The keypad flag was masked out above because Qt can set it on arrow keys; with Shift, Ctrl
    // or Alt the key is ignored.
    if (m_dragKind == kNoDrag || !arrow || modifiers != Qt::NoModifier || !isBound())
        return;
    nudge(key);
}

void CTrsdFieldScope::keyReleaseEvent(QKeyEvent* event) { event->accept(); }
