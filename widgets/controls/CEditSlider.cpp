/*
 * Shows a number as right-aligned text and changes it by vertical drag, wheel, keys or an in-place
 * line editor. Drag, wheel and typed text end in setValue, which stores the number and calls
 * applyValueChange to bring the cell, the texts, the picture and the listeners up to date. A
 * notification goes the other way: process reads the cell and stores the value directly. Drawing
 * goes into a cached pixmap that paintEvent copies, so a change of look needs a redraw first. A
 * double-click sets m_editing, and the redraw after it opens the editor through layoutEditor.
 */
#include "widgets/controls/CEditSlider.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/controls/NumberFormat.h"
#include "widgets/controls/SampleTimeSteps.h"
#include "widgets/controls/StepKeys.h"
#include "widgets/controls/TextSupport.h"
#include "widgets/controls/TypedValueText.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A drag moves faster where it starts further left, for wide ranges.
constexpr int kWideRangeHint = 1000;
constexpr int kMediumRangeHint = 100;
constexpr int kFastFactor = 100;
constexpr int kMediumFactor = 10;
constexpr int kPixelsPerStep = 2;

// Sums of values, offsets and drag travel are taken in 64 bits and narrowed here, so an overflow
// stops at the int limits instead of wrapping.
int clampToInt(int64_t value) { return int(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

} // namespace

// The drag state.
class CEditSliderPrivate
{
public:
    bool tracking = true;
    bool inMove = false; // the change comes from a drag move or a Shift release
    bool pressed = false;
    bool fromDrag = false; // the next setValue comes from valueFromPosition
    int pressValue = 0;
    int pressOffset = 0; // half the height minus the press y
    int pressX = 0;
    int fineOffset = 0; // half the height minus the y where the fine drag was anchored
    int pixelsPerStep = kPixelsPerStep;
    // Kept up to date by the mouse handlers, even during an edit, because the Shift release needs
    // a pointer position and a key event carries none.
    QPoint lastPos;
};

// Accepted without calling the base: no context menu opens, and the event does not travel on to
// the field.
void CEditSliderEdit::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

CEditSlider::CEditSlider(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TPictureWidget<QWidget>(parent), TRangeControl(0, kDefaultMax, 1, kDefaultPageStep, 0),
      d(std::make_unique<CEditSliderPrivate>())
{
    setWindowFlags(windowFlags() | flags);
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
    // Until other colours are set, the editor's selection shows the field's own two colours
    // swapped.
    m_editForeground = palette().color(foregroundRole());
    m_editBackground = palette().color(backgroundRole());
    m_highlight = m_editForeground;
    m_highlightedText = m_editBackground;
}

CEditSlider::~CEditSlider()
{
    // The editor outlives this part of the field (the base deletes the children) and may lose
    // the focus then: the field must no longer hear about it.
    if (m_editor)
        m_editor->removeEventFilter(this);
}

// The leading :: picks the free function; without it the method would call itself.
bool CEditSlider::isNumericText(QString& text) { return ::isNumericText(text); }

bool CEditSlider::tracking() const { return d->tracking; }

bool CEditSlider::isPressed() const { return d->pressed; }

void CEditSlider::setTracking(bool on) { d->tracking = on; }

// ---- texts

double CEditSlider::divisor() const
{
    // A range divisor of 0 or less marks a sample count, divided by the rate in kHz to show
    // milliseconds: 480 samples at 48 kHz give 10.
    if (m_rangeDiv > 0)
        return m_rangeDiv;
    if (m_api)
        return m_api->samplingFrequencyKHz();
    return 1;
}

void CEditSlider::setTexts(const QString& display, const QString& edit)
{
    m_displayText = display;
    m_editText = edit;
}

void CEditSlider::updateValueText(const int& v)
{
    // The sources are tried in order: the caller's function, the cell's table, then the plain
    // number. A function that returns false, or a table id without a binding, leaves the previous
    // texts standing.
    if (m_valueToText) {
        QString text;
        if (m_valueToText(text, clampToInt(int64_t(value()) + m_rangeOffset)))
            setTexts(text, text);
        return;
    }
    if (m_useTableId) {
        if (!isBound())
            return;
        QString text;
        QPixmap picture;
        m_api->valueToText(base() + channel(), m_tableId, text, &picture, v, 0);
        setTexts(text, text);
        return;
    }
    // The quotient in single precision, as the console's displays round it.
    const float number = float(int64_t(m_rangeOffset) + v) / float(divisor());
    // The label goes into the display text alone, so the line editor opens with just the number.
    setTexts(printNumber(m_formatLabel, double(number), m_valueLabel), printNumber(m_formatLabel, double(number)));
}

int CEditSlider::textToValue(const QString& text)
{
    if (m_textToValue) {
        int typed = 0;
        // Refused text yields the current value, which setValue then drops as no change.
        return m_textToValue(text, typed) ? typed : value();
    }
    // The divisor as the shown number was divided: in single precision.
    return typedNumberToValue(text, double(float(divisor())), m_rangeOffset).value_or(value());
}

void CEditSlider::setValueText(const QString& text) { setTexts(text, text); }

void CEditSlider::setValueToTextFunc(ValueToTextFunc function)
{
    // The text has to be rebuilt although the number is the same. Going through applyValueChange
    // also emits valueChanged, so listeners must expect a call without a new value; the label,
    // format, divisor and offset setters do the same.
    m_valueToText = function;
    applyValueChange(true);
}

void CEditSlider::setValueLabel(const QString& label)
{
    if (label == m_valueLabel)
        return;
    m_valueLabel = label;
    applyValueChange(true);
}

void CEditSlider::setFormatLabel(const QString& format)
{
    if (format == m_formatLabel)
        return;
    m_formatLabel = format;
    applyValueChange(true);
}

void CEditSlider::setRangeDiv(int divisor)
{
    if (divisor == m_rangeDiv)
        return;
    m_rangeDiv = divisor;
    applyValueChange(true);
}

void CEditSlider::setRangeOffset(int offset)
{
    if (offset == m_rangeOffset)
        return;
    m_rangeOffset = offset;
    applyValueChange(true);
}

// ---- value

void CEditSlider::applyValueChange(bool immediate)
{
    // The cell is compared and written only when the field is bound, has no refer list and
    // busyDepth is 0. From there on v, not value(), is what is passed to the texts and the
    // listeners.
    int v = value();
    if (m_referList.isEmpty() && isBound() && busyDepth() == 0) {
        const int element = cellElement();
        if (m_api->getValue(element, parameter(), channel()) != v) {
            writeIfIdle(v);
            // The element may have clamped or refused it.
            v = m_api->getValue(element, parameter(), channel());
        }
    }
    updateValueText(v);
    if (m_shown) {
        // An immediate change is on the screen when this returns. Otherwise the field is just
        // marked dirty, and Qt can merge several updates into one paint event.
        if (immediate) {
            redraw();
            repaintNow();
        } else {
            m_dirty = true;
            update();
        }
    }
    if (d->tracking || !d->inMove)
        emit valueChanged(v);
}

void CEditSlider::setValue(int a)
{
    if (m_rangeRepeat && minValue() < maxValue()) {
        const int64_t span = int64_t(maxValue()) - minValue() + 1;
        // Wraps any distance in one go. For 0..126 the span is 127: 130 gives e = 130, one span,
        // so 3; -1 is measured from the maximum, e = -127, minus one span, so 126. Measured from
        // the minimum, -1 / 127 would truncate to 0 and nothing would wrap.
        const int64_t e = a < minValue() ? int64_t(a) - maxValue() : int64_t(a) - minValue();
        a = clampToInt(a - span * (e / span));
    }
    // Taken and cleared before the early return below; a flag left standing would make a later,
    // unrelated setValue pass for a drag.
    const bool fromDrag = std::exchange(d->fromDrag, false);
    const int old = value();
    directSetValue(a);
    if (value() == old)
        return;
    applyValueChange(true);
    // A value set while a drag is held (a refresh, a key) moves the drag's start with it.
    if (value() != old && !fromDrag)
        d->pressValue = clampToInt(int64_t(d->pressValue) + value() - old);
}

void CEditSlider::valueChange()
{
    // Only a clamp into a new range gets here (setValue stores directly): show the new value.
    updateValueText(value());
}

void CEditSlider::rangeChange() { redrawAndUpdate(); }

void CEditSlider::step(int amount)
{
    if (m_rangeDiv <= 0) {
        // Sample counts step in tenths of a millisecond at the console's rate.
        if (m_api)
            setValue(stepSamplesByTenthsAtRate(value(), amount, m_api->samplingFrequencyKHz()));
        return;
    }
    int64_t next = int64_t(value()) + amount;
    // Only the limit ahead of the step counts: with slider limits 10..100, one step up from 5
    // gives 6, and one up from 100 stays at 100. The limits are ignored unless the lower is below
    // the upper.
    if (m_minSliderValue < m_maxSliderValue)
        next = amount > 0 ? std::min<int64_t>(next, m_maxSliderValue) : std::max<int64_t>(next, m_minSliderValue);
    setValue(clampToInt(next));
}

// ---- binding

void CEditSlider::registerObserver()
{
    if (!isBound())
        return;
    {
        TBusyScope busy(*this);
        m_api->addObserver(this, observerKey(), nullptr, false);
        applyValueChange(true);
    }
    m_referList.makeNotifiers(*this, this);
}

void CEditSlider::setReferNamedAddressList(const QString& list) { m_referList.set(list, *this, this); }

void CEditSlider::process(const UINT8* data, int kind, UInt32)
{
    if (!acceptNotification())
        return;
    // With a refer list the notification ends here, in reset2Defaults or in setValue with a
    // restored value; the code below that reads the field's own cell is not reached.
    if (!m_referList.isEmpty()) {
        m_referList.process(
            *this, data, kind, [this] { emit reset2Defaults(); }, [this](int restored) { setValue(restored); });
        return;
    }
    takeCellRange(*this);
    int v = 0;
    // Kind 3 appends the cell's record; kind 4 keeps the value: there is no nominal one.
    if (!valueToShow(data, kind, v))
        return;
    TUpdateGuard guard(kind, *this);
    directSetValue(v);
    applyValueChange(false);
    redraw();
}

// ---- keys, wheel and mouse

void CEditSlider::keyPressEvent(QKeyEvent* event)
{
    if (m_editing) {
        if (event->key() == Qt::Key_Escape) {
            // Cleared before hide(): hiding the focused editor takes its focus away, and
            // editLostFocus would otherwise commit the text that Escape is to discard.
            m_editing = false;
            if (m_editor)
                m_editor->hide();
            setFocus();
            redrawAndUpdate();
            event->accept();
            return;
        }
        event->ignore();
        return;
    }
    event->setAccepted(stepByKey(*this, event->key()));
}

void CEditSlider::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Shift || !d->pressed || !m_highPrecision) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // The fine drag ends: the anchor moves to the pointer, so the value goes back to where the
    // pointer's travel since the press takes it at full speed.
    d->fineOffset = height() / 2 - d->lastPos.y();
    d->inMove = true;
    setValue(valueFromPosition(d->lastPos, -1));
    emit dialMoved(value());
    d->inMove = false;
}

