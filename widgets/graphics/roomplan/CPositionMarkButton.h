#pragma once
// A key of the Pelorum editor's row of ten position marks: an image-strip on/off key of four
// frames (not lit, lit and pressed, lit, not lit and pressed) that draws its mark's points as
// white dots on a 15 x 15 map (front up) at (4, 4). While blinking, the lit look follows the
// light flag instead of the key's on state; the editor blinks it and feeds it the mark's points
// from the mark store. The pointer entering and leaving the key is announced.
//
// GUI thread only.

#include "widgets/controls/COnOffButtonImages.h"

#include <array>

class CPositionMarkButton : public COnOffButtonImages
{
    Q_OBJECT

public:
    // The key strip of the editor's form.
    static constexpr const char* kStripImage = "plrm_psw_mrk.png";
    static constexpr int kFrames = 4;
    static constexpr int kMostPoints = 5;
    // The frames of the strip.
    enum EFrame : int { kNotLit = 0, kLitPressed = 1, kLit = 2, kNotLitPressed = 3 };

    explicit CPositionMarkButton(QWidget* parent = nullptr, const char* name = nullptr);

    bool blink() const { return m_blink; }
    bool light() const { return m_light; }
    bool isMouseInside() const { return m_mouseInside; }
    int pointCount() const { return m_count; }
    QPoint point(int i) const { return {m_x[size_t(i)], m_y[size_t(i)]}; }
    // The frame the key shows now.
    int markFrame() const;
    // Where a point's dot lies on the key (pressed: one pixel lower).
    static QPoint dotAt(int x, int y, bool pressed);
    // The frame and the dots at the painter's origin.
    void drawButton(QPainter* painter) const;
    QPixmap currentPicture() const override;

public slots:
    void clearMark();
    // A sixth point is ignored.
    void setMark(int x, int y);
    void setBlink(bool on);
    void setLight(bool on);

signals:
    void mouseEntered(bool inside);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_blink = false;
    bool m_light = false;
    bool m_mouseInside = false;
    int m_count = 0;
    std::array<int, kMostPoints> m_x{};
    std::array<int, kMostPoints> m_y{};
};
