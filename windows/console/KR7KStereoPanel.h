#pragma once
// The stereo master panel: the console's master-section strip. The stereo fader with its value,
// the stereo channel's ON and SEL keys and automix status, the last scene's number with its
// edited mark, the output meters (stereo, or 3-1, 5.1 or 6.1 surround as the scene's surround
// mode says, each surround meter bound to the bus that holds its role), the editor's
// stereo/surround sound-mode switch, the console's six layer keys and the online indicator,
// which is also the editor's online switch and lights only while the editor is online and the
// console's heartbeat arrives.
//
// The shell makes it only through its docking wrapper (TStereoTool), which calls postInitialize
// and docks it at the right of the main window. Children the wrapper relies on: "m_container"
// (its size is the panel's), "buttonGroup" (a QButtonGroup: 0 stereo, 1 surround) and
// "master_online_indicator".
//
// Threads: GUI thread only; notifier values and the console's heartbeat arrive there. Holds no
// lock.

#include <QWidget>

#include <array>
#include <vector>

class CFader;
class CHardwareWidget;
class CLabelDisplay;
class CMeter;
class COnOffButton;
class CRadioButton;
class CSimpleNotifier;
class QButtonGroup;
class QFrame;
class QLabel;
class StateDisplayWidget;
class TMemAPIBasic;

class KR7KStereoPanel : public QWidget
{
    Q_OBJECT

public:
    // Surround formats of the scene's surround mode and the meter frames that show them.
    enum EFormat { kStereo = 0, k31 = 1, k51 = 2, k61 = 3, kFormatCount = 4 };
    // Roles of a surround format's channels, as the console's bus assignment numbers them.
    static constexpr int kRoleCount = 7;
    static constexpr int kBusCount = 8;

    KR7KStereoPanel(QWidget* parent, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~KR7KStereoPanel() override;

    // Binds the panel once; a second call while bound does nothing. Not virtual: the docking
    // wrapper's own postInitialize calls it first and then docks.
    void postInitialize(TMemAPIBasic& api);
    // Forgets the memory API and the DSP-on notifier: a later postInitialize binds again.
    virtual void detach();

    TMemAPIBasic* memoryAPI() const { return m_api; }
    // The meters of a format's frame, in the order L, C, R, then S; LS, RS, LFE; LS, BS, RS,
    // LFE (stereo: L, R).
    const std::vector<CMeter*>& formatMeters(int format) const { return m_meters[std::size_t(format)]; }
    StateDisplayWidget* meterFrame(int format) const { return m_frames[std::size_t(format)]; }
    // The bus (0-7) each role of the last assignment stands on.
    const std::array<int, kRoleCount>& roleBuses() const { return m_roleBuses; }
    // The bus meter addresses, "00kMeterBusRaw/kMeterChannel" to "07...".
    static QString busMeterAddress(int bus);

    QFrame* m_container = nullptr;
    CHardwareWidget* HARDWARE = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    CRadioButton* stereoRadioButton = nullptr;
    CRadioButton* surrRadioButton = nullptr;
    QLabel* surrRadioButtonDisable = nullptr;
    COnOffButton* on = nullptr;
    COnOffButton* onGray = nullptr;
    StateDisplayWidget* w_auto = nullptr;
    COnOffButton* master_select = nullptr;
    CFader* master_stereo_fader = nullptr;
    CLabelDisplay* fader_display = nullptr;
    QLabel* scene_display = nullptr;
    COnOffButton* master_online_indicator = nullptr;
    std::array<CRadioButton*, 6> layerKeys{};

public slots:
    virtual void handle_SetupSurrBusAssign(int);
    virtual void handle_surroundModeChanged(int mode);
    virtual void handleSceneChange(int);
    virtual void handleSelectChange(int value);
    virtual void setSurroundMode();
    virtual void setStereoMode();
    virtual void handleConnectionChange(int value);
    virtual void handle_onlineOfflineMenuItem(bool online);
    virtual void handleButtonStateChanged();
    virtual void handleGroupMasterMuteChanged();
    virtual void handleSurroundChanged(int mode);
    virtual void languageChange();

private:
    void buildForm();
    void buildMeters();
    int sceneSurroundMode() const;

    TMemAPIBasic* m_api = nullptr;
    CSimpleNotifier* m_dspOn = nullptr;
    QWidget* m_layerGroup = nullptr;
    std::array<StateDisplayWidget*, kFormatCount> m_frames{};
    std::array<std::vector<CMeter*>, kFormatCount> m_meters{};
    std::array<int, kRoleCount> m_roleBuses{0, 1, 2, 3, 4, 5, 6};
};
