/*
 * Ties a radio button's on state to one value of a shared cell and keeps a separate pending flag
 * for the pressed look. process compares the cell with the button's value; a state change in the
 * other direction writes that value. The flag is set at the press and cleared at the release, or
 * by the click timer when there is a tracking picture.
 */
#include "widgets/controls/CRadioButton.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

CRadioButtonBound::CRadioButtonBound(QWidget* parent, const char* name) : CRadioButtonBase(parent, name)
{
    connect(this, &CRadioButtonBase::stateChanged, this, &CRadioButtonBound::handleStateChanged);
    TMemProxy::setNumDefaultKind(0);
}

void CRadioButtonBound::process(const UINT8* data, int kind, UInt32)
{
    int value = 0;
    if (!valueToShow(data, kind, value))
        return;
    // Held across setOn, so a state change it causes meets writeIfIdle while a refresh is still
    // marked.
    TUpdateGuard guard(kind, *this);
    setOn(value == m_onValue);
}

void CRadioButtonBound::handleStateChanged(int state)
{
    // Switching off must not write: when button 1 takes over from button 0, button 0 would
    // otherwise overwrite the new value.
    if (state == NS_Toolkit::kOn)
        writeIfIdle(m_onValue);
}

void CRadioButtonBound::startClickDelay()
{
    ::startClickDelay(m_clickTimer, this, m_clickDelay, &CRadioButtonBound::clickDelayDone);
}

void CRadioButtonBound::clickDelayDone()
{
    m_pending = false;
    update();
}

void CRadioButtonBound::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        return;
    CRadioButtonBase::changeEvent(event);
}

CRadioButton::CRadioButton(QWidget* parent, const char* name) : CRadioButtonBound(parent, name)
{
    setFocusPolicy(Qt::NoFocus);
}

void CRadioButton::setOffState(const QPixmap& picture)
{
    m_off = picture;
    if (!picture.isNull())
        setFixedSize(picture.size());
    update();
}

QPixmap CRadioButton::currentPicture() const
{
    if (isPending() && !m_tracking.isNull())
        return m_tracking;
    return isOn() ? m_on : m_off;
}

void CRadioButton::mousePressEvent(QMouseEvent* event)
{
    // A press during the click delay is passed over, so it does not reach the base button.
    if (isPending()) {
        event->ignore();
        return;
    }
    // Set first, so a repaint during the base handling already shows the tracking picture.
    setPending(true);
    CRadioButtonBound::mousePressEvent(event);
}

void CRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_tracking.isNull())
        startClickDelay();
    else
        setPending(false);
    CRadioButtonBound::mouseReleaseEvent(event);
}

void CRadioButton::paintEvent(QPaintEvent* event)
{
    const QPixmap face = currentPicture();
    if (face.isNull()) {
        CRadioButtonBound::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, face);
}
