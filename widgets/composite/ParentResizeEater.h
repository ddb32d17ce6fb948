#pragma once
// Widgets that follow their parent's size (the tab widget, the decoration panel, the switch
// guard) watch the parent's resize events through one event filter each, installed on the
// parent by the widget's constructor; such a widget cannot exist without a parent.

#include <QEvent>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <string>

// The parent; throws std::invalid_argument naming the class when it is null.
inline QWidget* requireParent(QWidget* parent, const char* className)
{
    if (!parent)
        throw std::invalid_argument(std::string(className) + " needs a parent widget: it follows the parent's size");
    return parent;
}

// Runs onResize at every resize event of the owner's parent; never consumes the event. A child
// of the owner, so it goes (and stops filtering) with it.
class TParentResizeEater : public QObject
{
public:
    TParentResizeEater(QWidget* owner, std::function<void()> onResize)
        : QObject(owner),
          m_owner(owner),
          m_onResize(std::move(onResize))
    {
        owner->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == m_owner->parentWidget())
            m_onResize();
        return false;
    }

private:
    QWidget* m_owner;
    std::function<void()> m_onResize;
};
