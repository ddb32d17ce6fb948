#pragma once
// A numeric field that reads as a line of text (a number and its unit, 12.5ms) and is edited
// without a handle: a vertical drag (Shift for a fine drag), the wheel, the arrow and page keys,
// or a double-click that opens an in-place line editor for a typed value. The text comes from
// the owning editor's value formatter, from the memory's display-type text table, or from a
// printf format of (value + rangeOffset) / rangeDiv and a unit, where a divisor of 0 or below is
// the console's sampling frequency in kHz (a sample count read as milliseconds).
//
// The face lives in the widget's backing picture (the parent's picture under the field copied
// in first, so the field looks transparent on a form's picture); the paint event only shows it.
//
// Refer list: while referNamedAddressList is set the field stands for a group of effect
// parameters: it writes no cell and follows none, a default asked of it emits reset2Defaults()
// for the editor to reset the group, and its undo snapshot holds the referred cells' records.
//
// Threads: created, attached, edited and destroyed on the GUI thread; process() may arrive on
// any thread and then only posts a refresh. Echo: a refresh (kind 0) shows the cell without
// writing it; a default (1) or restore (2) is written like a user edit; kinds 3 and 4 change
// nothing (the field has no nominal value).

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"
#include "widgets/toolkit/TRangeControl.h"
#include "widgets/controls/TReferList.h"

#include <QColor>
#include <QLineEdit>
#include <QRect>

#include <memory>

class CEditSliderPrivate;

// The in-place editor: a line edit without a context menu.
class CEditSliderEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class CEditSlider : public TPictureWidget<QWidget>, public TRangeControl, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int minSliderValue READ minSliderValue WRITE setMinSliderValue)
    Q_PROPERTY(int maxSliderValue READ maxSliderValue WRITE setMaxSliderValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(QString valueLabel READ valueLabel WRITE setValueLabel)
    Q_PROPERTY(int rangeDiv READ rangeDiv WRITE setRangeDiv)
    Q_PROPERTY(int rangeOffset READ rangeOffset WRITE setRangeOffset)
    Q_PROPERTY(bool rangeRepeat READ rangeRepeat WRITE setRangeRepeat)
    Q_PROPERTY(QString formatLabel READ formatLabel WRITE setFormatLabel)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(bool useTableId READ useTableId WRITE setUseTableId)
    Q_PROPERTY(QRect display READ display WRITE setDisplay)
    Q_PROPERTY(QColor paletteEditForegroundColor READ paletteEditForegroundColor WRITE setPaletteEditForegroundColor)
    Q_PROPERTY(QColor paletteEditBackgroundColor READ paletteEditBackgroundColor WRITE setPaletteEditBackgroundColor)
    Q_PROPERTY(QColor paletteHighlightColor READ paletteHighlightColor WRITE setPaletteHighlightColor)
    Q_PROPERTY(QColor paletteHighlightedTextColor READ paletteHighlightedTextColor WRITE setPaletteHighlightedTextColor)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool highPrecision READ highPrecision WRITE setHighPrecision)
    Q_PROPERTY(double magnification READ magnification WRITE setMagnification)
    Q_PROPERTY(QString referNamedAddressList READ referNamedAddressList WRITE setReferNamedAddressList)