void CEditSlider::wheelEvent(QWheelEvent* event)
{
    if (m_editing) {
        event->ignore();
        return;
    }
    // The axis that turned further counts, since some platforms report a vertical wheel as
    // horizontal while a modifier is held.
    const QPoint angle = event->angleDelta();
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    // One notch is 120, so it moves one line step. Multiplying before dividing keeps part of a
    // notch: line step 10 and delta 60 give 5.
    int64_t next = int64_t(value()) + int64_t(lineStep()) * delta / QWheelEvent::DefaultDeltasPerStep;
    if (m_minSliderValue < m_maxSliderValue)
        next = std::clamp<int64_t>(next, m_minSliderValue, m_maxSliderValue);
    setValue(clampToInt(next));
    event->accept();
}

int CEditSlider::valueFromPosition(const QPoint& pos, int rangeHint)
{
    const int half = height() / 2;
    int64_t t = half - pos.y();
    // Travel up to the anchor counts in full and travel beyond it is scaled. With height 100, a
    // press at y 80, the anchor at y 60 and the pointer at y 40, the offsets are -30, -10 and 10;
    // at magnification 0.25 that is 20 * 0.25 + 20 = 25 pixels instead of 40.
    if (m_highPrecision)
        t = int64_t(double(t - d->fineOffset) * m_magnification + double(d->fineOffset - d->pressOffset));
    else
        t -= d->pressOffset;
    // Divided first, so the value moves in whole line steps: 25 pixels at 2 per step are 12 steps.
    t = t / d->pixelsPerStep * lineStep();
    if (rangeHint >= kWideRangeHint) {
        // The place of the press decides, not the pointer's present one, so the speed stays the
        // same for the whole drag. The left third moves 100 times as fast, the middle third 10
        // times, the right third at normal speed.
        if (d->pressX < width() / 3)
            t *= kFastFactor;
        else if (d->pressX < 2 * (width() / 3))
            t *= kMediumFactor;
    } else if (rangeHint >= kMediumRangeHint && d->pressX < width() / 2) {
        t *= kMediumFactor;
    }
    d->fromDrag = true;
    const int64_t v = int64_t(d->pressValue) + t;
    // Left outside the range on purpose: setValue wraps it, and a clamp here would stop the drag
    // at the ends.
    if (m_rangeRepeat)
        return clampToInt(v);
    int lo = minValue();
    int hi = maxValue();
    if (m_minSliderValue < m_maxSliderValue) {
        if (minValue() < m_minSliderValue && m_minSliderValue < maxValue())
            lo = m_minSliderValue;
        if (minValue() < m_maxSliderValue && m_maxSliderValue < maxValue())
            hi = m_maxSliderValue;
    }
    // A slider limit counts only where it lies strictly inside the range. The max keeps the bounds
    // in order, as std::clamp is undefined when the upper one is below the lower.
    return int(std::clamp<int64_t>(v, lo, std::max(lo, hi)));
}

