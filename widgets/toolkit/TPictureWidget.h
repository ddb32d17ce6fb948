#pragma once
// Custom-drawn controls keep their look in a backing picture of their own size, the erase
// pixmap, and paint it first in their paint event: a redraw of the control only repaints the
// picture, and a control that builds its face off-screen (meters, curves, strip keys) draws into
// it and lets the paint event show it. TPictureWidget adds that picture, the background mode and
// the background origin to any Qt widget class:
//
//     class CMeter : public TPictureWidget<QWidget>, public TBoundControl { ... };
//
// Background mode kNoBackground: the control paints every pixel itself, so nothing is filled
// behind it (Qt::WA_OpaquePaintEvent). Background origin: where a tiled erase pixmap starts
// (the control's own corner, its parent's, its window's or that of the nearest ancestor with a
// background picture). GUI thread only.

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdint>

enum class EBackgroundMode : uint8_t { kPaletteBackground, kNoBackground };
enum class EBackgroundOrigin : uint8_t { kWidgetOrigin, kParentOrigin, kWindowOrigin, kAncestorOrigin };

// What other widgets (pseudo-transparent children) read of a picture widget's background.
class IErasePicture
{
public:
    virtual const QPixmap& erasePixmap() const = 0;
    virtual EBackgroundOrigin backgroundOrigin() const = 0;

protected:
    ~IErasePicture() = default;
};

// Tiles picture over area (in the widget's coordinates) so that the picture's corner lies at
// -origin, as the toolkit fills a background.
void drawTiledBackground(QPainter& painter, const QRect& area, const QPixmap& picture, QPoint origin);
// Where a widget's tiled background starts, in its own coordinates, for an origin.
QPoint backgroundOffset(const QWidget* widget, EBackgroundOrigin origin);

template <class Base>
class TPictureWidget : public Base, public IErasePicture
{
public:
    explicit TPictureWidget(QWidget* parent = nullptr) : Base(parent) {}

    const QPixmap& erasePixmap() const override { return m_erasePixmap; }
    // Stores the picture and schedules a repaint; a null picture makes the next paint draw afresh.
    void setErasePixmap(const QPixmap& picture)
    {
        m_erasePixmap = picture;
        this->update();
    }
    void clearErasePixmap() { setErasePixmap(QPixmap()); }
    bool hasErasePixmap() const { return !m_erasePixmap.isNull(); }
    // The erase pixmap to draw into: a transparent one of the widget's size is made when there
    // is none or when the widget's size changed.
    QPixmap& ensureErasePixmap()
    {
        if (m_erasePixmap.isNull() || m_erasePixmap.size() != this->size()) {
            m_erasePixmap = QPixmap(this->size().expandedTo(QSize(1, 1)));
            m_erasePixmap.fill(Qt::transparent);
        }
        return m_erasePixmap;
    }

    EBackgroundMode backgroundMode() const { return m_mode; }
    void setBackgroundMode(EBackgroundMode mode)
    {
        m_mode = mode;
        this->setAttribute(Qt::WA_OpaquePaintEvent, mode == EBackgroundMode::kNoBackground);
        if (mode == EBackgroundMode::kNoBackground)
            this->setAutoFillBackground(false);
    }
    EBackgroundOrigin backgroundOrigin() const override { return m_origin; }
    void setBackgroundOrigin(EBackgroundOrigin origin)
    {
        m_origin = origin;
        this->update();
    }

protected:
    // The erase pixmap over area (widget coordinates), tiled from the background origin;
    // nothing without one.
    void paintErasePixmap(QPainter& painter, const QRect& area) const
    {
        if (!m_erasePixmap.isNull())
            drawTiledBackground(painter, area, m_erasePixmap, backgroundOffset(this, m_origin));
    }

private:
    QPixmap m_erasePixmap;
    EBackgroundMode m_mode = EBackgroundMode::kPaletteBackground;
    EBackgroundOrigin m_origin = EBackgroundOrigin::kWidgetOrigin;
};
