#pragma once
// The surround pan pad: a mark (a small picture) on a square field (the background picture)
// that the user drags. The position is two cells: the surround pan X and Y of an input channel
// (kSurroundX, kSurroundY of the bound kInputSurround, whatever parameter the address names), or
// two consecutive effect parameters (the bound one and the next) for an effect unit's surround
// position. The pad reports every position as a point and as a short text ("L10 F5") that the
// forms show in a label.
//
// Threads: created, attached, dragged and destroyed on the GUI thread; process() may arrive on
// any thread and then only posts a refresh. Echo: a refresh shows the cells and emits the
// signals but writes nothing; a drag step writes both cells under one deferred dispatch, so
// observers and the console never see one coordinate without the other. A drag is one undo
// step and a Ctrl+click sets both cells to their defaults (numDefaultKind 1, as the mix-in).

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <vector>

class CSurround : public QWidget, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL
    Q_PROPERTY(QPixmap m_imageBgnd READ pixmapBgnd WRITE setPixmapBgnd)
    Q_PROPERTY(QPixmap m_imageMain READ pixmapMain WRITE setPixmapMain)
    Q_PROPERTY(QPixmap m_imageGhst READ pixmapGhst WRITE setPixmapGhst)
    Q_PROPERTY(int m_maxGhosts READ ghosts WRITE setGhosts)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(surrKind surroundKind READ surroundKind WRITE setSurroundKind)

public:
    enum surrKind { InChSurr = 0, FxSurr = 1 };
    Q_ENUM(surrKind)

    // A coordinate runs from -kLimit (left, front) to +kLimit (right, rear).
    static constexpr int kLimit = 63;
    // Without a usable background picture the pad is this size.
    static constexpr int kFallbackSide = 16;
    static constexpr int kMaxGhosts = 32;

    explicit CSurround(QWidget* parent = nullptr, const char* name = nullptr);
    ~CSurround() override;

    const QPixmap& pixmapBgnd() const { return m_imageBgnd; }
    const QPixmap& pixmapMain() const { return m_imageMain; }
    const QPixmap& pixmapGhst() const { return m_imageGhst; }
    int ghosts() const { return m_maxGhosts; }
    int interval() const { return m_interval; }
    surrKind surroundKind() const { return m_kind; }

    // The position shown, each coordinate -63..63; y grows downwards (towards the rear).
    QPoint position() const { return m_position; }
    bool isDragging() const { return m_dragging; }
    // The travel of the mark: background size minus mark size.
    QSize field() const { return m_field; }
    // Where the mark's top-left corner lies for a position.
    QPoint markPlacement(QPoint position) const;
    // The label text of a position: "L10 F5", "C R63", "C C".
    static QString positionText(QPoint position);

    void registerObserver() override;

public slots:
    void setPixmapBgnd(const QPixmap& picture);
    void setPixmapMain(const QPixmap& picture);
    void setPixmapGhst(const QPixmap& picture);
    // 1..31 ghosts: the trail store is renewed and the mark goes to the centre until the next
    // refresh; other counts are ignored.
    void setGhosts(int count);
    void setInterval(int ms);
    // Takes effect at the next attach.
    void setSurroundKind(surrKind kind) { m_kind = kind; }

signals:
    void positionChange(const QPoint& position);
    void textualPositionChange(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void removeObservers() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The two cells (parameter numbers of the bound element and channel).
    int firstParam() const;
    int secondParam() const { return firstParam() + 1; }
    QPoint positionFromCells(int first, int second) const;
    void cellsFromPosition(QPoint position, int& first, int& second) const;
    void applyGeometry();
    // A user's position is written (both cells, one dispatch); then the signals go out.
    void positionUpdate();
    void writePosition();
    void dragTo(QPoint mouse);
    void writeCells(int first, int second);

    QPixmap m_imageBgnd;
    QPixmap m_imageMain;
    QPixmap m_imageGhst;
    int m_maxGhosts = 0;
    int m_interval = 50;
    surrKind m_kind = InChSurr;
    QPoint m_position;
    // Earlier positions, drawn after the mark, at most m_maxGhosts of them. Nothing in the editor
    // asks for a trail entry yet, so it stays empty; a ghost count renews it.
    std::vector<QPoint> m_trail;
    QSize m_halfMark;
    QSize m_field;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    bool m_dragging = false;
};
