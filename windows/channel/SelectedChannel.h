#pragma once
// The Selected Channel window: every processing block of one console channel at once. By default
// it follows the console's selected channel; opened as an additional view its channel follower
// is locked, and the window keeps a channel of its own that only its channel popup and arrows
// move.
//
// The form (SelectedChannelForm.cpp) builds the panels; each control is bound by its named
// address relative to the channel the window is attached to. A channel change stores the channel
// at once and rebinds the window 10 ms after the last change of a burst (a timer of the memory
// API's clock); panels are blanked, swapped and the window sized only when the channel's kind
// changes (SelectedChannelTable.cpp). The AUX sends of an input channel change their look with
// the console-wide AUX types and pair flags (changeAUXeven and its kin in SelectedChannel.cpp).
// The gate and compressor show their type names, the gate's key-in list stands for three cells,
// and the compressor order is covered while it does not matter (SelectedChannelDynamics.cpp).
// The insert send is patched on one patch point that the window finds by scanning them all; each
// group row is one undo step and pairing asks the shell (SelectedChannelInsert.cpp).
//
// The editor shell creates the window, attaches it at a channel and calls postInitialize once.
// The window-state block reads the property "channelId": the fixed channel of a locked view, an
// invalid value for a following window.
//
// Threads: GUI thread only, except handleChannelChange, which re-posts itself to the GUI thread
// with the host's marshal event (the window is the event's guarded target, so a window closed
// before delivery is never touched).

#include "memory/model/InsertOutPoints.h"
#include "windows/channel/ChannelWindowSupport.h"

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <array>
#include <memory>

class CCompCurve;
class CCompositeRouter;
class CDial;
class CEqCurve;
class CFader;
class CGateCurve;
class CHardwareWidget;
class CLabelDisplay;
class CMeter;
class CNameEditor;
class COnOffButton;
class CPixmapSwitcher;
class CPopup;
class CProxyNotifier;
class CRadioButton;
class CSimpleNotifier;
class IApiTimer;
class QFrame;
class QLabel;
class StateDisplayWidget;
class TMemAPIBasic;
class TNameObserver;

// The widgets of one AUX send; none owned (they are the fader panel's children). The pan dial,
// its label and the pair bar exist for the even AUX of a pair only.
struct SELCH_AUX_SEND_OBJ
{
    CLabelDisplay* levelDisplay = nullptr;
    CLabelDisplay* textDisplay = nullptr;
    CDial* levelDial = nullptr;
    CPixmapSwitcher* fixedDial = nullptr;
    CDial* panDial = nullptr;
    COnOffButton* preButton = nullptr;
    COnOffButton* sendOnButton = nullptr;
    QLabel* panLabel = nullptr;
    CPixmapSwitcher* pairBar = nullptr;
};

class SelectedChannel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QVariant channelId READ channelId)

