/*
 * Builds two compressor windows from the same strip helpers of CompressorForm. Grellor repeats the
 * strip for each of two channels, shifting positions, control indexes and parameter numbers by a
 * fixed step per strip; Grellors has one strip with two level meters. Each constructor creates the
 * widgets, binds them in languageChange, connects the labels and then runs the start-up steps.
 * hookUp later attaches the meters to the effect unit. No member holds the knee: its slots take
 * the value the lamp shows, step it and write it back through the lamp.
 */
#include "editors/addon/Grellor.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QLabel>

using namespace CompressorForm;

namespace {

constexpr int kStripHeight = 60;
// Strip 1 is bound from parameter 1 and strip 2 from 1 + 6 = 7, so the two ranges do not overlap.
constexpr int kParamsPerStrip = 6;
constexpr int kControlsPerStrip = 8;
constexpr QRect kLevelMeter(391, 24, 117, 7);
// Used by Grellors alone: 8 pixels below the first meter, which is 7 high, so one pixel stays free
// between left and right.
constexpr QRect kSecondLevelMeter(391, 32, 117, 7);
constexpr QRect kLinkButton(108, 41, 27, 16);
constexpr QRect kLinkLamp(106, 24, 9, 9);

} // namespace

Grellor::Grellor(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kOwnEffectType, "Grellor")
{
    // Both backgrounds are created before any control, because Qt puts later siblings on top; a
    // background made afterwards would cover the strip.
    for (int n = 0; n < kStrips; ++n)
        m_backgrounds[size_t(n)] = background(this, n == 0 ? "background" : "background_2",
                                              QRect(0, n * kStripHeight, 530, kStripHeight), "GrellorBack.png");
    for (int n = 0; n < kStrips; ++n) {
        const int top = n * kStripHeight;
        const QString suffix = QStringLiteral("_%1").arg(n + 1);
        m_strips[size_t(n)] = grellorStrip(this, suffix, top, n == 0 ? "stateDisplayWidget1" : "stateDisplayWidget2",
                                           n * kControlsPerStrip);
        // The Latin-1 bytes are a temporary that dies at the end of this statement, so the pointer
        // is good only during the call.
        m_linkButtons[size_t(n)] = grellorLinkButton(this, ("grl_swLinkButton" + suffix).toLatin1().constData(),
                                                     kLinkButton.translated(0, top));
        m_linkLamps[size_t(n)] =
            grellorLinkLamp(this, n == 0 ? "linkLED" : "linkLED_2", kLinkLamp.translated(0, top));
        m_levelMeters[size_t(n)] =
            grellorLevelMeter(this, ("grlLvlMeter" + suffix).toLatin1().constData(), kLevelMeter.translated(0, top));
    }
    languageChange();
    setDesignSize(QSize(530, kStrips * kStripHeight));
    for (const GrellorStrip& s : m_strips)
        connectGrellorLabels(s);
    // The second link key writes the same cell; the lamps follow the cell in any case.
    connect(m_linkButtons[0], &COnOffButton::stateChanged, this, &Grellor::linkButtonPushed);
    // Comes last, since it sets lamps and a key that have to exist by then.
    init();
}

void Grellor::init()
{
    runStartUpSteps(kAddOnWindowFlags);
    // Shown only: the window is not attached yet, and the attach shows the stored cells.
    for (int n = 0; n < kStrips; ++n) {
        m_strips[size_t(n)].kneeLamp->setValue(0);
        m_linkLamps[size_t(n)]->setValue(0);
    }
    m_strips[0].knee->setState(false);
}

// Both link keys and lamps are bound without a strip number and so share one cell, while level
// meter numbers follow the strip, 1 and 2.
void Grellor::languageChange()
{
    setWindowTitle(tr("Dolvin53"));
    for (int n = 0; n < kStrips; ++n) {
        bindGrellorStrip(m_strips[size_t(n)], 1 + n * kParamsPerStrip, n + 1);
        bindGrellorLink(m_linkButtons[size_t(n)], m_linkLamps[size_t(n)]);
        bindGrellorLevelMeter(m_levelMeters[size_t(n)], n + 1);
    }
}

// Each meter is attached for the unit this window edits, as given by effectUnitId().
void Grellor::hookUp(TMemAPIBasic& api)
{
    for (const GrellorStrip& s : m_strips)
        api.attach(s.gainReduction, effectUnitId());
    for (CPixmapMeter* meter : m_levelMeters)
        api.attach(meter, effectUnitId());
}

// setValueFromData writes the knee to its cell, whereas the setValue used in init only changes
// what the lamp shows.
void Grellor::kneeButtonPushed() { m_strips[0].kneeLamp->setValueFromData(nextKnee(m_strips[0].kneeLamp->value())); }

void Grellor::kneeButton2Pushed() { updateKneeDisplay2(nextKnee(m_strips[1].kneeLamp->value())); }

void Grellor::updateKneeDisplay2(int knee) { m_strips[1].kneeLamp->setValueFromData(knee); }

// Takes the link from its cell and not from the key, so both lamps show the same value. Without a
// memory API there is no cell to read, and the lamps stay as they are.
void Grellor::linkButtonPushed()
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    // kGrellorLinkParam counts from 1, hence the - 1: a value of 1 would mean kEffectParam1
    // itself.
    const int link = api->getValue(kEffect, int(EffectParam::kEffectParam1) + kGrellorLinkParam - 1, effectUnitId());
    for (StateDisplayWidget* lamp : m_linkLamps)
        lamp->setValue(link);
}

// One set of controls serves both sides of the pair, so there is no link key; only the level
// meters are doubled.
Grellors::Grellors(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kOwnEffectType, "Grellors")
{
    m_background = background(this, "background", QRect(0, 0, 530, kStripHeight), "GRL_background2.png");
    m_strip = grellorStrip(this, QString(), 0, "stateDisplayWidget", 0);
    m_levelMeters[kLeft] = grellorLevelMeter(this, "grlLvlMeter_L", kLevelMeter);
    m_levelMeters[kRight] = grellorLevelMeter(this, "grlLvlMeter_R", kSecondLevelMeter);
    languageChange();
    setDesignSize(QSize(530, kStripHeight));
    connectGrellorLabels(m_strip);
    runStartUpSteps(kAddOnWindowFlags);
    // Shown only, as in Grellor::init.
    m_strip.kneeLamp->setValue(0);
    m_strip.knee->setState(false);
}

void Grellors::languageChange()
{
    setWindowTitle(tr("Dolvin53s"));
    // The strip takes its cells from parameter 1 on, and the two meters below show levels 1 and 2,
    // left and right.
    bindGrellorStrip(m_strip, 1, 1);
    bindGrellorLevelMeter(m_levelMeters[kLeft], 1);
    bindGrellorLevelMeter(m_levelMeters[kRight], 2);
}

void Grellors::hookUp(TMemAPIBasic& api)
{
    api.attach(m_strip.gainReduction, effectUnitId());
    for (CPixmapMeter* meter : m_levelMeters)
        api.attach(meter, effectUnitId());
}

// Passes through the public slot, so the stepped knee and one given directly are written the same
// way.
void Grellors::kneeButtonPushed() { updateKneeDisplay(nextKnee(m_strip.kneeLamp->value())); }

void Grellors::updateKneeDisplay(int knee) { m_strip.kneeLamp->setValueFromData(knee); }
