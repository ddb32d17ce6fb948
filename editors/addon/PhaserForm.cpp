/*
 * Creates the background label, level knobs and pop-up indicators on a given form, then joins a
 * knob to its indicator purely by signals, so no state is kept here.
 */
#include "editors/addon/PhaserForm.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CIndicator.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QLabel>

// The form is the label's parent and deletes it. Qt stacks later siblings on top, so create the
// label before the controls, or it covers them and takes their clicks.
QLabel* makeBackgroundLabel(QWidget* form, const char* name, const QRect& area, const char* picture)
{
    auto* label = new QLabel(form);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(area);
    setPaletteBackgroundPixmap(label, loadPixmap(QLatin1String(picture)));
    label->setFocusPolicy(Qt::ClickFocus);
    return label;
}

CDialHighPrecision* makePhaserLevelKnob(QWidget* form, const char* name, const QRect& area, const QRect& effective,
                                        double limit)
{
    auto* knob = new CDialHighPrecision(form, name);
    knob->setGeometry(area);
    // Without tracking, Qt delivers move events only while a mouse button is held.
    knob->setMouseTracking(true);
    knob->setMinValue(0);
    knob->setMaxValue(250);
    knob->setImageLookup(true);
    // 51 pictures over 0..250 come to one for every 5 values, both ends counted.
    knob->setnSubImages(51);
    knob->setEffective(effective);
    knob->setHighPrecision(true);
    knob->setMinDegree(-limit);
    knob->setMaxDegree(limit);
    return knob;
}

CIndicator* makePhaserIndicator(QWidget* form, const char* name, const QRect& area, const char* ground,
                                const char* font, const QPoint& fontOffset)
{
    auto* indicator = new CIndicator(form, name);
    indicator->setGeometry(area);
    setPaletteBackgroundPixmap(indicator, loadPixmap(QLatin1String(ground)));
    indicator->setIgnoreFirstSet(true);
    indicator->setFontImage(loadPixmap(QLatin1String(font)));
    indicator->setFontOffset(fontOffset);
    // The knob's full 250 therefore reads as 10.
    indicator->setValueDiv(25);
    return indicator;
}

void bindPhaserKnob(CDialHighPrecision* knob, const char* folder, const char* images, const char* address)
{
    knob->setImageList(QLatin1String(images));
    knob->setPathPrefix(QLatin1String(folder));
    knob->setNamedAddress(QLatin1String(address));
}

// Call once for each pair: Qt does not merge repeated connections, so a second call would deliver
// each signal to the indicator twice.
void connectIndicator(CDialHighPrecision* knob, CIndicator* indicator)
{
    QObject::connect(knob, &CDial::dialPressed, indicator, &CIndicator::altDisplayBegin);
    QObject::connect(knob, &CDial::dialReleased, indicator, &CIndicator::altDisplayEnd);
    QObject::connect(knob, &CDial::valueChanged, indicator, &CIndicator::setValue);
}

// A second call doubles these connections too; Qt drops them when either object is destroyed.
void connectIndicatorHover(CDialHighPrecision* knob, CIndicator* indicator)
{
    QObject::connect(knob, &CDialHighPrecision::mouseEnter, indicator, &CIndicator::absDisplayBegin);
    QObject::connect(knob, &CDialHighPrecision::mouseLeave, indicator, &CIndicator::absDisplayEnd);
}
