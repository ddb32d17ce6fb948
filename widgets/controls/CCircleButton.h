#pragma once
// A round strip key split into two halves (btnStyle 2: 1 upper, 2 lower) or four quadrants
// bounded by the diagonals (btnStyle 4: 1 top, 2 bottom, 3 left, 4 right). A press inside the
// diamond that the circle's radius spans lights the part under it (frame n of the strip; frame 0
// shows no part lit) and a click reports it with buttonChanged(part). With mouse tracking on it
// also tells when the mouse enters or leaves the circle and, in four-quadrant style, the
// direction under it.

#include "widgets/controls/COnOffButtonImages.h"

class CCircleButton : public COnOffButtonImages
{
    Q_OBJECT
    Q_PROPERTY(int btnStyle READ btnStyle WRITE setBtnStyle)

public:
    explicit CCircleButton(QWidget* parent = nullptr, const char* name = nullptr);

    int btnStyle() const { return m_style; }
    // 0 none, 1-4 the part of the last press inside the circle.
    int pressedPart() const { return m_part; }
    bool isMouseInside() const { return m_inside; }

public slots:
    void setBtnStyle(int style) { m_style = style; }
    void process_bridge() {}
    // Reports the part of the click.
    void handleMouseEnter();

signals:
    void buttonChanged(int part);
    void mouseOn(bool inside);
    // 1: the mouse is over the top or bottom quadrant (vertical); 2: left or right (horizontal).
    void changeDirt(int direction);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The quadrant of a point seen from the centre: 1 top, 2 bottom, 3 left, 4 right.
    static int quadrant(int dx, int dy);

    int m_style = 2;
    int m_part = 0;
    bool m_inside = false;
};
