#pragma once
// One channel strip of the mixer layer window: a column of rows of bound controls that shows
// and edits the console channel at the strip's position in the window's layer (an input, AUX,
// bus, stereo channel, remote-layer strip or fader-group master).
//
// The form (ChannelStripForm.cpp) builds the rows and controls; every control is bound by its
// named address relative to the channel the strip is attached to. A layer change is not bound
// at once: it is posted to the host's marshal queue (the strip itself is the event's guarded
// target, so a strip closed meanwhile is never touched) and changes arriving before it runs
// only update the layer it binds. Rows that are sections collapse from the View menu; the
// layer window keeps the mask of collapsed sections.
//
// The layer container calls setStripType, postInitialize and setPosition once, in this order,
// then connects the window's layerChanged(int) and its own layerUpdate(). The preload strip is
// only constructed.
//
// Threads: GUI thread only (built, bound and rebound there; notifiers emit there).

#include "memory/model/ConsoleParams.h"
#include "windows/channel/ChannelWindowSupport.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class CAux;
class CCompCurve;
class CCompositeAux;
class CCompositeRouter;
class CDial;
class CEqCurve;
class CFader;
class CLabelDisplay;
class CMeter;
class CNameEditor;
class COnOffButton;
class CPopup;
class CSimpleNotifier;
class CSurround;
class CTextSlider;
class CThresholdMeter;
class ChannelStripRow;
class StateDisplayWidget;
class QFrame;
class TMemAPIBasic;
class TNameObserver;

class ChannelStrip : public QWidget
{
    Q_OBJECT

public:
    // Where a remote layer's strips come from (kSetupRemoteTarget).
    static constexpr int kRemoteTargetUserDefined = 1;
    static constexpr int kRemoteTargetUserAssignable = SetupRemoteParam::kTargetUserLayer;
    // The layer before the first one arrives, and while a new resolution is forced.
    static constexpr int kNoLayer = -2;
    static constexpr int kForcedLayer = -1;
    // The object name of the layer container, whose size the strips set.
    static constexpr const char* kGroupObjectName = "ChGroup Unique Name";
    // The layer window's frame around that container, across and down.
    static constexpr int kLayerWindowFrame = 4;

    ChannelStrip(QWidget* parent, const char* name, Qt::WindowFlags flags = {});
    ~ChannelStrip() override;

    // The console channel at (layer, position); paired: the layer's inputs are in pair mode.
    virtual int channelForPosition(int layer, int position, bool paired);
    // Binds the strip to the memory API (null: the strip never binds); once, after setStripType.
    virtual void postInitialize(TMemAPIBasic* api);
    virtual int sectionCount() const { return int(m_sections.size()); }
    // The object name of section i; null outside 0 - sectionCount() - 1.
    virtual const char* sectionName(int i) const;
    virtual bool isCollapsed(int i) const;
    virtual bool isSurroundShown() const { return m_surroundShown; }

    TMemAPIBasic* memoryAPI() const { return m_api; }
    int stripType() const { return m_stripType; }
    // Place in the row, 0-15; set once by the layer container.
    void setPosition(int position) { m_position = position; }
    int position() const { return m_position; }
    int layer() const { return m_layer; }
    // The console channel shown, -1 until the first binding.
    int currentChannel() const { return m_channel; }
    bool isPaired() const { return m_paired; }
    int pendingLayerEvents() const { return m_pendingLayerEvents; }
    // The remote target the strip's watchers hold (-1: none yet or no remote layer).
    int keptRemoteTarget() const;
    // The AUX text row is left out of the stack.
    bool isAuxTextHidden() const { return m_auxTextHidden; }
    // The input's number on the console surface for a channel of the layer (pair mode aware).
    static int inputLabelNumber(int channel, bool paired);

public slots:
    unsigned int getState() const { return m_stateMask; }
    void setState(unsigned int mask);

