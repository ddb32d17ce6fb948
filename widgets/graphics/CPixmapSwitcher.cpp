/*
 * Loads the pictures of an image list, keeps one chosen and shows it by painting it or through the
 * widget's palette. Changes to the list, prefix, frame count or palette mode go through reload,
 * while toggles and tab presses meet in setCurrentImage. Both paths and the painting get their
 * picture from currentPicture, which may be null, so each checks it before use.
 */
#include "widgets/graphics/CPixmapSwitcher.h"

#include "widgets/toolkit/PictureCache.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The narrowest a tab gets, so a strip with more pictures than pixels still divides.
constexpr float kMinimumTabWidth = 0.1f;

} // namespace

CPixmapSwitcher::CPixmapSwitcher(QWidget* parent, const char* name) : QLabel(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setScaledContents(false);
}

// With six pictures and the group set, choice 1 gives position 4; m_current itself never includes
// the offset.
int CPixmapSwitcher::currentIndex() const { return m_current + (m_imageGroup ? count() / 2 : 0); }

QPixmap CPixmapSwitcher::currentPicture() const
{
    const int index = currentIndex();
    return index >= 0 && index < count() ? m_pictures[size_t(index)] : QPixmap();
}

void CPixmapSwitcher::setImageList(const QString& list)
{
    if (m_names.setText(list))
        reload();
}

void CPixmapSwitcher::setPathPrefix(const QString& prefix)
{
    if (m_names.setPathPrefix(prefix))
        reload();
}

void CPixmapSwitcher::setnSubImages(int frames)
{
    m_frames = frames;
    reload();
}

void CPixmapSwitcher::setUsesPalleteBitmap(bool on)
{
    m_usesPalette = on;
    reload();
}

// The choice survives a reload. If the new list is too short for it, the current picture is null
// and the height and palette stay as they were.
void CPixmapSwitcher::reload()
{
    m_pictures = m_names.load(TPictureList::kBareNames);
    const QPixmap picture = currentPicture();
    if (!picture.isNull() && m_frames > 0)
        setFixedHeight(picture.height() / m_frames);
    if (m_usesPalette && !picture.isNull())
        setPaletteBackgroundPixmap(this, picture);
}

void CPixmapSwitcher::setCurrentImage(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    // Set before the calls below, which find the picture through m_current; the signal goes out
    // last, so receivers see the new choice and size.
    m_current = index;
    updateDimensions();
    if (m_usesPalette) {
        // A missing picture keeps the palette picture there is.
        if (const QPixmap picture = currentPicture(); !picture.isNull())
            setPaletteBackgroundPixmap(this, picture);
    } else {
        update();
    }
    emit indexChanged(m_current);
}

void CPixmapSwitcher::toggleImage() { setCurrentImage(m_current + 1 >= count() ? 0 : m_current + 1); }

// isHidden reads the widget's own flag, so this flips it even while a hidden parent keeps the
// label off the screen.
void CPixmapSwitcher::toggleVisible() { setVisible(isHidden()); }

void CPixmapSwitcher::updateDimensions()
{
    const QPixmap picture = currentPicture();
    if (!picture.isNull())
        setGeometry(x(), y(), picture.width(), picture.height());
}

void CPixmapSwitcher::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_tabbed && m_tabArea.contains(at, true) && count() > 0) {
        // A 300 pixel area with 4 pictures has 75 pixel tabs, so a press 160 pixels in picks index
        // 2.
        const float tabWidth = std::max(float(m_tabArea.width()) / float(count()), kMinimumTabWidth);
        setCurrentImage(int(float(at.x() - m_tabArea.left()) / tabWidth));
    }
    // The press goes on to the parent, as an unhandled press does.
    QWidget::mousePressEvent(event);
}

void CPixmapSwitcher::paintEvent(QPaintEvent* event)
{
    if (m_usesPalette) {
        QFrame::paintEvent(event);
        return;
    }
    const QPixmap picture = currentPicture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    if (m_frames == 1)
        painter.drawPixmap(0, 0, picture);
    else
        painter.drawPixmap(0, 0, stripFrame(picture, m_frames, 0));
}
