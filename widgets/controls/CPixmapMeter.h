#pragma once
// A meter shown as one frame of an image strip: the frame number is the level's position in a
// threshold table (a scale table of the memory API, or the widget's own boundList). The add-on
// effect editors use it for their level and gain-reduction meters and switch between several
// strips (meter styles) by index. It registers with the meter service as CMeter does, without a
// channel mode.
//
// Threads: GUI thread; process() from another thread computes the frame and posts one refresh.
// A frame meter never writes: no undo snapshot, no default.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TPictureMeter.h"

#include <QPixmap>

#include <atomic>
#include <vector>

class CPixmapMeter : public TPictureMeter
{
    Q_OBJECT
    KR_BOUND_CONTROL
    KR_PICTURE_METER
    Q_PROPERTY(SubDirection subDirection READ subDirection WRITE setSubDirection)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QString boundList READ boundList WRITE setBoundList)
    Q_PROPERTY(int meterTableId READ meterTableId WRITE setMeterTableId)

public:
    // Frames stacked from the top (each picture height / nSubImages high), or side by side from
    // the left.
    enum SubDirection { ColImages = 0, RowImages = 1 };
    Q_ENUM(SubDirection)

    static constexpr uint16_t kNoBound = 65535;

    explicit CPixmapMeter(QWidget* parent = nullptr, const char* name = nullptr);
    ~CPixmapMeter() override;

    SubDirection subDirection() const { return m_direction; }
    int nSubImages() const { return m_frames; }
    QString boundList() const { return m_boundList; }
    int meterTableId() const { return m_tableId; }

    int currentImage() const { return m_pictureIndex; }
    int shownFrame() const { return m_shownFrame.load(); }
    const std::vector<uint16_t>& bounds() const { return m_bounds; }
    // Thresholds compared with a level: min(highest index, frames - 1) of a scale table, else
    // the bounds but the last.
    int searchCount() const { return m_searchCount; }
    // The frame a level shows with the table chosen at registration.
    int frameOf(int level) const;

public slots:
    void setCurrentImage(int index);
    void setBoundList(const QString& list);
    // Takes effect at the next registration.
    void setMeterTableId(int id) { m_tableId = id; }
    void setSubDirection(SubDirection direction);
    // Below 1 counts as 1.
    void setnSubImages(int frames);

private:
    void parseBounds();
    void showFrame();
    // The shown frame of the current picture at the painter's origin.
    void drawFrame(QPainter& painter) const;

    int m_pictureIndex = 0;
    int m_frames = 1;
    SubDirection m_direction = ColImages;
    QString m_boundList;
    std::vector<uint16_t> m_bounds{0};
    const uint16_t* m_table = nullptr;
    int m_searchCount = 0;
    // Computed by process on any thread, shown on the GUI thread.
    std::atomic<int> m_computedFrame{0};
    std::atomic<int> m_shownFrame{0}; // written on the GUI thread, compared by process anywhere
};
