#include "widgets/controls/CDial.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/controls/DialLookup.h"
#include "widgets/controls/SampleTimeSteps.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kMinimumAngle = -CDial::kHalfTravelDegrees * std::numbers::pi / 180;
constexpr double kMaximumAngle = CDial::kHalfTravelDegrees * std::numbers::pi / 180;
constexpr double kTravelDegrees = 2 * CDial::kHalfTravelDegrees;
constexpr int kDialPageStep = 10;
// Level knobs (lookup kind 4): the frames of the range below -30 dB, the -30 dB step, the
// range up to unity, unity, and the positive range.
constexpr int kLevelStep = -300;
constexpr float kLowRangeFrameFactor = 0.0625f;
constexpr int kLevelStepFrame = 15;
constexpr int kLevelStepToUnity = 660;
constexpr int kLevelUnitsPerFrame = 30;
constexpr int kUnityFrame = 24;
constexpr int kPositiveFrames = 6;
constexpr int kTopFrame = 30;
// The ratio display's flag for the text of a five-step ratio knob.
constexpr int kRatioTable = -3;
constexpr int kRatioKnobMaximum = 5;

} // namespace

CDial::CDial(QWidget* parent, const char* name)
    : TPictureWidget<QWidget>(parent),
      TRangeControl(kMarkerMinimum, kMarkerMaximum, 1, kDialPageStep, kMarkerMinimum)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
}

CDial::~CDial() = default;

// ---- pictures

void CDial::setImageList(const QString& names)
{
    if (names == imageList())
        return;
    m_imageNames = names.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    loadImages();
}

void CDial::setPathPrefix(const QString& prefix)
{
    if (prefix == m_pathPrefix)
        return;
    m_pathPrefix = prefix;
    loadImages();
}

void CDial::setImageLookup(bool on)
{
    m_imageLookup = on;
    loadImages();
}

void CDial::setnSubImages(int count)
{
    m_subImages = count;
    loadImages();
}

void CDial::setnImageCategories(int count)
{
    m_categories = count & 7;
    loadImages();
}

void CDial::loadImages()
{
    m_images.clear();
    const QByteArray folder = m_pathPrefix.toLocal8Bit();
    for (const QString& name : std::as_const(m_imageNames))
        m_images.append(loadPixmap(name, m_pathPrefix.isEmpty() ? nullptr : folder.constData()));
    if (!m_images.isEmpty() && m_imageLookup && m_subImages != 0 && m_categories != 0) {
        const QPixmap& strip = m_images.first();
        if (strip.width() != 0)
            setFixedSize(strip.width() / m_categories, strip.height() / m_subImages);
        if (m_categories == 1)
            m_category = 0;
    }
    // New pictures replace the old face at once.
    redrawFace();
}

void CDial::setCurrentImage(int category)
{
    if (category < 0 || category >= m_categories)
        return;
    m_category = category;
    redrawFace();
}

int CDial::frameIndex(int v) const
{
    const int frames = m_imageLookup ? m_subImages : int(m_images.size());
    const int lo = minValue();
    const int hi = maxValue();
    // A range of one value or no frames shows the first frame.
    if (frames <= 0 || hi <= lo)
        return 0;
    int index = 0;
    if (m_lookupKind == kLookupLevelFrames) {
        if (v < kLevelStep)
            index = int(float(v - lo) / (float(kLevelStep - lo) * kLowRangeFrameFactor));
        else if (v == kLevelStep)
            index = kLevelStepFrame;
        else if (v < 0)
            index = int(float(v - lo - kLevelStepToUnity) / float(kLevelUnitsPerFrame)) + kLevelStepFrame;
        else if (v == 0)
            index = kUnityFrame;
        else if (v < hi)
            index = int(float(v) / float(std::max(1, hi / kPositiveFrames))) + kUnityFrame;
        else
            index = kTopFrame;
    } else {
        // In 64 bits: the marker range before the first refresh spans more than an int.
        index = int(float(int64_t(v) - lo) / (float(int64_t(hi) - lo) / float(frames)));
    }
    return std::min(index, frames - 1);
}