public:
    // EChannelKind; this console has no matrix channels.
    enum EChannelKind : int {
        kKindNone = -1,
        kKindInput = 0,
        kKindBus = 1,
        kKindAUX = 2,
        kKindMatrix = 3,
        kKindStereo = 4,
        kKindRemote = 5,
    };
    // A burst of channel changes is assigned this long after its last change.
    static constexpr int kAssignDelayMs = 10;
    static constexpr int kAuxSendCount = 8;
    // The group keys: input fader groups A-H, input mute groups I-P, output fader groups Q-T and
    // output mute groups U-X, in this order.
    static constexpr int kGroupKeyCount = 24;
    // The EQ bands, low to high.
    static constexpr int kEqBands = 4;

    SelectedChannel(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~SelectedChannel() override;

    // Covers (on) or uncovers a panel with a plain widget of the colour; answers the shield now
    // in place (null when uncovered). A shield is made once and kept while the panel stays
    // covered.
    virtual QWidget* blankPanel(bool on, QWidget* panel, QWidget* shield, const QColor& colour);
    // The kind of a console channel; kKindNone below 0 and from the fader-group masters on.
    static int channelKind(int channel);
    // Builds the AUX sends' overlay controls; once, by the constructor.
    virtual void createAuxControls();

    // The console channel edited, -1 until the first one arrives.
    int editedChannel() const { return m_editedChannel; }
    // The kind of the last panel assignment, kKindNone before the first.
    int assignedKind() const { return m_assignedKind; }
    TMemAPIBasic* memoryApi() const { return m_api; }
    CHardwareWidget* hardwareWidget() const;
    TNameObserver* nameObserver() const { return m_nameObserver; }
    // The fixed channel of a locked view; invalid for a following window.
    QVariant channelId() const;

public slots:
    // The type names of the gate and the compressor; the compressor's also switches the scale of
    // its output gain.
    virtual void handle_compTypeChange(int type);
    virtual void handle_gateTypeChange(int type);
    // Shows the key-in source on its list, the list chosen by the channel and its pair mode.
    virtual void handle_gateKeyInChange(int);
    // A pick of the key-in list: one undo step, then the source, channel or AUX cells.
    virtual void handle_gateKeyInSelect(int index, CPopup* popup);
    // The Insert OUT code of the channel's insert send: 0 when no patch point carries it, the
    // code when one does, minus the first code when two or more do.
    virtual int getInsertOutPatch();
    // Unpatches the channel's insert send from every patch point; whether one was written.
    // Unpatches every patch point that carries the channel's insert send but keep.
    virtual bool clearInsertOutPatch(int keep = InsertOutPoints::kNone);
    virtual void handle_InsertOutChange(int);
    // A pick of the Insert OUT list: the send ends on that patch point alone ("NONE": on none).
    virtual void handle_InsertOutSelect(int index, CPopup* popup);
    // Watches one parameter on every channel of its element: a notifier per channel, whose
    // changes call the window's slot (SLOT() form; none: no connection).
    void helpAssign(QObject* target, const char* address, const char* slot);
    // Hooks the window to the memory API, once: its popups and notifiers, then the first channel,
    // assigned at once.
    virtual void postInitialize(TMemAPIBasic& api);
    virtual void chName_bridge(bool bShortName, const QString& name);
    virtual void handle_fixNameEdit();
    virtual void handle_abortNameEdit();
    virtual void setFaderPanelEnabled(bool on);
    virtual void setFaderScale(bool tenDb);
    // Covers (on) or uncovers a panel with a dimmed picture of itself; answers the shield.
    virtual QWidget* disable(bool on, QWidget& panel, QWidget* shield);
    // Every channel change enters here; see the class comment.
    virtual void handleChannelChange(int channel);
    virtual void setFaderPanelSize(bool large);
    virtual void setSmallFaderPanel(int kind);
    virtual void setLink(bool blank);
    virtual void setPair(bool blank);
    virtual void setSolo(bool blank);
    virtual void setSmallFaderAux(bool blank);
    virtual void setGatePanelEnabled(bool on);
    virtual void setDelayControlsEnabled(bool blank);
    virtual void setPhaseControlsEnabled(bool blank);
    // The pair keys' click (with the channel the key is bound to; 96 or more is ignored): breaks
    // the pair of the channel the window shows, or asks how to pair it (the shell's dialog), where
    // that channel is an input, a bus or an AUX bus; an AUX pair that follows surround only says so.
    virtual void doPairing(int key);
    void setFaderMuteQXEnabled(bool outputGroups);
    virtual void doLibrary();
    virtual void doGateLibrary();
    virtual void doCompLibrary();
    virtual void doEQLibrary();
    virtual void adjustKeyInPopup(int) {}
    // The compressor order matters only while compressor and insert sit at one position: the
    // order list is covered otherwise.
    virtual void updateOrderPopup();
    virtual void setRemote(bool on);
    virtual void updateTitle();
    virtual void handle_sampleFreqChanged(int);
    virtual void setInputPatchEnabled(bool blank);
    virtual void handle_soloStatusChanged();
    virtual void handle_pairModeChanged();
    virtual void handle_auxTypeChanged(int type, CSimpleNotifier* notifier);
    virtual void handle_auxPairChanged(int paired, CSimpleNotifier* notifier);
    virtual void changeAUXeven(SELCH_AUX_SEND_OBJ* send, int index, int paired, int type);
    virtual void handle_auxSendObjChanged(int);
    // One undo step holding a whole group row, taken before the press writes.
    virtual void pushUndo_InFaderGrp();
    virtual void pushUndo_InMuteGrp();
    virtual void pushUndo_OutFaderGrp();
    virtual void pushUndo_OutMuteGrp();
    virtual void handleChannelAssignment();
    virtual void setCompPanelEnabled(bool on);
    virtual void setDelayBtnControlEnabled(bool blank);
    virtual void setDelayRoundControlEnabled(bool blank);
    virtual void setDirect(bool blank);
    virtual void setPairA_P(bool blank);
    virtual void setInsertControlsEnabled(bool blank);
    virtual void setAuto(bool blank);
    virtual void languageChange();
    virtual void updateLibraryButtons();

private:
    // The panels a shield can cover, one stored shield each.
    enum EShield : int {
        kShieldGate,
        kShieldComp,
        kShieldLink,
        kShieldPair,
        kShieldPairA_P,
        kShieldInsert,
        kShieldGainMix,
        kShieldPhase,
        kShieldInputPatch,
        kShieldDelayButton,
        kShieldDelayTime,
        kShieldFaderPanel,
        kShieldFaderPanelSmall,
        kShieldSolo,
        kShieldDirect,
        kShieldAuto,
        kShieldAux9to12,
        kShieldCount
    };
    static constexpr int kSoloNotifierCount = int(ChannelWindows::ESoloCell::kCount);

    void buildForm();
    void buildChannelSelect(QWidget* frame18);
    void buildDelayPhase(QWidget* frame18);
    void buildDynamicsAndEq();
    void buildGatePanel();
    void buildCompPanel();
    void buildEqPanel();
    void buildGroupsAndInsert();
    void buildInsertPanel();
    void buildGroupPanels();
    void setPanelTexts();
    void connectPanels();
    void setUpInsertPopups();
    void makePanelNotifiers();
    void buildFaderPanel();
    void buildAuxSends();
    void makeConnections();
    void init();
    void setUpPopups();
    void makeNotifiers();
    void shield(EShield which, bool on, QWidget* panel, const QColor& colour);
    // Sets the window's fixed size and lets a workspace frame around it follow.
    void fixSize(int width, int height);
    void closePopupLists();
    int soloValue(ChannelWindows::ESoloCell which) const;
    bool recordComplete(const SELCH_AUX_SEND_OBJ& send) const;
    void showFixedSend(SELCH_AUX_SEND_OBJ& send);
    void showVariableSend(SELCH_AUX_SEND_OBJ& send);
    static void channelChangeCallback(QObject* window, int channel);
    // The Insert OUT patch points that carry the insert send of a console channel, in code order;
    // stops after the second.
    int scanInsertOut(int channel, int* second) const;
    void pushGroupUndo(int first, int count);

    TMemAPIBasic* m_api = nullptr;
    int m_editedChannel = -1;
    int m_assignedKind = kKindNone;
    std::unique_ptr<IApiTimer> m_assignTimer;
    TNameObserver* m_nameObserver = nullptr;
    std::array<QWidget*, kShieldCount> m_shields{};
    std::array<CSimpleNotifier*, kSoloNotifierCount> m_soloNotifiers{};
    std::array<CSimpleNotifier*, 2> m_pairModeNotifiers{};
    std::array<CProxyNotifier*, kAuxSendCount> m_auxTypeNotifiers{};
    std::array<CProxyNotifier*, kAuxSendCount / 2> m_auxPairNotifiers{};
    std::array<SELCH_AUX_SEND_OBJ, kAuxSendCount> m_auxSends{};
    CSimpleNotifier* m_gateTypeNotifier = nullptr;
    CSimpleNotifier* m_compTypeNotifier = nullptr;
    // kGateKeyIn, kGateKeyCh, kGateKeyAUX.
    std::array<CSimpleNotifier*, 3> m_keyInNotifiers{};

    // The form.
    QFrame* frame18 = nullptr;
    QFrame* frame20 = nullptr;
    QFrame* frame21 = nullptr;
    QFrame* remoteChannel = nullptr;
    QFrame* faderPanel = nullptr;
    // Channel selector strip.
    QFrame* channel_select = nullptr;
    CHardwareWidget* HARDWARE = nullptr;
    CPopup* cPopup7 = nullptr;
    COnOffButton* ChannelPrev = nullptr;
    COnOffButton* ChannelNext = nullptr;
    CNameEditor* customname_display = nullptr;
    COnOffButton* cs_libraryButton = nullptr;
    QLabel* cs_libraryButtonDisable = nullptr;
    QFrame* inputPatchBlank = nullptr;
    CPopup* popupMenu = nullptr;
    // Delay, phase and gain.
    QFrame* delay_phase = nullptr;
    QFrame* delayBlankGroup = nullptr;
    QFrame* phaseBlankGroup = nullptr;
    QFrame* delayTimeGroup = nullptr;
    QFrame* gainMixGroup = nullptr;
    COnOffButton* cOnOffButton7 = nullptr;
    COnOffButton* phaseOnOffButton = nullptr;
    CDial* inut_delay_time = nullptr;
    CLabelDisplay* inp_delay_time_display = nullptr;
    CDial* input_delay_gain = nullptr;
    CLabelDisplay* inp_delay_gain_display = nullptr;
    CDial* input_delay_mix = nullptr;
    CLabelDisplay* inp_delay_mix_display = nullptr;
    // Gate, compressor and EQ panels.
    QFrame* gate = nullptr;
    QFrame* gateBlankGroup = nullptr;
    QLabel* sc_gate_type = nullptr;
    CGateCurve* cGateCurve1 = nullptr;
    CMeter* cMeter1 = nullptr;
    CMeter* cMeter_gateout = nullptr;
    CDial* gate_threshold = nullptr;
    CDial* gate_range = nullptr;
    CDial* gate_attack = nullptr;
    CDial* gate_decay = nullptr;
    CDial* gate_hold = nullptr;
    COnOffButton* cOnOffButton4_2 = nullptr;
    COnOffButton* linkOnOffButton = nullptr;
    CPopup* popupMenu_2 = nullptr;
    COnOffButton* gate_libraryButton = nullptr;
    QLabel* gate_libraryButtonDisable = nullptr;
    QFrame* compressor = nullptr;
    QFrame* compBlankGroup = nullptr;
    QLabel* sc_comp_type = nullptr;
    CCompCurve* cCompCurve1 = nullptr;
    CMeter* cMeter1_2 = nullptr;
    CMeter* cMeter3 = nullptr;
    CDial* comp_threshhold = nullptr;
    CDial* comp_ratio = nullptr;
    CDial* comp_attack = nullptr;
    CDial* comp_release = nullptr;
    CDial* comp_outgain = nullptr;
    CDial* comp_knee = nullptr;
    StateDisplayWidget* stateKneeWidth = nullptr;
    COnOffButton* cOnOffButton4 = nullptr;
    COnOffButton* comp_libraryButton = nullptr;
    QLabel* comp_libraryButtonDisable = nullptr;
    QFrame* linkGroup = nullptr;
    COnOffButton* linkOnOffButton_2 = nullptr;
    CPopup* popupMenu_2_2 = nullptr;
    CPopup* popupMenu_2_2_2 = nullptr;
    QLabel* order_disable = nullptr;
    QFrame* equalizer = nullptr;
    CEqCurve* cEqCurve2 = nullptr;
    // By band, low to high: Q, frequency and gain dials and their value texts.
    std::array<CDial*, kEqBands> eqQ{};
    std::array<CDial*, kEqBands> eqF{};
    std::array<CDial*, kEqBands> eqG{};
    std::array<CLabelDisplay*, kEqBands> eqQDisplay{};
    std::array<CLabelDisplay*, kEqBands> eqFDisplay{};
    std::array<CLabelDisplay*, kEqBands> eqGDisplay{};
    COnOffButton* sc_eq_on_button = nullptr;
    QFrame* buttonGroup7 = nullptr;
    CRadioButton* sc_radio_type1 = nullptr;
    CRadioButton* sc_radio_type2 = nullptr;
    CDial* att = nullptr;
    CLabelDisplay* att_display = nullptr;
    COnOffButton* eq_libraryButton = nullptr;
    QLabel* eq_libraryButtonDisable = nullptr;
    // Insert and group panels.
    QFrame* insert_out_in = nullptr;
    QFrame* insBlankGroup = nullptr;
    COnOffButton* cOnOffButton4_2_2 = nullptr;
    CPopup* popupMenu_2_3 = nullptr;
    CPopup* popupMenu_2_4 = nullptr;
    CPopup* popupMenu_2_5 = nullptr;
    QFrame* inputGroupA_P = nullptr;
    QFrame* groupI2P = nullptr;
    QFrame* pairBlank01 = nullptr;
    StateDisplayWidget* sc_pair_item01 = nullptr;
    QFrame* faderMuteGroupQX = nullptr;
    QFrame* pairBlank = nullptr;
    StateDisplayWidget* sc_pair_item = nullptr;
    // radioA ... radioX.
    std::array<COnOffButton*, kGroupKeyCount> groupKeys{};
    // Fader panel.
    CCompositeRouter* CompositeRouter = nullptr;
    COnOffButton* stereoButton_sc = nullptr;
    QFrame* directBlankGroup = nullptr;
    COnOffButton* directButton = nullptr;
    CPopup* sourcePopup_2 = nullptr;
    COnOffButton* fPanButton = nullptr;
    QFrame* dialGroup_9 = nullptr;
    QLabel* panTextLabel = nullptr;
    CLabelDisplay* valueLabel_11 = nullptr;
    CDial* cDial1_11 = nullptr;
    QFrame* autoBlankGroup = nullptr;
    StateDisplayWidget* w_auto = nullptr;
    QFrame* blankSoloGroup = nullptr;
    COnOffButton* soloButton = nullptr;
    COnOffButton* onButton = nullptr;
    COnOffButton* onButton_Gray = nullptr;
    StateDisplayWidget* faderScaleState = nullptr;
    CFader* Fader = nullptr;
    CMeter* channel_meter = nullptr;
    CLabelDisplay* fader_display_sc = nullptr;
    QFrame* faderPanelSmall = nullptr;
    COnOffButton* onButton_2 = nullptr;
    CLabelDisplay* busToStereoPanLabel = nullptr;
    CDial* busToStereoPanDial = nullptr;
    CLabelDisplay* busToStereoLevLabel = nullptr;
    CDial* busToStereoLevDial = nullptr;
    QFrame* faderPanelSmallMatrix = nullptr;
    QLabel* matrixBalanceText = nullptr;
    CDial* matrixBalanceDial = nullptr;
    CLabelDisplay* matrixBalanceLabel = nullptr;
    // AUX sends: the form's controls of AUX 1-12 (9-12 under a grey block) and the overlays.
    QFrame* auxBlankGroup = nullptr;
    std::array<CLabelDisplay*, 12> auxDisplay{};
    std::array<CDial*, 12> auxDial{};
    std::array<COnOffButton*, 12> postButton{};
    std::array<StateDisplayWidget*, 6> sc_auxPair{};
    std::array<COnOffButton*, kAuxSendCount> auxOn{};
    std::array<CLabelDisplay*, kAuxSendCount> auxStr{};
    std::array<CPixmapSwitcher*, kAuxSendCount> auxBack{};
    std::array<CDial*, kAuxSendCount> auxPan{};
    std::array<QLabel*, kAuxSendCount> auxPanLabel{};
    std::array<CPixmapSwitcher*, kAuxSendCount> auxFixDial{};
};
