#pragma once
// The keys of the text-like value fields: Home and End go to the ends of the range, Up and Down
// step a line, PageUp and PageDown a page. Any other key (Left and Right included) is left for
// the form. GUI thread, inside the control's key handler.

#include <Qt>

// Applies the key to a control with setValue, minValue, maxValue and the four step slots;
// whether the key was one of them.
template <class Control>
bool stepByKey(Control& control, int key)
{
    switch (key) {
    case Qt::Key_Home: control.setValue(control.minValue()); return true;
    case Qt::Key_End: control.setValue(control.maxValue()); return true;
    case Qt::Key_Up: control.addLine(); return true;
    case Qt::Key_Down: control.subtractLine(); return true;
    case Qt::Key_PageUp: control.addPage(); return true;
    case Qt::Key_PageDown: control.subtractPage(); return true;
    default: return false;
    }
}