void CDial::drawKnob(QPainter& painter) const
{
    if (!isEnabled()) {
        if (!m_disabledPicture.isNull())
            painter.drawPixmap(0, 0, m_disabledPicture);
        return;
    }
    const int index = frameIndex(value());
    if (index < 0 || m_images.isEmpty())
        return;
    if (!m_imageLookup) {
        if (index < m_images.size())
            painter.drawPixmap(0, 0, m_images.at(index));
        return;
    }
    // Until a category is chosen a strip of several columns shows nothing.
    if (m_category < 0 || m_categories == 0 || m_subImages == 0)
        return;
    const QPixmap& strip = m_images.first();
    const int frameWidth = int(unsigned(strip.width()) / unsigned(m_categories));
    const int frameHeight = int(unsigned(strip.height()) / unsigned(m_subImages));
    painter.drawPixmap(QPoint(0, 0), strip, QRect(frameWidth * m_category, frameHeight * index, width(), height()));
}

void CDial::redrawFace()
{
    if (!m_noDoubleBuffer)
        composeFace();
    update();
}

void CDial::composeFace()
{
    QPixmap& face = ensureErasePixmap();
    face.fill(Qt::transparent);
    QPainter painter(&face);
    drawKnob(painter);
    update();
}

void CDial::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!m_noDoubleBuffer && hasErasePixmap() && erasePixmap().size() == size())
        paintErasePixmap(painter, event->rect());
    else
        drawKnob(painter);
}

void CDial::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The disabled picture replaces the value's.
    if (event->type() == QEvent::EnabledChange && !m_noDoubleBuffer && hasErasePixmap())
        composeFace();
}

void CDial::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateValueDisplay(false);
}

QSize CDial::sizeHint() const
{
    if (!m_images.isEmpty() && m_images.first().width() > 0 && m_images.first().height() > 0)
        return m_images.first().size();
    return {40, 30};
}

// ---- value

void CDial::chooseLookup()
{
    m_lookup = nullptr;
    if (m_altMode)
        return;
    switch (m_lookupKind) {
    case 1:
    case 2:
        m_lookup = dialLookupTable(m_lookupKind);
        setMaxValue(kDialTableMaximum);
        break;
    case 3: setMaxValue(kDialLimitedMaximum); break;
    default: break;
    }
}

void CDial::valueChange()
{
    redrawFace();
    emit valueChanged(value());
    m_forceRefresh = false;
    updateValueDisplay(true);
}

void CDial::updateValueDisplay(bool write)
{
    if (!isBound())
        return;
    int c = value();
    if (m_lookup)
        c = m_lookup[kDialPositionToCell + std::clamp(value(), 0, kDialPositions - 1)];
    if (write && writeIfIdle(c))
        c = m_api->getValue(cellElement(), parameter(), channel());
    emit memoryAPIValueChange(c);
    // Text tables count from 0.
    if (m_tableId >= 0 && minValue() < 0)
        c -= minValue();
    QString text;
    QPixmap picture;
    if (m_altMode) {
        text = value() == minValue() ? QStringLiteral("OFF") : QStringLiteral("ON");
    } else if (!m_altNotifier || m_altNotifier->value() != 0) {
        const int flag = m_tableId == kRatioTable && maxValue() == kRatioKnobMaximum ? 1 : 0;
        m_api->valueToText(base() + channel(), m_tableId, text, &picture, c, flag);
    } else {
        text = QStringLiteral("Off");
    }
    if (!picture.isNull())
        emit pixmapValueChange(picture);
    else
        emit textualValueChange(text);
    emit altAddressMode(value() == minValue());
}

void CDial::process(const UINT8* data, int kind, UInt32 extra)
{
    if (!acceptNotification())
        return;
    takeCellRange(*this);
    {
        TBusyScope busy(*this);
        chooseLookup();
    }
    int value = 0;
    if (!valueToShowWithNominal(data, kind, value))
        return;
    if (m_lookup)
        value = m_lookup[std::clamp(value - minValue(), 0, kDialCellEntries - 1)];
    {
        TUpdateGuard guard(kind, *this);
        if (value == this->value() && m_modeJustChanged) {
            m_modeJustChanged = false;
            valueChange();
        } else {
            setValue(value);
        }
        if (m_altNotifier)
            m_altNotifier->process(data, kind, extra);
    }
    if (m_forceRefresh) {
        TBusyScope busy(*this);
        valueChange();
    }
}

void CDial::reloadMemoryAPIValues()
{
    m_forceRefresh = true;
    process(nullptr, kRefresh, 0);
}

