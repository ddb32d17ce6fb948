// The room plan under the mouse and the keyboard: hover, selection, the three transforms about
// the pivot, headings, the room's corners, the path, the arrow keys and the undo framing.

#include "widgets/graphics/roomplan/CPelorumPositionView.h"

#include "memory/api/cells/TMemAPIBasic.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

using namespace PelorumGeometry;

namespace {

constexpr double kDegree = M_PI / 180.0;
// Pixels, compared squared: a point counts as hit when its squared distance to the pointer is at
// most 49.
constexpr int kPointRadius = 7;
// Tested on x and y separately, so a handle answers in a square of 9 by 9 pixels around its
// centre.
constexpr int kHandleReach = 4;
// A scale or rotation needs its reference this far from the pivot, in pixels.
constexpr double kLeastLever = 10;

bool inRange(int u) { return u >= 0 && u <= kPositionMax; }
int distance2(QPoint a, QPoint b)
{
    const QPoint d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}
// Zero counts as positive, so the result can be used as a mirror factor without wiping out a
// coordinate.
int sign(int v) { return v < 0 ? -1 : 1; }

} // namespace

// ---- undo framing

bool CPelorumPositionView::event(QEvent* e)
{
    // This is the inner pass, reached while handleEditorEvent below is still running. The flag set
    // here tells the outer pass that keyPressEvent has already run.
    if (m_inFilter) {
        // The shell's filter hands a key press back once, framed by its two snapshots.
        if (e->type() != QEvent::KeyPress)
            return false;
        keyPressEvent(static_cast<QKeyEvent*>(e));
        m_filterHandledKey = true;
        return true;
    }
    switch (e->type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // A modal box, another window or a hidden editor: the keys go back to whoever has the
        // focus, not to a view the pointer may never come back to.
        if (m_mouseInside)
            leaveView();
        break;
    default: break;
    }
    const bool keyEvent = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
    // Events other than keys get 0, which matches neither mode key, so they still go through the
    // filter.
    const int key = keyEvent ? static_cast<QKeyEvent*>(e)->key() : 0;
    // A Control or Alt press alone changes no cell: it makes no undo step.
    const bool modeKey = key == Qt::Key_Control || key == Qt::Key_Alt;
    m_filterHandledKey = false;
    if (m_api && isResolved() && !modeKey) {
        bool consumed = false;
        {
            // The rollback clears m_inFilter at the closing brace, before the switch below. If it
            // stayed set, later events would be taken for handed-back ones and mostly be turned
            // down.
            QScopedValueRollback nested(m_inFilter, true);
            TMemProxy::setDisabledUI(false);
            consumed = m_api->handleEditorEvent(this, e, 0);
            TMemProxy::setDisabledUI(true);
        }
        // A consumed key press goes on to the switch, where m_filterHandledKey decides. That way
        // keyPressEvent runs once, whether or not the filter handed the key back.
        if (consumed && e->type() != QEvent::KeyPress)
            return true;
    }
    switch (e->type()) {
    case QEvent::KeyPress:
        if (!m_filterHandledKey)
            keyPressEvent(static_cast<QKeyEvent*>(e));
        // The result is true even when keyPressEvent called ignore(): Qt also looks at the event's
        // accepted flag and offers an ignored key to the parent. As QFrame::event is bypassed, Tab
        // does not move the focus from here.
        return true;
    case QEvent::KeyRelease: keyReleaseEvent(static_cast<QKeyEvent*>(e)); return true;
    default: return QFrame::event(e);
    }
}

// ---- modes and fades

void CPelorumPositionView::setShiftCursor(bool on)
{
    // The flag is more than a cursor shape: mousePressEvent reads it to decide whether a click
    // extends the selection or replaces it.
    if (on == m_shiftCursor)
        return;
    m_shiftCursor = on;
    if (on)
        setCursor(m_shiftCursorShape);
    else
        unsetCursor();
}

// Scale and rotate exclude each other, so entering one ends the other. The early return matters
// for auto-repeated modifier presses, which would otherwise restart the gesture again and again.
void CPelorumPositionView::enterMode(bool rotate)
{
    if (rotate ? m_rotateMode : m_scaleMode)
        return;
    m_lastModifierKey = rotate ? Qt::Key_Alt : Qt::Key_Control;
    setShiftCursor(false);
    if (rotate && m_scaleMode) {
        m_scaleMode = false;
        fade(kFadeScaleGuides, false);
    } else if (!rotate && m_rotateMode) {
        m_rotateMode = false;
        fade(kFadeRotationGuides, false);
    }
    (rotate ? m_rotateMode : m_scaleMode) = true;
    // With nothing being dragged the transform is kNoTransform, for which transform() does
    // nothing. The next press on a point or path handle picks the real one from the mode flags.
    m_transformMode = m_dragTarget == kTargetNone ? kNoTransform : rotate ? kTransformRotate : kTransformScale;
    gatherGroup();
    if (m_group.count > 0 && m_mouseInside)
        fade(rotate ? kFadeRotationGuides : kFadeScaleGuides, true);
    // This comes after gatherGroup because the start angle is measured from the pivot chosen
    // there. Together with the new m_press it makes a running drag continue from where things are
    // now instead of jumping.
    recordGestureStart();
    m_press = m_mouse;
}

