#include "widgets/controls/CMenuObject.h"

#include <QApplication>
#include <QMouseEvent>

CMenuObject::CMenuObject(QWidget* parent, const char* name) : QMenu(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

void CMenuObject::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        QMenu::mouseReleaseEvent(event);
}

// A Qt menu is hidden, not closed, when an item is chosen or a press lands outside it: every
// way the open menu goes away ends the owner's click here, once.
void CMenuObject::hideEvent(QHideEvent* event)
{
    QMenu::hideEvent(event);
    if (!m_owner)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(m_owner->mapToGlobal(QPoint(0, 0))),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_owner, &release);
}
