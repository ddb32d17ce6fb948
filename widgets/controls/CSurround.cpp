/*
 * Shows a two-axis position as a mark on a background picture and keeps it in step with two memory
 * cells. Picture changes go through applyGeometry(), which derives the field and the scales that
 * painting and dragging both use. A drag turns the pointer into a coordinate, stores it in
 * m_position, writes both cells and then emits the signals. In the other direction process() reads
 * the cells into m_position and runs the same positionUpdate() inside a TBusyScope, which holds
 * back the write. m_position must therefore be set before positionUpdate() is called.
 */
#include "widgets/controls/CSurround.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/model/ConsoleParams.h"
#include "widgets/toolkit/RasterOps.h"

#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace {

// The range a coordinate spans on the field: -63..63.
constexpr float kSpan = 127.0f;
// Effect parameters hold a coordinate as 0..126, centre 63.
constexpr int kEffectCentre = 63;
// A press this far outside the mark still grabs it.
constexpr int kGrabMargin = 1;

// Rounds towards zero on both sides of the centre, 39.7 to 39 and -39.7 to -39, so left and right
// stay mirror images.
int truncated(float value) { return int(std::trunc(value)); }

int clampCoordinate(int value) { return std::clamp(value, -CSurround::kLimit, CSurround::kLimit); }

// A field side of 0 (the mark as large as the background) or less leaves no travel: the mark
// stays in the middle and every drag gives the centre, instead of dividing by zero.
float scaleOf(int fieldSide) { return fieldSide > 0 ? kSpan / float(fieldSide) : 0.0f; }

// Dividing by the scale turns a coordinate into pixels from the middle of the field. With a
// background 100 wide and a mark 20 wide the field is 80 and the scale 1.5875, so 63 gives 39 + 40
// = 79, 0 gives 40 and -63 gives 1.
int offsetOnField(int coordinate, float scale, int fieldSide)
{
    const int centre = fieldSide / 2;
    return scale > 0.0f ? truncated(float(coordinate) / scale) + centre : centre;
}

// The inverse of offsetOnField(), for the pointer instead of the mark's corner: half the mark is
// taken off first, so the mark's middle goes under the pointer. With field 80, half mark 10 and
// scale 1.5875, a pointer at 70 has travelled 60, and (60 - 40) * 1.5875 = 31.75 gives 31.
int coordinateAt(int mouse, int halfMark, int fieldSide, float scale)
{
    // Must come before the clamp below, whose upper bound may not lie under its lower bound of 0.
    if (fieldSide <= 0)
        return 0;
    // A pointer outside the pad counts as one at the nearest end of the travel, so a drag may
    // leave the widget and still reach the limit.
    const int travelled = std::clamp(mouse - halfMark, 0, fieldSide);
    return clampCoordinate(truncated((float(travelled) - float(fieldSide) * 0.5f) * scale));
}

// "%s%.0d": a zero coordinate prints its prefix only.
QString axisText(const char* prefix, int value)
{
    QString text = QString::fromLatin1(prefix);
    if (value != 0)
        text += QString::number(std::abs(value));
    return text;
}

} // namespace

CSurround::CSurround(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // The pad paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    // Gives the pad its fallback size and valid scales before a picture is set.
    applyGeometry();
}

CSurround::~CSurround() = default;

// ---- geometry and pictures

void CSurround::applyGeometry()
{
    // Recomputes everything that depends on picture sizes, so each picture setter must end here.
    // Without pictures the pad is 16 by 16 and the mark counts as 1 by 1, which leaves a field of
    // 15 by 15.
    const bool usable = !m_imageBgnd.isNull() && m_imageBgnd.width() >= 1 && m_imageBgnd.height() >= 1;
    const QSize background = usable ? m_imageBgnd.size() : QSize(kFallbackSide, kFallbackSide);
    const QSize mark = m_imageMain.isNull() ? QSize(1, 1) : m_imageMain.size();
    m_halfMark = QSize(mark.width() / 2, mark.height() / 2);
    // May be zero or negative in either direction when the mark is as large as the background or
    // larger; scaleOf() and coordinateAt() handle that.
    m_field = background - mark;
    m_scaleX = scaleOf(m_field.width());
    m_scaleY = scaleOf(m_field.height());
    setFixedSize(background);
    update();
    updateGeometry();
}

void CSurround::setPixmapBgnd(const QPixmap& picture)
{
    m_imageBgnd = picture;
    applyGeometry();
}

