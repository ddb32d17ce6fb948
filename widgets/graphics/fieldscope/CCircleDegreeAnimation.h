#pragma once
// The field scope's degree guide: an ellipse that grows from the image's centre to the size of
// the image's axes. Frames: one per parameter unit of the larger axis.

#include "widgets/graphics/common/CAnimation.h"

#include <QColor>
#include <QPoint>

class CCircleDegreeAnimation : public VorbeilHelpers::CAnimation
{
public:
    CCircleDegreeAnimation(QWidget* owner, const QColor& colour);

    // The ellipse of the last frame is width x height pixels around centre.
    virtual void startCircle(int duration, const QPoint& centre, int width, int height, bool reverse);
    void draw(QPainter* painter, int frame) override;

    QPoint centre() const { return m_centre; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    QPoint m_centre;
    int m_width = 1;
    int m_height = 1;
    QColor m_colour;
};
