#pragma once
// A small drop-down choosing one of three speed units ("km/h", "m/sec", "mph") for the moving
// source's speed display. Its face is one row of itemImage (row 2i + 1 for item i, every row as
// tall as the combo); a left press or Return opens the ComboPopup list, Up and Down choose the
// previous or next unit directly (stopping at the ends), but until the list has been opened once
// they only move the list's selection. A choice is reported with changed()
// and activated(int); the combo writes nothing to the console memory (its binding part is
// inert).
//
// Threads: GUI thread only.

#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

class ComboPopup;

class CComboBoxImages : public TPictureWidget<QWidget>, public TMemProxy
{
    Q_OBJECT
    Q_PROPERTY(QPixmap itemImage READ itemImage WRITE setItemImage)
    Q_PROPERTY(int currentItem READ currentItem WRITE setCurrentItem)

public:
    explicit CComboBoxImages(QWidget* parent = nullptr, const char* name = nullptr);
    ~CComboBoxImages() override;

    QPixmap itemImage() const { return m_itemImage; }
    int currentItem() const { return m_currentItem; }
    ComboPopup* popup() const { return m_popup; }

    void registerObserver() override {}

public slots:
    // Stored in the combo and the list; no repaint.
    void setItemImage(const QPixmap& picture);
    // Stored in the combo and as the list's selection; emits changed(); no repaint.
    void setCurrentItem(int item);
    // Commits the list's selection: changed(), activated(item), and the new face at once.
    void selectedProc();
    void process(const UINT8*, int, UInt32) override {}

signals:
    void activated(int item);
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void drawFace();
    void openPopup();

    QPixmap m_itemImage;
    ComboPopup* m_popup;
    int m_currentItem = 0;
    bool m_popupOpened = false;
};
