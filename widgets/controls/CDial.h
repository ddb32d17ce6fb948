#pragma once
// The rotary knob of the editor windows, bound to one cell: one picture per value from an image
// list, or one frame of an image strip (with columns for categories, chosen by setCurrentImage).
// Beyond the common binding it can switch to an alternative parameter (an on/off mode), observe
// a second parameter, map cell values to knob positions through one of two fixed lookup tables,
// follow an alternative notifier whose zero shows "Off" (a click without movement toggles it),
// and publish its value as a number, a text or a picture for value labels.
//
// The pointer turns the knob by circling its centre: the knob follows the change of the
// pointer's angle, not its position, over 270 degrees from -135 (minimum) to +135 (maximum),
// 0 at twelve o'clock and clockwise positive on screen. Keys and the wheel step the value; a
// knob showing a sample count as milliseconds steps in tenths of a millisecond.
//
// Threads: created, attached, turned and destroyed on the GUI thread; process() may arrive on
// any thread and then only posts a refresh. Echo: a refresh (kind 0) shows the cell without
// writing it; a default (1), restore (2) or nominal (4) is written like a user edit.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/controls/DialTracker.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"
#include "widgets/toolkit/TRangeControl.h"

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QStringList>

class CSimpleNotifier;

class CDial : public TPictureWidget<QWidget>, public TRangeControl, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_PROPERTIES
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
    Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
    Q_PROPERTY(int tblLookup READ tblLookup WRITE setTblLookup)
    Q_PROPERTY(int altAddress READ altAddress WRITE setAltAddress)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(bool imageLookup READ imageLookup WRITE setImageLookup)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(QPixmap disabledState READ disabledState WRITE setDisabledState)
    Q_PROPERTY(bool disableDblBuffering READ disableDblBuffering WRITE setDisableDblBuffering)
    Q_PROPERTY(QString altNamedAddress READ altNamedAddress WRITE setAltNamedAddress)
    Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
    Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)

public:
    // The range until the first refresh sets the cell's: values no cell holds.
    static constexpr int kMarkerMinimum = -559038801;
    static constexpr int kMarkerMaximum = 2125315823;
    // Lookup kind 4: the frames of a level knob (-inf at the start, the unity level at frame 24).
    static constexpr int kLookupLevelFrames = 4;
    // The display table of a sample count shown in milliseconds: stepped in tenths of a ms.
    static constexpr int kTableSamplesAsMs = -7;
    // The turning range, in degrees either side of twelve o'clock.
    static constexpr double kHalfTravelDegrees = 135.0;

    explicit CDial(QWidget* parent = nullptr, const char* name = nullptr);
    ~CDial() override;

    QString imageList() const { return m_imageNames.join(QLatin1Char(';')); }
    QString pathPrefix() const { return m_pathPrefix; }
    int tblLookup() const { return m_lookupKind; }
    int altAddress() const { return m_altParameter; }
    int tableId() const { return m_tableId; }
    bool imageLookup() const { return m_imageLookup; }
    int nSubImages() const { return m_subImages; }
    int nImageCategories() const { return m_categories; }
    const QPixmap& disabledState() const { return m_disabledPicture; }
    bool disableDblBuffering() const { return m_noDoubleBuffer; }
    QString altNamedAddress() const { return m_altNamedAddress; }
    bool disableAutoHide() const override { return m_disableAutoHide; }
    using TMemProxy::disabledUI;
    void setLineStep(int step) { setSteps(step, pageStep()); }
    void setPageStep(int step) { setSteps(lineStep(), step); }

    bool isAlternativeMode() const { return m_altMode; }
    bool isDragging() const { return m_dragging; }
    int currentImage() const { return m_category; }
    CSimpleNotifier* alternativeNotifier() const { return m_altNotifier; }
    const QList<QPixmap>& images() const { return m_images; }
    // The frame a value shows: its image in the list, or its frame in the strip.
    virtual int frameIndex(int value) const;
    // The knob as it looks now, at the painter's origin.
    void drawKnob(QPainter& painter) const;
    // Re-publishes the value (number, text or picture) to linked labels; writes it first when
    // write is set and the knob is not refreshing itself.
    void updateValueDisplay(bool write);

    QSize sizeHint() const override;
    void registerObserver() override;

public slots:
    virtual void setValue(int value) { TRangeControl::setValue(value); }
    void setImageList(const QString& names);
    void setPathPrefix(const QString& prefix);
    // Stored; applies from the next refresh.
    void setTblLookup(int kind) { m_lookupKind = kind; }
    void setAltAddress(int parameter) { m_altParameter = parameter; }
    void setTableId(int id) { m_tableId = id; }
    void setImageLookup(bool on);
    void setnSubImages(int count);
    void setnImageCategories(int count);
    void setDisabledState(const QPixmap& picture) { m_disabledPicture = picture; }
    void setDisableDblBuffering(bool on) { m_noDoubleBuffer = on; }
    // An existing alternative notifier goes; the next registration makes the new one.
    void setAltNamedAddress(const QString& address);
    void setDisableAutoHide(bool on) { m_disableAutoHide = on; }
    virtual void addLine() { step(lineStep()); }
    virtual void subtractLine() { step(-lineStep()); }
    virtual void addPage() { step(pageStep()); }
    virtual void subtractPage() { step(-pageStep()); }
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    // The next refresh re-publishes the value even when it is unchanged.
    void reloadMemoryAPIValues();
    void setDisabledUI(bool on) override { TMemProxy::setDisabledUI(on); }
    void handle_changeAltNamedValue(int) { updateValueDisplay(false); }
    // Switches between the own and the alternative parameter (when there is one), binding the
    // knob again on the other.
    void changeAltAddressMode(bool on);
    void setSubAddressOffset(int offset) { m_subAddressOffset = offset; }
    int subAddressOffset() const { return m_subAddressOffset; }
    // The strip column to show; ignored outside 0 .. category count - 1.
    void setCurrentImage(int category);

signals:
    void altAddressMode(bool atMinimum);
    void memoryAPIValueChange(int cellValue);
    void textualValueChange(const QString& text);
    void pixmapValueChange(const QPixmap& picture);
    void valueChanged(int value);
    void dialPressed();
    void dialMoved(int value);
    void dialReleased();

protected:
    // The face drawn anew (into the erase pixmap unless double buffering is off) and shown.
    void removeObservers() override;
    void redrawFace();
    // A click without a move: the alternative notifier's cell goes from 0 to 1, else to 0.
    void toggleAlternativeNotifier();
    void valueChange() override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadImages();
    // The lookup table the next refresh applies (none in alternative mode); lowers the maximum.
    void chooseLookup();
    void composeFace();
    void step(int amount);

    QString m_altNamedAddress;
    CSimpleNotifier* m_altNotifier = nullptr;
    int m_ownParameter = -1;
    int m_secondParameter = -1;
    int m_subAddressOffset = 0;
    QStringList m_imageNames;
    QString m_pathPrefix;
    QList<QPixmap> m_images;
    int m_category = -1;
    int m_lookupKind = 0;
    const int* m_lookup = nullptr;
    int m_altParameter = -1;
    int m_tableId = 0;
    bool m_altMode = false;
    bool m_modeJustChanged = false;
    bool m_imageLookup = false;
    bool m_noDoubleBuffer = false;
    bool m_pressPending = false;
    bool m_disableAutoHide = false;
    int m_subImages = 0;
    int m_categories = 1;
    bool m_dragging = false;
    QPixmap m_disabledPicture;
    bool m_forceRefresh = false;
    TDialTracker m_tracker;
};
