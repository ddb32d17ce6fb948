#pragma once
// What the meter widgets (CMeter, CThresholdMeter, CPixmapMeter) share: reading the bytes the
// meter service delivers, counting thresholds, and the registration of one meter with the
// service, released exactly as it was made.
//
// Threads: TMeterLink lives on the GUI thread (registration and release run there); the helper
// functions are pure.

#include "memory/api/cells/ApiTypes.h"
#include "memory/api/cells/TMemAPIBasic.h"

#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <vector>

class QPaintEvent;
class QWidget;

// A meter value: two 7-bit bytes, high byte first (0-16383).
inline int meterValue(const UINT8* pair) { return (pair[0] & 0x7F) * 128 + (pair[1] & 0x7F); }

// Paints the part of a widget-sized picture that the event asks for: a plain copy (tiling a
// picture costs a meter wall many times its own drawing).
void paintWholePicture(QWidget* widget, QPaintEvent* event, const QPixmap& picture);

// An image list of the forms: ";"-separated picture names (empty entries dropped, read back
// joined with ";") found in a path prefix folder. The setters answer whether anything changed,
// so that a repeated setting reloads nothing.
class TPictureList
{
public:
    QString text() const { return m_names.join(QLatin1Char(';')); }
    const QString& pathPrefix() const { return m_pathPrefix; }
    bool setText(const QString& list);
    bool setPathPrefix(const QString& prefix);
    // Where the names are read when the prefix is empty: in "./images/", or as they stand.
    enum EEmptyPrefix { kImagesFolder, kBareNames };
    // Every picture of the list, in order; a missing one is a null picture.
    std::vector<QPixmap> load(EEmptyPrefix emptyPrefix = kImagesFolder) const;

private:
    QStringList m_names;
    QString m_pathPrefix;
};

// The number of the first count thresholds (ascending) that are at or below value.
int thresholdsAtOrBelow(const uint16_t* thresholds, int count, unsigned value);

// One meter registered with the memory API's meter service, and the widget's slot that hears of
// the user's online choice while it is registered.
class TMeterLink
{
public:
    TMeterLink() = default;
    ~TMeterLink() { release(); }
    TMeterLink(const TMeterLink&) = delete;
    TMeterLink& operator=(const TMeterLink&) = delete;

    // Registers (element index, point, channel) for the widget and connects onOnline; a link that
    // is registered already is released first.
    template <class Widget>
    void registerMeter(TMemAPIBasic* api, Widget* widget, int element, int point, int channel,
                       void (Widget::*onOnline)(bool));
    // Unregisters the meter that was registered (the same channel), disconnects; nothing when
    // none is registered or the memory API is gone.
    void release();
    bool isRegistered() const { return m_registered; }
    int channel() const { return m_channel; }

private:
    void registerWith(TMemAPIBasic* api, TMemProxyBasic* widget, int element, int point, int channel);

    QPointer<QObject> m_api; // the memory API may go first (a window torn down after it)
    TMemAPIBasic* m_memoryApi = nullptr;
    TMemProxyBasic* m_widget = nullptr;
    QMetaObject::Connection m_online;
    int m_element = -1;
    int m_point = -1;
    int m_channel = -1;
    bool m_registered = false;
};

template <class Widget>
void TMeterLink::registerMeter(TMemAPIBasic* api, Widget* widget, int element, int point, int channel,
                               void (Widget::*onOnline)(bool))
{
    registerWith(api, widget, element, point, channel);
    m_online = QObject::connect(api, &TMemAPIBasic::onlineChanged, widget, onOnline);
}
