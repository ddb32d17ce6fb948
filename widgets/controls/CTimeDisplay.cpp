#include "widgets/controls/CTimeDisplay.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/TObserverRegistry.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/TMarshallEvent.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The widest text the display shows: time code with the drop-frame point.
const char* const kWidestText = "00:00:00.00.";
const char* const kDateTemplate = "0000.00.00";
constexpr int kTextMargin = 5;
constexpr int kTextTop = 7;
// The digits' height: most of the font's ascent.
constexpr int kTextHeightPercent = 80;
// The period divides a second by a quarter of the frequency.
constexpr int kFrequencyQuarter = 4;

} // namespace

CTimeDisplay::CTimeDisplay(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Static contents: the display paints every pixel of its buffer and nothing is erased.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setDisplayOnly();
    m_requestStartMs = clock().nowMs();
    m_repaintStartMs = m_requestStartMs;
}

CTimeDisplay::~CTimeDisplay()
{
    if (m_api)
        m_api->removeObserver(this, kClockKey);
}

IApiClock& CTimeDisplay::clock() const { return m_api ? m_api->apiClock() : steadyApiClock(); }

int CTimeDisplay::updateFrequency() const
{
    const int frequency = m_updateFrequency.load();
    return frequency <= 0 ? kFallbackUpdateFrequency : frequency;
}

int CTimeDisplay::updatePeriodMs() const
{
    // A frequency of 1 to 3 has no whole quarter: the divisor stays at least 1.
    return 1000 / std::max(1, updateFrequency() / kFrequencyQuarter);
}

TClockRecord CTimeDisplay::clockRecord() const
{
    std::lock_guard lock(m_recordLock);
    return m_record;
}

void CTimeDisplay::attach(TMemAPIBasic* api, int channel)
{
    TMemProxy::attach(api, channel);
    // The periods count on the API's clock from now on.
    m_requestStartMs = clock().nowMs();
    m_repaintStartMs = m_requestStartMs;
}

void CTimeDisplay::restartRepaintClock() { m_repaintStartMs = clock().nowMs(); }

// ---- the clock messages

void CTimeDisplay::process(const UINT8* data, int kind, UInt32)
{
    if (data && kind == kRefresh) {
        // The clock observer hands over messages the decoder took as clock data, whole.
        TClockRecord record;
        if (readClockRecord(data, TClockRecord::kMessageLength, record)) {
            std::lock_guard lock(m_recordLock);
            if (record != m_record) {
                m_record = record;
                m_repaintNeeded.fetch_add(1);
            }
        }
    }
    if (!m_api)
        return;
    if (!isGuiThread()) {
        m_api->postRefresh(this);
        return;
    }
    // Repaints and asks again only while shown: a hidden display lets the clock stop.
    updateIfNeeded();
}

void CTimeDisplay::requestIfDue()
{
    if (clock().nowMs() - m_requestStartMs <= kRequestRepeatMs)
        return;
    m_requestStartMs = clock().nowMs();
    requestClock(true);
}

void CTimeDisplay::requestClock(bool on)
{
    if (!m_api)
        return;
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &CTimeDisplay::requestClockCallback, on ? 1 : 0);
        return;
    }
    m_api->setTimeRequest(on, this);
}

void CTimeDisplay::requestClockCallback(QObject* display, int on)
{
    if (auto* self = qobject_cast<CTimeDisplay*>(display))
        self->requestClock(on != 0);
}

void CTimeDisplay::updateIfNeeded()
{
    if (!isVisible())
        return;
    requestIfDue();
    if (clock().nowMs() - m_repaintStartMs <= updatePeriodMs())
        return;
    if (m_repaintNeeded.load() != 0)
        repaint();
    else
        restartRepaintClock();
}

// ---- drawing

void CTimeDisplay::measure() const
{
    const QFontMetrics metrics(font());
    const QString widest = QString::fromLatin1(kWidestText);
    m_textHeight = metrics.ascent() * kTextHeightPercent / 100;
    m_dateOffset = metrics.horizontalAdvance(widest) - metrics.horizontalAdvance(QString::fromLatin1(kDateTemplate));
    const QSize size(metrics.boundingRect(widest).width() + 2 * kTextMargin, m_textHeight + 2 * kTextMargin);
    if (m_buffer.size() != size)
        m_buffer = QPixmap(size);
}

QSize CTimeDisplay::sizeHint() const
{
    measure();
    return m_buffer.size();
}

void CTimeDisplay::buildText()
{
    const TClockRecord record = clockRecord();
    int frameReference = 0;
    if (m_api && !record.isDate())
        frameReference = m_api->getValue(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0);
    m_text = clockText(record, frameReference);
}

void CTimeDisplay::paintEvent(QPaintEvent*)
{
    m_repaintNeeded.store(0);
    buildText();
    if (m_buffer.isNull() || m_textHeight == 0)
        measure();
    {
        QPainter painter(&m_buffer);
        // As the widget itself would paint: its font and text colour.
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.fillRect(m_buffer.rect(), palette().color(backgroundRole()));
        const int x = clockRecord().isDate() ? m_dateOffset + kTextMargin : kTextMargin;
        painter.drawText(x, m_textHeight + kTextTop, m_text);
    }
    QPainter(this).drawPixmap(0, 0, m_buffer);
    restartRepaintClock();
}

void CTimeDisplay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_requestStartMs = clock().nowMs();
    requestClock(true);
}

void CTimeDisplay::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    requestClock(false);
}
