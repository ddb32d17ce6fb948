/*
 * Draws the outline of an ellipse that grows about a fixed centre. startCircle stores the final
 * size and passes a frame count to the base class; draw then scales that size by the frame it is
 * given.
 */
#include "widgets/graphics/fieldscope/CCircleDegreeAnimation.h"

#include "widgets/graphics/common/NullPointerException.h"
#include "widgets/graphics/fieldscope/TrsdGeometry.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

CCircleDegreeAnimation::CCircleDegreeAnimation(QWidget* owner, const QColor& colour)
    : CAnimation(owner),
      m_colour(colour)
{}

void CCircleDegreeAnimation::startCircle(int duration, const QPoint& centre, int width, int height, bool reverse)
{
    m_centre = centre;
    m_width = width;
    m_height = height;
    const int frames = int(std::max(width / TrsdGeometry::kScopeScale, height / TrsdGeometry::kScopeScale));
    start(duration, frames, reverse);
}

void CCircleDegreeAnimation::draw(QPainter* painter, int frame)
{
    if (!painter)
        throw VorbeilHelpers::NullPointerException();
    painter->setPen(QPen(m_colour, 1, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    // Frame 0 gives 0 and frame frameCount() - 1 gives 1. Below two frames the divisor would be 0
    // or less, so the full size is drawn.
    const double t = frameCount() < 2 ? 1.0 : double(frame) / (frameCount() - 1);
    const int w = int(m_width * t);
    const int h = int(m_height * t);
    painter->drawEllipse(QRect(m_centre.x() - w / 2, m_centre.y() - h / 2, w, h));
}
