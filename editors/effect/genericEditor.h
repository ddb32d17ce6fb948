#pragma once
// The generic effect editor: one fixed form of 32 dial groups, the unit selectors, the title and
// library strip, the meters and the special groups of the built-in effect types. What the dials
// mean is decided at run time: every rebuild (buildUI) reads the shown unit's effect type and
// labels, binds, shows and hides the groups from the effect catalogue.
//
// A following editor shows the console's selected effect unit and rebuilds when it changes; a
// slave editor (the shell's additional view of a fixed unit) keeps its own unit, answers the
// property "effectUnitId" and switches units with its own unit buttons without touching the
// console's selection.
//
// Threads: GUI thread only, except effectLoaded(int), which may arrive on any thread and then
// posts itself to the GUI thread (event type 1500). A rebuild that the GUI thread has already
// run since such an event was posted covers it: the event then rebuilds nothing.

#include <QVariant>
#include <QWidget>

#include <array>
#include <atomic>
#include <cstdint>

class CDial;
class CLabelDisplay;
class CMeter;
class CNameEditor;
class COnOffButton;
class CRadioButton;
class CSimpleNotifier;
class CSurround;
class CToggleControl;
class QButtonGroup;
class QFrame;
class QLabel;
class QProgressBar;
class TMemAPIBasic;
class TMemProxy;
class TNameObserver;

class genericEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 802;
    static constexpr int kHeight = 452;
    static constexpr int kDialGroups = 32;
    // The layout engine's control indices: 0-31 the algorithm slots, 64 and up the fixed ones.
    static constexpr int kControlCount = 132;
    static constexpr int kFreezeSteps = 0x3FFFF;
    // Posted to itself by effectLoaded(int) off the GUI thread.
    static constexpr int kEffectLoadedEvent = 1500;
    // A tap interval above this (ms) starts a new measurement instead of giving a tempo.
    static constexpr double kLongestTapMs = 3000.0;
    static constexpr const char* kDisappearedText = "This Effect Disappeared!";
    static constexpr const char* kUnknownNameText = "DOH";
    // The console's selected effect unit, which the unit buttons show and set.
    static constexpr const char* kUnitSelectionAddress = "00kBackupKeySelect/kKeySelectEffUnit";

    genericEditor(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~genericEditor() override;

    virtual bool isSlaveWindow() const { return slaveWindow; }
    int shownUnit() const { return currentUnit; }
    bool isEffectValid() const { return effectValid; }
    TMemAPIBasic* memoryApi() const { return server; }
    TNameObserver* titleObserver() const { return nameObserver; }
    QButtonGroup* unitSelector() const { return unitGroup; }
    int freezeTotalSteps() const { return freezeTotal; }
    // Rebuilds run so far (for the rebuild benchmark and tests).
    int rebuildCount() const { return m_rebuilds; }

    // The three widget names of a control index: group, text label, value label ("None").
    virtual void parameterWidgetNames(int index, QString& group, QString& label, QString& valueLabel) const;
    // The text of a channel code under the meters ("L ", "Ls", ...); empty above 26.
    static QString legendText(int code);
    // The legend of eight codes: each text and two blanks, up to the first code above 26.
    static QString legendOf(const uint8_t (&codes)[8]);
    // The tempo of a tap interval: false (no tempo) above 3000 ms or at 0 ms and less.
    static bool tappedTempo(double ms, int& bpm);
    // The bytes of one effect trigger message (12).
    static QByteArray triggerMessage(int device, int subCode, int value, int unit);

    // The form's widgets (object names as in the form).
    QFrame* soloGroup = nullptr;
    QFrame* rightDialBank = nullptr;
    QFrame* leftDialBank = nullptr;
    QFrame* radioButtonGroup = nullptr;
    QFrame* mix_bypass = nullptr;
    QFrame* libraryGroup = nullptr;
    QLabel* validMessageBox = nullptr;
    QFrame* tempoGroup = nullptr;
    QFrame* radioButtonGroupSorrel = nullptr;
    QFrame* triggerGroup = nullptr;
    QFrame* smallMeter = nullptr;
    QFrame* GR = nullptr;
    QFrame* GR_51 = nullptr;
    QFrame* rev51Group = nullptr;
    QFrame* largeMeter = nullptr;
    QFrame* radioInOutMeterGroup = nullptr;
    QFrame* QNF8Group = nullptr;
    QFrame* TrsdGroup = nullptr;
    QFrame* plyRecGroup = nullptr;

    std::array<QFrame*, kDialGroups> dialGroups{};
    std::array<CDial*, kDialGroups> dials{};
    std::array<QLabel*, kDialGroups> textLabels{};
    std::array<CLabelDisplay*, kDialGroups> valueLabels{};

    std::array<CRadioButton*, 8> effectButtons{};    // effect_1 .. effect_8
    std::array<CRadioButton*, 4> sorrelButtons{};    // srl_effect_1 .. srl_effect_4
    QButtonGroup* radioButtonGroupIds = nullptr;       // the ids of radioButtonGroup
    QButtonGroup* radioButtonGroupSorrelIds = nullptr; // the ids of radioButtonGroupSorrel

    QFrame* mixBalanceGroup = nullptr;
    CLabelDisplay* mixBalanceLabel = nullptr;
    CDial* mixBalanceDial = nullptr;
    COnOffButton* bypassButton = nullptr;

    COnOffButton* ge_libraryButton = nullptr;
    QLabel* ge_libraryButtonDisable = nullptr;
    CNameEditor* effectNameEdit = nullptr;
    QLabel* effectLabel2 = nullptr;
    QLabel* effectLabel1 = nullptr;

    CLabelDisplay* tempoBPMLabel = nullptr;
    CDial* tempoBPMDial = nullptr;
    CToggleControl* tempoTapTempoButton = nullptr;
    CToggleControl* tempoMIDIClockButton = nullptr;

    CToggleControl* resetButton = nullptr;
    CToggleControl* triggerButton = nullptr;
    CToggleControl* recordButton = nullptr;
    CToggleControl* playButton = nullptr;
    QProgressBar* FrzprogressBar = nullptr;

    CToggleControl* lowToggle = nullptr;
    CToggleControl* midToggle = nullptr;
    CToggleControl* highToggle = nullptr;

    std::array<CMeter*, 2> smallMeters{}; // effect_small_meter_1, _2
    std::array<CMeter*, 8> largeMeters{}; // effect_large_meter_1 .. _8
    std::array<CMeter*, 3> grMeters{};    // effect_GR_meter_1 .. _3
    std::array<CMeter*, 3> gr51Meters{};  // effect_GR51_meter_1 .. _3
    QLabel* FxChInfoLabel_s = nullptr;
    QLabel* FxChInfoLabel_l = nullptr;

    CRadioButton* lrRadio = nullptr;
    CRadioButton* cRadio = nullptr;
    CRadioButton* lfeRadio = nullptr;
    CRadioButton* lsrsRadio = nullptr;
    CRadioButton* FxInMeter = nullptr;
    CRadioButton* FxOutMeter = nullptr;

    CSurround* posSurround = nullptr;
    CSurround* erSurround = nullptr;
    CSurround* revSurround = nullptr;

    QFrame* QNF8TypeGroup = nullptr;
    CRadioButton* DriveButton = nullptr;
    CRadioButton* CleanButton = nullptr;
    CToggleControl* FlatButton = nullptr;
    QFrame* TrsdButtonGroup = nullptr;
    CRadioButton* CAVButton = nullptr;
    CRadioButton* CleanButton_2 = nullptr;

public slots:
    virtual void init();
    virtual void doLibrary();
    void hideAll();
    void updateMeter(int mode);
    virtual void effectNameEdit_bridge(bool kind, const QString& name);
    virtual void handle_fixNameEdit();
    virtual void handle_abortNameEdit();
    virtual void handle_unitChange(int unit);
    virtual void handle_radioButtonGroup(int id);
    virtual void buildUI(int unit);
    virtual void effectLoaded(int unit);
    virtual void postInitialize(TMemAPIBasic& api);
    virtual void setSlaveWindow(bool on);
    virtual void tapTime();
    virtual void AutoPanTriggerEvent();
    virtual void AutoPanResetEvent();
    virtual void FreezeRecEvent();
    virtual void FreezePlayPressEvent();
    virtual void FreezePlayReleaseEvent();
    void setSorrel();
    void setKR9620();
    virtual void handle_sampleFreqChanged(int fs);
    virtual void handle_utilityChanged(int) { buildUI(currentUnit); }
    virtual void handle_effectTypeChanged(int) { buildUI(currentUnit); }
    virtual void handle_AMBRARSizeChanged(int);
    virtual void handle_FrzPrgBarChanged(int);
    virtual void handle_FxMeterInOutChanged(int);
    virtual void handle_QNF8doFlat();
    virtual void setFrzPrgBarMax(int);
    virtual void languageChange();

signals:
    void elapsedBPM(int bpm);

protected:
    bool event(QEvent* e) override;

    virtual void rebindDial(TMemAPIBasic* api, TMemProxy* binding, const QString& address);
    virtual void layoutParameters(int unit);
    virtual void showSpecialGroups(int unit);
    virtual void updateTitle(int unit);
    virtual void updateLibraryButton();
    virtual void updateEffectState(int unit);
    // Emits the tempo of an interval between two taps.
    void tapInterval(double ms);
    // Sends one trigger message for the shown unit; nothing without a memory API.
    void sendTrigger(int subCode, int value);
    // The low byte of the unit's kEffectType.
    int effectTypeOf(int unit) const;

private:
    void buildForm();
    void buildDialBank(QFrame* bank, int firstGroup);
    void buildUnitSelectors();
    void buildSpecialGroups();
    void makeConnections();
    void createStateNotifiers();
    // The dynamic property "effectUnitId": the shown unit in slave mode, none otherwise (so the
    // shell finds a slave window by its unit and never a following one).
    void updateUnitProperty();

    TNameObserver* nameObserver = nullptr;
    TMemAPIBasic* server = nullptr;
    // The time of the previous tap on the memory API's clock; none before the first.
    int64_t tapClock = -1;
    bool slaveWindow = false;
    CSimpleNotifier* unitNotifier = nullptr;
    int currentUnit = 0;
    CSimpleNotifier* utilityNotifier = nullptr;
    CSimpleNotifier* typeNotifier = nullptr;
    CSimpleNotifier* roomSizeNotifier = nullptr;
    CSimpleNotifier* recTimerNotifier = nullptr;
    CSimpleNotifier* meterPosNotifier = nullptr;
    CSimpleNotifier* surroundModeNotifier = nullptr;
    bool effectValid = true;
    QButtonGroup* unitGroup = nullptr;
    int freezeTotal = 0;

    int m_rebuilds = 0;
    // m_rebuilds as other threads read it when they post an effect-loaded event: an event whose
    // count a later started rebuild has passed finds its load read already.
    std::atomic<int> m_rebuildsStarted{0};
};
