/*
 * Draws a number with the glyphs of a digit strip and edits it by keys typed straight into the
 * field. A double-click handled by the base turns editing on; the redraw after it reaches
 * layoutEditor, which starts the edit state, and the keys then change just the edit text. The
 * value changes in finishEdit, on Return or on loss of focus. Texts and value differ by the range
 * offset, added in digitText and taken off again in finishEdit.
 */
#include "widgets/controls/CEditDigit.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>

CEditDigit::CEditDigit(QWidget* parent, const char* name, Qt::WindowFlags flags) : CEditSlider(parent, name, flags)
{
    setEditable(false);
    setRange(kMin, kMax);
}

void CEditDigit::setDigitImage(const QPixmap& strip)
{
    m_strip.strip = strip;
    redrawAndUpdate();
}

void CEditDigit::setDigits(int count)
{
    m_strip.digits = count;
    redrawAndUpdate();
}

void CEditDigit::setDigitInterval(int pixels)
{
    m_strip.interval = pixels;
    redrawAndUpdate();
}

QString CEditDigit::digitText(int v) const
{
    // Summed in 64 bits, so a large offset cannot overflow. With 3 digits, offset 1 and v 4 the
    // text is 005.
    const int64_t shown = int64_t(rangeOffset()) + v;
    return QString::asprintf("%0*lld", std::clamp(m_strip.digits, 0, TDigitStrip::kMaxPrintedDigits), static_cast<long long>(shown));
}

void CEditDigit::updateValueText(const int& v)
{
    const QString text = digitText(v);
    // The digits being typed stay: a refresh from the console must not throw them away. An edit
    // with nothing typed yet shows the console's value.
    setTexts(text, m_editStarted && m_typed ? editText() : text);
}

void CEditDigit::drawValue(QPainter* painter)
{
    if (m_strip.strip.isNull()) {
        CEditSlider::drawValue(painter);
        return;
    }
    // A sum below 0 is drawn as 0 and one above the strip's largest as that largest; value()
    // itself is not changed.
    const int64_t shown = std::clamp<int64_t>(int64_t(rangeOffset()) + value(), 0, m_strip.largest());
    const QRect area = textArea();
    m_strip.draw(*painter, area.right() + 1, area.top() + m_strip.centredTop(area.height()), int(shown),
                 palette().color(foregroundRole()));
}

int CEditDigit::valueFromPosition(const QPoint& pos, int rangeHint)
{
    // The base's mouse handlers pass -1, so the hint comes from the strip: a largest number of 999
    // gives 1000 / 2 = 500, which picks the base's rule for medium ranges.
    if (rangeHint < 1)
        rangeHint = int(std::min<int64_t>(int64_t(m_strip.largest()) + 1, INT32_MAX) / 2);
    return CEditSlider::valueFromPosition(pos, rangeHint);
}

void CEditDigit::layoutEditor(QPainter* painter)
{
    // Runs on the first drawing of an edit; later redraws keep the digits typed so far.
    if (!m_editStarted) {
        m_editStarted = true;
        m_typedCount = 0;
        m_typed = false;
        m_editValue = value();
        setTexts(displayText(), digitText(m_editValue));
    }
    const QRect area = textArea();
    const QRect bounds = painter->boundingRect(area, Qt::AlignRight | Qt::AlignVCenter, editText());
    const QColor highlight = paletteHighlightColor().isValid() ? paletteHighlightColor() : palette().color(foregroundRole());
    const QColor text = paletteHighlightedTextColor().isValid() ? paletteHighlightedTextColor()
                                                                : palette().color(backgroundRole());
    painter->fillRect(bounds, highlight);
    painter->setPen(text);
    painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, editText());
}

void CEditDigit::finishEdit(bool commit)
{
    const QString typed = editText();
    // The edit has to be over before setValue, whose immediate redraw would otherwise come back to
    // layoutEditor and start a new edit.
    setEditing(false);
    m_editStarted = false;
    if (commit) {
        bool ok = false;
        const qlonglong digits = typed.toLongLong(&ok);
        if (ok)
            setValue(int(std::clamp<qlonglong>(digits - rangeOffset(), INT32_MIN, INT32_MAX)));
    }
    // The console's value, which a refresh during the edit may have changed.
    updateValueText(value());
    redrawAndUpdate();
}

void CEditDigit::keyPressEvent(QKeyEvent* event)
{
    if (!isEditing()) {
        CEditSlider::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const int digits = m_strip.digits;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Digits enter from the right; once the field is full the oldest falls off the left.
        if (m_typedCount < digits)
            ++m_typedCount;
        // With 3 digits and 012 shown, 5 gives 005, then 7 gives 057, 9 gives 579 and 1 gives 791.
        // Cutting to m_typedCount keeps the old value's digits out.
        const QString typed = editText() + QChar(u'0' + (key - Qt::Key_0));
        setTexts(displayText(), typed.right(m_typedCount).rightJustified(digits, QLatin1Char('0')));
        m_typed = true;
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        m_typed = true;
        // Shifts the digits right: 057 becomes 005.
        setTexts(displayText(), QStringLiteral("0") + editText().left(digits - 1));
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        finishEdit(true);
        return;
    } else if (key == Qt::Key_Escape) {
        finishEdit(false);
        return;
    } else {
        event->ignore();
        return;
    }
    event->accept();
    redrawAndUpdate();
}

void CEditDigit::focusOutEvent(QFocusEvent* event)
{
    // Ended before the base repaints, so that repaint already shows the stored value.
    if (isEditing())
        finishEdit(true);
    CEditSlider::focusOutEvent(event);
}
