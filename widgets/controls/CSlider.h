#pragma once
// The slider mechanics every fader builds on: an integer range shown as a handle along a groove,
// moved by dragging, by the middle button, by page clicks beside the handle (with auto-repeat),
// by keys and by the wheel. A derived class says how a cell value maps to the range (mapValue)
// and which display table names its values, and may replace geometry and painting.
//
// A press opens an alternative-display gesture: alternativeDisplayBegin() at every left or
// middle press, alternativeDisplayEnd() at its release, counted by the press counter, so a value
// label beside the slider shows the value while the slider is held. A right press opens none.
// A slider that is also a bound control never pages on a click beside the handle (a stray click
// must not move a channel level) and never snaps back when dragged far away.
//
// Threads: GUI thread only. The page auto-repeat runs on the slider's clock (the steady clock
// unless a test sets a manual one), so it fires on the GUI thread as any timer does.

#include "widgets/toolkit/TPictureWidget.h"
#include "widgets/toolkit/TRangeControl.h"

#include <memory>

class IApiClock;
class IApiTimer;

namespace NS_Utilities {
// How many gestures are open: raised when a press opens one, lowered when it ends.
class TStateCounter
{
public:
    int stateCount() const { return m_count; }

protected:
    void raiseState() { ++m_count; }
    void lowerState() { --m_count; }

private:
    int m_count = 0;
};
} // namespace NS_Utilities

class CSlider : public TPictureWidget<QWidget>, public TRangeControl, public NS_Utilities::TStateCounter
{
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(TickSetting tickmarks READ tickmarks WRITE setTickmarks)
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval)

public:
    enum TickSetting { NoMarks = 0, Above = 1, Left = Above, Below = 2, Right = Below, Both = 3 };
    Q_ENUM(TickSetting)
    enum EState { Idle = 0, Dragging = 1, TimingUp = 2, TimingDown = 3 };

    // The first page repeats after this, then every kRepeatMs until the release.
    static constexpr int kFirstRepeatMs = 300;
    static constexpr int kRepeatMs = 100;

    CSlider(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation, QWidget* parent = nullptr,
            const char* name = nullptr);
    ~CSlider() override;

    using TRangeControl::value;
    bool tracking() const { return m_tracking; }
    Qt::Orientation orientation() const { return m_orientation; }
    TickSetting tickmarks() const { return m_ticks; }
    int tickInterval() const { return m_tickInterval; }
    void setLineStep(int step) { setSteps(step, pageStep()); }
    void setPageStep(int step) { setSteps(lineStep(), step); }
    EState state() const { return m_state; }
    int handlePosition() const { return m_handlePos; }
    int handleValue() const { return m_handleValue; }

    // The clock of the page auto-repeat (not owned; the steady clock when null). Set it before
    // the first page click.
    void setClock(IApiClock* clock);

    virtual void setOrientation(Qt::Orientation orientation);
    virtual void setTracking(bool on) { m_tracking = on; }
    virtual QRect handleRect() const;
    virtual void setTickmarks(TickSetting setting);
    virtual void setTickInterval(int interval);
    // Between the stored cell value and the range value (a flip in a fader).
    virtual int mapValue(int value) const = 0;
    virtual int handleLength() const;
    virtual int handleThickness() const;
    virtual int availableLength() const;
    // The display table of the value texts.
    virtual int tableId() const = 0;
    virtual int positionFromValue(int value) const;
    virtual int valueFromPosition(int position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setValue(int value) { TRangeControl::setValue(value); }
    void addStep() { addPage(); }
    void subtractStep() { subtractPage(); }
    void addLine() { TRangeControl::addLine(); }
    void subtractLine() { TRangeControl::subtractLine(); }
    void repeatTimeout();

signals:
    void valueChanged(int value);
    void sliderPressed();
    void sliderMoved(int value);
    void sliderReleased();
    void alternativeDisplayBegin();
    void alternativeDisplayEnd();

protected:
    void valueChange() override;
    void rangeChange() override;
    // A slider that is also a bound control never pages beside the handle and never snaps back.
    virtual bool isBoundSlider() const { return false; }
    // The value a drag ends with: the value under the handle.
    virtual int releasedValue() const { return valueFromPosition(m_handlePos); }
    // Along the slider: x of a horizontal slider, y of a vertical one.
    int along(QPoint point) const { return m_orientation == Qt::Horizontal ? point.x() : point.y(); }
    bool reversedLayout() const { return m_orientation == Qt::Horizontal && layoutDirection() == Qt::RightToLeft; }
    // The handle drawn at a new position: the parts it left and the parts it covers repaint.
    void moveHandle(int position);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void endGesture();
    void dragTo(int position);
    void startPaging(EState state);
    void repeatExpired();
    void readTickOffset();
    QRect styleHandleRect() const;

    // Shared by every slider: a wheel turned over another slider starts again from 0.
    static float s_wheelAccumulator;
    static const CSlider* s_wheelOwner;

    IApiClock* m_clock = nullptr;
    std::unique_ptr<IApiTimer> m_repeatTimer;
    bool m_repeating = false;
    int m_pressStartValue = 0;
    int m_handlePos = 0;
    int m_handleValue;
    int m_clickOffset = 0;
    EState m_state = Idle;
    bool m_tracking = true;
    int m_tickOffset = 0;
    TickSetting m_ticks = NoMarks;
    int m_tickInterval = 0;
    Qt::Orientation m_orientation;
    // The buttons whose press opened a gesture: only their releases close one.
    Qt::MouseButtons m_countedPresses;
};
