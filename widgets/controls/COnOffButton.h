#pragma once
// The on/off and select key of the channel strips, the selected channel, the stereo section, the
// patch, surround, meter and library windows and the effect editors, drawn from three pictures:
// off, pressed (tracking) and on. The off picture fixes the key's size; the other two are scaled
// to it once and kept in the pixmap cache under the key's object name and the picture's own
// identity, so the keys of one name on every strip of a layer share them while a key of the same
// name with other pictures never shows theirs. Everything else is COnOffButtonBase's.

#include "widgets/controls/COnOffButtonBase.h"

class COnOffButton : public COnOffButtonBase
{
    Q_OBJECT
    Q_PROPERTY(QPixmap offState READ offState WRITE setOffState)
    Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
    Q_PROPERTY(QPixmap onState READ onState WRITE setOnState)

public:
    // The cache keys of the scaled pictures start with these, followed by the object name.
    static constexpr char kTrackingStateCachePrefix[] = "COnOffButton/trackingStateCache/";
    static constexpr char kOnStateCachePrefix[] = "COnOffButton/onStateCache/";

    // The key under which a picture scaled to a size for a key of that name is cached.
    static QString scaledPictureKey(const char* prefix, const QString& objectName, const QPixmap& source, QSize size);

    explicit COnOffButton(QWidget* parent = nullptr, const char* name = nullptr);

    const QPixmap& offState() const { return m_off; }
    const QPixmap& trackingState() const { return m_tracking; }
    const QPixmap& onState() const { return m_on; }

    // Pressed: the tracking picture; blinking: the on picture while the blink phase is on, else
    // the off picture; otherwise the picture of the state.
    QPixmap currentPicture() const override;
    // A copy of that picture, for widgets that draw the key's face themselves.
    QPixmap statePixmap() const { return currentPicture(); }

public slots:
    void setOffState(const QPixmap& picture);
    void setTrackingState(const QPixmap& picture);
    void setOnState(const QPixmap& picture);

protected:
    bool hasPressedLook() const override { return !m_tracking.isNull(); }

private:
    void fitPictures();

    QPixmap m_off;
    QPixmap m_tracking;
    QPixmap m_on;
};
