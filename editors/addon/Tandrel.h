#pragma once
// The editor of the Tandrel add-on (effect type 67): two phasers, A and B, with depth, feedback
// and an on/off switch each; two LFOs with a rate switch (first position: tempo sync) and a
// shape switch each; phaser B's sweep source and direction; the input-mode knob. The rate, depth
// and feedback knobs pop their values up. GUI thread only.

#include "editors/addon/CAddOnEditor.h"

#include <QString>

class CDialHighPrecision;
class CDialSwitch;
class CIndicator;
class CToggleControlImages;
class QLabel;

// The pop-up texts: rates 0-251 of LFO 1 and LFO 2 ("SYNC ON", "0.067" ... "20.00"), depth
// 0-250 (" 1.00" ... "10.00") and feedback 0-250 (" 0.00" ... "10.00"); false, text
// untouched, for any other value.
bool tandrelRate1ToText(QString& text, int value);
bool tandrelRate2ToText(QString& text, int value);
bool tandrelDepthToText(QString& text, int value);
bool tandrelFeedbackToText(QString& text, int value);

class Tandrel : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 67;

    explicit Tandrel(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel1 = nullptr;
    CToggleControlImages* Phaser_B_ON_OFF = nullptr;
    CToggleControlImages* Phaser_A_ON_OFF = nullptr;
    CDialSwitch* LFO1_RATE = nullptr;
    CDialSwitch* LFO2_RATE = nullptr;
    CDialHighPrecision* Phaser_A_DEPTH = nullptr;
    CDialHighPrecision* Phaser_B_DEPTH = nullptr;
    CDialHighPrecision* Phaser_A_FEEDBACK = nullptr;
    CDialHighPrecision* Phaser_B_FEEDBACK = nullptr;
    CIndicator* cIndicator_LFO1_RATE = nullptr;
    CIndicator* cIndicator_Phaser_A_DEPTH = nullptr;
    CIndicator* cIndicator_Phaser_A_FEEDBACK = nullptr;
    CIndicator* cIndicator_LFO2_RATE = nullptr;
    CIndicator* cIndicator_Phaser_B_DEPTH = nullptr;
    CIndicator* cIndicator_Phaser_B_FEEDBACK = nullptr;
    CToggleControlImages* Phaser_B_SWEEP_LFO_LFO2 = nullptr;
    CToggleControlImages* Phaser_B_SWEEP_NORM_REV = nullptr;
    CToggleControlImages* LFO1_SHAPE = nullptr;
    CToggleControlImages* LFO2_SHAPE = nullptr;
    CDialHighPrecision* ModeDial = nullptr;

public slots:
    virtual void languageChange();
};
