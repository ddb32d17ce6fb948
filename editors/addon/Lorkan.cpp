/*
 * Builds two compressor windows, one with two stacked channels and one with a single channel and a
 * left and right meter, and switches what their meters show. Four radios per channel report to
 * small slots, which record the chosen radio in m_mode and have a CompressorForm helper show the
 * matching meter. Gain-reduction meters are attached once in hookUp, while showing a level meter
 * needs the memory API each time. m_mode is the only record of the choice, and effectChecked uses
 * it to restore the display when the effect is in use.
 */
#include "editors/addon/Lorkan.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CRadioButton.h"

#include <QButtonGroup>
#include <QLabel>

using namespace CompressorForm;

namespace {

constexpr int kChannelHeight = 200;
// Place for the first channel; the second adds the channel height and gets (478, 252).
constexpr QPoint kRadiosAt(478, 52);
constexpr QRect kMeterPlace(329, 75, 127, 43);
constexpr QRect kLeftMeterPlace(329, 44, 127, 43);
constexpr QRect kRightMeterPlace(329, 118, 127, 43);
// Channel 1 is bound from parameter 1 and channel 2 from 1 + 7 = 8.
constexpr int kParamsPerChannel = 7;
constexpr int kControlsPerChannel = 8;
// The gain-reduction meter of a channel or side, and the level meters of its two level modes.
constexpr int kGainReduction[] = {1, 2};
// Indexed by channel or side: the first uses level meter 1 for VU10 and 3 for VU20, the second 2
// and 4.
constexpr int kVU10[] = {1, 2};
constexpr int kVU20[] = {3, 4};

// Turns the 0-based channel into a 1-based name ending: channel 0 gives "_1".
QString suffixOf(int channel) { return QStringLiteral("_%1").arg(channel + 1); }

// The mode slots ignore the state: the group turns the old radio off before the new one reports
// on, so the slot of the radio that is on runs last.
template <class Form>
void connectModes(const LorkanModeRadios& radios, Form* form, void (Form::*vu10)(), void (Form::*vu20)(),
                  void (Form::*gr)(), void (Form::*off)())
{
    // The four slot parameters have one type, so a caller that swaps two of them still compiles.
    // Example of a change from gain reduction to VU10: the old radio reports first and its slot
    // shows gain reduction once more, then the VU10 radio reports and its slot sets the final
    // display.
    QObject::connect(radios.vu10, &CRadioButtonBase::stateChanged, form, vu10);
    QObject::connect(radios.vu20, &CRadioButtonBase::stateChanged, form, vu20);
    QObject::connect(radios.off, &CRadioButtonBase::stateChanged, form, off);
    QObject::connect(radios.gainReduction, &CRadioButtonBase::stateChanged, form, gr);
}

} // namespace

Lorkan::Lorkan(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kOwnEffectType, "Lorkan")
{
    // Backgrounds come before all controls, as Qt draws later siblings over earlier ones.
    for (int ch = 0; ch < kChannels; ++ch) {
        const int top = ch * kChannelHeight;
        m_backgrounds[size_t(ch)] = background(this, ch == 0 ? "background" : "background_2",
                                               QRect(0, top, 530, kChannelHeight), "Lorkanback_mono.png");
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        const int top = ch * kChannelHeight;
        const QString suffix = suffixOf(ch);
        m_controls[size_t(ch)] = lorkanControls(this, suffix, top, ch == 0 ? 43 : 42, ch * kControlsPerChannel);
        m_meters[size_t(ch)] =
            lorkanMeterPlace(this, suffix, kMeterPlace.translated(0, top), kVU10[ch], kVU20[ch]);
        m_radios[size_t(ch)] =
            lorkanModeRadios(this, ch == 0 ? "buttonGroup" : "buttonGroup_2", suffix, kRadiosAt + QPoint(0, top));
    }
    languageChange();
    setDesignSize(QSize(530, 2 * kChannelHeight));
    for (const LorkanControls& c : m_controls)
        connectLorkanLabels(c);
    // Connected before init, so the radio that init checks already has its slot.
    connectModes(m_radios[0], this, &Lorkan::VU10Meter1Changed, &Lorkan::VU20Meter1Changed, &Lorkan::VUGRMeter1Changed,
                 &Lorkan::VUMeter1Off);
    connectModes(m_radios[1], this, &Lorkan::VU10Meter2Changed, &Lorkan::VU20Meter2Changed, &Lorkan::VUGRMeter2Changed,
                 &Lorkan::VUMeter2Off);
    init();
}

// Starts each channel on gain reduction, which needs no memory API and so works before the window
// is attached.
void Lorkan::init()
{
    runStartUpSteps(kAddOnWindowFlags);
    for (int ch = 0; ch < kChannels; ++ch) {
        const LorkanModeRadios& radios = m_radios[size_t(ch)];
        m_mode[size_t(ch)] = radios.gainReduction;
        radios.gainReduction->setChecked(true);
        // Called directly as well, because setChecked reports nothing when the radio is already
        // on. If the slot did run, this just sets the same mode again.
        gainReductionMode(ch);
    }
}

void Lorkan::languageChange()
{
    setWindowTitle(tr("Brask41"));
    for (int ch = 0; ch < kChannels; ++ch) {
        bindLorkanControls(m_controls[size_t(ch)], 1 + ch * kParamsPerChannel);
        bindLorkanMeterPlace(m_meters[size_t(ch)], kGainReduction[ch]);
        m_radios[size_t(ch)].box->setWindowTitle(tr("buttonGroup3"));
    }
}

