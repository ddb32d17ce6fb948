#pragma once
// The console's clock as the time-code window shows it: time code ("01:02:03.04", with a point
// more for drop-frame references) or a date ("2000.12.31"), as the console reports it in its
// clock messages. While shown it keeps the console's clock messages coming (asking again every
// 8 s) and stops them when hidden; it repaints at most once per update period (200 ms at the
// default 20).
//
// Threads: the clock observer is direct, so process() runs in the thread that decoded the
// console's message (the host's MIDI thread): there it only stores the five clock bytes and asks
// for a refresh. Drawing, the clock requests and the period checks run on the GUI thread; a
// request from elsewhere is re-posted there with the host's marshal event. The display takes no
// part in undo or defaults. Time: the memory API's clock (a test's manual clock).

#include "widgets/controls/ClockRecord.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <mutex>

class IApiClock;

class CTimeDisplay : public QWidget, public TBoundControl
{
    Q_OBJECT
    Q_PROPERTY(int updateFrequency READ updateFrequency WRITE setUpdateFrequency)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)

public:
    static constexpr int kDefaultUpdateFrequency = 20;
    // A frequency of 0 or below reads as this.
    static constexpr int kFallbackUpdateFrequency = 25;
    // While the clock flows it is asked for again after this long.
    static constexpr int kRequestRepeatMs = 8000;

    explicit CTimeDisplay(QWidget* parent = nullptr, const char* name = nullptr);
    ~CTimeDisplay() override;

    int updateFrequency() const;
    // The shortest time between two repaints, in ms: 1000 / (frequency / 4), at least 1 in the
    // divisor (so 1000 ms for frequencies 1-7, 200 for 20, 166 for 25).
    int updatePeriodMs() const;
    using TMemProxy::namedAddress;
    // The text last drawn; empty before the first repaint.
    QString text() const { return m_text; }
    TClockRecord clockRecord() const;
    // Clock changes received since the last repaint.
    int repaintNeeded() const { return m_repaintNeeded.load(); }
    QSize sizeHint() const override;

    void attach(TMemAPIBasic* api, int channel) override;
    // The display registers under the clock's key through its requests, never at a cell.
    void registerObserver() override {}
    // The time-code window restarts the repaint period when it opens.
    void restartRepaintClock();

public slots:
    // With clock data (kind 0): stores the five clock bytes when they changed. Then, on the GUI
    // thread, repaints when due and asks for the clock again when due; elsewhere asks for a
    // refresh on the GUI thread.
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
    void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
    void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
    void setUpdateFrequency(int frequency) { m_updateFrequency = frequency; }
    // While shown: asks for the clock again after 8 s, and repaints once the period since the
    // last repaint has passed and the clock changed meanwhile.
    void updateIfNeeded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    IApiClock& clock() const;
    // Switches the console's clock messages on or off; from another thread, re-posted.
    void requestClock(bool on);
    static void requestClockCallback(QObject* display, int on);
    void requestIfDue();
    void buildText();
    void measure() const;

    std::atomic<int> m_updateFrequency{kDefaultUpdateFrequency};
    std::atomic<int> m_repaintNeeded{0};
    mutable std::mutex m_recordLock;
    TClockRecord m_record; // guarded by m_recordLock
    QString m_text;
    mutable QPixmap m_buffer;
    mutable int m_dateOffset = 0;
    mutable int m_textHeight = 0;
    int64_t m_requestStartMs = 0; // GUI thread
    int64_t m_repaintStartMs = 0; // GUI thread
};
