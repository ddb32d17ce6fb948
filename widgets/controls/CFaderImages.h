#pragma once
// The image fader of the add-on effect editors: its whole face is one frame of an image strip
// (frames stacked for a horizontal fader, side by side for a vertical one) chosen by the value,
// and an invisible handle rectangle (slider) travels along the axis over the extent of
// sliderRange. Dragging the handle, the middle button, keys and the wheel move the value; a
// Shift drag of the handle moves it a quarter of the range per travel pixel and per move event,
// and releasing Shift puts the value back under the pointer. A vertical fader has its maximum at
// the top. Binding, flip values, the value text and the fader scale are CFader's.
//
// Threads: created, attached, moved and destroyed on the GUI thread. The observer is direct, so
// process() may arrive on the memory's worker threads; there it only asks for a refresh on the
// GUI thread. Echo: a refresh (kind 0) shows the cell without writing it; a default (1), restore
// (2) or nominal (4) is written like a user edit.

#include "widgets/controls/CFader.h"

#include <QPoint>
#include <QRect>

class CFaderImages : public CFader
{
    Q_OBJECT
    Q_PROPERTY(QRect slider READ slider WRITE setSlider)
    Q_PROPERTY(QRect sliderRange READ sliderRange WRITE setSliderRange)
    Q_PROPERTY(bool highPrecisionFlag READ highPrecisionFlag WRITE setHighPrecisionFlag)

public:
    // The toolkit slider's range until the first refresh reads the cell's.
    static constexpr int kStartMaximum = 99;
    // The handle rectangle at handle position 0: 13 x 17 at the corner.
    static constexpr QRect kDefaultSlider{0, 0, 13, 17};
    // A Shift move steps this part of the range per pixel of travel.
    static constexpr double kFineStepPerPixel = 0.25;

    explicit CFaderImages(QWidget* parent = nullptr, const char* name = nullptr);

    QRect slider() const { return m_slider; }
    QRect sliderRange() const { return m_sliderRange; }
    bool highPrecisionFlag() const { return m_highPrecisionFlag; }
    // The handle rectangle now; its length along the axis and its thickness.
    QRect sliderRect() const { return handleRect(); }
    int slideLength() const { return handleLength(); }
    int thickness() const { return handleThickness(); }
    bool isFineMode() const { return m_fineActive; }
    double fineValue() const { return m_fineValue; }
    // The strip frame last drawn, and the strip's frame count at the widget's size.
    int currentFrame() const { return m_currentFrame; }
    virtual int frameCount() const;
    // The frame a value shows (-1: none).
    virtual int frameOf(int value) const;

    QRect handleRect() const override;
    int handleLength() const override;
    int handleThickness() const override;
    // The extent of sliderRange along the axis less the handle's length.
    int availableLength() const override;
    int positionFromValue(int value) const override;
    int valueFromPosition(int position) const override;

public slots:
    void setSlider(const QRect area) { m_slider = area; }
    void setSliderRange(const QRect area) { m_sliderRange = area; }
    void setHighPrecisionFlag(bool on) { m_highPrecisionFlag = on; }

signals:
    // The handle position of the value along the axis (x of a horizontal fader, y of a vertical).
    void sliderMoved(const QPoint& position);
    void mouseEnter();
    void mouseLeave();

protected:
    void valueChange() override;
    int releasedValue() const override;
    void drawFace(QPainter& painter) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The strip's frame at the widget's corner: frames stacked (true) or side by side.
    void drawFrame(QPainter& painter, int frame, bool stacked) const;
    // The value change of every image fader, without the handle position signal.
    void imageValueChange();

private:
    // One Shift move of the grabbed handle: a fine step toward the pointer.
    void fineMove(int axisCoordinate);
    void followHover(QPoint at);

    QRect m_slider = kDefaultSlider;
    QRect m_sliderRange;
    bool m_highPrecisionFlag = true;
    mutable int m_currentFrame = 0;
    // Shift drag: the mode, the last axis coordinate, the fine value, the grab.
    bool m_fineActive = false;
    int m_fineLast = 0;
    double m_fineValue = 0;
    bool m_grabbed = false;
    int m_grabOffset = 0;
    QPoint m_lastPointer;
    bool m_inside = false;
};

// The fader with a centre value: the values up to center take the first half of the travel and
// of the strip's frames, the values above it the second half of each.
class CFaderTune : public CFaderImages
{
    Q_OBJECT
    Q_PROPERTY(int center READ center WRITE setCenter)

public:
    explicit CFaderTune(QWidget* parent = nullptr, const char* name = nullptr);

    int center() const { return m_center; }
    // Frames stacked whatever the orientation.
    int frameCount() const override;
    int frameOf(int value) const override;
    // The travel splits at its half: minimum .. center on 0 .. T / 2, the rest on the positions
    // after it up to T. No mirroring for a vertical fader or a right-to-left layout.
    int positionFromValue(int value) const override;
    int valueFromPosition(int position) const override;

public slots:
    void setCenter(int value) { m_center = value; }

protected:
    void valueChange() override;
    void drawFace(QPainter& painter) const override;

private:
    int m_center = 0;
};
