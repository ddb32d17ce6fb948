#pragma once
// The toolkit's integer range: minimum, maximum, line step, page step and a value kept within
// the range, with the conversion between values and pixel positions that sliders, faders and
// dials share. A plain mix-in (no Qt object): a control derives from its Qt widget and from this,
// and overrides the notifications it needs. One thread (the owning control's).
//
// Notifications: valueChange() after the value changed (setValue and the steps; not
// directSetValue), rangeChange() after setRange even when nothing changed, and stepChange()
// after the steps changed.

class TRangeControl
{
public:
    TRangeControl();
    TRangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value);
    virtual ~TRangeControl() = default;

    int value() const { return m_value; }
    // Clamps to the range; notifies valueChange() when the value changed.
    void setValue(int value);
    // Stores the clamped value and remembers the previous one, without a notification.
    void directSetValue(int value);
    // The value before the last change.
    int prevValue() const { return m_previous; }

    void addPage() { setValue(addClamped(m_value, m_pageStep)); }
    void subtractPage() { setValue(addClamped(m_value, -m_pageStep)); }
    void addLine() { setValue(addClamped(m_value, m_lineStep)); }
    void subtractLine() { setValue(addClamped(m_value, -m_lineStep)); }

    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }
    // A minimum above the maximum makes both the minimum. The value is clamped into the new
    // range; rangeChange() runs, then valueChange() when the clamp changed the value.
    void setRange(int minValue, int maxValue);
    void setMinValue(int minValue) { setRange(minValue, m_max > minValue ? m_max : minValue); }
    void setMaxValue(int maxValue) { setRange(m_min < maxValue ? m_min : maxValue, maxValue); }

    int lineStep() const { return m_lineStep; }
    int pageStep() const { return m_pageStep; }
    // Steps are kept as magnitudes; stepChange() runs when either changed.
    void setSteps(int lineStep, int pageStep);

    // The value clamped to the range.
    int bound(int value) const;

    // Pixel position of a value on a span of pixels: the minimum at 0, the maximum at span, the
    // values between evenly spread and rounded to the nearest pixel. 0 for a value below the
    // range, an empty span or an empty range; span for a value above it.
    int positionFromValue(int value, int span) const;
    // The value at a pixel position of a span, rounded to the nearest value: the minimum at 0
    // and before, the maximum at span and after.
    int valueFromPosition(int position, int span) const;
    // The same two maps for any range lo .. hi (a control whose travel serves two ranges).
    static int positionInRange(int value, int lo, int hi, int span);
    static int valueInRange(int position, int lo, int hi, int span);

protected:
    virtual void valueChange() {}
    virtual void rangeChange() {}
    virtual void stepChange() {}

private:
    static int addClamped(int value, int step);

    int m_min;
    int m_max;
    int m_lineStep;
    int m_pageStep;
    int m_value;
    int m_previous;
};
