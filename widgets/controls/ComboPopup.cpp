#include "widgets/controls/ComboPopup.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The frame and the list's inner margins, in pixels.
constexpr int kFrameExtra = 3;
constexpr int kInnerRight = 2;
constexpr int kInnerBottom = 3;
constexpr int kDotFontPoints = 8;
// Half brightness of the highlight marks the chosen unit while the pointer is elsewhere.
constexpr int kHalfBrightness = 200;
} // namespace

ComboPopup::ComboPopup(QWidget* owner) : QFrame(owner, Qt::Popup)
{
    setMouseTracking(true);
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
}

QString ComboPopup::itemText(int item)
{
    switch (item) {
    case 0: return QStringLiteral("km/h");
    case 1: return QStringLiteral("m/sec");
    case 2: return QStringLiteral("mph");
    default: return {};
    }
}

QFont ComboPopup::listFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Halvex Dot Font 1"), QStringLiteral("DejaVu Sans Mono")});
    font.setPointSize(kDotFontPoints);
    return font;
}

int ComboPopup::itemCount() const
{
    if (rowHeight() <= 0)
        return 0;
    return m_itemImage.height() / 2 / rowHeight();
}

int ComboPopup::itemAt(QPoint point) const
{
    if (rowHeight() <= 0 || point.y() < 0 || point.x() < 0 || point.x() >= m_itemRect.width())
        return -1;
    const int item = point.y() / rowHeight();
    return item < itemCount() ? item : -1;
}

void ComboPopup::open(QWidget* owner)
{
    m_owner = owner;
    m_itemRect = owner->rect();
    resize(owner->width() + kFrameExtra, m_itemImage.height() / 2 + kFrameExtra);
    move(owner->mapToGlobal(QPoint(0, owner->height() - 1)));
    m_lastHover = -1;
    m_hoverHighlight = false;
    show();
    update();
}

void ComboPopup::drawList(QPainter& painter, bool hoverHighlight)
{
    const QRect inner = frameRect().adjusted(1, 1, -kInnerRight, -kInnerBottom);
    painter.fillRect(inner, palette().color(QPalette::Button));
    painter.setFont(listFont());
    const int h = rowHeight();
    const int w = m_itemRect.width();
    for (int i = 0; i < itemCount(); ++i) {
        const QRect highlight(inner.left(), i * h + 1, w, h - 1);
        const QRect text(inner.left(), i * h, w, h + 2);
        QColor ink = palette().color(QPalette::ButtonText);
        if (hoverHighlight && i == m_hover) {
            painter.fillRect(highlight, palette().color(QPalette::Highlight));
            ink = palette().color(QPalette::HighlightedText);
        } else if (i == m_selected) {
            painter.fillRect(highlight, palette().color(QPalette::Highlight).darker(kHalfBrightness));
            ink = palette().color(QPalette::BrightText);
        }
        painter.setPen(ink);
        painter.drawText(text, Qt::AlignCenter, itemText(i));
    }
}

void ComboPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawList(painter, m_hoverHighlight);
    drawFrame(&painter);
}

void ComboPopup::mouseMoveEvent(QMouseEvent* event)
{
    const int item = itemAt(event->position().toPoint());
    if (item < 0)
        return;
    m_hover = item;
    if (item != m_lastHover || !m_hoverHighlight) {
        m_lastHover = item;
        m_hoverHighlight = true;
        update();
    }
}

void ComboPopup::choose(int item)
{
    // Outside every item the previous choice stays.
    if (item >= 0)
        m_selected = item;
    if (m_owner)
        m_owner->update();
    emit changed();
    hide();
    if (m_owner)
        m_owner->setFocus();
}

void ComboPopup::mousePressEvent(QMouseEvent* event)
{
    const int item = itemAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        choose(item);
    } else if (event->button() == Qt::RightButton) {
        if (item < 0)
            hide();
    }
}

void ComboPopup::moveHover(int by)
{
    const int next = ((m_hover + by) % kItemCount + kItemCount) % kItemCount;
    if (next == m_hover)
        return;
    m_hover = next;
    m_hoverHighlight = true;
    update();
}

void ComboPopup::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: hide(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a hover item the choice stays as it is.
        choose(m_hover);
        break;
    case Qt::Key_Up: moveHover(-1); break;
    case Qt::Key_Down: moveHover(1); break;
    default: break;
    }
    event->accept();
}