    virtual void chName_bridge(bool bShortName, const QString& name);
    virtual void handle_fixNameEdit();
    virtual void handle_abortNameEdit();
    virtual void pairModeChanged(int);
    virtual void handle_setupRemote(int value);
    virtual void handle_SetupUserAssignLayer(int value);
    virtual void handle_UserAssignableLayer(int value);
    virtual void handle_SetupUserDefineLayer(int value);
    virtual void layerChanged(int layer);
    virtual void doLayerChanged();
    virtual void setChNames();
    virtual void setShowHide();
    virtual void collapseLayer(int section, bool collapsed);
    virtual void updateLayers();
    virtual void setUILayer(QWidget* row, bool collapsible);
    virtual void Hide(int section, bool collapsed);
    virtual void setSurroundShown(bool shown);
    virtual void setStripType(int type);
    virtual void handle_sampleFreqChanged(int);
    virtual void handle_soloStatusChanged();
    virtual void handle_surroundModeChanged();
    virtual void languageChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The four watchers of a remote layer: target, user-assignable bank, assigned channel,
    // user-defined bank, each with the last value it reported.
    enum EWatcher { kWatchTarget = 0, kWatchAssignBank, kWatchAssigned, kWatchDefineBank, kWatcherCount };
    struct RemoteWatchers
    {
        std::array<CSimpleNotifier*, kWatcherCount> notifiers{};
        std::array<int, kWatcherCount> last{-1, -1, -1, -1};
    };
    // The notifiers that decide the ON button's look (in the order of ChannelWindows::ESoloCell)
    // and the LFE bar.
    enum ENotifier {
        kSoloTotalOn = int(ChannelWindows::ESoloCell::kTotalOn),
        kSoloSafe = int(ChannelWindows::ESoloCell::kSafe),
        kDspOn = int(ChannelWindows::ESoloCell::kDspOn),
        kSoloStatus = int(ChannelWindows::ESoloCell::kSoloStatus),
        kSoloInOut = int(ChannelWindows::ESoloCell::kSoloInOut),
        kSurroundMode,
        kNotifierCount
    };

    void buildForm();
    void makeConnections();
    void init();
    static void layerEventCallback(QObject* strip);
    void updateRemoteWatchers(int layer);
    void deleteRemoteWatchers();
    // Whether a watcher's new value differs from the one kept; keeps it.
    bool takeWatcherValue(EWatcher watcher, int value);
    // The kept remote target refreshed from its notifier.
    int refreshedRemoteTarget();
    int remoteChannel(int layer, int position, int strip);
    int rowImageIndex() const;
    void bindClassAddresses(const QString& solo, const QString& autoStatus, const QString& on, const QString& fader);
    void replaceNameObserver(const QString& address);
    void setNameField(const QString& text, bool editable);
    void trimPopupLabels();
    void openSelectedChannel(int channel);
    int notifierValue(ENotifier which) const;
    void linkValueText(QObject* source, bool linked);

    TMemAPIBasic* m_api = nullptr;
    TNameObserver* m_nameObserver = nullptr;
    std::array<CSimpleNotifier*, kNotifierCount> m_notifiers{};
    std::unique_ptr<RemoteWatchers> m_watchers;
    bool m_surroundShown = false;

    int m_layer = kNoLayer;
    int m_position = 0;
    int m_channel = -1;
    bool m_paired = false;
    int m_pendingLayerEvents = 0;
    int m_stripType = 0;
    unsigned int m_stateMask = 0;
    bool m_auxTextHidden = false;
    QPointer<QWidget> m_groupWidget;
    std::vector<QWidget*> m_rows;
    std::vector<QWidget*> m_sections;
    std::vector<unsigned int> m_sectionBits;

    // The form.
    QFrame* wholeStrip = nullptr;
    std::array<ChannelStripRow*, 15> m_rowWidgets{};
    CPopup* sourcePopup = nullptr;
    CCompositeRouter* CompositeRouter = nullptr;
    COnOffButton* stereoButton = nullptr;
    COnOffButton* chnlDirectButton = nullptr;
    CPopup* sourcePopup_2 = nullptr;
    COnOffButton* phaseButton = nullptr;
    COnOffButton* insertButton = nullptr;
    COnOffButton* gateButton = nullptr;
    CThresholdMeter* cThresholdMeter2 = nullptr;
    CTextSlider* routingTextSlider = nullptr;
    COnOffButton* compButton = nullptr;
    CCompCurve* cCompCurve1 = nullptr;
    COnOffButton* eqButton = nullptr;
    CEqCurve* eq_curve = nullptr;
    COnOffButton* delayButton = nullptr;
    CTextSlider* delayTextSlider = nullptr;
    CLabelDisplay* chIndex_display = nullptr;
    std::array<CCompositeAux*, 3> m_compositeAux{};
    CLabelDisplay* display_common = nullptr;
    CDial* pan = nullptr;
    ChannelStripRow* surroundFrame = nullptr;
    CSurround* surroundControl = nullptr;
    CAux* layer_surroundLFE = nullptr;
    StateDisplayWidget* w_auto = nullptr;
    COnOffButton* select = nullptr;
    COnOffButton* solo = nullptr;
    COnOffButton* on = nullptr;
    COnOffButton* onGray = nullptr;
    CNameEditor* chName_display = nullptr;
    CFader* fader = nullptr;
    CMeter* meter = nullptr;
    CLabelDisplay* fader_display = nullptr;
};
