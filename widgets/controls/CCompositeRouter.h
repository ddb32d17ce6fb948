#pragma once
// A grid of small on/off keys in one widget (the bus assignment of an input channel): one
// CRouterChild per key, each bound to its own parameter (the composite's address followed by
// childNamedAddressPrefix with "%1" replaced by the key's number from 1). The composite draws
// every key from its image lists and passes the mouse to them. In the console's surround modes
// 3-1, 5.1 and 6.1 the first keys show the surround channel their bus carries (L, R, Ls, Rs, C,
// Bs, LFE, S, from the second set of lists) instead of the bus number; the grid watches the
// surround mode and the 24 bus assignments for that.
//
// A key works like the on/off key reduced to its value logic: on value, inverted logic, bit
// mask, select mode, and the pressed (tracking) look that lasts clickDelay ms after a release.
// A click switches the key and writes it at the press.
//
// Threads: GUI thread; a key's process() from elsewhere only posts a refresh of that key. Echo:
// a refresh shows the cell without writing it; a default or a restore that changes the state
// writes it as a click does. The click delay runs on the memory API's clock.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/controls/TCompositeControl.h"

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class CCompositeRouter;
class CSimpleNotifier;
class IApiTimer;

class CRouterChild : public QObject, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL

public:
    CRouterChild(CCompositeRouter* parent, int index);
    ~CRouterChild() override;

    int index() const { return m_index; }
    const QRect& rect() const { return m_rect; }
    void setRect(const QRect& rect) { m_rect = rect; }
    bool isOn() const { return m_on; }
    bool isTracking() const { return m_tracking; }
    // A press: the key switches and is written, and shows its pressed look.
    void press();
    // A release: the pressed look lasts the click delay when there is one to show.
    void release();

    void registerObserver() override;

public slots:
    // The write step: the key's state goes to its cell (the argument is not used).
    void handleStateChanged(int state = 0);
    void clickDelayDone();

private:
    bool readsOn(int value) const;
    int onValue() const;

    CCompositeRouter* m_composite;
    int m_index;
    QRect m_rect;
    bool m_on = false;
    bool m_tracking = false;
    // In select mode, the console channel the key stands for.
    int m_selectChannel = -1;
    std::unique_ptr<IApiTimer> m_clickTimer;
};

class CCompositeRouter : public TCompositeControl<CRouterChild>
{
    Q_OBJECT
    KR_BOUND_PROPERTIES
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(int numChildren READ numChildren WRITE setNumChildren)
    Q_PROPERTY(int headerSpace READ headerSpace WRITE setHeaderSpace)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int paddingH READ paddingH WRITE setPaddingH)
    Q_PROPERTY(int paddingV READ paddingV WRITE setPaddingV)
    Q_PROPERTY(int numColumns READ numColumns WRITE setNumColumns)
    Q_PROPERTY(bool selectMode READ selectMode WRITE setSelectMode)
    Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
    Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
    Q_PROPERTY(int bitMask READ bitMask WRITE setBitMask)
    Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
    Q_PROPERTY(QString offImageList READ offImageList WRITE setOffImageList)
    Q_PROPERTY(QString onImageList READ onImageList WRITE setOnImageList)
    Q_PROPERTY(QString trackingImageList READ trackingImageList WRITE setTrackingImageList)
    Q_PROPERTY(QString offImageList2 READ offImageList2 WRITE setOffImageList2)
    Q_PROPERTY(QString onImageList2 READ onImageList2 WRITE setOnImageList2)
    Q_PROPERTY(QString trackingImageList2 READ trackingImageList2 WRITE setTrackingImageList2)
    Q_PROPERTY(QSize childSize READ childSize WRITE setChildSize)
    Q_PROPERTY(QString childNamedAddressPrefix READ childNamedAddressPrefix WRITE setChildNamedAddressPrefix)

