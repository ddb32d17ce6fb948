#pragma once
// The radio button of CRadioButton.h drawn from one strip of nSubImages frames: off frame 0,
// on frame n / 2 (even n) or n - 1 (odd n), pressed frame half the on frame; with fewer than
// three frames it has no pressed look and no click delay. clickFixed keeps an on button in its
// pressed frame; trigger buttonPush switches it on (and writes) already at the press. It takes
// focus by click, and the space bar switches it like a click.

#include "widgets/controls/CRadioButton.h"

class CRadioButtonImages : public CRadioButtonBound
{
    Q_OBJECT
    Q_PROPERTY(QPixmap image READ image WRITE setImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(bool clickFixed READ clickFixed WRITE setClickFixed)
    Q_PROPERTY(TTrigger trigger READ trigger WRITE setTrigger)

public:
    enum TTrigger { buttonRelease = 0, buttonPush = 1 };
    Q_ENUM(TTrigger)

    explicit CRadioButtonImages(QWidget* parent = nullptr, const char* name = nullptr);

    const QPixmap& image() const { return m_image; }
    int nSubImages() const { return m_frames; }
    bool clickFixed() const { return m_clickFixed; }
    TTrigger trigger() const { return m_trigger; }
    int offFrame() const { return m_offFrame; }
    int onFrame() const { return m_onFrame; }
    int trackingFrame() const { return m_trackingFrame; }
    // -1 when the toolkit draws the button (no strip, or no frames).
    int currentFrame() const;
    QPixmap currentPicture() const;

public slots:
    void setImage(const QPixmap& strip);
    void setnSubImages(int frames);
    void setClickFixed(bool on) { m_clickFixed = on; }
    void setTrigger(TTrigger trigger) { m_trigger = trigger; }
    void handleStateChanged(int state) override;
    void clickDelayDone() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitFrames();
    void showFace();

    QPixmap m_image;
    int m_frames = 3;
    int m_offFrame = 0;
    int m_onFrame = 2;
    int m_trackingFrame = 1;
    bool m_clickFixed = false;
    TTrigger m_trigger = buttonRelease;
};