void CSurround::setPixmapMain(const QPixmap& picture)
{
    m_imageMain = picture;
    applyGeometry();
}

void CSurround::setPixmapGhst(const QPixmap& picture)
{
    m_imageGhst = picture;
    applyGeometry();
}

void CSurround::setGhosts(int count)
{
    // An unchanged count also returns here, so setting the same value again does not move the mark
    // to the centre.
    if (count == m_maxGhosts || count <= 0 || count >= kMaxGhosts)
        return;
    m_maxGhosts = count;
    // The store is renewed empty, the current position (its first entry) at the centre.
    m_trail.clear();
    m_trail.reserve(size_t(count));
    // Only the display is reset: no cell is written and no signal goes out.
    m_position = QPoint();
    update();
}

void CSurround::setInterval(int ms)
{
    if (ms != m_interval)
        m_interval = ms;
}

QPoint CSurround::markPlacement(QPoint position) const
{
    return {offsetOnField(position.x(), m_scaleX, m_field.width()),
            offsetOnField(position.y(), m_scaleY, m_field.height())};
}

QString CSurround::positionText(QPoint position)
{
    // The sign picks the letter and axisText() adds the magnitude, so (-10, -5) becomes "L10 F5"
    // and (0, 63) becomes "C R63".
    const int x = position.x();
    const int y = position.y();
    const char* horizontal = x < 0 ? "L" : (x == 0 ? "C" : "R");
    const char* vertical = y < 0 ? "F" : (y == 0 ? "C" : "R");
    return axisText(horizontal, x) + QLatin1Char(' ') + axisText(vertical, y);
}

// ---- cells

int CSurround::firstParam() const { return m_kind == InChSurr ? int(SurroundParam::kSurroundX) : parameter(); }

// Must stay the exact inverse of cellsFromPosition(), or a written position would come back as a
// different one and the mark would jump.
QPoint CSurround::positionFromCells(int first, int second) const
{
    // The channel's second cell counts upwards towards the front while y on the pad grows towards
    // the rear, hence the changed sign: a cell of 20 is shown at y = -20.
    if (m_kind == InChSurr)
        return {first, -second};
    // Effect cells are unsigned with the centre at 63: 0 becomes -63, 63 becomes 0 and 126 becomes
    // 63.
    return {first - kEffectCentre, second - kEffectCentre};
}

void CSurround::cellsFromPosition(QPoint position, int& first, int& second) const
{
    if (m_kind == InChSurr) {
        first = position.x();
        second = -position.y();
    } else {
        first = position.x() + kEffectCentre;
        second = position.y() + kEffectCentre;
    }
}

void CSurround::registerObserver()
{
    if (!isBound())
        return;
    {
        // While this scope is open positionUpdate() does not write, so attaching cannot overwrite
        // the cells with the position the pad happened to hold.
        TBusyScope busy(*this);
        m_api->addObserver(this, makeMemAddress(cellElement(), firstParam(), channel()), nullptr, false);
        m_api->addObserver(this, makeMemAddress(cellElement(), secondParam(), channel()), nullptr, false);
    }
    update();
}

void CSurround::removeObservers()
{
    m_api->removeObserver(this, makeMemAddress(cellElement(), firstParam(), channel()));
    m_api->removeObserver(this, makeMemAddress(cellElement(), secondParam(), channel()));
}

void CSurround::process(const UINT8* data, int kind, UInt32)
{
    if (!acceptNotification())
        return;
    const int element = cellElement();
    const int params[2] = {firstParam(), secondParam()};
    // Only the save and restore kinds read this pointer; for them data carries a QDataStream and
    // not bytes.
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
    switch (kind) {
    case kSetDefault:
        for (int param : params)
            m_api->setValue(element, param, channel(), m_api->getDefault(element, param, channel()),
                            TMemAPIBasic::allCellFlags(), 1);
        break;
    case kSave:
        if (stream) {
            // One record per cell, in the order of params. The restore branch reads them back in
            // the same order, so the two loops must be changed together.
            for (int param : params)
                TMemChange().make(*this, m_api->getValue(element, param, channel()), stream, param);
        }
        break;
    case kRestore:
        if (stream) {
            for (int param : params) {
                TMemChange record;
                // The record is read before it is compared, so one that belongs to another element
                // or parameter is skipped and the stream still stands at the next record.
                if (record.read(stream) && record.matches(elementInGroup(), param))
                    m_api->setValue(element, param, channel(), record.value, TMemAPIBasic::allCellFlags(), 1);
            }
        }
        break;
    default: {
        const QPoint shown = positionFromCells(m_api->getValue(element, params[0], channel()),
                                               m_api->getValue(element, params[1], channel()));
        // An unchanged position emits nothing, so the second notification of a pair written
        // together only repaints.
        if (shown != m_position) {
            m_position = shown;
            // The position came from the cells; writing it back would send an echo.
            TBusyScope busy(*this);
            positionUpdate();
        }
        break;
    }
    }
    update();
}

