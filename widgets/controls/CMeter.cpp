/*
 * Turns level and peak readings into counts of lit segments and draws them as clipped copies of
 * one fully lit picture. The readings are kept in atomics; a refresh looks them up in the
 * threshold table chosen by configure and renders only when a count has changed, so painting just
 * copies the stored picture. Table, range and rest values belong together, which is why a change
 * of mode or orientation runs through configure again.
 */
#include "widgets/controls/CMeter.h"

#include "memory/api/text/LabelList.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QPainter>

namespace {

// Scale tables of the meters: 12-segment level, 12-segment reduction, 32-segment level.
constexpr int kLevel12Scale = 12;
constexpr int kReduction12Scale = 11;
constexpr int kLevel32Scale = 32;
constexpr int kSegments12 = 12;
constexpr int kSegments32 = 32;

// The result is dereferenced as it is, so the type must be one that findMeterScale knows.
const uint16_t* scaleThresholds(int type) { return findMeterScale(type)->thresholds; }

} // namespace

CMeter::CMeter(QWidget* parent, const char* name) : TPictureWidget<QWidget>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
    // Every render covers the whole widget (its background included), so nothing behind it is
    // painted first: a meter's redraw stays a copy of its own picture.
    setBackgroundMode(EBackgroundMode::kNoBackground);
    setDisplayOnly();
    configure();
}

// The registration was given this object and one of its member functions, so it is released while
// the meter is still whole.
CMeter::~CMeter() { m_link.release(); }

int CMeter::meterChannelOf(int channel) const
{
    // Bit 0 picks the side of the pair: bound channel 5 gives 4 under evenCh, and 4 gives 5 under
    // oddCh.
    switch (m_chMode) {
    case evenCh: return channel & ~1;
    case oddCh: return channel | 1;
    case anyCh: break;
    }
    return channel;
}

// ---- configuration

void CMeter::configure()
{
    int segments = kSegments12;
    // Reduction mode wins over the 32-point mode, and a horizontal level meter has 32 segments
    // whatever that mode says. The range maximum set below is also the table length passed to the
    // lookup in process, so the two must change together.
    if (m_reductionMode) {
        m_table = scaleThresholds(kReduction12Scale);
    } else if (!m_vertical || m_points32Mode) {
        m_table = scaleThresholds(kLevel32Scale);
        segments = kSegments32;
    } else {
        m_table = scaleThresholds(kLevel12Scale);
    }
    m_peakSegments = 0;
    // The same peak can count differently in the new table, so the remembered lookup is dropped;
    // no 16-bit reading equals -1.
    m_lookedUpPeak = -1;
    m_peak.store(0);
    m_level.store(m_reductionMode ? kReductionRest : 0);
    m_segmentSize = 0;
    // The value must not notify here: the picture is rendered once below.
    setRange(0, segments);
    directSetValue(m_reductionMode ? segments : 0);
    setErasePixmap(render());
}

void CMeter::setMeterImage(const QPixmap& picture)
{
    m_meterImage = picture;
    // An empty picture is stored but leaves size, orientation and the last rendered face as they
    // are.
    if (picture.width() == 0)
        return;
    setFixedSize(picture.size());
    // A square picture counts as horizontal and so gets the 32-segment scale.
    m_vertical = picture.width() < picture.height();
    configure();
    updateGeometry();
}

void CMeter::setReductionMode(bool on)
{
    m_reductionMode = on;
    configure();
    updateGeometry();
}

void CMeter::setPoints32Mode(bool on)
{
    m_points32Mode = on;
    configure();
    updateGeometry();
}

void CMeter::setChMode(meterChMode mode)
{
    if (!isConnected())
        m_chMode = mode;
}

// ---- registration

void CMeter::registerObserver()
{
    if (!isResolved() || !m_api)
        return;
    if (isConnected())
        m_link.registerMeter(m_api, this, cellElement(), parameter(), meterChannelOf(channel()), &CMeter::onlineChange);
    resetMeter();
}

void CMeter::unregisterObserver()
{
    m_link.release();
    m_proxyFlags &= uint8_t(~kConnected);
}

// ---- values