void CPelorumPositionView::leaveMode(bool rotate)
{
    if (!(rotate ? m_rotateMode : m_scaleMode))
        return;
    (rotate ? m_rotateMode : m_scaleMode) = false;
    // A drag still under way turns into a plain move. Its start is taken afresh below, so the
    // offset begins at zero.
    m_transformMode = kTransformMove;
    gatherGroup();
    fade(rotate ? kFadeRotationGuides : kFadeScaleGuides, false);
    recordGestureStart();
    m_press = m_mouse;
    // Scaling or rotating can leave the object away from the pointer, and a move should not go on
    // pulling it from a distance.
    dropTargetNotUnder();
    if (rotate ? m_ctrlHeld : m_altHeld)
        enterMode(!rotate);
    else if (m_shiftHeld && !m_scaleMode && !m_rotateMode)
        setShiftCursor(true);
}

// Gives up the drag when the pointer is no longer within reach of the point, ghost or path handle
// it holds. Headings and room corners are left alone.
void CPelorumPositionView::dropTargetNotUnder()
{
    const auto near = [&](QPoint at) { return distance2(at, m_mouse) <= kPointRadius * kPointRadius; };
    if (m_dragTarget < kObjectCount) {
        if (!near(pixel(m_dragTarget)))
            m_dragTarget = kTargetNone;
    } else if (m_dragTarget == kTargetSourceGhost || m_dragTarget == kTargetListenerGhost) {
        if (!near(ghostPixel(m_dragTarget - kTargetSourceGhost)))
            m_dragTarget = kTargetNone;
    } else if (m_dragTarget == kTargetPathHandle && hitPathHandle(m_mouse) < 0) {
        m_pathHover = false;
        m_dragTarget = kTargetNone;
    }
}

void CPelorumPositionView::syncModifiers(Qt::KeyboardModifiers modifiers)
{
    // Mouse events carry the true modifier state, which makes up for key events that went to
    // another window. The three flags are set first because leaveMode reads them to see whether
    // the other mode takes over.
    m_shiftHeld = modifiers & Qt::ShiftModifier;
    m_ctrlHeld = modifiers & Qt::ControlModifier;
    m_altHeld = modifiers & Qt::AltModifier;
    // Scale has precedence: with Control and Alt both down and no mode active, enterMode(false) is
    // the branch taken. A rotation already running stays until Alt is released.
    if (!m_scaleMode) {
        if (m_rotateMode && !m_altHeld)
            leaveMode(true);
        else if (!m_rotateMode && m_ctrlHeld)
            enterMode(false);
        else if (!m_rotateMode && m_altHeld)
            enterMode(true);
    } else if (!m_ctrlHeld) {
        leaveMode(false);
    }
    if (!m_ctrlHeld && !m_altHeld) {
        if (!m_shiftHeld)
            setShiftCursor(false);
        else if (!m_shiftCursor && !m_scaleMode && !m_rotateMode)
            setShiftCursor(true);
    }
    // leaveView fades the guides out without ending the mode, so they have to be brought back when
    // the pointer returns with the modifier still down.
    if (selectedAny()) {
        const int guides = m_scaleMode ? kFadeScaleGuides : m_rotateMode ? kFadeRotationGuides : -1;
        if (guides >= 0 && (m_fadeState[size_t(guides)] == kHidden || m_fadeState[size_t(guides)] == kFadingOut))
            fade(guides, true);
    }
    // The first mouse event after leaveView takes the keyboard, so the keys work here without a
    // click; leaveView gives it back.
    if (!m_mouseInside) {
        m_mouseInside = true;
        // Without the focus, a key that was already repeating elsewhere must not start to act
        // here. keyPressEvent refuses repeats until a fresh press has come in.
        m_keysAccepted = hasFocus();
        grabKeyboard();
        update();
    }
}

void CPelorumPositionView::leaveEvent(QEvent*) { leaveView(); }

void CPelorumPositionView::leaveView()
{
    // A handle that is being dragged keeps its ray or corner marks, as the drag is not ended here.
    // The release handlers fade them if the pointer is off the handle by then.
    for (int i = 0; i < 3; ++i)
        if (m_dragTarget != kTargetSourceHeading + i)
            fade(kFadeSourceRay + i, false);
    fade(kFadeScaleGuides, false);
    fade(kFadeRotationGuides, false);
    if (m_dragTarget != kTargetRoomHandle)
        fade(kFadeRoomHandles, false);
    m_mouseInside = false;
    update();
    // Another widget may have taken the grab in the meantime, and that one must keep it.
    if (QWidget::keyboardGrabber() == this)
        releaseKeyboard();
}

// ---- group and gesture start

void CPelorumPositionView::gatherGroup()
{
    // Collects the selected objects and chooses the pivot for scale and rotation. With an empty
    // selection the group is empty and the previous pivot stays as it was.
    m_group = TGroup();
    if (!selectedAny())
        return;
    const bool source = m_selected[kSource];
    const bool listener = m_selected[kListener];
    const bool key = m_selected[kStart] || m_selected[kKey1] || m_selected[kKey2];
    // A lone listener turns about the source and a lone source about the listener; both together
    // use the centre. Start and keys alone use the listener when m_auto is kAutoSource, the source
    // when it is kAutoListener, and the centre otherwise.
    int pivot = -1; // the centre
    if (source && !listener && !(m_auto == kAutoListener && key))
        pivot = kListener;
    else if (listener && !source && !(m_auto == kAutoSource && key))
        pivot = kSource;
    else if (!source && !listener && key)
        pivot = m_auto == kAutoSource ? kListener : m_auto == kAutoListener ? kSource : -1;
    if (pivot < 0) {
        m_pivotPx = m_pivotPy = kCentre;
        m_pivotUx = m_pivotUy = kPositionCentre;
    } else {
        // Pixels and units must describe the same place: scaleBy works from the pixel pivot,
        // rotateBy from the unit pivot. For source and listener that is the stored position.
        m_pivotPx = m_gx[size_t(pivot)];
        m_pivotPy = m_gy[size_t(pivot)];
        m_pivotUx = m_storedLr[size_t(pivot)];
        m_pivotUy = m_storedFr[size_t(pivot)];
    }
    for (int i = 0; i < kObjectCount; ++i) {
        if (!m_selected[size_t(i)])
            continue;
        const size_t k = size_t(m_group.count++);
        // Source and listener count with their stored position unless they are held by their drawn
        // point. m_dragTarget therefore has to be set before this runs, and recordGestureStart
        // follows the same rule.
        const bool drawn = i >= kStart || m_dragTarget == i;
        m_group.object[k] = i;
        m_group.px[k] = drawn ? m_px[size_t(i)] : m_gx[size_t(i)];
        m_group.py[k] = drawn ? m_py[size_t(i)] : m_gy[size_t(i)];
        m_group.ux[k] = drawn ? m_lr[size_t(i)] : m_storedLr[size_t(i)];
        m_group.uy[k] = drawn ? m_fr[size_t(i)] : m_storedFr[size_t(i)];
    }
}

