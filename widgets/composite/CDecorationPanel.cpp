/*
 * Paints two child widgets in code: a panel split into one or two coloured areas with tiled edges,
 * and a recess or guard strip that can stick to its parent's right or bottom edge. Setters store
 * state, then repaint or re-place at once, so painting works from the members alone. Each class
 * has one drawing routine shared by its render() picture and its paint event. Both hand a callback
 * to a helper object, which lets them follow the parent's geometry, and both read parentWidget()
 * without a check when doing so, so they need a parent.
 */
#include "widgets/composite/CDecorationPanel.h"

#include "widgets/composite/PanelPictures.h"

#include <QMouseEvent>
#include <QPainter>

using namespace PanelPictures;

// ---- CDecorationPanel

CDecorationPanel::CDecorationPanel(QWidget* parent, const char* name)
    : QWidget(requireParent(parent, "CDecorationPanel"))
{
    setObjectName(QString::fromLatin1(name));
    // Qt no longer clears the widget before a paint, so paintEvent has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // The flag is read when the callback runs, so switching alignment needs no new helper.
    // Resizing is enough because setAlignClient already moved the panel to 0,0.
    m_eater = new TParentEater(this, [this] {
        if (m_alignClient)
            resize(parentWidget()->size());
    });
}

void CDecorationPanel::setArea1BGColor(const QColor& colour)
{
    m_area1 = colour;
    update();
}

void CDecorationPanel::setArea2BGColor(const QColor& colour)
{
    m_area2 = colour;
    update();
}

void CDecorationPanel::setArea2visible(bool on)
{
    m_area2Visible = on;
    update();
}

void CDecorationPanel::setStoreSwVisible(bool on)
{
    m_storeSwVisible = on;
    update();
}

// Turning it off leaves the panel at its current place and size; it just stops following the
// parent.
void CDecorationPanel::setAlignClient(bool on)
{
    m_alignClient = on;
    if (on) {
        move(0, 0);
        resize(parentWidget()->size());
    }
}

void CDecorationPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit mousePressed();
        event->accept();
        return;
    }
    // The base class ignores the press, which lets other buttons travel on to the parent.
    QWidget::mousePressEvent(event);
}

