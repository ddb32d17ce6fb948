#pragma once
// The concrete slider of the unbound slider tests: values are the range's own.

#include "widgets/controls/CSlider.h"

#include <QSize>

class PlainSlider : public CSlider
{
public:
    PlainSlider(int lo, int hi, int page, Qt::Orientation orientation = Qt::Vertical)
        : CSlider(lo, hi, page, lo, orientation, nullptr, "plainSlider")
    {
        resize(orientation == Qt::Vertical ? QSize(20, 120) : QSize(120, 20));
    }
    int mapValue(int value) const override { return value; }
    int tableId() const override { return 0; }
};
