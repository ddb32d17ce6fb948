#pragma once
// The editor of the Pelorum add-on (effect type 62, early reflections of a room in surround): the
// room plan with the source, the listener and the start, key 1 and key 2 positions of their
// movement; the room's scale, aspect, wall reflection and its low-pass, air absorption and
// divergence; the start time and the key 1, key 2 and end times as hours, minutes, seconds and
// frames at the console's frame rate, with capture buttons that take the console's current time
// and the time-code trigger; the transport; ten position marks shared by every open Pelorum
// window. The rear divergence and its link show in 6.1 surround only.
//
// The console keeps each movement position as one cell (left-right x 127 + front-rear) and the
// key 1, key 2 and end times as frame counts after the start, so the position and time fields
// refer to their cells and write nothing themselves: the editor's slots do, and set the fields
// again from what the console stored. `updating` keeps the editor's own field changes and the
// notifications of its own writes (which arrive inside the write on the GUI thread) from being
// written back.
//
// GUI thread only; notifiers re-post changes that arrive on other threads.

#include "editors/addon/CAddOnEditor.h"

#include <QPointer>

#include <array>

class CButtonGroup;
class CDialHighPrecision;
class CEditDigit;
class CEditPan;
class CEditSlider;
class CFaderImages;
class COnOffButtonImages;
class CPelorumPositionView;
class CPositionMarkButton;
class CRadioButtonImages;
class CShowDigit;
class CSurroundPanel2;
class CWallCharacterGraph;
class QFrame;
class QTimer;

