#pragma once
// The on/off key drawn from one image strip of nSubImages frames (off, pressed and on looks, in
// the order of the frame table), with a clickable area that may be smaller than the key
// (effective) and a refer list that makes the key a reset key for a group of effect parameters.
// Everything else is COnOffButtonBase's.
//
// Refer list: while it is not empty the key writes no cell of its own and does not follow its
// own cell; a default asked of it (Ctrl+click) emits reset2Defaults() for the editor to reset
// the group, and its undo snapshot (kind 3) holds the change records of the referred cells.

#include "widgets/controls/COnOffButtonBase.h"
#include "widgets/controls/TReferList.h"

#include <QList>
#include <QRect>

class COnOffButtonImages : public COnOffButtonBase
{
    Q_OBJECT
    Q_PROPERTY(QPixmap image READ image WRITE setImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(bool reverse READ reverse WRITE setReverse)
    Q_PROPERTY(QRect effective READ effective WRITE setEffective)
    Q_PROPERTY(QString referNamedAddressList READ referNamedAddressList WRITE setReferNamedAddressList)

public:
    explicit COnOffButtonImages(QWidget* parent = nullptr, const char* name = nullptr);

    const QPixmap& image() const { return m_image; }
    int nSubImages() const { return m_frames; }
    bool reverse() const { return m_reverse; }
    QRect effective() const { return m_effective; }
    QString referNamedAddressList() const { return m_referList.text(); }

    int onFrame() const { return m_onFrame; }
    int offFrame() const { return m_offFrame; }
    int trackingFrameWhenOn() const { return m_trackingWhenOn; }
    int trackingFrameWhenOff() const { return m_trackingWhenOff; }
    // The frame of the current look: pressed, blinking or the state's.
    int currentFrame() const;
    // That frame's band at the key's size.
    QPixmap currentPicture() const override;
    QPixmap facePixmap() const { return currentPicture(); }
    const QList<CSimpleNotifier*>& referNotifiers() const { return m_referList.notifiers(); }

    void registerObserver() override;

public slots:
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void handleStateChanged(int state) override;
    void setReferNamedAddressList(const QString& list);
    void setReverse(bool on);
    void setImage(const QPixmap& strip);
    void setnSubImages(int frames);
    void setEffective(const QRect& area) { m_effective = area; }

signals:
    void reset2Defaults();

protected:
    bool hasPressedLook() const override { return true; }
    bool acceptsPress(QMouseEvent* event) const override;
    bool releaseReachesButton(QMouseEvent* event) const override;
    // Sets the frames of the looks (the circle button lights one part of its strip).
    void setLitFrame(int frame);
    bool withinEffective(QPoint point) const;

private:
    void fitFrames();

    QPixmap m_image;
    int m_frames = 3;
    bool m_reverse = false;
    int m_onFrame = 2;
    int m_offFrame = 0;
    int m_trackingWhenOn = 1;
    int m_trackingWhenOff = 1;
    QRect m_effective;
    TReferList m_referList;
};
