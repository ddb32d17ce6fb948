/*
 * Turns mouse input, memory refreshes and timer ticks into an on/off state, and maps state and
 * category to a picture index that the derived class shows. A press records a switch position,
 * starts a tracking run or sets a Push key on; a release can start an animation that finishes in
 * setState(). That method brings together the new picture, the signal and the write to the cell.
 * Drags, both timers and showState() share the current frame, so a run starts from wherever the
 * last movement left it.
 */
#include "widgets/controls/CToggleControlBase.h"

#include <QMouseEvent>

#include <algorithm>

CToggleControlBase::CToggleControlBase(QWidget* parent, const char* name) : QLabel(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setScaledContents(false);
    TMemProxy::setNumDefaultKind(0);
}

void CToggleControlBase::setClock(IApiClock* clock)
{
    m_animTimer.setClock(clock);
    m_trackTimer.setClock(clock);
}

// Whole division leaves surplus pictures unused: ten pictures in three categories give three
// frames each. The setter keeps the divisor at 1 or more.
int CToggleControlBase::framesPerCategory() const { return pictureCount() / m_categories; }

// ---- pictures

void CToggleControlBase::showState()
{
    const int n = framesPerCategory();
    // With five frames, category 1 covers pictures 5 to 9: off is 5, on is 9.
    const int index = m_state ? (m_category + 1) * n - 1 : m_category * n;
    // The test for n comes first and also protects the remainder below from a division by zero.
    if (n <= 0 || !hasPicture(index))
        return;
    m_frame = index % n;
    showPicture(index);
}

void CToggleControlBase::showFrame(int frame)
{
    const int n = framesPerCategory();
    if (frame < 0 || frame >= n)
        return;
    const int index = m_category * n + frame;
    if (hasPicture(index))
        showPicture(index);
}

void CToggleControlBase::setCurrentImage(int category)
{
    // A category without pictures leaves the old picture standing, because showState() checks the
    // index.
    m_category = category;
    showState();
}

// ---- state and value

void CToggleControlBase::setState(bool on)
{
    // An unchanged state causes no redraw, signal or write, so a caller that needs the end picture
    // again must call showState() itself.
    if (on == m_state)
        return;
    m_state = on;
    showState();
    // A strip that counts the other way round shows "on" for the cell's 0; a Push key writes its
    // plain state.
    const bool value = m_operation != Push && invertsValue() ? !on : on;
    if (m_operation != Push)
        emit stateChanged(value);
    // In OutState mode the cell holds the out state, which the momentary key state must not
    // overwrite.
    if (m_operation != Push || m_linkMode != OutState)
        writeIfIdle(value ? 1 : 0);
}

void CToggleControlBase::setCurrentOutState(int state)
{
    // The inner maximum keeps the upper bound from falling below 0 when the count is 0 or
    // negative.
    m_outState = std::clamp(state, 0, std::max(m_outStateNum - 1, 0));
    writeIfIdle(m_outState);
}

void CToggleControlBase::toggleOutState() { setCurrentOutState(m_outState + 1 >= m_outStateNum ? 0 : m_outState + 1); }

void CToggleControlBase::setStateUnderTracking(bool on)
{
    // Going off changes the held state at once; going on only writes the cell and leaves the state
    // to process().
    if (m_operation != Simple2 || on == m_state)
        return;
    // The key shows on only once the memory reports the new value back.
    if (m_state)
        m_state = on;
    writeIfIdle(on ? 1 : 0);
}

void CToggleControlBase::process(const UINT8* data, int kind, UInt32)
{
    int value = 0;
    if (!valueToShow(data, kind, value))
        return;
    // Must stay in scope for the calls below: both lead to writeIfIdle(), and a refresh is shown
    // without being written back.
    TUpdateGuard guard(kind, *this);
    if (m_operation == Push && m_linkMode == OutState)
        setCurrentOutState(value);
    else
        setState(invertsValue() ? value == 0 : value != 0);
}

// ---- animations

void CToggleControlBase::runToEnd(bool on)
{
    if (m_animTimer.isActive())
        return;
    // The targets lie one step beyond the ends. With a single frame, a run to on must reach 1,
    // because UpdateAnim() takes frame 0 as off.
    m_animTarget = on ? framesPerCategory() : -1;
    m_animTimer.start(m_frameDelay);
}

