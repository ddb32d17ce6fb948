#pragma once
// A column of AUX send bars in one widget: one CAuxChild per send, each bound to its send level
// (the address pattern with "%1" replaced by the send number), drawn by the composite with the
// picture of the send's state (on or off, pre- or post-fader). The narrow zone left of each bar
// switches the send on and off through the child's notifier, bound to the on switch (the second
// pattern). The composite itself is never bound: its proxyAt names the child (or the child's
// notifier) under the mouse, so the editor's undo snapshot and Ctrl+click default act on that
// cell.
//
// Threads: GUI thread; a child's process() from elsewhere only posts a refresh of that child.
// Echo: a refresh moves a bar and repaints it without writing; a default, nominal or restore
// moves it and writes the new level. The composite owns its children; a child owns its notifier.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/controls/TCompositeControl.h"

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>

class CCompositeAux;
class CSimpleNotifier;

class CAuxChild : public QObject, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL

public:
    // The send state: on switch times 2 plus pre-fader switch.
    enum ESendState { kOffPostFader = 0, kOffPreFader = 1, kOnPostFader = 2, kOnPreFader = 3 };

    explicit CAuxChild(CCompositeAux* parent);
    ~CAuxChild() override;

    const QRect& rect() const { return m_rect; }
    void setRect(const QRect& rect) { m_rect = rect; }
    int value() const { return m_value; }
    bool isDragging() const { return m_dragging; }
    void setDragging(bool on) { m_dragging = on; }
    CSimpleNotifier* onOffNotifier() const { return m_onOff; }
    // The state the bar shows: on post-fader while unbound.
    int sendState() const;
    // A user's level: shown, written when it changed, and the composite repaints.
    void setValue(int value);

    void registerObserver() override;

public slots:
    int minValue() const { return m_minimum; }
    int maxValue() const { return m_maximum; }

protected:
    void removeObservers() override;

private:
    // The state read from the send's on and pre switches.
    int readState() const;

    CCompositeAux* m_composite;
    CSimpleNotifier* m_onOff;
    QRect m_rect;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 1;
    int m_shownState = -1;
    bool m_dragging = false;
};

class CCompositeAux : public TCompositeControl<CAuxChild>
{
    Q_OBJECT
    KR_BOUND_PROPERTIES
    Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
    Q_PROPERTY(QPixmap offPreFader READ offPreFader WRITE setOffPreFader)
    Q_PROPERTY(QPixmap onPreFader READ onPreFader WRITE setOnPreFader)
    Q_PROPERTY(QPixmap offPostFader READ offPostFader WRITE setOffPostFader)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(int numChildren READ numChildren WRITE setNumChildren)
    Q_PROPERTY(int headerSpace READ headerSpace WRITE setHeaderSpace)
    Q_PROPERTY(int separation READ separation WRITE setSeparation)
    Q_PROPERTY(int childIndexStart READ childIndexStart WRITE setChildIndexStart)
    Q_PROPERTY(QString altNamedAddress READ altNamedAddress WRITE setAltNamedAddress)

public:
    // The x of every bar and the width of the on/off zone to its left.
    static constexpr int kHeaderWidth = 10;
    // Bars come in groups of four with this much more space between groups.
    static constexpr int kGroupSize = 4;
    static constexpr int kGroupGap = 3;
    static constexpr int kDefaultTableId = 5;

    explicit CCompositeAux(QWidget* parent = nullptr, const char* name = nullptr);
    ~CCompositeAux() override;

    const QPixmap& thumbImage() const { return m_pictures[CAuxChild::kOnPostFader]; }
    const QPixmap& offPreFader() const { return m_pictures[CAuxChild::kOffPreFader]; }
    const QPixmap& onPreFader() const { return m_pictures[CAuxChild::kOnPreFader]; }
    const QPixmap& offPostFader() const { return m_pictures[CAuxChild::kOffPostFader]; }
    const QPixmap& statePicture(int state) const { return m_pictures[size_t(state)]; }
    int tableId() const { return m_tableId; }
    int numChildren() const { return m_numChildren; }
    int headerSpace() const { return m_headerSpace; }
    int separation() const { return m_separation; }
    int childIndexStart() const { return m_childIndexStart; }
    const QString& altNamedAddress() const { return m_altNamedAddress; }

    // The children in order (the bars from the top).
    QList<CAuxChild*> auxChildren() const { return childControls(); }
    CAuxChild* auxChild(int index) const { return childControl(index); }
    // The bar length of a child: its value's share of the picture's width.
    int barLength(const CAuxChild& child) const;
    QSize sizeHint() const override;

    // The child (bar) or its notifier (zone left of the bar) under the mouse; none elsewhere.
    TMemProxy* proxyAt(QMouseEvent* event) override;
    void applyConnection(int channel) override;
    // The composite's own address is never parsed: it has no cell.
    void resolveAddress() override;
    // Addresses the children from the pattern (and their notifiers from altNamedAddress).
    void setNamedAddress(const QString& pattern) override;

public slots:
    void process(const UINT8* data, int kind, UInt32 extra) override { TCompositeControl::process(data, kind, extra); }
    void reloadMemoryAPIValues() {}
    void setAltNamedAddress(const QString& pattern) { m_altNamedAddress = pattern; }
    void setThumbImage(const QPixmap& picture) { setStatePicture(CAuxChild::kOnPostFader, picture); }
    void setOffPreFader(const QPixmap& picture) { setStatePicture(CAuxChild::kOffPreFader, picture); }
    void setOnPreFader(const QPixmap& picture) { setStatePicture(CAuxChild::kOnPreFader, picture); }
    void setOffPostFader(const QPixmap& picture) { setStatePicture(CAuxChild::kOffPostFader, picture); }
    void setTableId(int id) { m_tableId = id; }
    void setNumChildren(int count);
    void setHeaderSpace(int y);
    void setSeparation(int distance);
    void setChildIndexStart(int first);
    void layout();
    // A child's level or state changed: the dragged bar's text goes out, and the bars repaint.
    void valueChange(int value);

signals:
    void alternativeDisplayBegin();
    void alternativeDisplayEnd();
    void textualValueChange(const QString& text);

protected:
    void drawChildren(QPainter& painter) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Hit
    {
        CAuxChild* child = nullptr;
        int header = 0; // 0: the bar; else the child's position from 1: the zone left of it
    };
    Hit hitTest(QPoint point) const;
    static QRect hitRect(const CAuxChild& child);
    static QRect zoneRect(const CAuxChild& child);
    void setStatePicture(int state, const QPixmap& picture);
    // The level of a child at an x: the picture's width spans the range.
    void setValueAt(CAuxChild& child, int x);

    std::array<QPixmap, 4> m_pictures;
    QString m_altNamedAddress;
    int m_tableId = kDefaultTableId;
    int m_numChildren = 0;
    int m_headerSpace = 0;
    int m_separation = 8;
    int m_childIndexStart = 1;
    CAuxChild* m_pressedChild = nullptr;
    int m_headerHit = 0;
};
