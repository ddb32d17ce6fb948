#pragma once
// The editor of the Zintel9 add-on (effect type 65), a phaser laid out as a foot pedal: the
// foot switch for bypass, the SPEED rotary switch whose first position follows the tempo, and
// the four-position MODE knob, each value popping up on its indicator. Everything else is the
// add-on frame's. GUI thread only.

#include "editors/addon/CAddOnEditor.h"

#include <QString>

class CDialHighPrecision;
class CDialSwitch;
class CIndicator;
class COnOffButtonImages;
class QLabel;

// The SPEED indicator's text of a speed 0-251 ("SYNC ON", "0.100" ... "10.00"); false, text
// untouched, for any other value.
bool zintel9SpeedToText(QString& text, int value);

class Zintel9 : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 65;

    explicit Zintel9(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel4 = nullptr;
    COnOffButtonImages* cOnOffButtonImages_Foot = nullptr;
    CDialSwitch* cDialSwitch_SPEED = nullptr;
    CIndicator* cIndicator_SPEED = nullptr;
    CDialHighPrecision* cDialHighPrecision_MODE = nullptr;
    CIndicator* cIndicator_MODE = nullptr;

public slots:
    virtual void languageChange();
};
