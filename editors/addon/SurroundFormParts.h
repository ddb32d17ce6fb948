#pragma once
// Pieces the surround editors' forms (Turnsonde, Pelorum, Vorbeil) build alike: the colours of
// their number fields, their button groups and their picture radio keys. GUI thread only.

#include <QColor>

class CButtonGroup;
class CEditSlider;
class CRadioButtonImages;
class QRect;
class QWidget;

// The pale blue a surround field's value is drawn in while it is not being edited.
inline const QColor kSurroundFieldForeground{174, 199, 255};

// While edited: cyan on slate, a cyan highlight with black text. The digit fields take only these
// and keep their own foreground.
void applySurroundEditColours(CEditSlider* edit);
// The pale blue value and the edit colours above.
void applySurroundFieldColours(CEditSlider* edit);

CButtonGroup* makeSurroundGroup(QWidget* parent, const char* name, const QRect& area);
// A key of the group at (x, y) that sets onValue, drawn from the named picture.
CRadioButtonImages* makeSurroundRadio(CButtonGroup* group, const char* name, int x, int y, const char* picture,
                                      int onValue);
