#pragma once
// The Pelorum editor's small graph of the wall characteristic: a plateau whose height is the
// level (kEffectParam11) and whose length is the corner (kEffectParam12), then an edge falling
// 1.5 pixels per pixel to the baseline or the plot's right end. While the pointer is over the
// graph a handle marks the corner; dragging it moves the level with the vertical and the corner
// with the horizontal movement, both written at once (the memory clamps them).
//
// Binding: the named address kNamedAddress attaches the graph at its effect unit; registration
// makes the two notifiers, replacing those of an earlier registration. An undo step saves the
// two cells.
//
// Threads: GUI thread only; process ignores calls from other threads.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

class CSimpleNotifier;

class CWallCharacterGraph : public TPictureWidget<QFrame>, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_PROPERTIES

public:
    static constexpr const char* kNamedAddress = "FEkEffect/";
    // 9 wide: the drag handle in its first 9 rows, the hover handle in the next 9.
    static constexpr const char* kHandleImage = "plrm_hnd_wal.png";
    // The effect cells: kEffectParam11 and kEffectParam12.
    static constexpr int kLevelCell = 26;
    static constexpr int kCornerCell = 27;
    // Plot geometry: the baseline, the plateau's left end, the plot's right end.
    static constexpr int kBaseline = 107;
    static constexpr int kLeft = 7;
    static constexpr int kRight = 108;

    explicit CWallCharacterGraph(QWidget* parent = nullptr, const char* name = nullptr);

    QSize sizeHint() const override { return {116, 114}; }
    void registerObserver() override;
    // Draws background, line and handle into the back buffer and returns it.
    const QPixmap& render();
    void drawPicture(QPainter* painter);

    bool isHovered() const { return m_hover; }
    bool isDragging() const { return m_dragging; }
    // The line of a level and a corner value: the plateau from its left end to the corner, the
    // edge from the corner to its end.
    struct TLine
    {
        QPoint plateauStart;
        QPoint corner;
        QPoint edgeEnd;
    };
    static TLine lineOf(int level, int corner);
    // The line as drawn now (all at the baseline's left end without a memory API).
    TLine line() const;
    QPoint corner() const { return line().corner; }

public slots:
    // Kind 3 (save) appends the two cells; every other kind does nothing.
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() { valueChange(); }
    void valueChange();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int readCell(int cell) const;
    void writeDrag(QPoint at);
    void redraw();

    QPixmap m_dragHandle;
    QPixmap m_hoverHandle;
    QPoint m_press;
    QList<QPointer<CSimpleNotifier>> m_notifiers;
    bool m_hover = false;
    bool m_dragging = false;
    bool m_react = true;
    bool m_drawAtOnce = false;
    int m_level = 0;
    int m_corner = 0;
};
