#pragma once
// An unbound label that reports a left press strictly inside one rectangle of its picture (a
// press on the rectangle's border does not count), for example the bar that opens a closed
// editor panel. GUI thread only.

#include <QLabel>
#include <QRect>

class CHotspotLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QRect hotSpot READ hotSpot WRITE setHotSpot)

public:
    explicit CHotspotLabel(QWidget* parent = nullptr, const char* name = nullptr);

    QRect hotSpot() const { return m_hotSpot; }

public slots:
    void setHotSpot(const QRect& area) { m_hotSpot = area; }

signals:
    void hotspotClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect m_hotSpot;
};
