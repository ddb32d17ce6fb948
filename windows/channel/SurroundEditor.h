#pragma once
// The Surround Editor: the surround panning of one input channel. A pad moves its position, six
// speaker buttons put it in a corner or at an edge of the field, dials set the divergence, the
// rear divergence with its link and the LFE level; a picture of the console's surround mode
// shows its speakers, each labelled with the bus that carries it; a field edits the channel's
// long name. It follows the console's selected channel while that is an input and keeps its
// last input otherwise (opened while another kind is selected, it edits input 1).
//
// The editor shell creates it, attaches its widget tree at channel 0 and calls postInitialize
// once; from then on its channel follower re-attaches the whole window at every new input,
// through the host's marshal event on a guarded target.
//
// Threads: GUI thread only.

#include <QWidget>

#include <array>

class CDial;
class CHardwareWidget;
class CLabelDisplay;
class CNameEditor;
class COnOffButton;
class CPopup;
class CSimpleNotifier;
class CSurround;
class CSurroundPanel;
class QLabel;
class TMemAPIBasic;
class TNameObserver;

class SurroundEditor : public QWidget
{
    Q_OBJECT

public:
    // The speaker buttons: three front, three rear, and the three "no speaker" stand-ins of the
    // rear ones for modes without that speaker.
    enum ESpeakerButton : int {
        kTopLeft,
        kTopCenter,
        kTopRight,
        kBottomLeft,
        kBottomCenter,
        kBottomRight,
        kBottomLeft2,
        kBottomCenter2,
        kBottomRight2,
        kSpeakerButtons
    };
    // The speaker labels: front L, C, R, rear Ls, Bs, Rs, and LFE.
    enum ESpeakerLabel : int { kLabelL, kLabelC, kLabelR, kLabelLs, kLabelBs, kLabelRs, kLabelLFE, kSpeakerLabels };
    // The corners and edges the speaker buttons move to.
    static constexpr int kEdge = 63;

    SurroundEditor(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~SurroundEditor() override;

    TMemAPIBasic* memoryApi() const { return m_api; }
    CHardwareWidget* hardwareWidget() const { return HARDWARE; }
    TNameObserver* nameObserver() const { return m_nameObserver; }

public slots:
    // Hooks the window to the memory API, once.
    virtual void postInitialize(TMemAPIBasic& api);
    // Moves the edited input's position to (x, y) with one undo step; a channel that is no input
    // gets nothing.
    virtual void setCoordinate(int x, int y);
    // A bus assignment changed: the speakers are labelled anew.
    virtual void handle_surroundModeChange(int);
    virtual void chName_bridge(bool bShortName, const QString& name);
    virtual void handle_fixNameEdit();
    virtual void handle_abortNameEdit();
    // The channel list follows the pairs' order of both blocks of 32 channels.
    virtual void handle_pairModeChanged();
    virtual void setTOPLEFT() { setCoordinate(-kEdge, kEdge); }
    virtual void setTOPCENTER() { setCoordinate(0, kEdge); }
    virtual void setTOPRIGHT() { setCoordinate(kEdge, kEdge); }
    virtual void setBOTTOMRIGHT() { setCoordinate(kEdge, -kEdge); }
    virtual void setBOTTOMCENTER() { setCoordinate(0, -kEdge); }
    virtual void setBOTTOMLEFT() { setCoordinate(-kEdge, -kEdge); }
    // Labels a speaker with the first bus of the current mode that carries it ("%1": the bus);
    // a speaker no bus carries keeps its label.
    virtual void setLabels(const char* format, QLabel& label, int speaker);
    // Shows the speakers, labels and rear controls of a surround mode.
    virtual void stereoModeChange(int mode);
    virtual void languageChange();

private:
    void buildForm();
    void makeConnections();
    // The input the position goes to: the followed one, else the one the channel list shows.
    int targetChannel() const;

    TMemAPIBasic* m_api = nullptr;
    TNameObserver* m_nameObserver = nullptr;
    std::array<CSimpleNotifier*, 2> m_pairModeNotifiers{};

    // The form.
    CSurroundPanel* se_surroundPanel = nullptr;
    COnOffButton* se_channel_prev = nullptr;
    COnOffButton* se_channel_next = nullptr;
    CHardwareWidget* HARDWARE = nullptr;
    CPopup* se_channelPopup = nullptr;
    CNameEditor* chName_display = nullptr;
    CSurround* se_surround_widget = nullptr;
    QLabel* textLabel1 = nullptr;
    CPopup* se_stereo_mode_popup = nullptr;
    CDial* se_lfe_dial = nullptr;
    CLabelDisplay* se_lfe_display = nullptr;
    CDial* se_div_dial = nullptr;
    CLabelDisplay* se_div_display = nullptr;
    CDial* se_divr_dial = nullptr;
    CLabelDisplay* se_divr_display = nullptr;
    COnOffButton* se_div_link = nullptr;
    std::array<COnOffButton*, kSpeakerButtons> m_speakers{};
    std::array<QLabel*, kSpeakerLabels> m_labels{};
};
