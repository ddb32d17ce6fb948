#pragma once
// Passive widgets that give the patch editor and the Library window the look of the console's
// front panel. CDecorationPanel paints a window's whole background: a main area with a bevelled
// top strip and a dark bottom strip and, optionally, a narrow right-hand area with recessed
// slots for switches (the Library window's store switches). CSwGuard paints a guard around a
// switch: a thin frame with end pieces that stretches horizontally, or a fixed recessed slot,
// and can stick to its parent's right and bottom edges. Each follows its parent's size through
// an event filter on the parent, so each needs a parent from the start. GUI thread only.

#include "widgets/composite/ParentResizeEater.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

class QPainter;

// The panel's: sizes it to the parent while alignClient is on.
using TParentEater = TParentResizeEater;
// The guard's: places it at the anchored edges while anchorRight or anchorBottom is on.
using TSwGuardEater = TParentResizeEater;

class CDecorationPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor area1BGColor READ area1BGColor WRITE setArea1BGColor)
    Q_PROPERTY(QColor area2BGColor READ area2BGColor WRITE setArea2BGColor)
    Q_PROPERTY(bool area2visible READ area2visible WRITE setArea2visible)
    Q_PROPERTY(bool alignClient READ alignClient WRITE setAlignClient)
    Q_PROPERTY(bool storeSwVisible READ storeSwVisible WRITE setStoreSwVisible)

public:
    // The width of the right-hand area, its black edge line included.
    static constexpr int kArea2Width = 56;
    // The recesses of the right-hand area: always at these heights, the store switches' two
    // above them only while they are visible.
    static constexpr int kRecessRows[2] = {190, 223};
    static constexpr int kStoreRecessRows[2] = {115, 83};
    // Where a 38 x 18 switch fills the recess at one of those heights, in a panel of this width.
    static QRect recessSwitchRect(int panelWidth, int row)
    {
        return QRect(panelWidth - kArea2Width + 9, row + 2, 38, 18);
    }

    // Throws std::invalid_argument without a parent.
    explicit CDecorationPanel(QWidget* parent, const char* name = nullptr);

    QColor area1BGColor() const { return m_area1; }
    QColor area2BGColor() const { return m_area2; }
    bool area2visible() const { return m_area2Visible; }
    bool alignClient() const { return m_alignClient; }
    bool storeSwVisible() const { return m_storeSwVisible; }

    virtual void setArea1BGColor(const QColor& colour);
    virtual void setArea2BGColor(const QColor& colour);
    virtual void setArea2visible(bool on);
    virtual void setAlignClient(bool on);

    // The panel as it paints itself.
    QImage render() const;

public slots:
    virtual void setStoreSwVisible(bool on);
    void setStoreSwVisible(int on) { setStoreSwVisible(on != 0); }
    virtual void setStoreSwHidden(bool on) { setStoreSwVisible(!on); }

signals:
    void mousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The panel over its area-1 ground, onto a painter of the panel's size.
    void draw(QPainter& painter) const;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_alignClient = false;
    QColor m_area1{0x52, 0x5D, 0x73};
    QColor m_area2{0x7B, 0x79, 0x7B};
    bool m_area2Visible = true;
    // Off until a window shows its store switches.
    bool m_storeSwVisible = false;
    TParentEater* m_eater = nullptr;
};

class CSwGuard : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool anchorRight READ anchorRight WRITE setAnchorRight)
    Q_PROPERTY(bool anchorBottom READ anchorBottom WRITE setAnchorBottom)
    Q_PROPERTY(int anchorMarginRight READ anchorMarginRight WRITE setAnchorMarginRight)
    Q_PROPERTY(int anchorMarginBottom READ anchorMarginBottom WRITE setAnchorMarginBottom)
    Q_PROPERTY(SwGuardType guardPixType READ guardPixType WRITE setGuardPixType)
    Q_PROPERTY(bool swVisible READ swVisible WRITE setSwVisible)

public:
    enum SwGuardType { SmallGuard = 0, BigGuard = 1 };
    Q_ENUM(SwGuardType)

    static constexpr int kSmallGuardHeight = 14;

    // Throws std::invalid_argument without a parent.
    explicit CSwGuard(QWidget* parent, const char* name = nullptr);

    bool anchorRight() const { return m_anchorRight; }
    bool anchorBottom() const { return m_anchorBottom; }
    int anchorMarginRight() const { return m_marginRight; }
    int anchorMarginBottom() const { return m_marginBottom; }
    SwGuardType guardPixType() const { return m_type; }
    bool swVisible() const { return m_swVisible; }

    virtual void setAnchorRight(bool on);
    virtual void setAnchorBottom(bool on);
    virtual void setAnchorMarginRight(int margin);
    virtual void setAnchorMarginBottom(int margin);
    virtual void setGuardPixType(SwGuardType type);
    virtual void setSwVisible(bool on);

    // Moves to the anchored edges of the parent.
    void place();
    QImage render() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choosePicture();

    bool m_anchorRight = false;
    bool m_anchorBottom = false;
    int m_marginRight = 10;
    int m_marginBottom = 10;
    SwGuardType m_type = SmallGuard;
    bool m_swVisible = true;
    TSwGuardEater* m_eater = nullptr;
    QImage m_picture;
};