void CEditSlider::mousePressEvent(QMouseEvent* event)
{
    d->lastPos = event->position().toPoint();
    // A second button pressed during a drag must not restart it from a new origin.
    if (m_editing || d->pressed)
        return;
    const QPoint at = d->lastPos;
    d->pressed = true;
    d->pressValue = value();
    d->pressX = at.x();
    d->pressOffset = height() / 2 - at.y();
    // With the anchor at the press point the scaled formula starts at zero travel; an anchor left
    // from an earlier drag would make the value jump.
    if (m_highPrecision)
        d->fineOffset = d->pressOffset;
    // The travel is still zero, so this changes the value only if it lies outside the limits a
    // drag keeps to.
    setValue(valueFromPosition(at, -1));
    emit dialPressed();
}

void CEditSlider::mouseMoveEvent(QMouseEvent* event)
{
    d->lastPos = event->position().toPoint();
    // With tracking off the value stands still during the drag and is set once, by the release.
    if (m_editing || !d->pressed || !d->tracking || !(event->buttons() & Qt::LeftButton))
        return;
    // While Shift is up the anchor follows the pointer and the drag runs at full speed. Once Shift
    // is down it stays where it was, and the travel from there on is scaled.
    if (m_highPrecision && !(event->modifiers() & Qt::ShiftModifier))
        d->fineOffset = height() / 2 - d->lastPos.y();
    d->inMove = true;
    setValue(valueFromPosition(d->lastPos, -1));
    emit dialMoved(value());
    d->inMove = false;
}