void CPelorumPositionView::recordGestureStart()
{
    // The transforms compute from these starts and not from the previous step, so rounding does
    // not add up over a long drag.
    for (int i = 0; i < kObjectCount; ++i) {
        const bool drawn = i >= kStart || m_dragTarget == i;
        m_startPx[size_t(i)] = drawn ? m_px[size_t(i)] : m_gx[size_t(i)];
        m_startPy[size_t(i)] = drawn ? m_py[size_t(i)] : m_gy[size_t(i)];
        m_startUx[size_t(i)] = drawn ? m_lr[size_t(i)] : m_storedLr[size_t(i)];
        m_startUy[size_t(i)] = drawn ? m_fr[size_t(i)] : m_storedFr[size_t(i)];
    }
    if (m_dragTarget == kTargetPathHandle && m_hoveredHandle < m_pathHandleCount)
        m_handleStart = m_pathHandles[size_t(m_hoveredHandle)];
    // Equal angles mean that nothing has been turned yet: rotateBy takes their difference as the
    // rotation already done.
    m_startAngle = m_currentAngle = mouseAngle(m_mouse);
}

int CPelorumPositionView::mouseAngle(QPoint at) const
{
    // Degrees from straight up, growing clockwise, with the screen's downward y turned round. A
    // pointer 10 pixels to the right of the pivot gives atan2(10, 0), which is 90.
    return int(std::atan2(double(at.x() - m_pivotPx), double(m_pivotPy - at.y())) / kDegree + 0.5);
}

// ---- hit tests

bool CPelorumPositionView::pointHit(int object, QPoint at, bool ghost, int passedOver) const
{
    // The nearest object wins, whatever the drawing order. With squared distances 16 and 25 the
    // one at 25 is refused; with 25 and 25 both are hits, and the caller's walk through m_order
    // settles it.
    if (!m_shown[size_t(object)])
        return false;
    const QPoint spot = ghost ? ghostPixel(object) : pixel(object);
    const int d = distance2(spot, at);
    if (d > kPointRadius * kPointRadius)
        return false;
    for (int other = 0; other < kObjectCount; ++other) {
        // A hidden start or key keeps its last pixel: it must not shadow a visible object.
        if (other == object || other == passedOver || !m_shown[size_t(other)])
            continue;
        if (distance2(pixel(other), at) < d)
            return false;
        if (other < kStart && distance2(ghostPixel(other), at) < d)
            return false;
    }
    return true;
}

bool CPelorumPositionView::headingEditable(int object) const
{
    // Hover and press both ask here, so a heading that lights up under the pointer can also be
    // grabbed.
    switch (object) {
    case kSource: return m_shown[kSource] && m_srcType != 0 && m_srcMode != kModeLocked;
    case kListener: return m_shown[kListener] && m_lisMode != kModeLocked;
    case kStart: return startHeadingShown();
    default: return false;
    }
}

int CPelorumPositionView::hitHeading(QPoint at) const
{
    // Front entry first, so of two overlapping heading handles the upper one is returned. Entries
    // beyond kStart have no heading and are skipped.
    for (int entry : m_order) {
        if (entry > kStart || !headingEditable(entry))
            continue;
        if (onHeadingHandle(at.x() - m_px[size_t(entry)], at.y() - m_py[size_t(entry)], m_heading[size_t(entry)]))
            return entry;
    }
    return -1;
}

bool CPelorumPositionView::onRoomCorner(QPoint at) const
{
    for (const QPoint& corner : {m_room.topLeft(), m_room.topRight(), m_room.bottomLeft(), m_room.bottomRight()})
        if (std::abs(at.x() - corner.x()) <= kHandleReach && std::abs(at.y() - corner.y()) <= kHandleReach)
            return true;
    return false;
}

int CPelorumPositionView::hitPathHandle(QPoint at) const
{
    for (int i = 0; i < m_pathHandleCount; ++i) {
        const QPoint h = m_pathHandles[size_t(i)];
        if (std::abs(at.x() - h.x()) <= kHandleReach && std::abs(at.y() - h.y()) <= kHandleReach)
            return i;
    }
    return -1;
}

