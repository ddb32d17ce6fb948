#pragma once
// The animated toggle drawn from one image strip of nSubImages frames (see
// CToggleControlBase.h), with an effective area (a press outside it is ignored; a switch
// measures its position within it), a reversed direction (swReverse) and an inverted value
// (turnoverOrder: the cell's 0 is "on"). It takes focus by click and fixes its size to one
// frame. GUI thread only.

#include "widgets/controls/CToggleControlBase.h"

#include <QRect>

class CToggleControlImages : public CToggleControlBase
{
    Q_OBJECT
    Q_PROPERTY(QPixmap image READ image WRITE setImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QRect effective READ effective WRITE setEffective)
    Q_PROPERTY(bool swReverse READ swReverse WRITE setSWReverse)
    Q_PROPERTY(bool turnoverOrder READ turnoverOrder WRITE setTurnoverOrder)

public:
    explicit CToggleControlImages(QWidget* parent = nullptr, const char* name = nullptr);

    bool swReverse() const { return m_reverse; }
    bool turnoverOrder() const { return m_turnover; }
    // The strip frame painted now.
    int shownFrame() const { return m_shown; }
    // Remembers k as the shown frame and repaints.
    void showSubImage(int frame);

public slots:
    void setSWReverse(bool on) { m_reverse = on; }
    void setTurnoverOrder(bool on) { m_turnover = on; }
    QPixmap image() const { return m_image; }
    int nSubImages() const { return m_frames; }
    void setImage(const QPixmap& strip);
    void setnSubImages(int frames);
    void setEffective(const QRect& area) { m_effective = area; }
    QRect effective() const { return m_effective; }

protected:
    int pictureCount() const override { return m_frames > 0 ? m_frames : 0; }
    bool hasPicture(int index) const override;
    void showPicture(int index) override;
    bool invertsValue() const override { return m_turnover; }
    QRect switchArea() const override;
    int reversedPosition(int position) const override;
    bool acceptPress(QPoint at) override;
    bool pressAccepted() const override { return m_pressAccepted; }
    void dragTo(int position) override;
    bool finishesThrow(QPoint releasedAt) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_image;
    QRect m_effective;
    int m_frames = 2;
    int m_shown = 0;
    bool m_reverse = false;
    bool m_turnover = false;
    bool m_pressAccepted = true;
};
