#pragma once
// The editor of the Ferrowave add-on (effect type 66), a phaser with a SPEED rotary switch
// (first position: tempo sync), the MANUAL, DEPTH, FEEDBACK and COLOR knobs with their pop-ups,
// the MODE switch, the four-position STAGE knob and the foot switch for bypass. COLOR acts only
// for some MODE and STAGE settings; elsewhere the knob and its pop-up wear their greyed
// pictures. GUI thread only.

#include "editors/addon/CAddOnEditor.h"

#include <QString>

class CDialHighPrecision;
class CDialSwitch;
class CIndicator;
class COnOffButtonImages;
class CToggleControlImages;
class QLabel;

// The SPEED pop-up's text of a speed 0-251 and a level pop-up's of a level 0-250 (" 0.00" ...
// "10.00"); false, text untouched, for any other value.
bool ferrowaveSpeedToText(QString& text, int value);
bool ferrowaveLevelToText(QString& text, int value);
// Whether COLOR has an effect: with MODE on at STAGE 1 and 2, with MODE off at STAGE 3.
bool ferrowaveColorActive(bool modeOn, int stage);

class Ferrowave : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 66;

    explicit Ferrowave(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // Whether COLOR wears its greyed pictures now.
    bool colorShownDisabled() const { return m_colorDisabled; }

    QLabel* textLabel1 = nullptr;
    CToggleControlImages* cToggleControlImages_MODE = nullptr;
    CDialHighPrecision* cDialHighPrecision_MANUAL = nullptr;
    CDialHighPrecision* cDialHighPrecision1_DEPTH = nullptr;
    CDialHighPrecision* cDialHighPrecision_FEEDBACK = nullptr;
    CDialHighPrecision* cDialHighPrecision_COLOR = nullptr;
    CDialSwitch* cDialSwitch_SPEED = nullptr;
    CIndicator* cIndicator_SPEED = nullptr;
    CIndicator* cIndicator_MANUAL = nullptr;
    CIndicator* cIndicator_DEPTH = nullptr;
    CIndicator* cIndicator_COLOR = nullptr;
    COnOffButtonImages* cOnOffButtonImages_FOOT = nullptr;
    CIndicator* cIndicator_FEEDBACK = nullptr;
    CDialHighPrecision* cDialHighPrecision_STAGE = nullptr;

public slots:
    // Gives COLOR the pictures the MODE switch and the STAGE knob call for.
    virtual void ChageColorDialImage();
    virtual void languageChange();

protected:
    // An editor opened on a setting where COLOR does nothing shows so at once, not only after
    // the next MODE or STAGE change.
    void hookUp(TMemAPIBasic& api) override;

private:
    bool m_colorDisabled = false;
};
