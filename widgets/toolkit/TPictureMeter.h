#pragma once
// What the picture meters (CPixmapMeter, CThresholdMeter) share: a picture widget bound to a
// meter cell that shows pictures of an image list, registered with the meter service through
// m_link. A meter never writes: no undo snapshot, no default. A change of the list or of its
// folder loads the pictures again (reloadPictures); a repeated setting loads nothing.
//
// Each meter releases m_link first thing in its own destructor: the meter service calls process
// from its own thread, and must not reach a meter whose members are already gone.
//
// GUI thread. Not a Qt object of its own: each meter's meta-object declares the slots and
// properties, the shared ones through KR_PICTURE_METER after KR_BOUND_CONTROL (moc expands it),
// and the meter defines the members the macro declares.

#include "widgets/toolkit/MeterSupport.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <vector>

// clang-format off
#define KR_PICTURE_METER                                                                          \
    Q_PROPERTY(QString imageList READ imageList WRITE setImageList)                               \
    Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)                            \
public:                                                                                           \
    void registerObserver() override;                                                             \
    void unregisterObserver() override;                                                           \
public Q_SLOTS:                                                                                   \
    void setImageList(const QString& list) { TPictureMeter::setImageList(list); }                 \
    void setPathPrefix(const QString& prefix) { TPictureMeter::setPathPrefix(prefix); }           \
    /* Shows the meter at rest. */                                                                \
    void resetMeter();                                                                            \
    void onlineChange(bool on);                                                                   \
protected:                                                                                        \
    void paintEvent(QPaintEvent* event) override;                                                 \
private:                                                                                          \
    void reloadPictures() override;                                                               \
    /* The thresholds the levels are compared with, chosen at registration. */                    \
    void chooseThresholdTable();
// clang-format on

class TPictureMeter : public TPictureWidget<QWidget>, public TBoundControl
{
public:
    QString imageList() const { return m_imageList.text(); }
    QString pathPrefix() const { return m_imageList.pathPrefix(); }
    void setImageList(const QString& list);
    void setPathPrefix(const QString& prefix);

protected:
    // name: the object name, none when null.
    TPictureMeter(QWidget* parent, const char* name);

    // Loads the list's pictures into m_pictures and shows them.
    virtual void reloadPictures() = 0;
    // The memory API's scale table m_tableId and its highest index; null while the meter is not
    // bound, has no table id, or the table is empty.
    const uint16_t* boundScaleTable(int& highest) const;

    TPictureList m_imageList;
    std::vector<QPixmap> m_pictures;
    int m_tableId = 0;
    TMeterLink m_link;
};