public:
    // The three looks of a key, each with a list of pictures per set.
    enum EPictureKind { kOffPictures = 0, kOnPictures = 1, kTrackingPictures = 2 };
    static constexpr int kDefaultClickDelayMs = 100;

    explicit CCompositeRouter(QWidget* parent = nullptr, const char* name = nullptr);
    ~CCompositeRouter() override;

    int tableId() const { return m_tableId; }
    int numChildren() const { return m_numChildren; }
    int headerSpace() const { return m_headerSpace; }
    int margin() const { return m_margin; }
    int paddingH() const { return m_paddingH; }
    int paddingV() const { return m_paddingV; }
    int numColumns() const { return m_numColumns; }
    bool selectMode() const { return m_selectMode; }
    bool invertedLogic() const { return m_invertedLogic; }
    int boolClipValue() const { return m_boolClipValue; }
    int bitMask() const { return m_bitMask; }
    int clickDelay() const { return m_clickDelay; }
    QString offImageList() const { return joinedList(false, kOffPictures); }
    QString onImageList() const { return joinedList(false, kOnPictures); }
    QString trackingImageList() const { return joinedList(false, kTrackingPictures); }
    QString offImageList2() const { return joinedList(true, kOffPictures); }
    QString onImageList2() const { return joinedList(true, kOnPictures); }
    QString trackingImageList2() const { return joinedList(true, kTrackingPictures); }
    QSize childSize() const { return m_childSize; }
    const QString& childNamedAddressPrefix() const { return m_childPrefix; }

    QList<CRouterChild*> routerChildren() const { return childControls(); }
    CRouterChild* routerChild(int index) const { return childControl(index); }
    // The picture a key shows for a look, the surround rule applied; null when it has none.
    QPixmap buttonPicture(bool on, bool tracking, int index) const;
    // The picture the key shows now.
    QPixmap buttonPicture(const CRouterChild& child) const;
    // The picture file names asked for by every list, normal and surround.
    QStringList pictureNames() const;

    // The key under the mouse; none elsewhere.
    TMemProxy* proxyAt(QMouseEvent* event) override;
    void applyConnection(int channel) override;
    // The composite's own address is stored, never parsed: it has no cell.
    void resolveAddress() override {}
    // Addresses the keys: the head followed by the child prefix with the key's number.
    void setNamedAddress(const QString& head) override;

public slots:
    void setChildNamedAddressPrefix(const QString& prefix);
    void process(const UINT8* data, int kind, UInt32 extra) override { TCompositeControl::process(data, kind, extra); }
    void reloadMemoryAPIValues() {}
    void setTableId(int id) { m_tableId = id; }
    void setNumChildren(int count);
    void setHeaderSpace(int y) { setLayoutNumber(m_headerSpace, y, 0); }
    void setMargin(int x) { setLayoutNumber(m_margin, x, 0); }
    void setPaddingH(int gap) { setLayoutNumber(m_paddingH, gap, 0); }
    void setPaddingV(int gap) { setLayoutNumber(m_paddingV, gap, 0); }
    void setNumColumns(int columns) { setLayoutNumber(m_numColumns, columns, 1); }
    void setOffImageList(const QString& list) { setImageList(false, kOffPictures, list); }
    void setTrackingImageList(const QString& list) { setImageList(false, kTrackingPictures, list); }
    void setOnImageList(const QString& list) { setImageList(false, kOnPictures, list); }
    void setOffImageList2(const QString& list) { setImageList(true, kOffPictures, list); }
    void setTrackingImageList2(const QString& list) { setImageList(true, kTrackingPictures, list); }
    void setOnImageList2(const QString& list) { setImageList(true, kOnPictures, list); }
    void setSelectMode(bool on) { m_selectMode = on; }
    void setInvertedLogic(bool on) { m_invertedLogic = on; }
    void setBoolClipValue(int value) { m_boolClipValue = value; }
    void setBitMask(int mask) { m_bitMask = mask; }
    void setClickDelay(int ms) { m_clickDelay = ms; }
    void setChildSize(QSize size) { m_childSize = size; }
    void layout();
    void valueChange(int) { repaintBackground(); }
    void handle_surroundModeChange(int) { repaintBackground(); }

signals:
    // Declared for the forms; the grid shows no values of its own.
    void alternativeDisplayBegin();
    void alternativeDisplayEnd();
    void textualValueChange(const QString& text);

protected:
    void drawChildren(QPainter& painter) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class CRouterChild;

    struct PictureList
    {
        QStringList names;
        std::vector<QPixmap> pictures;
    };
    const PictureList& list(bool surround, int kind) const { return m_lists[surround ? 1 : 0][size_t(kind)]; }
    QString joinedList(bool surround, int kind) const { return list(surround, kind).names.join(QLatin1Char(';')); }
    void setImageList(bool surround, int kind, const QString& joined);
    void setLayoutNumber(int& number, int value, int lowest);
    CRouterChild* childAt(QPoint point) const;
    void makeSurroundNotifiers(int channel);

    std::array<std::array<PictureList, 3>, 2> m_lists;
    QString m_childPrefix;
    int m_tableId = 5;
    int m_numChildren = 0;
    int m_headerSpace = 0;
    int m_margin = 2;
    int m_paddingH = 2;
    int m_paddingV = 2;
    int m_numColumns = 1;
    bool m_selectMode = false;
    bool m_invertedLogic = false;
    int m_boolClipValue = 0;
    int m_bitMask = 0;
    int m_clickDelay = kDefaultClickDelayMs;
    QSize m_childSize{10, 10};
    CRouterChild* m_pressed = nullptr;
    bool m_notifiersMade = false;
};
