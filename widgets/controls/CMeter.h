#pragma once
// The level meter of the channel strips, the selected channel, the meter window, the stereo
// section and the effect editors: a bar of segments lit from one end up to the current level,
// with one further segment at the held peak; in reduction mode a gain-reduction meter that grows
// from the other end and has no peak segment. The bound cell only names a meter (meter element,
// point, channel): while bound, the widget is registered with the memory API's meter service,
// which hands it (level, peak) as four 7-bit bytes whenever they changed. The face is a clipped
// copy of the fully lit picture, redrawn only when the lit or the peak segment changes.
//
// Threads: GUI thread; process() from another thread stores the values and posts at most one
// refresh, which shows the latest ones. A meter never writes: no undo snapshot, no default.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/MeterSupport.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"
#include "widgets/toolkit/TRangeControl.h"

#include <QPixmap>

#include <atomic>
#include <cstdint>

class CMeter : public TPictureWidget<QWidget>, public TRangeControl, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL
    Q_PROPERTY(QPixmap meterImage READ meterImage WRITE setMeterImage)
    Q_PROPERTY(QPixmap reductionImage READ reductionImage WRITE setReductionImage)
    Q_PROPERTY(bool reductionMode READ reductionMode WRITE setReductionMode)
    Q_PROPERTY(bool points32Mode READ points32Mode WRITE setPoints32Mode)
    Q_PROPERTY(meterChMode chMode READ chMode WRITE setChMode)

public:
    // Which channel of a stereo pair the meter registers: as bound, the even or the odd one.
    enum meterChMode { anyCh = 0, evenCh = 1, oddCh = 2 };
    Q_ENUM(meterChMode)

    // Values at rest: a level meter is dark at 0, a reduction meter shows no reduction at 65535.
    static constexpr uint16_t kReductionRest = 65535;

    explicit CMeter(QWidget* parent = nullptr, const char* name = nullptr);
    ~CMeter() override;

    // The picture drawn for the level (the reduction picture while the two are exchanged).
    const QPixmap& meterImage() const { return m_meterImage; }
    const QPixmap& reductionImage() const { return m_reductionImage; }
    bool reductionMode() const { return m_reductionMode; }
    bool points32Mode() const { return m_points32Mode; }
    meterChMode chMode() const { return m_chMode; }
    bool isVertical() const { return m_vertical; }

    int level() const { return m_level.load(); }
    int peak() const { return m_peak.load(); }
    int peakSegments() const { return m_peakSegments; }
    int segmentSize() const { return m_segmentSize; }
    // The meter channel registered with the meter service; -1 while none is.
    int registeredChannel() const { return m_link.isRegistered() ? m_link.channel() : -1; }
    // The meter channel of a bound channel under the channel mode.
    int meterChannelOf(int channel) const;

    void registerObserver() override;
    void unregisterObserver() override;

public slots:
    void setMeterImage(const QPixmap& picture);
    // Takes effect at the next render.
    void setReductionImage(const QPixmap& picture) { m_reductionImage = picture; }
    void setReductionMode(bool on);
    void setPoints32Mode(bool on);
    // Ignored while the meter is registered, so that it always releases the channel it took.
    void setChMode(meterChMode mode);
    void resetMeter();
    void onlineChange(bool);

protected:
    void valueChange() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void configure();
    void showRender();
    QPixmap render();
    // The threshold table in use and its length (the range's maximum).
    const uint16_t* activeTable() const { return m_table; }

    QPixmap m_meterImage;
    QPixmap m_reductionImage;
    bool m_reductionMode = false;
    bool m_points32Mode = false;
    bool m_vertical = true;
    bool m_exchanged = false;
    bool m_redrawNeeded = false;
    meterChMode m_chMode = anyCh;
    // Written by process on any thread, read by the refresh on the GUI thread.
    std::atomic<uint16_t> m_level{0};
    std::atomic<uint16_t> m_peak{0};
    int m_peakSegments = 0;
    // The peak value last looked up, and its segment count; -1: look up again.
    int m_lookedUpPeak = -1;
    int m_lookedUpPeakSegments = 0;
    int m_segmentSize = 0;
    const uint16_t* m_table = nullptr;
    TMeterLink m_link;
};
