#pragma once
// A read-only number drawn with the glyphs of a digit strip, set by its owning editor through
// setValue. A change only marks the display; a tick of updateInterval ms draws it, so a stream
// of values costs at most one drawing a tick. The tick runs only while there is something to
// draw and for one interval after a drawing. A value that does not fit its digits
// shows a minus sign or overflow bars rather than its last digits (see TDigitStrip).
//
// Threads: GUI thread only. The tick runs on the display's clock (the steady clock unless a
// test sets another).

#include "widgets/controls/DigitStrip.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <memory>

class IApiClock;
class IApiTimer;

class CShowDigit : public TPictureWidget<QWidget>
{
    Q_OBJECT
    Q_PROPERTY(QPixmap digitImage READ digitImage WRITE setDigitImage)
    Q_PROPERTY(int digits READ digits WRITE setDigits)
    Q_PROPERTY(int digitInterval READ digitInterval WRITE setDigitInterval)
    Q_PROPERTY(int updateInterval READ updateInterval WRITE setUpdateInterval)
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    static constexpr int kDefaultUpdateInterval = 30; // ms

    explicit CShowDigit(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~CShowDigit() override;

    // The clock of the tick (not owned; the steady clock when null). Restarts the tick.
    void setClock(IApiClock* clock);

    QPixmap digitImage() const { return m_strip.strip; }
    int digits() const { return m_strip.digits; }
    int digitInterval() const { return m_strip.interval; }
    int updateInterval() const { return m_updateInterval; }
    int value() const { return m_value; }
    bool isDirty() const { return m_dirty; }
    // Whether a tick is scheduled; false while there is nothing to draw.
    bool isTicking() const;
    // Drawings of the backing picture so far.
    int drawCount() const { return m_drawCount; }

    void setDigitImage(const QPixmap& strip);
    void setDigits(int count);
    void setDigitInterval(int pixels);
    // Takes effect from the next tick on; a tick already due keeps its time.
    void setUpdateInterval(int ms);

public slots:
    // Marks a new value for the next tick; draws nothing.
    virtual void setValue(int value);
    void timerUpdate();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createTick();
    void armTick();
    void markDirty();
    void drawDisplay();
    void redrawAndUpdate();

    IApiClock* m_clock = nullptr;
    std::unique_ptr<IApiTimer> m_tick;
    TDigitStrip m_strip;
    int m_updateInterval = kDefaultUpdateInterval;
    int m_value = 0;
    int m_drawCount = 0;
    bool m_dirty = false;
};
