#pragma once
// What the compressor editors (Lorkan, LorkanSingle, Grellor, Grellors) build alike: knobs with
// their value labels, levers, picture meters and their pictures, and the meter modes of the
// Lorkan editors, whose three meters of one place (gain reduction, level, off) show one at a
// time. GUI thread only.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class CDial;
class CLabelDisplay;
class CPixmapMeter;
class CToggleControl;
class COnOffButton;
class StateDisplayWidget;
class CRadioButton;
class QButtonGroup;
class QLabel;
class QWidget;
class TMemAPIBasic;

namespace CompressorForm {

inline constexpr const char* kPathPrefix = "images/";

template <class T>
T* place(T* widget, QRect geometry)
{
    widget->setGeometry(geometry);
    return widget;
}

// A label showing a picture of the image resources as its background, scaled to the label.
QLabel* background(QWidget* parent, const char* name, QRect geometry, const char* picture);
// A knob of one image strip of frames pictures; tableId 0 gives it no value text.
CDial* knob(QWidget* parent, const char* name, QRect geometry, int frames, int tableId = 0);
// Its strip and cell, set by the form's languageChange().
void bindKnob(CDial* dial, const char* picture, const QString& address);
// A value label: text of the colour on the ground, with the alignment.
CLabelDisplay* valueLabel(QWidget* parent, const char* name, QRect geometry, const QColor& text, const QColor& ground,
                          Qt::Alignment alignment);
// A vertical lever over the form's own picture.
CToggleControl* lever(QWidget* parent, const char* name, QRect geometry);
void bindPictures(CToggleControl* control, const char* pictures, const QString& address);
// A meter of one image strip, framed through the memory API's scale table (0: none).
CPixmapMeter* pictureMeter(QWidget* parent, const char* name, QRect geometry, int frames, int tableId);
void bindMeter(CPixmapMeter* meter, const char* picture, const QString& address);

// kEffect parameter n of the unit the form is attached at.
QString effectParam(int n);
// A meter cell of the unit: kMeterGR<n> or kMeterVU<n>.
QString gainReductionMeter(int n);
QString levelMeter(int n);

// The knobs, levers and value labels of one Lorkan channel; suffix names them ("_1", ""), top
// is the channel's offset down the form, firstControl the catalogue's control of its input.
struct LorkanControls
{
    CDial* ratio = nullptr;
    CDial* input = nullptr;
    CDial* output = nullptr;
    CDial* attack = nullptr;
    CDial* release = nullptr;
    CLabelDisplay* inputLabel = nullptr;
    CLabelDisplay* attackLabel = nullptr;
    CLabelDisplay* releaseLabel = nullptr;
    CLabelDisplay* outputLabel = nullptr;
    CToggleControl* sideChain = nullptr;
    CToggleControl* makeUp = nullptr;
};
LorkanControls lorkanControls(QWidget* parent, const QString& suffix, int top, int outputLabelX, int firstControl);
// firstParam: the kEffectParam<n> of the channel's input; ratio, attack, release, output,
// make-up and side-chain follow it.
void bindLorkanControls(const LorkanControls& controls, int firstParam);
// Each level knob shows its value text, without unit, in its label.
void connectLorkanLabels(const LorkanControls& controls);

// One strip of a Grellor editor: five knobs with their labels, the knee key and lamp and the
// gain-reduction meter.
struct GrellorStrip
{
    CDial* threshold = nullptr;
    CDial* attack = nullptr;
    CDial* release = nullptr;
    CDial* ratio = nullptr;
    CDial* output = nullptr;
    CLabelDisplay* thresholdLabel = nullptr;
    CLabelDisplay* releaseLabel = nullptr;
    CLabelDisplay* outputLabel = nullptr;
    CLabelDisplay* attackLabel = nullptr;
    CLabelDisplay* ratioLabel = nullptr;
    CToggleControl* knee = nullptr;
    StateDisplayWidget* kneeLamp = nullptr;
    CPixmapMeter* gainReduction = nullptr;
};
GrellorStrip grellorStrip(QWidget* parent, const QString& suffix, int top, const char* kneeLampName, int firstControl);
// firstParam: the kEffectParam<n> of the strip's threshold; knee, attack, release, ratio and
// output follow it.
void bindGrellorStrip(const GrellorStrip& strip, int firstParam, int grMeter);
// The ratio label shows the value text with its unit, the others without.
void connectGrellorLabels(const GrellorStrip& strip);
// A level meter of a Grellor strip.
CPixmapMeter* grellorLevelMeter(QWidget* parent, const char* name, QRect geometry);
void bindGrellorLevelMeter(CPixmapMeter* meter, int vuMeter);
// The link key and lamp of a Grellor strip, both on the one link cell.
COnOffButton* grellorLinkButton(QWidget* parent, const char* name, QRect geometry);
StateDisplayWidget* grellorLinkLamp(QWidget* parent, const char* name, QRect geometry);
void bindGrellorLink(COnOffButton* button, StateDisplayWidget* lamp);
inline constexpr int kGrellorLinkParam = 13;
// The knee after the one shown: 0, 1, 2, 0, ...
inline int nextKnee(int shown)
{
    const int next = (shown + 1) % 3;
    return next < 0 ? next + 3 : next;
}

// The three meters of one place of a Lorkan editor and the level cells its two level modes
// show.
struct LorkanMeterPlace
{
    CPixmapMeter* gainReduction = nullptr;
    CPixmapMeter* level = nullptr;
    CPixmapMeter* off = nullptr;
    int vu10Meter = 1; // kMeterVU<n> of the VU10 mode
    int vu20Meter = 3;
};

// Builds the place's three meters on one rectangle; suffix names them ("_1", "_L").
LorkanMeterPlace lorkanMeterPlace(QWidget* parent, const QString& suffix, QRect geometry, int vu10Meter, int vu20Meter);
void bindLorkanMeterPlace(const LorkanMeterPlace& place, int grMeter);

// The four meter-mode radios of a Lorkan editor in their box (29 x 116), exclusive through
// their group, from the top: gain reduction, VU10, VU20, off. They write no cell.
struct LorkanModeRadios
{
    QWidget* box = nullptr;
    QButtonGroup* group = nullptr;
    CRadioButton* gainReduction = nullptr;
    CRadioButton* vu10 = nullptr;
    CRadioButton* vu20 = nullptr;
    CRadioButton* off = nullptr;
};
LorkanModeRadios lorkanModeRadios(QWidget* parent, const char* boxName, const QString& suffix, QPoint at);

// The meter modes. A level mode rebinds the level meter to its cell of the unit (nothing
// without a memory API: the mode is then not taken); gain reduction and off need none.
void showGainReduction(const LorkanMeterPlace& place);
void showOff(const LorkanMeterPlace& place);
void showLevel(const LorkanMeterPlace& place, int meter, TMemAPIBasic& api, int unit);

} // namespace CompressorForm
