#pragma once
// The invisible follower a channel window places among its widgets: it follows the channel
// selected on the console (or in the editor), steps to the next or previous channel (in the
// console's pair order when inputs 1-32 are paired), publishes the selected channel's names, and
// watches whether the console is present. A window opened as an additional, locked view keeps
// its own channel: the editor shell locks its follower before the window is attached.
//
// It binds to no cell: attach only takes the memory API and, unless locked, connects to its
// channelChanged(int) and mixerOnline() signals. Remote strips (66 and up) and, with onlyInputs,
// every channel beyond the inputs are never followed.
//
// Threads: created, attached and destroyed on the GUI thread. changeChannel and setMixerOnline
// may be reached from other threads; they re-post themselves there with the host's marshal
// event, so every state change and signal happens on the GUI thread. The online watchdog runs
// on the memory API's clock.

#include "memory/model/StripNumbering.h"
#include "widgets/controls/IChannelFollower.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class IApiTimer;
class TNameObserver;

class CHardwareWidget : public QWidget, public TBoundControl, public IChannelFollower
{
    Q_OBJECT
    Q_PROPERTY(int currentChannel READ currentChannel)
    Q_PROPERTY(bool onlyInputs READ onlyInputs WRITE setOnlyInputs)

public:
    // The names of the five channel kinds, as the name observer reads them.
    static constexpr const char* kNameAddress =
        "FEkInputChannelName;08FEkBusModuleName;0CFEkAUXModuleName;"
        "08FEkMatrixModuleName;02FEkStereoOutModuleName;60FEkSetupRemoteUDFBCName";
    static constexpr int kOnlineWatchdogMs = 10000;

    // The name is not used: the editor shell finds the follower by its class.
    explicit CHardwareWidget(QWidget* parent = nullptr, const char* name = nullptr);
    ~CHardwareWidget() override;

    // The channel the window shows: its own when locked (once it has one), else the console's
    // selection; -1 without a memory API.
    int currentChannel() const override;
    bool onlyInputs() const { return m_onlyInputs; }
    bool isLocked() const { return m_locked; }
    // Set by the editor shell on a window opened as an additional view, before it is attached.
    void setLocked(bool on) { m_locked = on; }
    bool isFollowing() const { return m_following; }
    bool isConsoleOnline() const { return m_online; }
    TNameObserver* nameObserver() const { return m_names; }

    // Takes a channel as its own without selecting it at the console, announced as changeChannel
    // announces one: a window of inputs opened while another kind of channel is selected starts
    // on an input. A channel it would not follow is ignored. GUI thread.
    void holdChannel(int channel);
    // Takes the memory API (once) and, unless locked, follows the selection.
    void attach(TMemAPIBasic* api, int channel) override;
    void registerObserver() override {}

public slots:
    // A refresh: follow the console's selection (not while locked).
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void nextChannel();
    void prevChannel();
    void setMixerOnline();
    void changeChannel(int channel) override;
    void setConnectionState(bool on);
    void handle_nameChange(bool isShort, const QString& name);
    void setOnlyInputs(bool on) { m_onlyInputs = on; }
    // The remote layers' strips: refused, as every strip from 66 on.
    void bridge_rmt1(int strip) { changeChannel(kRemote1 + strip); }
    void bridge_rmt2(int strip) { changeChannel(kRemote2 + strip); }
    void bridge_rmt3(int strip) { changeChannel(kRemote3 + strip); }
    void bridge_rmt4(int strip) { changeChannel(kRemote4 + strip); }

signals:
    void channelChanged(int channel);
    void connectionChanged(int online);
    void channelCustomName(const QString& name);
    void channelCustomNameShort(const QString& name);
    void channelRomName(const QString& name);
    // Declared for the forms; never emitted.
    void layerChanged(int layer);

private:
    // The surface's remote layers follow each other in steps of a layer's strips.
    static constexpr int kRemote1 = kFirstRemoteStrip;
    static constexpr int kRemote2 = kRemote1 + kStripsPerLayer;
    static constexpr int kRemote3 = kRemote2 + kStripsPerLayer;
    static constexpr int kRemote4 = kRemote3 + kStripsPerLayer;

    void connectSignals(bool on);
    // The channel a step starts from.
    int stepOrigin() const;
    // The console's pair mode of inputs 1-32.
    bool pairMode() const;
    void selectAfterStep();
    void watchdogExpired();
    void attachSurroundEditor(int channel);
    static void changeChannelCallback(QObject* follower, int channel);
    static void setMixerOnlineCallback(QObject* follower);
    static void attachEditorCallback(QObject* editor, int channel);

    bool m_online = false;
    bool m_following = false;
    bool m_locked = false;
    bool m_onlyInputs = false;
    int m_current = -1;
    std::unique_ptr<IApiTimer> m_watchdog;
    TNameObserver* m_names;
};
