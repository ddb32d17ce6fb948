#pragma once
// What the composite bound widgets (the send bars, the routing grid) share: one widget that owns
// a row of bound child objects (QObject + TMemProxy, one per cell), lays them out and draws them
// itself over the form's picture behind it. The composite has no cell of its own; the window's
// attach binds each child (children before their parent), and the composite then shows itself
// when its last child is bound, or hides when it is not and it has an address.
//
// Child: a QObject with a TMemProxy part, made by the composite with the composite as parent.
// GUI thread only.

#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QList>
#include <QPainter>
#include <QWidget>

#include <algorithm>

template <class Child>
class TCompositeControl : public TPictureWidget<QWidget>, public TBoundControl
{
public:
    explicit TCompositeControl(QWidget* parent, const char* name) : TPictureWidget<QWidget>(parent)
    {
        if (name)
            setObjectName(QString::fromLatin1(name));
        // A composite takes no part in undo or defaults itself: its proxyAt names the child.
        setDisplayOnly();
    }

    // The children in creation order.
    QList<Child*> childControls() const { return findChildren<Child*>(QString(), Qt::FindDirectChildrenOnly); }
    Child* childControl(int index) const
    {
        const QList<Child*> children = childControls();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }

    void registerObserver() override {}
    void process(const UINT8*, int, UInt32) override {}

protected:
    // Deletes the children (with their timers, notifiers and registrations) and makes count new
    // ones, make(i) making child i.
    template <class Make>
    void replaceChildren(int count, Make make)
    {
        qDeleteAll(childControls());
        for (int i = 0; i < count; ++i)
            make(i);
    }
    // The last child decides: bound, the composite shows; else it hides when it has an address.
    void showByLastChild()
    {
        const QList<Child*> children = childControls();
        const bool bound = children.isEmpty() ? isConnected() : children.last()->isConnected();
        if (bound)
            show();
        else if (!namedAddress().isEmpty())
            hide();
    }
    // The backing picture anew: the form's picture behind the composite, then the children.
    void repaintBackground()
    {
        QPixmap& face = ensureErasePixmap();
        QPainter painter(&face);
        paintFace(painter);
        painter.end();
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (hasErasePixmap() && erasePixmap().size() == size())
            paintErasePixmap(painter, rect());
        else
            paintFace(painter);
    }
    virtual void drawChildren(QPainter& painter) const = 0;

private:
    void paintFace(QPainter& painter) const
    {
        painter.fillRect(rect(), palette().color(backgroundRole()));
        drawParentBackground(painter, this);
        drawChildren(painter);
    }
};