namespace {

int stepToward(int frame, int target) { return frame < target ? frame + 1 : frame > target ? frame - 1 : frame; }

} // namespace

void CToggleControlBase::animProc() { UpdateAnim(stepToward(m_frame, m_animTarget)); }

void CToggleControlBase::UpdateAnim(int frame)
{
    // With five frames, a run from 0 shows 1, 2 and 3; at 4 the timer stops and setState() shows
    // the last frame.
    if (frame <= 0) {
        m_animTimer.stop();
        setState(false);
    } else if (frame >= framesPerCategory() - 1) {
        m_animTimer.stop();
        setState(true);
    } else {
        m_frame = frame;
        showFrame(frame);
    }
}

void CToggleControlBase::animProcToTrackingState()
{
    m_frame = stepToward(m_frame, m_trackTarget);
    UpdateAnimToTrackingState(m_frame);
}

void CToggleControlBase::UpdateAnimToTrackingState(int frame)
{
    // The value is written only when a running timer arrives here. A release before that stops the
    // timer, and a direct call merely shows the frame.
    if (frame == m_trackTarget && m_trackTimer.isActive()) {
        m_trackTimer.stop();
        setStateUnderTracking(true);
    }
    showFrame(frame);
}

// ---- mouse

int CToggleControlBase::positionAt(QPoint at) const
{
    const int n = framesPerCategory();
    if (n <= 0)
        return -1;
    const QRect area = switchArea();
    const bool horizontal = m_operation == HorizontalSwitch;
    const int extent = horizontal ? area.width() : area.height();
    const int coordinate = horizontal ? at.x() - area.left() : at.y() - area.top();
    int position = n - 1;
    for (int i = 0; i < n; ++i) {
        // Multiplying before dividing spreads the remainder: an extent of 10 with four frames ends
        // the steps at 2, 5, 7 and 10. Coordinates before the area give the first step, those
        // beyond it the last.
        if (coordinate < extent * (i + 1) / n) {
            position = i;
            break;
        }
    }
    // The top end of a vertical switch is its last frame.
    if (m_operation == VerticalSwitch)
        position = n - 1 - position;
    return reversedPosition(position);
}

void CToggleControlBase::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The button is tested first, so another button cannot change what acceptPress() remembers
    // about the last left press.
    if (event->button() != Qt::LeftButton || !acceptPress(at))
        return;
    switch (m_operation) {
    case HorizontalSwitch:
    case VerticalSwitch:
        m_position = positionAt(at);
        m_dragging = true;
        break;
    case Simple:
        emit pushed();
        showHeldPicture();
        break;
    case Push: setState(true); break;
    case Simple2:
        if (!m_trackTimer.isActive()) {
            // Keeps the target inside the category: index 9 with five frames becomes 4.
            m_trackTarget = std::clamp(m_trackingIndex, 0, std::max(framesPerCategory() - 1, 0));
            m_trackTimer.start(m_frameDelay);
        }
        emit pushed();
        break;
    }
    emit pressed();
}

void CToggleControlBase::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && isSwitch()) {
        m_position = positionAt(event->position().toPoint());
        dragTo(m_position);
    }
    QLabel::mouseMoveEvent(event);
}

void CToggleControlBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    m_dragging = false;
    // A key pressed beside its active area was never pressed, so its release works nothing
    // either (a switch finishes a throw left half-way, see finishesThrow).
    if (!isSwitch() && !pressAccepted())
        return;
    switch (m_operation) {
    case Push:
        // Only the signal needs the pointer inside; the key goes off and the out state steps
        // wherever the button is released.
        if (rect().contains(at))
            emit pushed();
        setState(false);
        if (m_linkMode == OutState)
            toggleOutState();
        break;
    case Simple:
    case Simple2:
        // A run to the tracking frame still under way would fight the run to the end.
        m_trackTimer.stop();
        runToEnd(!m_state);
        break;
    case HorizontalSwitch:
    case VerticalSwitch:
        // A drag that reached its end has already set the state, so normally nothing is left to
        // run.
        if (finishesThrow(at))
            runToEnd(!m_state);
        break;
    }
    emit released();
    QLabel::mouseReleaseEvent(event);
}
