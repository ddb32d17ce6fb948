#pragma once
// What the animated toggles share (CToggleControl draws frames from an image list,
// CToggleControlImages from one image strip): a two-state control shown by a sequence of n
// frames per picture category - the first frame off, the last on, those between the animation.
//
// Operations: a horizontal or vertical switch follows the mouse while dragged, snaps to an end
// when the drag reaches it and finishes an interrupted throw by animation; Simple animates to
// the other state at the release (Simple2 first runs to a tracking frame while held); Push is
// momentary, or with memLinkMode OutState steps the cell through outStateNum values at every
// release. The state is written to the bound cell like a user edit; a refresh shows it without
// writing. Animations tick every frameDelay ms on an IApiClock (the steady one unless setClock
// gives another). GUI thread only; process() from another thread posts a refresh.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TAnimationTimer.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QLabel>
#include <QPixmap>

class CToggleControlBase : public QLabel, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL
    Q_PROPERTY(operMode operation READ operation WRITE setOperation)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(int frameDelay READ frameDelay WRITE setFrameDelay)
    Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
    Q_PROPERTY(int trackingStateIndex READ trackingStateIndex WRITE setTrackingStateIndex)
    Q_PROPERTY(TMemLinkMode memLinkMode READ memLinkMode WRITE setMemLinkMode)
    Q_PROPERTY(int outStateNum READ outStateNum WRITE setOutStateNum)

public:
    enum operMode { HorizontalSwitch = 0, VerticalSwitch = 1, Simple = 2, Push = 3, Simple2 = 4 };
    Q_ENUM(operMode)
    // ButtonState: the cell holds the state (0 or 1); OutState (Push only): the out state.
    enum TMemLinkMode { ButtonState = 0, OutState = 1 };
    Q_ENUM(TMemLinkMode)

    static constexpr int kDefaultFrameDelayMs = 50;

    operMode operation() const { return m_operation; }
    TMemLinkMode memLinkMode() const { return m_linkMode; }
    int currentImage() const { return m_category; }
    int currentOutState() const { return m_outState; }
    // The frame within the category that an animation or drag reached.
    int currentFrame() const { return m_frame; }
    int framesPerCategory() const;
    bool isAnimating() const { return m_animTimer.isActive(); }
    bool isTracking() const { return m_trackTimer.isActive(); }

    // The switch position under the mouse: 0 .. n - 1 from the off end; -1 without frames.
    int positionAt(QPoint at) const;

    // The clock the animations tick on (tests step it); the steady clock when none is given.
    void setClock(IApiClock* clock);

public slots:
    int nImageCategories() const { return m_categories; }
    QPixmap trackingState() const { return m_trackingState; }
    int frameDelay() const { return m_frameDelay; }
    int trackingStateIndex() const { return m_trackingIndex; }
    void setOperation(const operMode operation) { m_operation = operation; }
    void setCurrentImage(int category);
    void setnImageCategories(int categories) { m_categories = categories < 1 ? 1 : categories; }
    void setFrameDelay(int ms) { m_frameDelay = ms; }
    void setTrackingState(const QPixmap& picture) { m_trackingState = picture; }
    void setTrackingStateIndex(int frame) { m_trackingIndex = frame; }
    void setState(bool on);
    bool getState() const { return m_state; }
    void toggleState() { setState(!m_state); }
    void animProc();
    void UpdateAnim(int frame);
    void animProcToTrackingState();
    void UpdateAnimToTrackingState(int frame);
    void setStateUnderTracking(bool on);
    int outStateNum() const { return m_outStateNum; }
    void setOutStateNum(int count) { m_outStateNum = count; }
    void setMemLinkMode(const TMemLinkMode mode) { m_linkMode = mode; }
    void setCurrentOutState(int state);
    void toggleOutState();

signals:
    void stateChanged(bool on);
    void pushed();
    void pressed();
    void released();

protected:
    explicit CToggleControlBase(QWidget* parent, const char* name);

    // The pictures: count of all frames, whether picture i can be shown, and showing it.
    virtual int pictureCount() const = 0;
    virtual bool hasPicture(int index) const = 0;
    virtual void showPicture(int index) = 0;
    // What differs between the two: the value a state stands for (a strip may count the other
    // way round), the area a switch measures, the direction of a reversed strip, where a press
    // counts, the picture of a held Simple key, the frame a drag shows and when a release
    // finishes a throw.
    virtual bool invertsValue() const { return false; }
    virtual QRect switchArea() const { return rect(); }
    virtual int reversedPosition(int position) const { return position; }
    virtual bool acceptPress(QPoint) { return true; }
    // Whether the last press counted (acceptPress said yes).
    virtual bool pressAccepted() const { return true; }
    virtual void showHeldPicture() {}
    virtual void dragTo(int position) = 0;
    virtual bool finishesThrow(QPoint releasedAt) const = 0;

    // The off (first) or on (last) frame of the current category, when there is a picture there.
    void showState();
    // Frame f of the current category.
    void showFrame(int frame);
    void setCurrentFrame(int frame) { m_frame = frame; }
    int position() const { return m_position; }
    bool isOn() const { return m_state; }
    // Starts the animation to the on or off end (a running one goes on).
    void runToEnd(bool on);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isSwitch() const { return m_operation == HorizontalSwitch || m_operation == VerticalSwitch; }

    QPixmap m_trackingState;
    TAnimationTimer m_animTimer{[this] { animProc(); }};
    TAnimationTimer m_trackTimer{[this] { animProcToTrackingState(); }};
    operMode m_operation = HorizontalSwitch;
    TMemLinkMode m_linkMode = ButtonState;
    int m_categories = 1;
    int m_category = 0;
    int m_outStateNum = 2;
    int m_outState = 0;
    int m_trackingIndex = 0;
    int m_frameDelay = kDefaultFrameDelayMs;
    int m_frame = 0;
    int m_animTarget = 0;
    int m_trackTarget = 0;
    int m_position = 0;
    bool m_state = false;
    bool m_dragging = false;
};