bool CPelorumPositionView::updateHover()
{
    // The old states are kept for the comparison at the end, so that a mouse move which changes
    // nothing causes no repaint.
    const auto ghosts = m_ghostHover;
    const bool path = m_pathHover;
    const auto states = m_fadeState;
    bool above = false;
    m_ghostHover = {};
    for (int entry : m_order) {
        if (entry < kObjectCount) {
            // Once a point or ghost is found under the pointer, the lower objects are not tested,
            // and neither a heading ray nor the room corners light up below.
            if (above)
                continue;
            if (pointHit(entry, m_mouse, false))
                above = true;
            if (entry < kStart && pointHit(entry, m_mouse, true)) {
                m_ghostHover[size_t(entry)] = true;
                above = true;
            }
        }
    }
    const int heading = hitHeading(m_mouse);
    for (int i = 0; i < 3; ++i) {
        if (m_dragTarget == kTargetSourceHeading + i)
            continue;
        fade(kFadeSourceRay + i, !above && heading == i);
    }
    if (m_dragTarget != kTargetRoomHandle)
        fade(kFadeRoomHandles, !above && heading < 0 && onRoomCorner(m_mouse));
    const int handle = hitPathHandle(m_mouse);
    m_pathHover = handle >= 0;
    // The index keeps its last value when no handle is hit, so it means something only together
    // with m_pathHover or a path drag.
    if (handle >= 0)
        m_hoveredHandle = handle;
    return ghosts != m_ghostHover || path != m_pathHover || states != m_fadeState;
}

// ---- mouse

void CPelorumPositionView::mousePressEvent(QMouseEvent* event)
{
    // This has to come before the hit test, because the mode and the Shift state that the press is
    // judged by are read further down.
    syncModifiers(event->modifiers());
    const QPoint at = event->position().toPoint();
    const QPoint previousPress = m_press;
    // m_moved and m_press still describe the previous press here; both are overwritten before this
    // method ends.
    const bool stillSince = !m_moved;
    m_mouse = at;
    if (event->button() != Qt::LeftButton || m_dragTarget != kTargetNone)
        return;
    // The drawing order decides, from the top: a point (or ghost) or heading handle, the room's
    // corners, the path's handles.
    bool ghost = false;
    int hit = -1;
    int heading = -1;
    bool corner = false;
    int pathHandle = -1;
    // Walks m_order from the front and stops at the first hit, leaving one result set. Entry 5
    // stands for the room and the entry after it for the path handles. The object passed over is
    // neither a candidate nor a rival that could shadow others.
    const auto scan = [&](int passedOver) {
        ghost = false;
        hit = heading = pathHandle = -1;
        corner = false;
        for (int entry : m_order) {
            if (entry < kObjectCount) {
                if (entry == passedOver)
                    continue;
                if (pointHit(entry, at, false, passedOver) || (entry < kStart && pointHit(entry, at, true, passedOver))) {
                    hit = entry;
                    // When the point and its ghost are both in reach, the point is taken.
                    ghost = !pointHit(entry, at, false, passedOver);
                    return;
                }
                if (entry <= kStart && headingEditable(entry)
                    && onHeadingHandle(at.x() - m_px[size_t(entry)], at.y() - m_py[size_t(entry)], m_heading[size_t(entry)])) {
                    heading = entry;
                    return;
                }
            } else if (entry == 5) {
                if ((corner = onRoomCorner(at)))
                    return;
            } else if ((pathHandle = hitPathHandle(at)) >= 0) {
                return;
            }
        }
    };
    scan(-1);
    // Clicked again on the same spot: the object on top gives way to an equally near one below.
    if (hit >= 0 && !ghost && stillSince && previousPress == at && m_selected[size_t(hit)] && m_order[0] == hit) {
        const int d = distance2(pixel(hit), at);
        for (int other = 0; other < kObjectCount; ++other) {
            if (other != hit && m_shown[size_t(other)] && distance2(pixel(other), at) == d) {
                toBottom(hit);
                scan(hit);
                break;
            }
        }
    }
    const auto modeTransform = [this] { return m_scaleMode ? kTransformScale : m_rotateMode ? kTransformRotate : kTransformMove; };
    const auto fadeGuidesFromZero = [this] {
        gatherGroup();
        const int guides = m_scaleMode ? kFadeScaleGuides : m_rotateMode ? kFadeRotationGuides : -1;
        if (guides >= 0) {
            // Starting from hidden makes the guides of a new selection fade in from nothing, even
            // if those of the previous one were still showing.
            m_fadeCount[size_t(guides)] = 0;
            m_fadeState[size_t(guides)] = kHidden;
            fade(guides, true);
        }
    };
    const auto dropSelection = [this] {
        deselectAll();
        fade(kFadeScaleGuides, false);
        fade(kFadeRotationGuides, false);
    };
    if (hit >= 0) {
        const int target = ghost ? kTargetSourceGhost + hit : hit;
        if (!m_selected[size_t(hit)]) {
            // Set before the selection changes, because gatherGroup and recordGestureStart look at
            // the target to choose between drawn and stored coordinates.
            m_dragTarget = target;
            if (!m_shiftCursor)
                deselectAll();
            select(hit, true);
            m_transformMode = modeTransform();
            fadeGuidesFromZero();
        } else if (m_shiftCursor) {
            // A Shift click on a selected object takes it out and leaves the drag target empty, so
            // moving on from here draws a rubber band.
            select(hit, false);
            if (m_scaleMode || m_rotateMode)
                gatherGroup();
        } else {
            m_dragTarget = target;
            m_transformMode = modeTransform();
        }
        gatherGroup();
        recordGestureStart();
        m_press = at;
        toTop(hit);
    } else if (heading >= 0) {
        m_dragTarget = kTargetSourceHeading + heading;
        fade(kFadeSourceRay + heading, true);
        deselectAll();
        toTop(heading);
    } else if (corner) {
        m_dragTarget = kTargetRoomHandle;
        m_keyboardEdit = false;
        fade(kFadeRoomHandles, true);
        // Remembers which quadrant was grabbed, so reshapeRoom can treat all four corners alike.
        m_cornerSign = {sign(at.x() - kCentre), sign(at.y() - kCentre)};
        dropSelection();
        toTop(5);
    } else if (pathHandle >= 0) {
        m_dragTarget = kTargetPathHandle;
        m_hoveredHandle = pathHandle;
        m_keyboardEdit = false;
        deselectAll();
        // Grabbing a path handle selects the visible start and keys, which makes transform() carry
        // them all together. The release clears this selection again.
        for (int i = kStart; i <= kKey2; ++i)
            if (m_shown[size_t(i)])
                select(i, true);
        m_transformMode = modeTransform();
        fadeGuidesFromZero();
        recordGestureStart();
        m_press = at;
        // Raised in reverse, so the start ends up above the keys, and the path's handles go above
        // them all.
        for (int i = kKey2; i >= kStart; --i)
            if (m_shown[size_t(i)])
                toTop(i);
        toTop(6);
    } else {
        m_press = at;
        if (!m_shiftCursor)
            dropSelection();
    }
    // Remembers what the press hit. If releasing a modifier drops the target in mid-drag, moves
    // and the release can still tell this from a press on empty ground and do not start a rubber
    // band.
    m_pressTarget = m_dragTarget;
    m_moved = false;
    update();
}