// Only the gain-reduction meters are attached here; showLevel receives the API and the unit when a
// level mode is chosen.
void Lorkan::hookUp(TMemAPIBasic& api)
{
    for (const LorkanMeterPlace& meters : m_meters)
        api.attach(meters.gainReduction, effectUnitId());
}

// Nothing to restore while the effect is not in use. The chosen mode stays in m_mode until a call
// with true.
void Lorkan::effectChecked(bool inUse)
{
    if (!inUse)
        return;
    for (int ch = 0; ch < kChannels; ++ch)
        reapplyMode(ch);
}

// Without a memory API this returns before m_mode is touched, so the recorded mode remains the one
// shown before. The API has to be checked first, since showLevel takes it by reference.
void Lorkan::levelMode(int channel, bool vu20)
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    const LorkanModeRadios& radios = m_radios[size_t(channel)];
    const LorkanMeterPlace& meters = m_meters[size_t(channel)];
    m_mode[size_t(channel)] = vu20 ? radios.vu20 : radios.vu10;
    showLevel(meters, vu20 ? meters.vu20Meter : meters.vu10Meter, *api, effectUnitId());
}

void Lorkan::gainReductionMode(int channel)
{
    m_mode[size_t(channel)] = m_radios[size_t(channel)].gainReduction;
    showGainReduction(m_meters[size_t(channel)]);
}

// Like gain reduction, this needs no API, so the mode is recorded and shown in any state of the
// window.
void Lorkan::offMode(int channel)
{
    m_mode[size_t(channel)] = m_radios[size_t(channel)].off;
    showOff(m_meters[size_t(channel)]);
}

// Compares the recorded pointer with this channel's own radios. A null pointer, which m_mode holds
// until init sets it, matches none of the three and ends in the off mode.
void Lorkan::reapplyMode(int channel)
{
    const LorkanModeRadios& radios = m_radios[size_t(channel)];
    QAbstractButton* mode = m_mode[size_t(channel)];
    if (mode == radios.vu10)
        levelMode(channel, false);
    else if (mode == radios.vu20)
        levelMode(channel, true);
    else if (mode == radios.gainReduction)
        gainReductionMode(channel);
    else
        offMode(channel);
}

// One m_mode serves both meters, so left and right always change together. The meters are told
// apart by their place and by the numbers taken from kVU10 and kVU20.
LorkanSingle::LorkanSingle(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kOwnEffectType, "LorkanSingle")
{
    m_background = background(this, "background", QRect(0, 0, 530, 200), "Lorkanback_stereo.png");
    m_radios = lorkanModeRadios(this, "buttonGroup", QString(), kRadiosAt);
    m_controls = lorkanControls(this, QString(), 0, 43, 0);
    m_meters[kLeft] = lorkanMeterPlace(this, QStringLiteral("_L"), kLeftMeterPlace, kVU10[kLeft], kVU20[kLeft]);
    m_meters[kRight] = lorkanMeterPlace(this, QStringLiteral("_R"), kRightMeterPlace, kVU10[kRight], kVU20[kRight]);
    languageChange();
    setDesignSize(QSize(530, 200));
    connectLorkanLabels(m_controls);
    connectModes(m_radios, this, &LorkanSingle::VU10MeterChanged, &LorkanSingle::VU20MeterChanged,
                 &LorkanSingle::VUGRMeterChanged, &LorkanSingle::VUMeterOff);
    runStartUpSteps(kAddOnWindowFlags);
    // The same start as Lorkan::init: the radio is recorded and checked, then the slot is called
    // directly in case checking it reported no change.
    m_mode = m_radios.gainReduction;
    m_radios.gainReduction->setChecked(true);
    VUGRMeterChanged();
}

void LorkanSingle::languageChange()
{
    setWindowTitle(tr("Brask41s"));
    m_radios.box->setWindowTitle(tr("buttonGroup3"));
    // One set of cells from parameter 1 drives both sides; only the gain-reduction meters differ,
    // 1 for left and 2 for right.
    bindLorkanControls(m_controls, 1);
    for (int side : {kLeft, kRight})
        bindLorkanMeterPlace(m_meters[size_t(side)], kGainReduction[side]);
}

void LorkanSingle::hookUp(TMemAPIBasic& api)
{
    for (const LorkanMeterPlace& meters : m_meters)
        api.attach(meters.gainReduction, effectUnitId());
}

// Calls the same slots as the radios, so a restored mode and a picked one take one path; a mode
// that matches none of the first three is shown as off.
void LorkanSingle::effectChecked(bool inUse)
{
    if (!inUse)
        return;
    if (m_mode == m_radios.vu10)
        VU10MeterChanged();
    else if (m_mode == m_radios.vu20)
        VU20MeterChanged();
    else if (m_mode == m_radios.gainReduction)
        VUGRMeterChanged();
    else
        VUMeterOff();
}

// One API check covers both sides, so either both meters switch or neither does, and m_mode
// changes only along with them.
void LorkanSingle::levelMode(bool vu20)
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    m_mode = vu20 ? m_radios.vu20 : m_radios.vu10;
    for (const LorkanMeterPlace& meters : m_meters)
        showLevel(meters, vu20 ? meters.vu20Meter : meters.vu10Meter, *api, effectUnitId());
}

// Records the mode before the meters are shown, so a later effectChecked restores this choice.
void LorkanSingle::VUGRMeterChanged()
{
    m_mode = m_radios.gainReduction;
    for (const LorkanMeterPlace& meters : m_meters)
        showGainReduction(meters);
}

void LorkanSingle::VUMeterOff()
{
    m_mode = m_radios.off;
    for (const LorkanMeterPlace& meters : m_meters)
        showOff(meters);
}