// ---- binding

void CDial::registerObserver()
{
    if (!isBound())
        return;
    TBusyScope busy(*this);
    m_ownParameter = parameter();
    if (m_altParameter < 0) {
        m_secondParameter = m_subAddressOffset != 0 ? m_ownParameter + m_subAddressOffset : -1;
    } else {
        setCellParameter(m_altMode ? m_altParameter : m_ownParameter);
        m_secondParameter = -1;
    }
    m_api->addObserver(this, observerKey(), nullptr, false);
    if (m_secondParameter >= 0)
        m_api->addObserver(this, makeMemAddress(cellElement(), m_secondParameter, channel()), nullptr, false);
    if (m_altNamedAddress.isEmpty()) {
        delete m_altNotifier;
        m_altNotifier = nullptr;
    } else if (!m_altNotifier) {
        m_altNotifier = createNotifier(m_api, this, m_altNamedAddress, m_api->selectedChannel(),
                                       SLOT(handle_changeAltNamedValue(int)));
    }
    m_forceRefresh = true;
}

void CDial::removeObservers()
{
    if (m_secondParameter >= 0)
        m_api->removeObserver(this, makeMemAddress(cellElement(), m_secondParameter, channel()));
    removeSelfObserver();
}

void CDial::setAltNamedAddress(const QString& address)
{
    m_altNamedAddress = address;
    delete m_altNotifier;
    m_altNotifier = nullptr;
}

void CDial::changeAltAddressMode(bool on)
{
    if (on == m_altMode)
        return;
    m_altMode = on;
    m_modeJustChanged = true;
    if (isBound() && m_altParameter >= 0)
        m_api->attach(this, base() + channel());
}

// ---- keys and wheel

void CDial::step(int amount)
{
    if (m_tableId == kTableSamplesAsMs && m_api) {
        setValue(stepSamplesByTenthsOfMs(value(), amount, m_api->samplingFrequencyKHz()));
        return;
    }
    setValue(int(std::clamp<int64_t>(int64_t(value()) + amount, INT_MIN, INT_MAX)));
}

void CDial::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: subtractLine(); break;
    case Qt::Key_Up:
    case Qt::Key_Right: addLine(); break;
    case Qt::Key_PageUp: addPage(); break;
    case Qt::Key_PageDown: subtractPage(); break;
    case Qt::Key_Home: setValue(minValue()); break;
    case Qt::Key_End: setValue(maxValue()); break;
    default: event->ignore(); return;
    }
    event->accept();
}

void CDial::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    // One notch is one unit, whatever the steps.
    setValue(value() + delta / QWheelEvent::DefaultDeltasPerStep);
    event->accept();
}

// ---- pointer

void CDial::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pressPending || disabledUI()
        || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        event->ignore();
        return;
    }
    m_pressPending = true;
    const QPointF centre(mapToGlobal(QPoint(0, 0)) + QPoint(width() / 2, height() / 2));
    const double span = double(maxValue()) - double(minValue());
    const double degrees =
        span > 0 ? (double(value()) - minValue()) * kTravelDegrees / span - kHalfTravelDegrees : -kHalfTravelDegrees;
    m_tracker.start(centre, kMinimumAngle, kMaximumAngle, std::numbers::pi * degrees / 180, event->globalPosition());
    emit dialPressed();
}

void CDial::mouseMoveEvent(QMouseEvent* event)
{
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (m_pressPending) {
        m_pressPending = false;
        if (leftHeld)
            m_dragging = true;
    }
    if (!m_dragging || !leftHeld)
        return;
    const double degrees = m_tracker.track(event->globalPosition()) * 180 / std::numbers::pi;
    const double span = double(maxValue()) - double(minValue());
    setValue(int(span * (degrees + kHalfTravelDegrees) / kTravelDegrees + 0.5) + minValue());
    emit dialMoved(value());
}

void CDial::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressPending) {
        // A click without movement toggles the alternative notifier.
        m_pressPending = false;
        toggleAlternativeNotifier();
        emit dialReleased();
    } else if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        emit dialReleased();
    }
}

void CDial::toggleAlternativeNotifier()
{
    if (m_altNotifier)
        m_altNotifier->setValue(m_altNotifier->value() == 0 ? 1 : 0);
}