void CPelorumPositionView::mouseMoveEvent(QMouseEvent* event)
{
    syncModifiers(event->modifiers());
    const QPoint at = event->position().toPoint();
    const bool changed = at != m_mouse;
    m_mouse = at;
    if (!(event->buttons() & Qt::LeftButton) || !changed) {
        if (updateHover())
            update();
        return;
    }
    bool repaintNeeded = false;
    switch (m_dragTarget) {
    // Once an arrow key has edited during this drag, the mouse no longer writes; otherwise the
    // next small movement would undo the keyed value. The next press on a corner or path handle
    // clears the flag.
    case kTargetRoomHandle: repaintNeeded = !m_keyboardEdit && reshapeRoom(); break;
    case kTargetPathHandle: repaintNeeded = !m_keyboardEdit && transform(); break;
    case kTargetSourceHeading:
    case kTargetListenerHeading:
    case kTargetStartHeading: repaintNeeded = aimHeading(); break;
    case kTargetNone: repaintNeeded = m_pressTarget == kTargetNone && updateBand(); break;
    default: repaintNeeded = transform(); break;
    }
    m_moved = true;
    if (repaintNeeded)
        update();
}

void CPelorumPositionView::mouseReleaseEvent(QMouseEvent* event)
{
    syncModifiers(event->modifiers());
    m_mouse = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    switch (m_dragTarget) {
    case kTargetRoomHandle:
        if (!onRoomCorner(m_mouse))
            fade(kFadeRoomHandles, false);
        // Takes in the release position, which may differ from the last move. A click without
        // movement writes nothing.
        if (m_moved && !m_keyboardEdit)
            reshapeRoom();
        m_dragTarget = kTargetNone;
        update();
        break;
    case kTargetPathHandle:
        if (m_moved && !m_keyboardEdit)
            transform();
        // This must follow transform(), which acts on the selected objects.
        deselectAll();
        m_dragTarget = kTargetNone;
        if (hitPathHandle(m_mouse) < 0)
            m_pathHover = false;
        update();
        break;
    case kTargetSourceHeading:
    case kTargetListenerHeading:
    case kTargetStartHeading: {
        const int object = m_dragTarget - kTargetSourceHeading;
        if (hitHeading(m_mouse) != object)
            fade(kFadeSourceRay + object, false);
        if (m_moved)
            aimHeading();
        m_dragTarget = kTargetNone;
        update();
        break;
    }
    case kTargetNone: {
        // The press held something that was dropped on the way, so there is no band to evaluate.
        if (m_pressTarget != kTargetNone)
            break;
        if (m_moved)
            updateBand();
        bool added = false;
        for (int i = kKey2; i >= kSource; --i) {
            // The band only adds to the selection: objects already selected are passed over and
            // keep their place in the order.
            if (m_inBand[size_t(i)] && !m_selected[size_t(i)]) {
                select(i, true);
                toTop(i);
                added = true;
            }
        }
        m_inBand = {};
        if (added) {
            recordGestureStart();
            gatherGroup();
            if (m_scaleMode || m_rotateMode)
                fade(m_scaleMode ? kFadeScaleGuides : kFadeRotationGuides, true);
        }
        m_band = QRect();
        update();
        break;
    }
    default: {
        const bool wrote = m_moved && transform();
        m_dragTarget = kTargetNone;
        if (wrote)
            update();
        break;
    }
    }
}

// ---- transforms

std::optional<QPoint> CPelorumPositionView::referencePixel() const
{
    // The reference is the one spot that should follow the pointer; the rest of the group follows
    // by the same factor or angle. Targets without such a spot give nullopt, and transform() then
    // writes nothing.
    if (m_dragTarget == kTargetPathHandle)
        return m_handleStart;
    int object = m_dragTarget;
    if (m_dragTarget == kTargetSourceGhost || m_dragTarget == kTargetListenerGhost)
        object = m_dragTarget - kTargetSourceGhost;
    if (object < 0 || object >= kObjectCount)
        return std::nullopt;
    return QPoint(m_startPx[size_t(object)], m_startPy[size_t(object)]);
}

void CPelorumPositionView::switchToGhostTarget()
{
    if (m_dragTarget != kSource && m_dragTarget != kListener)
        return;
    if (pixel(m_dragTarget) == ghostPixel(m_dragTarget))
        return;
    // The transform goes on from the stored position, not from the edge it is drawn at.
    m_dragTarget += kTargetSourceGhost;
    // The new target changes the choice between drawn and stored coordinates, so group and starts
    // are taken again. m_press stays, so the pointer's travel still counts from the press.
    gatherGroup();
    recordGestureStart();
    if (m_fadeState[kFadeScaleGuides] == kShown)
        takeSnapshot();
}

