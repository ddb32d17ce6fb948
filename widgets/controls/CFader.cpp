#include "widgets/controls/CFader.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/StripNumbering.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// A fader's preferred length is four thumbs.
constexpr int kHintThumbs = 4;
constexpr int kFaderPageStep = 10;

} // namespace

CFader::CFader(QWidget* parent, const char* name) : CFader(kMarkerMinimum, kMarkerMaximum, kMarkerMinimum, parent, name)
{
}

CFader::CFader(int minValue, int maxValue, int value, QWidget* parent, const char* name)
    : CSlider(minValue, maxValue, kFaderPageStep, value, Qt::Vertical, parent, name)
{
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
}

int CFader::mapValue(int value) const
{
    if (!m_flip)
        return value;
    const int lo = minValue();
    const int hi = maxValue();
    if (hi > 0)
        return lo < 0 ? -value : hi - value;
    return -value - std::abs(hi - lo);
}

// ---- geometry

QRect CFader::handleRect() const
{
    if (m_thumb.isNull())
        return CSlider::handleRect();
    const int position = handlePosition();
    return m_thumb.rect().translated(orientation() == Qt::Horizontal ? QPoint(position, 0) : QPoint(0, position));
}

int CFader::handleLength() const
{
    const QRect handle = handleRect();
    return orientation() == Qt::Vertical ? handle.height() : handle.width();
}

int CFader::handleThickness() const
{
    const QRect handle = handleRect();
    return orientation() == Qt::Vertical ? handle.width() : handle.height();
}

int CFader::availableLength() const
{
    return std::max(0, (orientation() == Qt::Vertical ? height() : width()) - handleLength());
}

int CFader::toFaderScale(int value) const
{
    return m_api ? mapValue(m_api->toFaderScale(elementInGroup(), parameter(), mapValue(value))) : value;
}

int CFader::fromFaderScale(int value) const
{
    return m_api ? mapValue(m_api->fromFaderScale(elementInGroup(), parameter(), mapValue(value))) : value;
}

int CFader::positionFromValue(int value) const { return CSlider::positionFromValue(toFaderScale(value)); }

int CFader::valueFromPosition(int position) const { return fromFaderScale(CSlider::valueFromPosition(position)); }

QSize CFader::sizeHint() const
{
    const QSize size = handleRect().size();
    return orientation() == Qt::Vertical ? QSize(size.width(), size.height() * kHintThumbs)
                                         : QSize(size.width() * kHintThumbs, size.height());
}

// ---- value

void CFader::setFlipValues(bool on)
{
    if (on == m_flip)
        return;
    m_flip = on;
    update();
}

QString CFader::valueText(int cellValue)
{
    const int strip = base() + channel();
    // The remote layers' strips carry bare numbers: the console shows no level text for them.
    if (strip >= kFirstRemoteStrip && strip < kFirstMasterStrip)
        return QString::number(cellValue);
    QString text;
    QPixmap picture;
    m_api->valueToText(strip, m_tableId, text, &picture, m_api->getValue(cellElement(), parameter(), channel()), 0);
    return text;
}

void CFader::valueChange()
{
    CSlider::valueChange();
    m_forceRefresh = false;
    const int cellValue = mapValue(value());
    if (isBound()) {
        // A range of one value has nothing to edit: the press that shows the text writes nothing.
        if (maxValue() > minValue())
            writeIfIdle(cellValue);
        emit textualValueChange(valueText(cellValue));
    }
    // Composed anew at every change: the parent's picture may have changed under the fader.
    QPixmap& face = ensureErasePixmap();
    face.fill(Qt::transparent);
    QPainter painter(&face);
    drawFace(painter);
    m_facePosition = handlePosition();
    update();
}

void CFader::process(const UINT8* data, int kind, UInt32)
{
    if (!acceptNotification())
        return;
    takeCellRange(*this);
    int value = 0;
    if (!valueToShowWithNominal(data, kind, value))
        return;
    TUpdateGuard guard(kind, *this);
    setValue(mapValue(value));
    if (m_forceRefresh) {
        TBusyScope busy(*this);
        valueChange();
    }
}

void CFader::reloadMemoryAPIValues()
{
    m_forceRefresh = true;
    process(nullptr, kRefresh, 0);
}

void CFader::registerObserver()
{
    // Direct: the notification arrives on the notifying thread and process re-posts it.
    addSelfObserver(true);
    m_forceRefresh = true;
}

// ---- looks and mouse

void CFader::drawFace(QPainter& painter) const
{
    drawParentBackground(painter, this);
    if (m_thumb.isNull())
        return;
    const int position = handlePosition();
    painter.drawPixmap(orientation() == Qt::Horizontal ? QPoint(position, 0) : QPoint(0, position), m_thumb);
}

void CFader::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (hasErasePixmap() && erasePixmap().size() == size() && m_facePosition == handlePosition())
        paintErasePixmap(painter, event->rect());
    else
        drawFace(painter);
}

void CFader::mousePressEvent(QMouseEvent* event)
{
    if (disabledUI())
        return event->ignore();
    CSlider::mousePressEvent(event);
}

void CFader::mouseMoveEvent(QMouseEvent* event)
{
    if (disabledUI())
        return event->ignore();
    CSlider::mouseMoveEvent(event);
}

void CFader::mouseReleaseEvent(QMouseEvent* event)
{
    if (disabledUI())
        return event->ignore();
    CSlider::mouseReleaseEvent(event);
}

void CFader::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