void CEditSlider::mouseReleaseEvent(QMouseEvent* event)
{
    d->lastPos = event->position().toPoint();
    if (m_editing)
        return;
    if (m_highPrecision && !(event->modifiers() & Qt::ShiftModifier))
        d->fineOffset = height() / 2 - d->lastPos.y();
    if (!d->pressed)
        return;
    d->pressed = false;
    setValue(valueFromPosition(d->lastPos, -1));
    emit dialReleased();
}

void CEditSlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    d->lastPos = event->position().toPoint();
    // The field takes the focus by a click, so normally the first click of the pair has already
    // given it.
    if (m_editing || !hasFocus())
        return;
    // From here on the mouse handlers return early, so the release that closes the double-click
    // does not set a value.
    m_editing = true;
    redrawAndUpdate();
}

// ---- in-place editing

bool CEditSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::FocusOut)
        editLostFocus();
    return TPictureWidget<QWidget>::eventFilter(watched, event);
}

void CEditSlider::editReturnPressed()
{
    if (m_editing)
        endEdit(true);
}

void CEditSlider::editLostFocus()
{
    if (!m_editing)
        return;
    // A click on the field itself keeps the edit going: the editor takes the focus back once
    // the click's focus change is done.
    if (hasFocus()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_editing && m_editor)
                    m_editor->setFocus();
            },
            Qt::QueuedConnection);
        return;
    }
    // Losing the focus commits the typed text just as Return does, but leaves the focus where the
    // user put it.
    endEdit(false);
}

