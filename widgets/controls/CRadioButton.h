#pragma once
// Radio buttons of one multi-valued cell: every button of a group is bound to the same cell
// and stands for its own onValue. A button is on while the cell holds its value; clicking it
// writes the value, and the refresh that follows turns the others off (they write nothing).
// CRadioButton draws three pictures (off, pressed, on), CRadioButtonImages one strip; both keep
// the pressed look for clickDelay ms after a release. GUI thread only; process() from another
// thread posts a refresh.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/CButtonBases.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QPixmap>

class QTimer;

// The binding, reading, writing and click delay the two radio buttons share.
class CRadioButtonBound : public CRadioButtonBase, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL
    Q_PROPERTY(int onValue READ onValue WRITE setOnValue)
    Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)

public:
    static constexpr int kDefaultClickDelayMs = 100;

    explicit CRadioButtonBound(QWidget* parent = nullptr, const char* name = nullptr);

    int onValue() const { return m_onValue; }
    int clickDelay() const { return m_clickDelay; }
    // Between a press and the end of the click delay.
    bool isPending() const { return m_pending; }

public slots:
    void setOnValue(int value) { m_onValue = value; }
    void setClickDelay(int ms) { m_clickDelay = ms; }
    // Only switching on writes: the cell gets onValue.
    virtual void handleStateChanged(int state);
    virtual void clickDelayDone();

protected:
    void startClickDelay();
    void setPending(bool on) { m_pending = on; }
    // Activation changes do not repaint the button.
    void changeEvent(QEvent* event) override;

private:
    int m_onValue = 0;
    int m_clickDelay = kDefaultClickDelayMs;
    bool m_pending = false;
    QTimer* m_clickTimer = nullptr;
};

class CRadioButton : public CRadioButtonBound
{
    Q_OBJECT
    Q_PROPERTY(QPixmap offState READ offState WRITE setOffState)
    Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
    Q_PROPERTY(QPixmap onState READ onState WRITE setOnState)

public:
    explicit CRadioButton(QWidget* parent = nullptr, const char* name = nullptr);

    const QPixmap& offState() const { return m_off; }
    const QPixmap& trackingState() const { return m_tracking; }
    const QPixmap& onState() const { return m_on; }
    // Pending with a tracking picture: that; else the picture of the state (null when unset).
    QPixmap currentPicture() const;

public slots:
    // Also fixes the button's size to the picture's.
    void setOffState(const QPixmap& picture);
    void setTrackingState(const QPixmap& picture)
    {
        m_tracking = picture;
        update();
    }
    void setOnState(const QPixmap& picture)
    {
        m_on = picture;
        update();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The picture at 0,0; the toolkit's own radio button where a picture is missing.
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_off;
    QPixmap m_tracking;
    QPixmap m_on;
};
