#pragma once
// Mouse, wheel and key events delivered to a control as the window system delivers them: with
// the global position the control's own mapping gives, and the buttons held during a move.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace gestures {

inline void mouse(QWidget* control, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), QPointF(control->mapToGlobal(at)), button, held, modifiers);
    QApplication::sendEvent(control, &event);
}

inline void press(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(control, QEvent::MouseButtonPress, at, button, button, modifiers);
}

inline void move(QWidget* control, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
{
    mouse(control, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void release(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(control, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// A press, moves through the points, and a release at the last one.
inline void drag(QWidget* control, std::initializer_list<QPoint> points)
{
    const QPoint* first = points.begin();
    press(control, *first);
    for (const QPoint& at : points)
        move(control, at);
    release(control, *(points.end() - 1));
}

// One wheel turn of delta eighths of a degree (120 is one notch; positive turns away from the
// user), over the control's centre unless told otherwise; whether the control took it.
inline bool wheel(QWidget* control, int delta, bool horizontal = false, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = control->rect().center();
    const QPoint angle = horizontal ? QPoint(delta, 0) : QPoint(0, delta);
    QWheelEvent event(QPointF(at), QPointF(control->mapToGlobal(at)), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QApplication::sendEvent(control, &event);
    return event.isAccepted();
}

// A key press; whether the control took it.
inline bool key(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(control, &event);
    return event.isAccepted();
}

} // namespace gestures