public:
    // The owning editor's value formatter: fills the text for a value (the control's value plus
    // rangeOffset); false keeps the field's own text.
    using ValueToTextFunc = bool (*)(QString& text, int value);
    // Its parser: fills the value for a typed text; false keeps the current value.
    using TextToValueFunc = bool (*)(const QString& text, int& value);

    static constexpr int kDefaultTableId = 5;
    static constexpr int kDefaultRangeDiv = 10;
    static constexpr int kDefaultMaxLength = 32767;
    static constexpr double kDefaultMagnification = 0.25;
    // The toolkit range control's defaults until the cell's range is read.
    static constexpr int kDefaultMax = 99;
    static constexpr int kDefaultPageStep = 10;

    explicit CEditSlider(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~CEditSlider() override;

    // The typed-number test the editors' parsers share: strips the text (the caller's string
    // changes) and accepts an optional sign followed by digits with at most one point that is
    // not last.
    static bool isNumericText(QString& text);

    bool tracking() const;
    int minSliderValue() const { return m_minSliderValue; }
    int maxSliderValue() const { return m_maxSliderValue; }
    QString valueLabel() const { return m_valueLabel; }
    int rangeDiv() const { return m_rangeDiv; }
    int rangeOffset() const { return m_rangeOffset; }
    bool rangeRepeat() const { return m_rangeRepeat; }
    QString formatLabel() const { return m_formatLabel; }
    int tableId() const { return m_tableId; }
    bool useTableId() const { return m_useTableId; }
    QRect display() const { return m_display; }
    QColor paletteEditForegroundColor() const { return m_editForeground; }
    QColor paletteEditBackgroundColor() const { return m_editBackground; }
    QColor paletteHighlightColor() const { return m_highlight; }
    QColor paletteHighlightedTextColor() const { return m_highlightedText; }
    int maxLength() const { return m_maxLength; }
    bool highPrecision() const { return m_highPrecision; }
    double magnification() const { return m_magnification; }
    QString referNamedAddressList() const { return m_referList.text(); }

    void setMinSliderValue(int value) { m_minSliderValue = value; }
    void setMaxSliderValue(int value) { m_maxSliderValue = value; }
    void setLineStep(int step) { setSteps(step, pageStep()); }
    void setPageStep(int step) { setSteps(lineStep(), step); }
    void setDisplay(const QRect& area);
    void setPaletteEditForegroundColor(const QColor& colour) { m_editForeground = colour; }
    void setPaletteEditBackgroundColor(const QColor& colour) { m_editBackground = colour; }
    void setPaletteHighlightColor(const QColor& colour) { m_highlight = colour; }
    void setPaletteHighlightedTextColor(const QColor& colour) { m_highlightedText = colour; }
    void setMaxLength(int length) { m_maxLength = length; }
    void setValueToTextFunc(ValueToTextFunc function);
    void setTextToValueFunc(TextToValueFunc function) { m_textToValue = function; }
    void setPalette(const QPalette& palette);

    QString displayText() const { return m_displayText; }
    QString editText() const { return m_editText; }
    bool isEditing() const { return m_editing; }
    bool isPressed() const;
    // The in-place editor; null before the first show and for a field that is not editable.
    QLineEdit* editor() const { return m_editor; }
    const QList<CSimpleNotifier*>& referNotifiers() const { return m_referList.notifiers(); }

    QSize sizeHint() const override { return {33, 14}; }
    QSize minimumSizeHint() const override { return {33, 14}; }
    void registerObserver() override;

public slots:
    void setReferNamedAddressList(const QString& list);
    void setTableId(int id) { m_tableId = id; }
    void setUseTableId(bool on) { m_useTableId = on; }
    void editLostFocus();
    void editReturnPressed();
    virtual void setValue(int value);
    void addLine() { step(lineStep()); }
    void subtractLine() { step(-lineStep()); }
    void addPage() { step(pageStep()); }
    void subtractPage() { step(-pageStep()); }
    // Stored only: the next formatting of the value replaces it.
    void setValueText(const QString& text);
    virtual void setTracking(bool on);
    void setValueLabel(const QString& label);
    void setFormatLabel(const QString& format);
    void setRangeDiv(int divisor);
    void setRangeOffset(int offset);
    void setRangeRepeat(bool on) { m_rangeRepeat = on; }
    void setHighPrecision(bool on) { m_highPrecision = on; }
    void setMagnification(double scale) { m_magnification = scale; }

signals:
    void valueChanged(int value);
    void dialPressed();
    void dialMoved(int value);
    void dialReleased();
    void reset2Defaults();

protected:
    // The texts of a value: displayText is drawn, editText goes into the editor.
    virtual void updateValueText(const int& value);
    // The value's face: displayText right-aligned and vertically centred in the display area.
    virtual void drawValue(QPainter* painter);
    // The value a typed text stands for; the current value for a text that stands for none.
    virtual int textToValue(const QString& text);
    // The value a drag from the press reaches at pos; a range hint of 1000 or more makes a
    // press in the left third move 100 values a step and in the middle third 10, one of 100-999
    // a press in the left half 10.
    virtual int valueFromPosition(const QPoint& pos, int rangeHint);
    // Shows the backing picture now.
    virtual void repaintNow();
    // The face while editing: the unit right of the editor, which is placed and shown.
    virtual void layoutEditor(QPainter* painter);

    // The field's divisor of shown numbers: rangeDiv when positive, else the console's sampling
    // frequency in kHz when bound, else 1.
    double divisor() const;
    // The area of the text and the editor: the display rectangle when valid, else the widget.
    QRect textArea() const;
    // Writes the value (unless refreshing or referring), takes the texts and shows them.
    void applyValueChange(bool immediate);
    // Redraws the backing picture.
    void redraw();
    void redrawAndUpdate();
    bool isShownYet() const { return m_shown; }
    void setEditable(bool on) { m_editable = on; }
    void setEditing(bool on) { m_editing = on; }
    void setTexts(const QString& display, const QString& edit);

    void valueChange() override;
    void rangeChange() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void step(int amount);
    void endEdit(bool moveFocus);
    void drawControl(QPainter& painter);

    std::unique_ptr<CEditSliderPrivate> d;
    ValueToTextFunc m_valueToText = nullptr;
    TextToValueFunc m_textToValue = nullptr;
    int m_tableId = kDefaultTableId;
    bool m_useTableId = false;
    QRect m_display;
    QColor m_editForeground;
    QColor m_editBackground;
    QColor m_highlight;
    QColor m_highlightedText;
    int m_maxLength = kDefaultMaxLength;
    CEditSliderEdit* m_editor = nullptr;
    QString m_displayText;
    QString m_editText;
    TReferList m_referList;
    QString m_valueLabel = QStringLiteral("ms");
    QString m_formatLabel = QStringLiteral("%0.1f");
    int m_minSliderValue = 0;
    int m_maxSliderValue = -1;
    int m_rangeDiv = kDefaultRangeDiv;
    int m_rangeOffset = 0;
    double m_magnification = kDefaultMagnification;
    bool m_rangeRepeat = false;
    bool m_highPrecision = true;
    bool m_shown = false;
    bool m_editing = false;
    bool m_editable = true;
    bool m_dirty = false;
};
