#pragma once
// A value shown as centred text only, edited by dragging the mouse up and down over it, by keys
// and by the wheel: a number formatted with a printf format and a unit, or a label from the
// memory's text tables. A range divisor of 0 or below makes it a time display in milliseconds
// of a sample count at the console's sampling frequency, stepped in tenths of a millisecond
// (the delay field of a channel strip). A drag moves faster where it starts further left: by
// 100 or 10 values a step in the left and middle thirds of a wide range.
//
// Threads: created, attached, edited and destroyed on the GUI thread; process() may arrive on
// any thread and then only posts a refresh. Echo: a refresh (kind 0) shows the cell without
// writing it; a default (1) or restore (2) is written like a user edit; kind 4 changes nothing
// (the control has no nominal value).

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"
#include "widgets/toolkit/TRangeControl.h"

class CTextSlider : public TPictureWidget<QWidget>, public TRangeControl, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_PROPERTIES
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(QString valueLabel READ valueLabel WRITE setValueLabel)
    Q_PROPERTY(int rangeDiv READ rangeDiv WRITE setRangeDiv)
    Q_PROPERTY(QString formatLabel READ formatLabel WRITE setFormatLabel)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(bool useTableId READ useTableId WRITE setUseTableId)
    Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)

public:
    static constexpr int kDefaultRangeDiv = 10;
    static constexpr int kDefaultTableId = 5;
    // Pixels of vertical motion per step of a drag.
    static constexpr int kPixelsPerStep = 2;

    explicit CTextSlider(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    bool tracking() const { return m_tracking; }
    QString valueLabel() const { return m_valueLabel; }
    int rangeDiv() const { return m_rangeDiv; }
    QString formatLabel() const { return m_formatLabel; }
    int tableId() const { return m_tableId; }
    bool useTableId() const { return m_useTableId; }
    QString valueText() const { return m_valueText; }
    bool isPressed() const { return m_pressed; }
    using TMemProxy::disabledUI;
    void setLineStep(int step) { setSteps(step, pageStep()); }
    void setPageStep(int step) { setSteps(lineStep(), step); }

    // The value a drag from the press reaches at a point of the widget.
    int valueAt(QPoint at) const;

    QSize sizeHint() const override { return {33, 14}; }
    QSize minimumSizeHint() const override { return {33, 14}; }
    void registerObserver() override;

public slots:
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    // The next refresh re-runs the value change even when the value is unchanged.
    void reloadMemoryAPIValues();
    void setDisabledUI(bool on) override { TMemProxy::setDisabledUI(on); }
    void setTableId(int id) { m_tableId = id; }
    void setUseTableId(bool on) { m_useTableId = on; }
    void setValue(int value) { TRangeControl::setValue(value); }
    void addLine() { step(lineStep()); }
    void subtractLine() { step(-lineStep()); }
    void addPage() { step(pageStep()); }
    void subtractPage() { step(-pageStep()); }
    // Stored only; shown at the next drawing.
    void setValueText(const QString& text) { m_valueText = text; }
    void setTracking(bool on) { m_tracking = on; }
    void setValueLabel(const QString& label);
    void setFormatLabel(const QString& format);
    void setRangeDiv(int divisor);

signals:
    void valueChanged(int value);
    void dialPressed();
    void dialMoved(int value);
    void dialReleased();

protected:
    void valueChange() override;
    void rangeChange() override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void step(int amount);
    QString formatted(int value);
    // The background colour and the centred value text into the backing picture.
    void drawText();

    QString m_valueText;
    QString m_valueLabel = QStringLiteral("ms");
    QString m_formatLabel = QStringLiteral("%0.1f");
    int m_rangeDiv = kDefaultRangeDiv;
    int m_tableId = kDefaultTableId;
    bool m_useTableId = false;
    bool m_forceRefresh = false;
    // Drag state.
    bool m_tracking = true;
    bool m_pressed = false;
    int m_startValue = 0;
    int m_verticalOffset = 0; // half the height minus the press y
    int m_pressX = 0;
};