QImage CDecorationPanel::render() const
{
    // At least 1x1, because a QPainter cannot paint on an empty image.
    QImage picture(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    picture.fill(m_area1);
    QPainter painter(&picture);
    draw(painter);
    return picture;
}

// Works from back to front, so the order matters: later pieces cover parts of earlier ones. The
// second area takes the rightmost kArea2Width pixels; if that were 40 in a panel 200 wide, the
// first area would fill x 0 to 159, its black edge would lie at 159 and the second area would
// start at 160.
void CDecorationPanel::draw(QPainter& painter) const
{
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    const int t = kTopTileHeight;
    const int b = kBottomTileHeight;
    const int area1Width = m_area2Visible ? w - kArea2Width : w;
    painter.fillRect(QRect(0, t, area1Width, h - t - b), m_area1);
    painter.drawTiledPixmap(QRect(0, 0, w, t), QPixmap::fromImage(topTile()));
    painter.drawTiledPixmap(QRect(0, h - b, w, b), QPixmap::fromImage(bottomTile()));
    painter.setPen(QColor(0x42, 0x38, 0x29));
    painter.drawLine(0, 0, 0, h);
    painter.setPen(Qt::black);
    const int edge = m_area2Visible ? w - kArea2Width - 1 : w - 1;
    painter.drawLine(edge, 0, edge, h);
    if (m_area2Visible) {
        const int x2 = w - kArea2Width;
        painter.fillRect(QRect(x2, t, kArea2Width, h - t - b), m_area2);
        painter.drawImage(x2, 0, topRightPiece());
        painter.drawImage(x2, h - b, bottomRightPiece());
        painter.setPen(QColor(0x21, 0x24, 0x21));
        painter.drawLine(x2, t, x2, h - b);
        painter.drawLine(x2 + 1, t, x2 + 1, h - b);
        painter.setPen(QColor(0xC6, 0xC3, 0xCE));
        painter.drawLine(x2 + 2, t, x2 + 2, h - b);
        painter.setPen(Qt::black);
        painter.drawLine(w - 1, 0, w - 1, h);
        painter.drawLine(w - 2, 0, w - 2, h);
        // Rounded outer corners.
        const QColor behind = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : m_area1;
        // Recolours the two right corner pixels after the black border lines, which would
        // otherwise cover them.
        painter.setPen(behind);
        painter.drawPoint(w - 1, 0);
        painter.drawPoint(w - 1, h - 1);
        const QImage slot = recess();
        // Starts on the light line at x2 + 2, so each recess interrupts it.
        for (int y : kRecessRows)
            painter.drawImage(x2 + 2, y, slot);
        if (m_storeSwVisible)
            for (int y : kStoreRecessRows)
                painter.drawImage(x2 + 2, y, slot);
    }
}

void CDecorationPanel::paintEvent(QPaintEvent*)
{
    // Drawn straight onto the panel, whose paints the toolkit buffers already: an off-screen
    // picture of the whole panel cost a panel-sized allocation and copy on every paint.
    QPainter painter(this);
    painter.fillRect(rect(), m_area1);
    draw(painter);
}

// ---- CSwGuard

CSwGuard::CSwGuard(QWidget* parent, const char* name) : QWidget(requireParent(parent, "CSwGuard"))
{
    setObjectName(QString::fromLatin1(name));
    m_eater = new TSwGuardEater(this, [this] {
        if (m_anchorRight || m_anchorBottom)
            place();
    });
    choosePicture();
}

void CSwGuard::choosePicture()
{
    if (m_type == BigGuard) {
        m_picture = recess();
        setFixedSize(m_picture.size());
    } else {
        m_picture = guardEnd();
        // Also undoes the fixed width left by a big guard, so the strip can stretch sideways
        // again.
        setMinimumSize(8, kSmallGuardHeight);
        setMaximumSize(QWIDGETSIZE_MAX, kSmallGuardHeight);
    }
}

// An axis without an anchor keeps its current coordinate. With a parent 400 wide, a guard 30 wide
// and a right margin of 10, x becomes 360.
void CSwGuard::place()
{
    const QWidget* parent = parentWidget();
    const int x = m_anchorRight ? parent->width() - width() - m_marginRight : this->x();
    const int y = m_anchorBottom ? parent->height() - height() - m_marginBottom : this->y();
    move(x, y);
}

void CSwGuard::setAnchorRight(bool on)
{
    m_anchorRight = on;
    place();
    update();
}

void CSwGuard::setAnchorBottom(bool on)
{
    m_anchorBottom = on;
    place();
    update();
}

void CSwGuard::setAnchorMarginRight(int margin)
{
    m_marginRight = margin;
    place();
}

void CSwGuard::setAnchorMarginBottom(int margin)
{
    m_marginBottom = margin;
    place();
}

void CSwGuard::setGuardPixType(SwGuardType type)
{
    m_type = type;
    choosePicture();
    update();
}

void CSwGuard::setSwVisible(bool on)
{
    m_swVisible = on;
    setVisible(on);
}

QImage CSwGuard::render() const
{
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (m_type == BigGuard) {
        painter.drawImage(0, 0, m_picture);
        return picture;
    }
    painter.setPen(QColor(82, 85, 82));
    // The border lines stop one pixel short at both ends, leaving the four corner pixels
    // transparent so the strip looks rounded.
    painter.drawLine(1, 0, w - 2, 0);
    painter.setPen(Qt::black);
    painter.drawLine(1, h - 1, w - 2, h - 1);
    painter.drawLine(0, 1, 0, h - 2);
    painter.drawLine(w - 1, 1, w - 1, h - 2);
    painter.drawImage(1, 1, m_picture);
    painter.drawImage(w - 4, 1, m_picture);
    return picture;
}

void CSwGuard::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, render()); }