void CMeter::process(const UINT8* data, int kind, UInt32)
{
    if (kind != kRefresh)
        return;
    // Without data the stored readings are shown again. They are stored before the notification
    // check, so a call that stops there still leaves its values for the refresh.
    if (data) {
        m_level.store(uint16_t(meterValue(data)));
        if (!m_reductionMode)
            m_peak.store(uint16_t(meterValue(data + 2)));
    }
    if (!acceptNotification())
        return;
    const int lit = thresholdsAtOrBelow(m_table, maxValue(), m_level.load());
    const int peak = m_peak.load();
    if (peak != m_lookedUpPeak) {
        m_lookedUpPeak = peak;
        m_lookedUpPeakSegments = thresholdsAtOrBelow(m_table, maxValue(), unsigned(peak));
    }
    if (lit != value() || m_lookedUpPeakSegments != m_peakSegments) {
        // setValue reaches valueChange, which clears the flag, only if the lit count differs. With
        // lit staying at 5 while the peak drops from 9 to 8, the flag survives and the call below
        // renders, so either way there is one render.
        m_redrawNeeded = true;
        m_peakSegments = m_lookedUpPeakSegments;
        setValue(lit);
        // Only the peak moved: the range saw no change of value.
        if (m_redrawNeeded)
            valueChange();
    }
}

void CMeter::resetMeter()
{
    m_peak.store(0);
    m_peakSegments = 0;
    m_lookedUpPeak = -1;
    m_level.store(m_reductionMode ? kReductionRest : 0);
    // In reduction mode rest is the full count, matching the stored 65535, which no 16-bit
    // threshold exceeds.
    directSetValue(m_reductionMode ? maxValue() : minValue());
    showRender();
}

void CMeter::onlineChange(bool) { resetMeter(); }

void CMeter::valueChange()
{
    m_redrawNeeded = false;
    showRender();
}

void CMeter::showRender() { setErasePixmap(render()); }

// ---- drawing

QPixmap CMeter::render()
{
    QPixmap face(size().expandedTo(QSize(1, 1)));
    // The whole picture is covered first: a meter without a picture to draw shows its
    // background, never the uninitialised contents of a new pixmap.
    face.fill(palette().color(backgroundRole()));
    QPainter painter(&face);
    drawParentBackground(painter, this);

    if (m_exchanged != m_reductionMode) {
        // Remembering the mode last rendered makes the swap run once per change of mode, not at
        // each redraw; swapping again puts the pictures back.
        m_exchanged = m_reductionMode;
        if (!m_reductionImage.isNull()) {
            std::swap(m_meterImage, m_reductionImage);
            m_segmentSize = 0;
        }
    }
    if (m_meterImage.width() == 0)
        return face;

    const int w = width();
    const int h = height();
    const int extent = m_vertical ? h : w;
    if (m_segmentSize == 0 && maxValue() > 0)
        m_segmentSize = extent / maxValue();
    // Length of the part beyond the value, measured from the top or right end. With even spacing,
    // 9 of 12 segments on a height of 120 give 30, so a level meter lights rows 30 to 119.
    const int d = positionFromValue(maxValue() - value(), extent);

    QRect lit;
    if (m_vertical)
        lit = m_reductionMode ? QRect(QPoint(0, m_segmentSize + 1), QPoint(w - 1, d))
                              : QRect(QPoint(0, d), QPoint(w - 1, h - 1));
    else
        lit = m_reductionMode ? QRect(QPoint(w - d, 0), QPoint(w - 1, h - 1))
                              : QRect(QPoint(0, 0), QPoint(w - d - 1, h - 1));
    // At rest the rectangle is empty and nothing is drawn: a level of 0 gives d = h, so the top
    // lies below the bottom.
    if (lit.isValid()) {
        painter.setClipRect(lit);
        painter.drawPixmap(0, 0, m_meterImage);
    }

    if (!m_reductionMode) {
        const int e = positionFromValue(maxValue() - m_peakSegments, extent);
        // The peak segment shows only beyond the lit bar. Across a width of 320 with 32 segments,
        // a peak of 20 gives e = 120 and lights columns 190 to 199.
        if (e < d && m_segmentSize > 0) {
            const QRect peak =
                m_vertical ? QRect(0, e, w, m_segmentSize) : QRect(w - m_segmentSize - e, 0, m_segmentSize, h);
            // This clip replaces the bar's; the picture is again drawn from (0, 0) so that its
            // segments stay in line.
            painter.setClipRect(peak);
            painter.drawPixmap(0, 0, m_meterImage);
        }
    }
    return face;
}

void CMeter::paintEvent(QPaintEvent* event) { paintWholePicture(this, event, erasePixmap()); }