// ---- writing

void CSurround::positionUpdate()
{
    if (busyDepth() == 0 && isBound())
        writePosition();
    // A hidden pad still writes but stays silent; showEvent() emits the current position once it
    // appears.
    if (isVisible()) {
        emit textualPositionChange(positionText(m_position));
        emit positionChange(m_position);
    }
}

void CSurround::writePosition()
{
    int first = 0;
    int second = 0;
    cellsFromPosition(m_position, first, second);
    writeCells(first, second);
}

// Stores both values inside one batch under the API mutex, then notifies after the lock is
// released, so observers are not called while this method holds it.
void CSurround::writeCells(int first, int second)
{
    const int element = cellElement();
    const int firstCell = firstParam();
    const int secondCell = secondParam();
    bool dispatchHere = false;
    {
        // Both coordinates are stored and marked before anyone is told of either.
        std::lock_guard lock(m_api->apiMutex());
        m_api->raiseBatchCount();
        m_api->setValue(element, firstCell, channel(), first, TMemAPIBasic::allCellFlags(), 1);
        m_api->setValue(element, secondCell, channel(), second, TMemAPIBasic::allCellFlags(), 1);
        // Lowering must pair with the raise above. The result tells whether this call has to send
        // the notifications itself.
        dispatchHere = m_api->lowerBatchCount();
    }
    if (!dispatchHere || !m_api->changeDispatcher())
        return;
    m_api->notifyCell(element, firstCell, channel());
    m_api->notifyCell(element, secondCell, channel());
    // The worker sends the two flagged cells.
    m_api->wakeDispatcher();
}

// ---- painting and the mouse

void CSurround::paintEvent(QPaintEvent*)
{
    // The picture is composed off screen and copied in one go. The fill covers parts the
    // background leaves open, which the opaque paint attribute requires.
    QPixmap face(size());
    face.fill(palette().color(backgroundRole()));
    {
        // The inner block ends this painter before face is drawn onto the widget.
        QPainter painter(&face);
        if (!m_imageBgnd.isNull())
            painter.drawPixmap(0, 0, m_imageBgnd);
        if (!m_imageMain.isNull()) {
            drawPixmapOr(painter, markPlacement(m_position), m_imageMain);
            for (QPoint ghost : m_trail)
                drawPixmapOr(painter, markPlacement(ghost), m_imageMain);
        }
    }
    QPainter(this).drawPixmap(0, 0, face);
}

void CSurround::mousePressEvent(QMouseEvent* event)
{
    // A press only decides whether a drag begins; the mark does not move until the first move or
    // the release.
    if (event->button() != Qt::LeftButton || m_dragging || m_imageMain.isNull())
        return;
    // A mark of 20 by 20 placed at (40, 40) can be grabbed from 39 to 60 in each direction.
    const QRect mark = QRect(markPlacement(m_position), m_imageMain.size())
                           .adjusted(-kGrabMargin, -kGrabMargin, kGrabMargin, kGrabMargin);
    m_dragging = mark.contains(event->position().toPoint());
}

void CSurround::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        dragTo(event->position().toPoint());
}

void CSurround::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    // The release point counts as a last drag step, and isDragging() is still true for slots that
    // the signals call.
    dragTo(event->position().toPoint());
    m_dragging = false;
}

void CSurround::dragTo(QPoint mouse)
{
    QPoint target;
    if (!m_imageBgnd.isNull()) {
        // Without a background picture target keeps its default (0, 0), so a drag then leads to
        // the centre.
        target = QPoint(coordinateAt(mouse.x(), m_halfMark.width(), m_field.width(), m_scaleX),
                        coordinateAt(mouse.y(), m_halfMark.height(), m_field.height(), m_scaleY));
    }
    // Pointer moves too small to change a coordinate cause no write, signal or repaint.
    if (target == m_position)
        return;
    m_position = target;
    positionUpdate();
    update();
}

void CSurround::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Labels missed the signals while the pad was hidden; the scope lets them catch up without
    // writing the cells.
    TBusyScope busy(*this);
    positionUpdate();
}