bool CPelorumPositionView::transform()
{
    bool wrote = false;
    switch (m_transformMode) {
    case kTransformMove:
        // Both offsets are totals since the press. The second is reversed because pixels grow
        // downwards while the front value grows upwards.
        wrote = moveBy(unitsOfOffset(float(m_mouse.x() - m_press.x())), unitsOfOffset(float(m_press.y() - m_mouse.y())));
        break;
    case kTransformScale:
    case kTransformRotate: {
        switchToGhostTarget();
        const std::optional<QPoint> reference = referencePixel();
        if (!reference)
            return false;
        const QPointF v(reference->x() - m_pivotPx, reference->y() - m_pivotPy);
        const double length = std::hypot(v.x(), v.y());
        if (length < kLeastLever)
            return false;
        // Only the pointer's travel is added to the lever, so it does not matter how far from the
        // object's centre it was grabbed.
        const QPointF w = v + QPointF(m_mouse - m_press);
        if (m_transformMode == kTransformScale) {
            // The factor is the projection of the new lever on the old one; sideways travel does
            // not count. With v = (40, 0) and the pointer moved 20 right and 10 down, w is (60,
            // 10) and the factor 2400 / 1600 = 1.5.
            wrote = scaleBy((v.x() * w.x() + v.y() * w.y()) / (length * length));
        } else {
            const int a = int(std::atan2(w.x(), -w.y()) / kDegree + 0.5);
            // Wraps the difference to -180..179, so crossing the bottom takes the short way. From
            // 170 to -170 the raw -340 becomes 200 after the modulo and 20 in the end.
            wrote = rotateBy(((a - m_currentAngle) + 540) % 360 - 180);
        }
        break;
    }
    default: return false;
    }
    if (wrote) {
        // From now on the drag holds the ghost. The starts are not taken again, so a move still
        // measures from its press.
        if (m_dragTarget == kSource || m_dragTarget == kListener)
            m_dragTarget += kTargetSourceGhost;
        valueChange(true);
    }
    return wrote;
}

bool CPelorumPositionView::moveBy(int du, int dv)
{
    // The offset is narrowed by each selected object before the first write, so the group stops as
    // a whole at the edge. Objects starting at 3 and 10 with an offset of -5 both move by -3, to 0
    // and 7.
    for (int i = 0; i < kObjectCount; ++i) {
        if (!m_selected[size_t(i)])
            continue;
        du = std::clamp(du, -m_startUx[size_t(i)], kPositionMax - m_startUx[size_t(i)]);
        dv = std::clamp(dv, -m_startUy[size_t(i)], kPositionMax - m_startUy[size_t(i)]);
    }
    bool wrote = false;
    for (int i = 0; i < kObjectCount; ++i) {
        if (!m_selected[size_t(i)])
            continue;
        const int lr = m_startUx[size_t(i)] + du;
        const int fr = m_startUy[size_t(i)] + dv;
        const bool source = i < kStart;
        // Source and listener are compared with their stored values, not the drawn ones. Skipping
        // equal positions keeps an unchanged step from being reported as a write.
        const int oldLr = source ? m_storedLr[size_t(i)] : m_lr[size_t(i)];
        const int oldFr = source ? m_storedFr[size_t(i)] : m_fr[size_t(i)];
        if (lr == oldLr && fr == oldFr)
            continue;
        writePosition(i, lr, fr);
        wrote = true;
    }
    return wrote;
}

bool CPelorumPositionView::scaleBy(double f)
{
    // A group may shrink to the pivot but not flip through it. A single object may cross to the
    // other side.
    if (m_group.count > 1 && f < 0)
        f = 0;
    const auto scaled = [&](int i, double factor) {
        const double x = m_pivotPx + factor * (m_startPx[size_t(i)] - m_pivotPx);
        const double y = m_pivotPy + factor * (m_startPy[size_t(i)] - m_pivotPy);
        return QPoint(unitOfPixelX(x), unitOfPixelY(y));
    };
    // An object on the pivot stays there under any factor. It is left out because its lever has no
    // length to divide by.
    const auto atPivot = [&](int i) { return m_startUx[size_t(i)] == m_pivotUx && m_startUy[size_t(i)] == m_pivotUy; };
    for (int i = 0; i < kObjectCount; ++i) {
        if (!m_selected[size_t(i)] || atPivot(i))
            continue;
        const QPoint u = scaled(i, f);
        if (inRange(u.x()) && inRange(u.y()))
            continue;
        // Shortened to the last half-pixel step of the lever that stays in the range.
        const double r = std::hypot(m_startPx[size_t(i)] - m_pivotPx, m_startPy[size_t(i)] - m_pivotPy);
        const double s = f < 0 ? -1 : 1;
        double kept = 1;
        // Tries longer and longer levers and keeps the last that fits. With a lever of 40 and
        // factor 2 it walks towards 80; if 60.5 is the first outside, 60 is kept and the factor
        // becomes 1.5. The initial 1 is not tested, so the writing loop checks the range again.
        for (double d = 1.5; d <= std::abs(f) * r; d += 0.5) {
            const QPoint t = scaled(i, s * d / r);
            if (!inRange(t.x()) || !inRange(t.y()))
                break;
            kept = d;
        }
        f = s * kept / r;
    }
    bool wrote = false;
    // Every object with the one factor that fits them all, so the selection keeps its shape.
    for (int i = 0; i < kObjectCount; ++i) {
        if (!m_selected[size_t(i)] || atPivot(i))
            continue;
        const QPoint u = scaled(i, f);
        if (!inRange(u.x()) || !inRange(u.y()))
            continue;
        const bool source = i < kStart;
        if (u.x() == (source ? m_storedLr[size_t(i)] : m_lr[size_t(i)])
            && u.y() == (source ? m_storedFr[size_t(i)] : m_fr[size_t(i)]))
            continue;
        writePosition(i, u.x(), u.y());
        wrote = true;
    }
    return wrote;
}

