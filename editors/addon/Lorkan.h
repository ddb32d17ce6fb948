#pragma once
// The editors of the Brask41 compressor. Lorkan (effect type 52) edits its two independent
// channels, stacked; LorkanSingle (type 53) the one channel of a stereo pair, with a left and a
// right meter. Each channel has input, ratio, attack, release and output knobs, make-up and
// side-chain levers, and one meter place whose mode the user picks with four radios: gain
// reduction (where every editor starts), level against the VU10 or the VU20 reference, or off.
// The mode is the window's own: it is stored nowhere and no cell is written for it.
//
// The shell opens them with openAddOnEditorOf<T> (CAddOnEditor.h). GUI thread only.

#include "editors/addon/CAddOnEditor.h"
#include "editors/addon/CompressorForm.h"

#include <array>

class QAbstractButton;
class QLabel;

class Lorkan : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kOwnEffectType = 52;
    static constexpr int kChannels = 2;

    Lorkan(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // Channel 0 or 1.
    const CompressorForm::LorkanControls& controls(int channel) const { return m_controls[size_t(channel)]; }
    const CompressorForm::LorkanMeterPlace& meters(int channel) const { return m_meters[size_t(channel)]; }
    const CompressorForm::LorkanModeRadios& modeRadios(int channel) const { return m_radios[size_t(channel)]; }
    // The radio of the channel's current meter mode.
    QAbstractButton* meterMode(int channel) const { return m_mode[size_t(channel)]; }

public slots:
    void VU10Meter1Changed() { levelMode(0, false); }
    void VU10Meter2Changed() { levelMode(1, false); }
    void VU20Meter1Changed() { levelMode(0, true); }
    void VU20Meter2Changed() { levelMode(1, true); }
    void VUGRMeter1Changed() { gainReductionMode(0); }
    void VUGRMeter2Changed() { gainReductionMode(1); }
    void VUMeter1Off() { offMode(0); }
    void VUMeter2Off() { offMode(1); }
    void languageChange();

protected:
    void hookUp(TMemAPIBasic& api) override;
    // Lifting the overlay showed every meter: each channel shows its chosen one again.
    void effectChecked(bool inUse) override;

private:
    void init();
    void levelMode(int channel, bool vu20);
    void gainReductionMode(int channel);
    void offMode(int channel);
    void reapplyMode(int channel);

    std::array<QLabel*, kChannels> m_backgrounds{};
    std::array<CompressorForm::LorkanControls, kChannels> m_controls{};
    std::array<CompressorForm::LorkanMeterPlace, kChannels> m_meters{};
    std::array<CompressorForm::LorkanModeRadios, kChannels> m_radios{};
    std::array<QAbstractButton*, kChannels> m_mode{};
};

class LorkanSingle : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kOwnEffectType = 53;
    enum ESide : int { kLeft = 0, kRight = 1 };

    LorkanSingle(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    const CompressorForm::LorkanControls& controls() const { return m_controls; }
    const CompressorForm::LorkanMeterPlace& meters(ESide side) const { return m_meters[size_t(side)]; }
    const CompressorForm::LorkanModeRadios& modeRadios() const { return m_radios; }
    QAbstractButton* meterMode() const { return m_mode; }

public slots:
    void VU10MeterChanged() { levelMode(false); }
    void VU20MeterChanged() { levelMode(true); }
    void VUGRMeterChanged();
    void VUMeterOff();
    void languageChange();

protected:
    void hookUp(TMemAPIBasic& api) override;
    void effectChecked(bool inUse) override;

private:
    void levelMode(bool vu20);

    QLabel* m_background = nullptr;
    CompressorForm::LorkanModeRadios m_radios;
    CompressorForm::LorkanControls m_controls;
    std::array<CompressorForm::LorkanMeterPlace, 2> m_meters{};
    QAbstractButton* m_mode = nullptr;
};
