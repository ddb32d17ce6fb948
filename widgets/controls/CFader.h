#pragma once
// The fader of the editor windows: a thumb picture sliding over its parent's background, bound
// to one level cell. The cell value is shown on the console's 1024-step fader scale (through the
// memory API's level curves), every user change is written to the memory and sent, and the value
// text of every change is published for a value label (textualValueChange).
//
// Threads: created, attached, moved and destroyed on the GUI thread. The fader's observer is
// direct, so process() may arrive on the memory's change worker or the MIDI thread; there it only
// asks for a refresh on the GUI thread. Echo: a refresh (kind 0) shows the cell without writing
// it; a default (1), restore (2) or nominal (4) is written like a user edit.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/controls/CSlider.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QPixmap>

class CFader : public CSlider, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_PROPERTIES
    Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
    Q_PROPERTY(bool flipValues READ flipValues WRITE setFlipValues)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)

public:
    // The range until the first refresh sets the cell's: values no cell holds.
    static constexpr int kMarkerMinimum = -559038801;
    static constexpr int kMarkerMaximum = 2125315823;
    static constexpr int kDefaultTableId = 5;

    explicit CFader(QWidget* parent = nullptr, const char* name = nullptr);

    const QPixmap& thumbImage() const { return m_thumb; }
    bool flipValues() const { return m_flip; }
    int tableId() const override { return m_tableId; }
    using TMemProxy::disabledUI;

    // With flip values the maximum sits at the start of the groove: ranges 0..hi, -m..m and
    // lo..0 are mirrored onto themselves.
    int mapValue(int value) const override;
    QRect handleRect() const override;
    int handleLength() const override;
    int handleThickness() const override;
    int availableLength() const override;
    int positionFromValue(int value) const override;
    int valueFromPosition(int position) const override;
    QSize sizeHint() const override;

    void registerObserver() override;

public slots:
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    // The next refresh re-publishes the value text and the picture even when the value is unchanged.
    void reloadMemoryAPIValues();
    void setDisabledUI(bool on) override { TMemProxy::setDisabledUI(on); }
    // Stored only: shown from the next value change or repaint.
    void setThumbImage(const QPixmap& picture) { m_thumb = picture; }
    void setFlipValues(bool on);
    void setTableId(int id) { m_tableId = id; }

signals:
    void textualValueChange(const QString& text);

protected:
    // A fader over its own starting range (the image faders start on the toolkit's 0 .. 99).
    CFader(int minValue, int maxValue, int value, QWidget* parent, const char* name);

    // Between a range value and the console's 1024-step fader scale, for a bound fader (flip
    // values mirrored around the curve); unchanged while unbound.
    int toFaderScale(int value) const;
    int fromFaderScale(int value) const;
    // The fader's whole face at the painter's origin.
    virtual void drawFace(QPainter& painter) const;
    void valueChange() override;
    bool isBoundSlider() const override { return true; }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString valueText(int cellValue);

    QPixmap m_thumb;
    bool m_flip = false;
    int m_tableId = kDefaultTableId;
    bool m_forceRefresh = false;
    // The handle position the erase picture was composed at.
    int m_facePosition = -1;
};