bool CPelorumPositionView::rotateBy(int d)
{
    if (d == 0)
        return false;
    // Turns the start position by the total angle since the gesture began. With x = 0, y = 100 and
    // 90 degrees the result is 100 to the right and 0 to the front.
    const auto turned = [&](int i, int angle) {
        const double t = angle * kDegree;
        const double x = m_startUx[size_t(i)] - m_pivotUx;
        const double y = m_startUy[size_t(i)] - m_pivotUy;
        // Clockwise on the screen, front up.
        return QPoint(int(std::lround(m_pivotUx + x * std::cos(t) + y * std::sin(t))),
                      int(std::lround(m_pivotUy - x * std::sin(t) + y * std::cos(t))));
    };
    const auto atPivot = [&](int i) { return m_startUx[size_t(i)] == m_pivotUx && m_startUy[size_t(i)] == m_pivotUy; };
    const int base = m_currentAngle - m_startAngle;
    const int step = d > 0 ? 1 : -1;
    int reached = 0;
    // Goes degree by degree, so an object cannot jump across a stretch that lies outside the
    // range. If 30 degrees are asked for and the 13th does not fit, the whole selection turns by
    // 12.
    for (int angle = step; std::abs(angle) <= std::abs(d); angle += step) {
        bool fits = true;
        for (int i = 0; i < kObjectCount && fits; ++i) {
            if (!m_selected[size_t(i)] || atPivot(i))
                continue;
            const QPoint u = turned(i, base + angle);
            fits = inRange(u.x()) && inRange(u.y());
        }
        if (!fits)
            break;
        reached = angle;
    }
    if (reached == 0)
        return false;
    bool wrote = false;
    for (int i = 0; i < kObjectCount; ++i) {
        if (!m_selected[size_t(i)] || atPivot(i))
            continue;
        const QPoint u = turned(i, base + reached);
        const bool source = i < kStart;
        if (u.x() == (source ? m_storedLr[size_t(i)] : m_lr[size_t(i)])
            && u.y() == (source ? m_storedFr[size_t(i)] : m_fr[size_t(i)]))
            continue;
        writePosition(i, u.x(), u.y());
        wrote = true;
    }
    // Advances by the angle reached, not the one asked for, and wraps to -180..179: 170 plus 20
    // gives -170. It also advances when rounding left all positions unchanged, so small turns add
    // up.
    m_currentAngle = (m_currentAngle + 540 + reached) % 360 - 180;
    return wrote;
}

bool CPelorumPositionView::aimHeading()
{
    const int object = m_dragTarget - kTargetSourceHeading;
    if (object < 0 || object > kStart)
        return false;
    // The heading points from the drawn object at the pointer itself, so unlike the transforms it
    // needs no recorded start.
    const int value = headingTowards(m_px[size_t(object)], m_py[size_t(object)], m_mouse.x(), m_mouse.y());
    if (value == m_heading[size_t(object)])
        return false;
    write(object == kSource ? kSrcDir : object == kListener ? kLisDir : kIniDir, value);
    valueChange(true);
    return true;
}

bool CPelorumPositionView::reshapeRoom()
{
    // The signs mirror the grabbed corner into the quadrant right of and below the centre. For the
    // top left corner, a pointer 30 left and 20 above becomes (30, 20).
    const int aspect = aspectOfCorner((m_mouse.x() - kCentre) * m_cornerSign[0], (m_mouse.y() - kCentre) * m_cornerSign[1]);
    if (aspect < 0 || aspect == m_aspect)
        return false;
    write(kAspect, aspect);
    valueChange(true);
    return true;
}

// ---- rubber band

bool CPelorumPositionView::inBand(int object, const QRect& band) const
{
    const auto disc = [&](QPoint p) {
        for (const QPoint& d : {QPoint(-7, 0), QPoint(7, 0), QPoint(0, -7), QPoint(0, 7)})
            if (band.contains(p + d))
                return true;
        // The band's diagonal from its top-left corner crosses the disc's cross.
        const double w = band.width();
        const double h = band.height();
        if (h > 0 && p.y() >= band.top() && p.y() <= band.bottom()) {
            const double x = band.left() + (p.y() - band.top()) * w / h;
            if (std::abs(x - p.x()) <= 7)
                return true;
        }
        if (w > 0 && p.x() >= band.left() && p.x() <= band.right()) {
            const double y = band.top() + (p.x() - band.left()) * h / w;
            if (std::abs(y - p.y()) <= 7)
                return true;
        }
        // Catches a small band lying inside the disc that misses the four outer points tested
        // first. Below 64 means closer than 8 pixels to a band corner.
        for (const QPoint& c : {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight()})
            if (distance2(c, p) < 64)
                return true;
        return false;
    };
    const auto triangle = [&](int i) {
        if (!m_triangleShown[size_t(i)])
            return false;
        const QPolygon& t = m_triangle[size_t(i)];
        for (const QPoint& p : t)
            if (band.contains(p))
                return true;
        for (const QPoint& c : {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight()})
            if (t.containsPoint(c, Qt::OddEvenFill))
                return true;
        return false;
    };
    if (!m_shown[size_t(object)])
        return false;
    if (disc(pixel(object)))
        return true;
    if (object < kStart && disc(ghostPixel(object)))
        return true;
    return object <= kStart && triangle(object);
}

