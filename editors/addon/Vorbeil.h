#pragma once
// The editor of the Vorbeil add-on (effect type 63): a sound source that moves past the
// listener on a straight or bent path. The motion field draws the path and the pitch graph the
// pitch heard during the pass; the speed shows in km/h, m/sec or mph as the unit box says (the
// choice lives only in the open window); the start, transit and end of the run are hour,
// minute, second and frame fields with capture buttons that take the console's time; the rear
// divergence and its link show in 6.1 surround only.
//
// The three times are kept in parameter pairs (see EffectTimeCode.h) and tied together: the
// start lies between 0 and 23:39:59 plus the second's last frame, the transit within 20 min of
// it, the end up to 120 s less one frame after it; moving the start moves transit and end with
// it. Every entry is computed in 64 bits before it is limited, since the fields take any value
// from -32768 to 32767.
//
// The time fields, the trigger key and the capture keys write no cell themselves: their
// signals reach the slots below, which write the pairs low half first and show the stored
// times again. The busy flag keeps the notifications of the editor's own writes, which arrive
// inside the write on the GUI thread, from writing back.
//
// GUI thread only; the console clock's values are queued to it.

#include "editors/addon/CAddOnEditor.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class CButtonGroup;
class CComboBoxImages;
class CDialHighPrecision;
class CEditDigit;
class CEditSlider;
class CFaderImages;
class CFaderTune;
class COnOffButtonImages;
class CPitchGraph;
class CRadioButtonImages;
class CShowDigit;
class CSurroundPanel2;
class CVorbeilField;
namespace VorbeilHelpers {
class CVRBLMemProxy;
}

class Vorbeil : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 63;
    // The speed units of the unit box.
    enum ESpeedUnit { kKmh = 0, kMetresPerSecond = 1, kMph = 2 };

    // The limits of the run, in 1/600 s, at fps frames per second.
    static int64_t latestStart(int fps);
    static int64_t latestEnd(int fps);
    static constexpr int64_t kTransitReach = 720000; // 20 min either side of the start
    static constexpr int64_t kRunLength = 72000;     // 120 s; the end stays one frame short of it
    static constexpr int kTransitDefaultAfterStart = 3000;
    static constexpr int kEndDefaultAfterStart = 6000;

    explicit Vorbeil(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~Vorbeil() override;

    // The console clock as last delivered: hours, minutes, seconds, frames.
    std::array<int, 4> currentTime() const { return {m_currentHour, m_currentMinute, m_currentSecond, m_currentFrame}; }
    bool isBusy() const { return m_busy; }

    CComboBoxImages* cComboBoxImages_SpeedUnit = nullptr;
    CSurroundPanel2* SurroundPanel = nullptr;
    COnOffButtonImages* SurroundLink = nullptr;
    CDialHighPrecision* DivFDial = nullptr;
    CDialHighPrecision* DivRDial = nullptr;
    CEditSlider* DivFEdit = nullptr;
    CEditSlider* DivREdit = nullptr;
    CShowDigit* CurrentM = nullptr;
    CShowDigit* CurrentS = nullptr;
    CShowDigit* CurrentF = nullptr;
    COnOffButtonImages* TCTrig = nullptr;
    CButtonGroup* PlaybackModeGroup = nullptr;
    CRadioButtonImages* PlaybackModeOnce = nullptr;
    CRadioButtonImages* PlaybackModeGoRev = nullptr;
    COnOffButtonImages* VorbeilButton = nullptr;
    COnOffButtonImages* AutoMuteButton = nullptr;
    CEditSlider* DISTANCE = nullptr;
    CEditSlider* AIRABSORPTION = nullptr;
    CEditSlider* SPEED = nullptr;
    CEditSlider* FADETIME = nullptr;
    COnOffButtonImages* FITButton = nullptr;
    CButtonGroup* AutoStartGroup = nullptr;
    CRadioButtonImages* RTZ = nullptr;
    CRadioButtonImages* Play = nullptr;
    CRadioButtonImages* Stop = nullptr;
    CPitchGraph* PitchGraph = nullptr;
    CShowDigit* CurrentH = nullptr;
    CVorbeilField* cVorbeilField1 = nullptr;
    COnOffButtonImages* TimeCodeButtonStart = nullptr;
    COnOffButtonImages* TimeCodeButtonTransit = nullptr;
    COnOffButtonImages* TimeCodeButtonEnd = nullptr;
    CFaderTune* cFaderImages_SPEED = nullptr;
    CFaderTune* cFaderImages_FADE_TIME = nullptr;
    CFaderImages* cFaderImages_AIR_ABSORPTION = nullptr;
    CFaderImages* cFaderImages_DISTANCE = nullptr;
    CFaderImages* cFaderImages_ZOOM = nullptr;
    CEditDigit* StartH = nullptr;
    CEditDigit* TransitH = nullptr;
    CEditDigit* EndH = nullptr;
    CEditDigit* EndM = nullptr;
    CEditDigit* TransitM = nullptr;
    CEditDigit* StartM = nullptr;
    CEditDigit* StartS = nullptr;
    CEditDigit* TransitS = nullptr;
    CEditDigit* EndS = nullptr;
    CEditDigit* EndF = nullptr;
    CEditDigit* TransitF = nullptr;
    CEditDigit* StartF = nullptr;

public slots:
    virtual void comboChanged();
    virtual void currentTimeChanged(int packed);
    virtual void updateStartTimeOrTrigger();
    virtual void startTimeOrTriggerChanged();
    virtual void updateTransitTime();
    virtual void transitTimeChanged();
    virtual void updateEndTime();
    virtual void endTimeChanged();
    virtual void timeRefFramesChanged();
    virtual void captureStartTime();
    virtual void captureTransitTime();
    virtual void captureEndTime();
    virtual void surroundModeChanged();
    virtual void automationChanged();
    virtual void callPitchGraph();
    virtual void callVorbeilField();
    virtual void callSetSpeed();
    virtual void reset2DefaultsStartTime();
    virtual void reset2DefaultsTransitTime();
    virtual void reset2DefaultsEndTime();
    virtual void languageChange();

protected:
    void hookUp(TMemAPIBasic& api) override;

private:
    void init();
    int fps();
    int64_t startDigits();
    int64_t transitDigits();
    int64_t endDigits();
    int64_t currentTimeUnits();
    // Writes the start (flag included) and moves transit and end by the same distance.
    void moveStart(int newStart);
    void writeTransit(int64_t time);
    void writeEnd(int64_t time);
    void recompute();
    void showTime(CEditDigit* h, CEditDigit* m, CEditDigit* s, CEditDigit* f, int time);
    // The time in the stored start pair, without the trigger flag.
    int storedStart();

    std::unique_ptr<VorbeilHelpers::CVRBLMemProxy> m_proxy;
    bool m_busy = false;
    int m_currentHour = 0;
    int m_currentMinute = 0;
    int m_currentSecond = 0;
    int m_currentFrame = 0;
};