class Pelorum : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 62;
    static constexpr int kMarkBlinkMs = 400;

    explicit Pelorum(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // The start time as a frame count at the console's frame rate; 0 without a memory API.
    int keyTimeInFrames() const;
    bool isUpdating() const { return updating; }
    bool isMarkLight() const { return markLight; }
    const QTimer* blinkTimer() const { return markBlinkTimer; }
    // The console's time as last received.
    int currentTimeValue() const;

    QFrame* background = nullptr;
    CButtonGroup* SourceDirectionCharacteristicsGroup = nullptr;
    CRadioButtonImages* SourceDirectionCharacteristicsNarrow = nullptr;
    CRadioButtonImages* SourceDirectionCharacteristicsWide = nullptr;
    CRadioButtonImages* SourceDirectionCharacteristicsOMNI = nullptr;
    CButtonGroup* SourceDirectionModeGroup = nullptr;
    CRadioButtonImages* SourceDirectionModeLis = nullptr;
    CRadioButtonImages* SourceDirectionModeForward = nullptr;
    CRadioButtonImages* SourceDirectionModeManual = nullptr;
    COnOffButtonImages* EndCapture = nullptr;
    COnOffButtonImages* Key2Capture = nullptr;
    COnOffButtonImages* Key1Capture = nullptr;
    COnOffButtonImages* StartCapture = nullptr;
    CButtonGroup* LisDirectionModeGroup = nullptr;
    CRadioButtonImages* LisDirectionModeLis = nullptr;
    CRadioButtonImages* LisDirectionModeForward = nullptr;
    CRadioButtonImages* LisDirectionModeManual = nullptr;
    CSurroundPanel2* SurroundPanel = nullptr;
    COnOffButtonImages* SurroundLink = nullptr;
    CDialHighPrecision* DivFDial = nullptr;
    CDialHighPrecision* DivRDial = nullptr;
    CEditSlider* DivFEdit = nullptr;
    CEditSlider* DivREdit = nullptr;
    COnOffButtonImages* SmoothButton = nullptr;
    COnOffButtonImages* TCTrig = nullptr;
    CButtonGroup* PlaybackModeGroup = nullptr;
    CRadioButtonImages* PlaybackModeGoRev = nullptr;
    CRadioButtonImages* PlaybackModeLoop = nullptr;
    CRadioButtonImages* PlaybackModeOnce = nullptr;
    CButtonGroup* AutoStartGroup = nullptr;
    CRadioButtonImages* RTZ = nullptr;
    CRadioButtonImages* Stop = nullptr;
    CRadioButtonImages* Play = nullptr;
    CButtonGroup* AutomationAssignGroup = nullptr;
    CRadioButtonImages* AutomationAssignLis = nullptr;
    CRadioButtonImages* AutomationAssignOff = nullptr;
    CRadioButtonImages* AutomationAssignSource = nullptr;
    CFaderImages* AirAbsorptionSlider = nullptr;
    CFaderImages* ScaleFader = nullptr;
    CEditPan* SourceLR = nullptr;
    CEditPan* SourceFR = nullptr;
    CEditPan* LisLR = nullptr;
    CEditPan* LisFR = nullptr;
    CEditSlider* ScaleEdit = nullptr;
    CEditSlider* AspectEdit = nullptr;
    CEditSlider* SourceDeg = nullptr;
    CEditSlider* LisDeg = nullptr;
    CEditSlider* AirAbsorptionEdit = nullptr;
    CEditSlider* REF = nullptr;
    CEditSlider* LPF = nullptr;
    CEditSlider* StartDeg = nullptr;
    CWallCharacterGraph* WallCharacterGraph = nullptr;
    CPelorumPositionView* PelorumPositionView = nullptr;
    COnOffButtonImages* DelayButton = nullptr;
    CPositionMarkButton* Mark1 = nullptr;
    CPositionMarkButton* Mark2 = nullptr;
    CPositionMarkButton* Mark3 = nullptr;
    CPositionMarkButton* Mark4 = nullptr;
    CPositionMarkButton* Mark5 = nullptr;
    CPositionMarkButton* Mark6 = nullptr;
    CPositionMarkButton* Mark7 = nullptr;
    CPositionMarkButton* Mark8 = nullptr;
    CPositionMarkButton* Mark9 = nullptr;
    CPositionMarkButton* Mark10 = nullptr;
    COnOffButtonImages* MarkStore = nullptr;
    CEditPan* Key2FR = nullptr;
    CEditPan* Key2LR = nullptr;
    CEditPan* Key1FR = nullptr;
    CEditPan* Key1LR = nullptr;
    CEditPan* StartFR = nullptr;
    CEditPan* StartLR = nullptr;
    CShowDigit* CurrentH = nullptr;
    CShowDigit* CurrentM = nullptr;
    CShowDigit* CurrentS = nullptr;
    CShowDigit* CurrentF = nullptr;
    CEditDigit* StartH = nullptr;
    CEditDigit* StartM = nullptr;
    CEditDigit* StartS = nullptr;
    CEditDigit* StartF = nullptr;
    CEditDigit* Key1DeltaM = nullptr;
    CEditDigit* Key1DeltaS = nullptr;
    CEditDigit* Key1DeltaF = nullptr;
    CEditDigit* Key1H = nullptr;
    CEditDigit* Key1M = nullptr;
    CEditDigit* Key1S = nullptr;
    CEditDigit* Key1F = nullptr;
    CEditDigit* Key2DeltaM = nullptr;
    CEditDigit* Key2DeltaS = nullptr;
    CEditDigit* Key2DeltaF = nullptr;
    CEditDigit* Key2H = nullptr;
    CEditDigit* Key2M = nullptr;
    CEditDigit* Key2S = nullptr;
    CEditDigit* Key2F = nullptr;
    CEditDigit* EndDeltaM = nullptr;
    CEditDigit* EndDeltaS = nullptr;
    CEditDigit* EndDeltaF = nullptr;
    CEditDigit* EndH = nullptr;
    CEditDigit* EndM = nullptr;
    CEditDigit* EndS = nullptr;
    CEditDigit* EndF = nullptr;

public slots:
    virtual void surroundModeChanged();
    virtual void timeRefFramesChanged();
    virtual void automationChanged();
    virtual void startPositionChanged(int value);
    virtual void key1PositionChanged(int value);
    virtual void key2PositionChanged(int value);
    virtual void updateStartPosition();
    virtual void updateKey1Position();
    virtual void updateKey2Position();
    virtual void reset2DefaultsStartLR();
    virtual void reset2DefaultsStartFR();
    virtual void reset2DefaultsKey1LR();
    virtual void reset2DefaultsKey1FR();
    virtual void reset2DefaultsKey2LR();
    virtual void reset2DefaultsKey2FR();
    virtual void startTimeOrTriggerChanged();
    virtual void updateStartTimeOrTrigger();
    virtual void reset2DefaultsStartTime();
    virtual void captureStartTime();
    virtual void key1TimeChanged();
    virtual void updateKey1Time();
    virtual void updateKey1DeltaTime();
    virtual void reset2DefaultsKey1Time();
    virtual void captureKey1Time();
    virtual void key2TimeChanged();
    virtual void updateKey2Time();
    virtual void updateKey2DeltaTime();
    virtual void reset2DefaultsKey2Time();
    virtual void captureKey2Time();
    virtual void endTimeChanged();
    virtual void updateEndTime();
    virtual void updateEndDeltaTime();
    virtual void reset2DefaultsEndTime();
    virtual void captureEndTime();
    virtual void currentTimeChanged(int packed);
    virtual void markBlinking(bool on);
    virtual void markLightToggle();
    virtual void mark1Toggled(bool on);
    virtual void mark1Entered(bool entered);
    virtual void mark2Toggled(bool on);
    virtual void mark2Entered(bool entered);
    virtual void mark3Toggled(bool on);
    virtual void mark3Entered(bool entered);
    virtual void mark4Toggled(bool on);
    virtual void mark4Entered(bool entered);
    virtual void mark5Toggled(bool on);
    virtual void mark5Entered(bool entered);
    virtual void mark6Toggled(bool on);
    virtual void mark6Entered(bool entered);
    virtual void mark7Toggled(bool on);
    virtual void mark7Entered(bool entered);
    virtual void mark8Toggled(bool on);
    virtual void mark8Entered(bool entered);
    virtual void mark9Toggled(bool on);
    virtual void mark9Entered(bool entered);
    virtual void mark10Toggled(bool on);
    virtual void mark10Entered(bool entered);
    virtual void markChanged(int mark);
    // Mark button i + 1 toggled or entered by the pointer (mark i); the numbered slots above
    // forward here.
    virtual void markToggled(int mark, bool on);
    virtual void markEntered(int mark, bool entered);
    virtual void languageChange();

protected:
    void resetHookUp() override;
    void hookUp(TMemAPIBasic& api) override;

private:
    enum class Offset { Key1 = 0, Key2 = 1, End = 2 };
    struct OffsetRow
    {
        int cell;
        std::array<CEditDigit*, 4> absolute;
        std::array<CEditDigit*, 3> delta;
    };
    enum class Position { Start = 0, Key1 = 1, Key2 = 2 };

    void buildForm();
    void connectForm();
    void initTimerAndFormatters();

    int read(int cell) const;
    int readSetup(int element, int cell) const;
    void write(int cell, int value);
    int framesPerSecond() const;
    int64_t currentFrames() const;
    OffsetRow row(Offset which) const;

    void refreshOffset(Offset which);
    void updateOffset(Offset which);
    void updateOffsetDelta(Offset which);
    void resetOffset(Offset which);
    void captureOffset(Offset which);
    // Writes a count and shows the stored one again when the console stored another.
    void writeOffset(Offset which, int64_t count, int64_t expected);
    void writeStartTime(int64_t time);

    void showPosition(Position which, int value);
    void writePosition(Position which);
    void resetPosition(CEditPan* field, int value);

    bool updating = false;
    int currentHour = 0;
    int currentMinute = 0;
    int currentSecond = 0;
    int currentFrame = 0;
    bool markLight = false;
    bool storingMark = false;
    // Mark1 ... Mark10 in order, for the loops over all mark keys.
    std::array<CPositionMarkButton*, 10> marks{};
    QTimer* markBlinkTimer = nullptr;
};
