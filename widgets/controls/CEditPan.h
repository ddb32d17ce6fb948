#pragma once
// A pan-like position field: the edit slider showing value + rangeOffset (-63 to +63 around a
// centre at 63) as the centre word or picture, or a side letter and a number (L12, R12), and
// reading the same forms back from its line editor (l12, r5, c, +5). Everything else - the
// binding, drag, wheel and keys - is the edit slider's. Threads and echo as CEditSlider.

#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/TypedValueText.h"

#include <QPixmap>

class CEditPan : public CEditSlider
{
    Q_OBJECT
    Q_PROPERTY(QPixmap centerImage READ centerImage WRITE setCenterImage)
    Q_PROPERTY(QString centerLabel READ centerLabel WRITE setCenterLabel)
    Q_PROPERTY(QString negativeLabel READ negativeLabel WRITE setNegativeLabel)
    Q_PROPERTY(QString positiveLabel READ positiveLabel WRITE setPositiveLabel)

public:
    static constexpr int kMax = 126;
    static constexpr int kCentreOffset = -63;
    static constexpr int kMaxLength = 6;

    explicit CEditPan(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QPixmap centerImage() const { return m_centerImage; }
    QString centerLabel() const { return m_labels.center; }
    QString negativeLabel() const { return m_labels.negative; }
    QString positiveLabel() const { return m_labels.positive; }
    void setCenterImage(const QPixmap& picture);
    // The labels are used from the next value change on.
    void setCenterLabel(const QString& label) { m_labels.center = label; }
    void setNegativeLabel(const QString& label) { m_labels.negative = label; }
    void setPositiveLabel(const QString& label) { m_labels.positive = label; }

protected:
    void updateValueText(const int& value) override;
    void drawValue(QPainter* painter) override;
    int textToValue(const QString& text) override;

private:
    QPixmap m_centerImage;
    TPanLabels m_labels{QStringLiteral("CENTER"), QStringLiteral("L"), QStringLiteral("R")};
};
