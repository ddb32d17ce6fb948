#include "widgets/controls/CComboBoxImages.h"

#include "widgets/controls/ComboPopup.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CComboBoxImages::CComboBoxImages(QWidget* parent, const char* name)
    : TPictureWidget<QWidget>(parent), m_popup(new ComboPopup(this))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setBackgroundMode(EBackgroundMode::kNoBackground);
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
    m_popup->setSelected(m_currentItem);
    connect(m_popup, &ComboPopup::changed, this, &CComboBoxImages::selectedProc);
}

// The popup is a Qt child: it goes with the combo.
CComboBoxImages::~CComboBoxImages() = default;

void CComboBoxImages::setItemImage(const QPixmap& picture)
{
    m_itemImage = picture;
    m_popup->setItemImage(picture);
}

void CComboBoxImages::setCurrentItem(int item)
{
    m_currentItem = item;
    m_popup->setSelected(item);
    emit changed();
}

void CComboBoxImages::selectedProc()
{
    m_currentItem = m_popup->selected();
    m_popup->setSelected(m_currentItem);
    emit changed();
    emit activated(m_currentItem);
    drawFace();
    repaint();
}

void CComboBoxImages::drawFace()
{
    QPixmap& face = ensureErasePixmap();
    // Rows may hold transparent parts: the previous face must not show through.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    const int h = height();
    painter.drawPixmap(0, 0, m_itemImage, 0, h * (2 * m_currentItem + 1), width(), h);
}

void CComboBoxImages::paintEvent(QPaintEvent*)
{
    drawFace();
    QPainter painter(this);
    paintErasePixmap(painter, rect());
}

void CComboBoxImages::openPopup()
{
    m_popupOpened = true;
    m_popup->open(this);
}

void CComboBoxImages::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openPopup();
}

void CComboBoxImages::keyPressEvent(QKeyEvent* event)
{
    const int last = ComboPopup::kItemCount - 1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: openPopup(); break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int by = event->key() == Qt::Key_Up ? -1 : 1;
        // The combo's own keys stop at the first and last unit. Until the list has been shown
        // once they only move its selection, which the next choice in the list starts from.
        if (!m_popupOpened) {
            m_popup->setSelected(std::clamp(m_popup->selected() + by, 0, last));
            break;
        }
        m_popup->setSelected(std::clamp(m_currentItem + by, 0, last));
        m_popup->hide();
        selectedProc();
        setFocus();
        break;
    }
    default: break;
    }
    // Every key is the combo's: none reaches the form.
    event->accept();
}
