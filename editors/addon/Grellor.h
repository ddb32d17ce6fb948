#pragma once
// The editors of the Dolvin53 compressor. Grellor (effect type 54) edits its two channels, one
// strip above the other, which a link key in either strip joins; Grellors (type 55) the one
// channel of a stereo pair. Each strip has threshold, attack, release, ratio and output knobs,
// a knee key that steps the knee through its three values (its lamp yellow, red, unlit), a
// gain-reduction meter and level meters. The knee and link live in the console memory only.
//
// The shell opens them with openAddOnEditorOf<T> (CAddOnEditor.h). GUI thread only.

#include "editors/addon/CAddOnEditor.h"
#include "editors/addon/CompressorForm.h"

#include <array>

class COnOffButton;
class CPixmapMeter;
class QLabel;
class StateDisplayWidget;

class Grellor : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kOwnEffectType = 54;
    static constexpr int kStrips = 2;

    Grellor(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // Strip 0 or 1.
    const CompressorForm::GrellorStrip& strip(int n) const { return m_strips[size_t(n)]; }
    COnOffButton* linkButton(int n) const { return m_linkButtons[size_t(n)]; }
    StateDisplayWidget* linkLamp(int n) const { return m_linkLamps[size_t(n)]; }
    CPixmapMeter* levelMeter(int n) const { return m_levelMeters[size_t(n)]; }

public slots:
    // The knee after the one strip 2's lamp shows, written through that lamp.
    void kneeButton2Pushed();
    void updateKneeDisplay2(int knee);
    void languageChange();
    // The same for strip 1.
    void kneeButtonPushed();
    // Both link lamps show the link cell.
    void linkButtonPushed();

protected:
    void hookUp(TMemAPIBasic& api) override;

private:
    void init();

    std::array<QLabel*, kStrips> m_backgrounds{};
    std::array<CompressorForm::GrellorStrip, kStrips> m_strips{};
    std::array<COnOffButton*, kStrips> m_linkButtons{};
    std::array<StateDisplayWidget*, kStrips> m_linkLamps{};
    std::array<CPixmapMeter*, kStrips> m_levelMeters{};
};

class Grellors : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kOwnEffectType = 55;
    enum ESide : int { kLeft = 0, kRight = 1 };

    Grellors(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    const CompressorForm::GrellorStrip& strip() const { return m_strip; }
    CPixmapMeter* levelMeter(ESide side) const { return m_levelMeters[size_t(side)]; }

public slots:
    void kneeButtonPushed();
    // Writes the knee through the lamp.
    void updateKneeDisplay(int knee);
    void languageChange();

protected:
    void hookUp(TMemAPIBasic& api) override;

private:
    QLabel* m_background = nullptr;
    CompressorForm::GrellorStrip m_strip;
    std::array<CPixmapMeter*, 2> m_levelMeters{};
};
