/*
 * Small builders that apply a fixed set of colours to number fields and create button groups and
 * picture keys, which Qt deletes together with their parents.
 */
#include "editors/addon/SurroundFormParts.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/composite/CButtonGroup.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/CRadioButtonImages.h"

#include <QPalette>
#include <QRect>

void applySurroundEditColours(CEditSlider* edit)
{
    edit->setPaletteEditForegroundColor(QColor(0, 255, 255));
    edit->setPaletteEditBackgroundColor(QColor(56, 66, 85));
    edit->setPaletteHighlightColor(QColor(0, 255, 255));
    edit->setPaletteHighlightedTextColor(QColor(0, 0, 0));
}

void applySurroundFieldColours(CEditSlider* edit)
{
    QPalette palette = edit->palette();
    // The colour goes to whichever role the field draws its text with, and the rest of the copied
    // palette is kept.
    palette.setColor(edit->foregroundRole(), kSurroundFieldForeground);
    edit->setPalette(palette);
    applySurroundEditColours(edit);
}

CButtonGroup* makeSurroundGroup(QWidget* parent, const char* name, const QRect& area)
{
    auto* group = new CButtonGroup(parent, name);
    group->setGeometry(area);
    return group;
}

CRadioButtonImages* makeSurroundRadio(CButtonGroup* group, const char* name, int x, int y, const char* picture,
                                      int onValue)
{
    // Making the group the parent also means that x and y count from the group's corner, not the
    // form's.
    auto* button = new CRadioButtonImages(group, name);
    button->move(x, y);
    button->setImage(loadPixmap(QLatin1String(picture)));
    button->setOnValue(onValue);
    return button;
}
