/*
 * A four-state machine moves m_offset by one step per tick, and painting derives the split between
 * the two pictures from that offset. startAnimation leaves a resting state and starts the timer;
 * animProc ends the travel once the offset is no longer between 1 and the widget's height, and
 * enters the other resting state. setOpen goes to a resting state without any travel.
 */
#include "widgets/graphics/CAnimMenu.h"

#include <QPainter>

CAnimMenu::CAnimMenu(QWidget* parent, const char* name) : QFrame(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // The drawer paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    emit showMenu(false);
}

void CAnimMenu::setCloseImage(const QPixmap& picture)
{
    m_close = picture;
    takeSizeOf(picture);
}

void CAnimMenu::setMoveImage(const QPixmap& picture)
{
    m_move = picture;
    takeSizeOf(picture);
}

void CAnimMenu::setOpenImage(const QPixmap& picture)
{
    m_open = picture;
    takeSizeOf(picture);
}

void CAnimMenu::takeSizeOf(const QPixmap& picture)
{
    // A null picture leaves the size as it was; the height set below is also the length of the
    // drawer's travel.
    if (picture.width() == 0)
        return;
    setFixedWidth(picture.width());
    setFixedHeight(picture.height());
}

void CAnimMenu::setStatus(AnimWindowStatus status)
{
    m_status = status;
    emit stateChanged(status);
}

void CAnimMenu::startAnimation()
{
    m_timer.start(kTickMs);
    // A drawer already moving matches neither case and keeps its direction.
    if (m_status == WindowOpen) {
        emit showMenu(false);
        setStatus(WindowClosing);
    } else if (m_status == WindowClosed) {
        setStatus(WindowOpening);
    }
}

void CAnimMenu::setOpen(bool open)
{
    setStatus(open ? WindowOpen : WindowClosed);
    m_offset = open ? m_close.height() : 0;
    emit showMenu(open);
}

void CAnimMenu::animProc()
{
    if (!m_timer.isActive())
        return;
    m_offset += m_status == WindowOpening ? kStepPixels : -kStepPixels;
    if (m_offset > 0 && m_offset <= height()) {
        update();
        return;
    }
    // Opening a 92-pixel drawer ends at offset 94, since 92 is still within range; closing ends at
    // 0.
    m_timer.stop();
    if (m_status == WindowOpening)
        setStatus(WindowOpen);
    else if (m_status == WindowClosing)
        setStatus(WindowClosed);
    update();
    if (m_status == WindowOpen)
        emit showMenu(true);
}

void CAnimMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // At offset 30 of 92, rows 62 to 91 of the moving picture fill the top 30 rows and the closed
    // picture shows from row 30 down.
    if (m_timer.isActive()) {
        // The moving picture's bottom rows come down over what is left of the closed one.
        painter.drawPixmap(QPoint(0, 0), m_move, QRect(0, m_move.height() - m_offset, m_move.width(), m_offset));
        painter.drawPixmap(QPoint(0, m_offset), m_close,
                           QRect(0, m_offset, m_close.width(), m_close.height() - m_offset));
        return;
    }
    const QPixmap& picture = m_status == WindowOpen ? m_open : m_close;
    if (!picture.isNull())
        painter.drawPixmap(0, 0, picture);
}
