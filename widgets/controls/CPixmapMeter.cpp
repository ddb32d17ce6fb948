/*
 * Turns a meter level into a frame number through a threshold table and paints that frame of the
 * current strip. Data enters at process, which stores the computed frame first and copies it to
 * the shown frame only when the notification is accepted. Keeping the two apart lets a later
 * refresh without data show the newest level. The table must be chosen before a level is looked
 * up, so the constructor does it and registration does it again.
 */
#include "widgets/controls/CPixmapMeter.h"

#include <QPainter>

#include <algorithm>

CPixmapMeter::CPixmapMeter(QWidget* parent, const char* name) : TPictureMeter(parent, name) { chooseThresholdTable(); }

// The link was given this object and a member callback, so it is released before the object goes.
CPixmapMeter::~CPixmapMeter() { m_link.release(); }

// ---- pictures and frames

void CPixmapMeter::setSubDirection(SubDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    reloadPictures();
}

void CPixmapMeter::setBoundList(const QString& list)
{
    if (list == m_boundList)
        return;
    m_boundList = list;
    parseBounds();
}

void CPixmapMeter::setnSubImages(int frames)
{
    // At least one frame keeps the divisions by m_frames valid and m_bounds from being empty.
    frames = std::max(frames, 1);
    if (frames == m_frames)
        return;
    m_frames = frames;
    // parseBounds writes by index, so the vector needs its new size first; frames past the end of
    // the list keep kNoBound.
    m_bounds.assign(size_t(frames), kNoBound);
    parseBounds();
    reloadPictures();
}

void CPixmapMeter::parseBounds()
{
    // Entries are hexadecimal: "0A;14" gives 10 and 20. Empty entries are dropped, so "0A;;14"
    // gives the same two bounds, and entries beyond the frame count are ignored.
    const QStringList tokens = m_boundList.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const int count = std::min(int(tokens.size()), m_frames);
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const ushort bound = tokens[i].toUShort(&ok, 16);
        m_bounds[size_t(i)] = ok ? bound : 0;
    }
    // Registration chooses the table; until then the bounds are it.
    if (!m_link.isRegistered())
        chooseThresholdTable();
}

// Fits the widget to one frame of the current picture.
void CPixmapMeter::reloadPictures()
{
    m_pictures = m_imageList.load();
    if (m_pictureIndex >= int(m_pictures.size()))
        return;
    const QPixmap& picture = m_pictures[size_t(m_pictureIndex)];
    if (picture.width() == 0)
        return;
    if (m_direction == RowImages)
        setFixedSize(picture.width() / m_frames, picture.height());
    else
        setFixedSize(picture.width(), picture.height() / m_frames);
}

void CPixmapMeter::setCurrentImage(int index)
{
    if (index < 0 || index >= int(m_pictures.size()))
        return;
    m_pictureIndex = index;
    // This reads the new index and refits the widget, and showFrame draws at the widget's size, so
    // the order matters.
    reloadPictures();
    showFrame();
}

void CPixmapMeter::drawFrame(QPainter& painter) const
{
    if (m_pictureIndex >= int(m_pictures.size()))
        return;
    const QPixmap& picture = m_pictures[size_t(m_pictureIndex)];
    if (picture.width() == 0)
        return;
    const QPoint from = m_direction == RowImages ? QPoint(m_shownFrame.load() * picture.width() / m_frames, 0)
                                                 : QPoint(0, m_shownFrame.load() * picture.height() / m_frames);
    // The source rectangle runs on to the end of the strip; the target, fitted to one frame, cuts
    // off the rest.
    painter.drawPixmap(QPoint(0, 0), picture, QRect(from, picture.rect().bottomRight()));
}

void CPixmapMeter::showFrame()
{
    // At least 1 by 1, because a painter cannot draw on an empty pixmap.
    QPixmap face(size().expandedTo(QSize(1, 1)));
    face.fill(Qt::transparent);
    QPainter painter(&face);
    drawFrame(painter);
    painter.end();
    setErasePixmap(face);
}

void CPixmapMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(painter);
}

// ---- thresholds and registration

void CPixmapMeter::chooseThresholdTable()
{
    int highest = 0;
    if (const uint16_t* table = boundScaleTable(highest)) {
        m_table = table;
        // With a highest index of 30 and 12 frames, 11 thresholds are searched, one fewer than the
        // frames they separate.
        m_searchCount = std::min(highest, m_frames - 1);
    } else {
        m_table = m_bounds.data();
        m_searchCount = int(m_bounds.size()) - 1;
    }
}

int CPixmapMeter::frameOf(int level) const { return thresholdsAtOrBelow(m_table, m_searchCount, unsigned(level)); }

void CPixmapMeter::registerObserver()
{
    chooseThresholdTable();
    if (!isResolved() || !m_api)
        return;
    if (isConnected())
        m_link.registerMeter(m_api, this, cellElement(), parameter(), channel(), &CPixmapMeter::onlineChange);
    resetMeter();
}

void CPixmapMeter::unregisterObserver()
{
    m_link.release();
    m_proxyFlags &= uint8_t(~kConnected);
}

// ---- values

void CPixmapMeter::resetMeter()
{
    m_computedFrame.store(0);
    // The refresh below shows frame 0 also when the meter is not bound.
    m_shownFrame = -1;
    process(nullptr, kRefresh, 0);
    // Still negative when process returned before showing anything, so frame 0 is drawn here.
    if (m_shownFrame.load() < 0) {
        m_shownFrame.store(0);
        showFrame();
    }
    update();
}

void CPixmapMeter::onlineChange(bool) { resetMeter(); }

void CPixmapMeter::process(const UINT8* data, int kind, UInt32)
{
    if (kind != kRefresh)
        return;
    if (data)
        m_computedFrame.store(frameOf(meterValue(data)));
    const int frame = m_computedFrame.load();
    // A level that moves within one frame ends here and causes no refresh or repaint.
    if (frame == m_shownFrame)
        return;
    // The computed frame is already stored, so a call that stops here loses nothing: the next
    // accepted refresh reads it.
    if (!acceptNotification())
        return;
    if (frame < m_frames) {
        m_shownFrame.store(frame);
    } else {
        // A frame the strip does not have falls back to 0 in both numbers, so they stay equal.
        m_shownFrame.store(0);
        m_computedFrame.store(0);
    }
    showFrame();
}
