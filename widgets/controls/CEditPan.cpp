/*
 * Shows a position on either side of a centre and reads typed positions back. updateValueText and
 * textToValue work in opposite directions with the same labels and range offset; the base field
 * calls both.
 */
#include "widgets/controls/CEditPan.h"

#include <QCoreApplication>
#include <QPainter>

#include <cstdint>

CEditPan::CEditPan(QWidget* parent, const char* name, Qt::WindowFlags flags) : CEditSlider(parent, name, flags)
{
    setValueLabel(QString());
    setFormatLabel(QCoreApplication::translate("CEditPan", "%0.0f"));
    setRange(0, kMax);
    setRangeDiv(1);
    setRangeOffset(kCentreOffset);
    setMaxLength(kMaxLength);
}

void CEditPan::setCenterImage(const QPixmap& picture)
{
    m_centerImage = picture;
    redrawAndUpdate();
}

void CEditPan::updateValueText(const int& v)
{
    // With offset -63, 75 gives R12, 51 gives L12 and 63 the centre word. With an empty negative
    // label 51 gives -12.
    const int64_t a = int64_t(v) + rangeOffset();
    QString text;
    if (a == 0)
        text = m_labels.center;
    else if (a > 0)
        text = m_labels.positive + QString::number(a);
    else if (!m_labels.negative.isEmpty())
        text = m_labels.negative + QString::number(-a);
    else
        text = QString::number(a);
    setTexts(text, text);
}

void CEditPan::drawValue(QPainter* painter)
{
    if (int64_t(value()) + rangeOffset() == 0 && !m_centerImage.isNull()) {
        painter->drawPixmap(int(width() * 0.5 - m_centerImage.width() * 0.5),
                            int(height() * 0.5 - m_centerImage.height() * 0.5), m_centerImage);
        return;
    }
    CEditSlider::drawValue(painter);
}

int CEditPan::textToValue(const QString& text)
{
    // Text that cannot be read returns the current value, so the edit ends without a change.
    return typedPanToValue(text, m_labels, rangeOffset()).value_or(value());
}
