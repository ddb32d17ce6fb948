#pragma once
// The drop-down list of CComboBoxImages: a popup window in a raised panel frame listing the
// units as text, one row per item as tall as the combo box. The pointer hovers and a left press
// chooses; Up and Down move the hover (wrapping), Return and Enter choose it, Escape closes.
// A choice emits changed(), hides the list and gives the combo box the focus.
//
// Font: the console's dot-matrix font "Halvex Dot Font 1" at 8 points when the system has it;
// it is not shipped with Debian, so the list falls back to DejaVu Sans Mono (fonts-dejavu-core)
// at the same size, a fixed-pitch face that keeps the units' columns as the dot font does.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QPixmap>
#include <QPointer>

class ComboPopup : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kItemCount = 3;

    explicit ComboPopup(QWidget* owner);

    // The text of a unit; empty for an item without one.
    static QString itemText(int item);
    // The list's font: the dot-matrix family first, DejaVu Sans Mono where it is missing.
    static QFont listFont();

    void setItemImage(const QPixmap& picture) { m_itemImage = picture; }
    int selected() const { return m_selected; }
    void setSelected(int item) { m_selected = item; }
    int hover() const { return m_hover; }
    // Number of items in the picture: half its height in rows of the combo's height.
    int itemCount() const;
    // Opens below owner, as wide as it (plus the frame).
    void open(QWidget* owner);
    // Moves the hover as Up and Down do in the list (wrapping): the owner's keys move the
    // selection through here while the list is closed.
    void moveHover(int by);

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rowHeight() const { return m_itemRect.height(); }
    // The item under a point; -1 outside every item.
    int itemAt(QPoint point) const;
    void choose(int item);
    void drawList(QPainter& painter, bool hoverHighlight);

    QPixmap m_itemImage;
    QRect m_itemRect;
    QPointer<QWidget> m_owner;
    int m_hover = -1;
    int m_selected = -1;
    int m_lastHover = -1;
    bool m_hoverHighlight = false;
};
