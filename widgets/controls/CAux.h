#pragma once
// A level bar where a strip has no room for a fader (the channel strip's surround LFE level):
// the bar picture (thumbImage, which also fixes the control's size) is revealed from the left up
// to the value, over the form's background behind it. A left press or drag sets the value at the
// mouse; while the button is held the control publishes its value text for a value label.
//
// Threads: GUI thread; process() from elsewhere only posts a refresh. Echo: a refresh shows the
// cell without writing it; a default (kind 1), a nominal value or a restore shows the value and
// writes it as a drag does. Ctrl+click sets the default, Ctrl+Shift+click the nominal level
// (numDefaultKind 2), through the editor's event filter.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"
#include "widgets/toolkit/TRangeControl.h"

#include <QPixmap>
#include <QWidget>

class CAux : public TPictureWidget<QWidget>, public TRangeControl, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)

public:
    static constexpr int kDefaultTableId = 5;
    static constexpr int kDefaultMaximum = 99;

    explicit CAux(QWidget* parent = nullptr, const char* name = nullptr);
    ~CAux() override;

    const QPixmap& thumbImage() const { return m_thumbImage; }
    int tableId() const { return m_tableId; }
    bool isPressed() const { return m_pressed; }

    void registerObserver() override;

public slots:
    void setMinValue(int value) { TRangeControl::setMinValue(value); }
    void setMaxValue(int value) { TRangeControl::setMaxValue(value); }
    void setThumbImage(const QPixmap& picture);
    void setTableId(int id) { m_tableId = id; }

signals:
    void valueChanged(int value);
    void alternativeDisplayBegin();
    void alternativeDisplayEnd();
    void textualValueChange(const QString& text);
    void pixmapValueChange(const QPixmap& picture);

protected:
    void valueChange() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The face: the background behind the control, then the bar up to the value.
    void buildPicture();
    void setValueAt(int x) { setValue(valueFromPosition(x, width())); }

    QPixmap m_thumbImage;
    int m_tableId = kDefaultTableId;
    bool m_pressed = false;
    bool m_showingValue = false;
};