bool CPelorumPositionView::updateBand()
{
    // Normalizing allows dragging in all directions, and the band is cut to the field. If nothing
    // of it is left, isValid() is false and no object counts as inside.
    const QRect band = QRect(m_press, m_mouse).normalized() & QRect(kFieldLeft, kFieldTop, kFieldSize, kFieldSize);
    for (int i = 0; i < kObjectCount; ++i)
        m_inBand[size_t(i)] = band.isValid() && inBand(i, band);
    if (band == m_band)
        return false;
    m_band = band;
    return true;
}

// ---- keys

void CPelorumPositionView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_Shift:
        m_shiftHeld = true;
        if (!m_ctrlHeld && !m_altHeld && !m_scaleMode && !m_rotateMode) {
            setShiftCursor(true);
            update();
        }
        return;
    case Qt::Key_Control:
        m_ctrlHeld = true;
        enterMode(false);
        update();
        return;
    case Qt::Key_Alt:
        m_altHeld = true;
        enterMode(true);
        update();
        return;
    default: break;
    }
    // The modifiers above are tracked wherever the pointer is; other keys act only with the
    // pointer over the view. An ignored event goes on to the parent.
    if (!m_mouseInside || (event->isAutoRepeat() && !m_keysAccepted)) {
        event->ignore();
        return;
    }
    m_keysAccepted = true;
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow) {
        if (m_dragTarget != kTargetRoomHandle)
            setFocus();
        arrowKey(key);
    }
    m_keyHandled = true;
}

void CPelorumPositionView::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
        m_shiftHeld = false;
        setShiftCursor(false);
        // With Control or Alt still down, the mode entered last is resumed. If it is already
        // active, enterMode returns at once.
        if (m_ctrlHeld || m_altHeld)
            enterMode(m_lastModifierKey == Qt::Key_Alt);
        break;
    case Qt::Key_Control:
        m_ctrlHeld = false;
        leaveMode(false);
        break;
    case Qt::Key_Alt:
        m_altHeld = false;
        leaveMode(true);
        break;
    default: event->ignore(); return;
    }
    update();
}

void CPelorumPositionView::arrowKey(int key)
{
    const int right = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    const int up = key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : 0;
    if (m_dragTarget == kTargetRoomHandle) {
        const int aspect = std::clamp(m_aspect + right + up, 0, kAspectMax);
        // Set even when the aspect is already at its limit, so the mouse stops reshaping from the
        // first arrow press on.
        m_keyboardEdit = true;
        if (aspect != m_aspect) {
            write(kAspect, aspect);
            valueChange(true);
        }
        return;
    }
    int ref = -1;
    // The topmost selected object leads: steps are measured on it and then applied to the whole
    // selection.
    for (int entry : m_order) {
        if (entry < kObjectCount && m_selected[size_t(entry)]) {
            ref = entry;
            break;
        }
    }
    if (ref < 0)
        return;
    const bool source = ref < kStart;
    const int nowU = source ? m_storedLr[size_t(ref)] : m_lr[size_t(ref)];
    const int nowV = source ? m_storedFr[size_t(ref)] : m_fr[size_t(ref)];
    bool wrote = false;
    if (m_scaleMode) {
        const int dx = m_startUx[size_t(ref)] - m_pivotUx;
        const int dy = m_startUy[size_t(ref)] - m_pivotUy;
        if (dx == 0 && dy == 0)
            return;
        // The pressed key's axis decides. If the object lies level with the pivot on that axis,
        // the key points neither away from it nor towards it and nothing happens.
        const int decider = right != 0 ? dx : dy;
        if (decider == 0)
            return;
        // A key pointing away from the pivot enlarges. With the object 30 units to the left, dx is
        // -30 and Left gives -1, so the product 30 is positive and the selection grows.
        const bool grow = (right != 0 ? right * decider : up * decider) > 0;
        const double start = std::hypot(dx, dy);
        const double now = std::hypot(nowU - m_pivotUx, nowV - m_pivotUy);
        // Lengthens the step by halves until the rounded position really changes, since one unit
        // along a slanted lever may round back to the same place. The factor refers to the start
        // lever: 30 units grown by one give 31 / 30.
        for (double step = 1; step < 2 * kPositionMax; step += 0.5) {
            const double f = (grow ? now + step : now - step) / start;
            const QPoint u(int(std::lround(m_pivotUx + f * dx)), int(std::lround(m_pivotUy + f * dy)));
            if (u == QPoint(nowU, nowV))
                continue;
            if (!inRange(u.x()) || !inRange(u.y()))
                return;
            wrote = scaleBy(f);
            break;
        }
    } else if (m_rotateMode) {
        const double r = std::hypot(nowU - m_pivotUx, nowV - m_pivotUy);
        // Chooses the angle for an arc of about two units at the object, with at least one degree.
        // At a distance of 20 units, 360 / 62.8 rounds to 6 degrees.
        const int step = r > 0 ? std::max(1, int(std::lround(360 / (r * M_PI)))) : 1;
        wrote = rotateBy(right + up > 0 ? step : -step);
    } else {
        // moveBy counts from the gesture start, so the way already covered is added. Started at
        // 100 and now at 104, Right asks for an offset of 5 and lands on 105.
        wrote = moveBy(nowU - m_startUx[size_t(ref)] + right, nowV - m_startUy[size_t(ref)] + up);
    }
    if (wrote) {
        m_keyboardEdit = true;
        valueChange(true);
    }
}
