/*
 * Turns a left press inside the hot spot into hotspotClicked().
 */
#include "widgets/controls/CHotspotLabel.h"

#include <QMouseEvent>

CHotspotLabel::CHotspotLabel(QWidget* parent, const char* name) : QLabel(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

void CHotspotLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QRect& r = m_hotSpot;
    // QRect's right() is left() + width() - 1: width 10 from 0 takes x 1 to 8.
    if (event->button() == Qt::LeftButton && at.x() > r.left() && at.x() < r.right() && at.y() > r.top()
        && at.y() < r.bottom())
        emit hotspotClicked();
}