void CEditSlider::endEdit(bool moveFocus)
{
    // Cleared first, so that the focus loss caused by hide() or setFocus() finds no edit and does
    // not commit a second time.
    m_editing = false;
    const QString typed = m_editor ? m_editor->text() : m_editText;
    if (m_editor)
        m_editor->hide();
    if (moveFocus)
        setFocus();
    setValue(textToValue(typed));
    redrawAndUpdate();
}

void CEditSlider::layoutEditor(QPainter* painter)
{
    const QRect area = textArea();
    int labelLeft = area.right() + 1;
    if (!m_valueLabel.isEmpty()) {
        QRect bounds;
        // Draws the label and also reports the space it took; the editor gets what is left of it.
        painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, m_valueLabel, &bounds);
        labelLeft = bounds.left();
    }
    // This runs on each redraw during an edit. A visible editor is left alone, or a refresh from
    // the console would overwrite the text being typed.
    if (!m_editor || m_editor->isVisible())
        return;
    const int editorWidth = std::max(0, labelLeft - area.left());
    m_editor->setGeometry(area.left(), area.top(), editorWidth, area.height());
    QPalette colours = m_editor->palette();
    colours.setColor(QPalette::Text, m_editForeground);
    colours.setColor(QPalette::WindowText, m_editForeground);
    colours.setColor(QPalette::Base, m_editBackground);
    colours.setColor(QPalette::Window, m_editBackground);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, m_highlight);
        colours.setColor(group, QPalette::HighlightedText, m_highlightedText);
    }
    m_editor->setPalette(colours);
    m_editor->setFont(font());
    if (m_maxLength > 0)
        m_editor->setMaxLength(m_maxLength);
    m_editor->setText(m_editText);
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
}

// ---- drawing

QRect CEditSlider::textArea() const { return m_display.isValid() ? m_display : rect(); }

void CEditSlider::drawValue(QPainter* painter)
{
    // A text wider than the field is narrowed into it, not cut at its left edge.
    painter->save();
    const QRect area = fitTextArea(*painter, textArea(), m_displayText);
    painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, m_displayText);
    painter->restore();
}

void CEditSlider::drawControl(QPainter& painter)
{
    if (!m_shown)
        return;
    // The picture starts out transparent, so the parent's background has to go in before the text
    // or the editor's label.
    drawParentBackground(painter, this);
    if (m_editing)
        layoutEditor(&painter);
    else
        drawValue(&painter);
}

void CEditSlider::redraw()
{
    QPixmap& face = ensureErasePixmap();
    // A picture reused from an earlier drawing would keep the old text under the new one.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    drawControl(painter);
}

void CEditSlider::redrawAndUpdate()
{
    // Before the first show there is nothing to update; showEvent draws the first picture with
    // whatever has been set by then.
    if (!m_shown)
        return;
    redraw();
    update();
}

void CEditSlider::repaintNow() { repaint(); }

void CEditSlider::paintEvent(QPaintEvent*)
{
    // A plain repaint, such as after a focus change, just copies the picture; it is drawn anew
    // only when it is out of date or gone.
    if (m_dirty || !hasErasePixmap()) {
        m_dirty = false;
        redraw();
    }
    QPainter painter(this);
    paintErasePixmap(painter, rect());
}

void CEditSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The old picture has the old size. Dropping it makes the next paint draw one that fits.
    clearErasePixmap();
    m_dirty = true;
}

void CEditSlider::showEvent(QShowEvent* event)
{
    // The editor is made at the first show rather than in the constructor, so a subclass or form
    // can still turn editing off before then.
    if (!m_shown && m_editable && !m_editor) {
        m_editor = new CEditSliderEdit(this);
        m_editor->setFrame(false);
        m_editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_editor->setDragEnabled(false);
        m_editor->hide();
        m_editor->installEventFilter(this);
        connect(m_editor, &QLineEdit::returnPressed, this, &CEditSlider::editReturnPressed);
    }
    // Set before redraw(), because drawControl draws nothing while the field does not count as
    // shown.
    m_shown = true;
    redraw();
    QWidget::showEvent(event);
}

void CEditSlider::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    repaintNow();
}

void CEditSlider::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    repaintNow();
}

void CEditSlider::setPalette(const QPalette& palette)
{
    // The text colour is baked into the cached picture, so a new palette shows only after a
    // redraw.
    QWidget::setPalette(palette);
    redrawAndUpdate();
}

void CEditSlider::setDisplay(const QRect& area)
{
    m_display = area;
    redrawAndUpdate();
}
