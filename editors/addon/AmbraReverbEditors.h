#pragma once
// The editors of the three Ambra reverb add-ons, Hall (effect type 58), Room (59) and Plate
// (60): one form in three skins. The reverb graph stands on a time grid whose span comes from a
// zoom menu, two step buttons or the graph's own fit; a drawer slides open over the graph and
// shows the ten reverb parameters as text sliders; a fader sets the mix and two meters show the
// unit's output.
//
// The drawer's state is the window's view state: the shell keeps it with the window state
// through ReverbHelper (isMenuOpen / setMenuStatus). Zoom and auto zoom start afresh at every
// opening. The shell's opener calls the skin's opening auto-zoom slot after effectChanged().
// GUI thread, like the frame.

#include "editors/addon/CAddOnEditor.h"
#include "widgets/graphics/CAnimMenu.h"

#include <QColor>
#include <QSize>

#include <array>

class CFader;
class COnOffButton;
class CPixmapMeter;
class CPixmapSwitcher;
class CPullDownMenu;
class CReverbGraph;
class CSimpleNotifier;
class CTextSlider;
class CToggleControl;
class QFrame;

// What tells the three skins apart; every picture name in full.
struct TReverbSkin
{
    int effectType;
    const char* defaultName;
    const char* caption;
    const char* prefix;
    const char* decZoomSuffix;
    const char* meterNames[2];
    bool metersOnPage;
    QSize pageSize;
    QSize backgroundSize;
    int graphType;
    int startZoom;
    QColor sliderText;
    const char* background;
    const char* zoomText;
    const char* zoomPlus; // on;off
    const char* zoomMinus;
    const char* autoZoomOff;
    const char* autoZoomOn;
    const char* drawerClosed;
    const char* drawerMoving;
    const char* drawerOpen;
    const char* openCloseLabels;
    const char* faderThumb;
    const char* dialPair;
};

class CAmbraReverbEditor : public CAddOnEditor
{
    Q_OBJECT

public:
    // The ten reverb parameters by kEffectParam number, in the drawer's slider order.
    static constexpr int kParameters = 10;
    static constexpr int kZoomLevels = 9;

    ~CAmbraReverbEditor() override;

    // True only while the drawer stands open: a moving drawer counts as closed.
    bool isMenuOpen() const;
    // Opens (not 0) or closes (0) the drawer at once, the open/close label with it.
    void setMenuStatus(int open);

    const TReverbSkin& skin() const { return m_skin; }
    CReverbGraph* graph() const { return m_graph; }
    CPullDownMenu* zoomMenu() const { return m_zoomMenu; }
    CPixmapSwitcher* grid() const { return m_grid; }
    CAnimMenu* drawer() const { return m_drawer; }
    CPixmapSwitcher* openCloseLabel() const { return m_openCloseLabel; }
    QFrame* parameterPanel() const { return m_params; }
    CToggleControl* drawerDial() const { return m_animDial; }
    // The slider of kEffectParam n (1-10).
    CTextSlider* slider(int n) const;

public slots:
    void languageChange();
    // Fits the zoom to the unit's decay and brings the menu and the grid to the graph's level.
    void openingAutoZoom();
    // A new room size changes what the reverb time's text reads.
    void roomSizeChanged(int);

protected:
    CAmbraReverbEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, const TReverbSkin& skin);

    void resetHookUp() override;
    void hookUp(TMemAPIBasic& api) override;

private:
    QString childName(const char* suffix) const;
    void buildForm();
    void connectForm();

    const TReverbSkin& m_skin;
    QWidget* m_page = nullptr;
    QFrame* m_background = nullptr;
    CPixmapSwitcher* m_grid = nullptr;
    CReverbGraph* m_graph = nullptr;
    QFrame* m_zoomGroup = nullptr;
    CPullDownMenu* m_zoomMenu = nullptr;
    CToggleControl* m_decZoom = nullptr;
    CToggleControl* m_incZoom = nullptr;
    COnOffButton* m_autoZoom = nullptr;
    CAnimMenu* m_drawer = nullptr;
    CPixmapSwitcher* m_openCloseLabel = nullptr;
    CFader* m_mix = nullptr;
    CToggleControl* m_animDial = nullptr;
    QFrame* m_params = nullptr;
    std::array<CTextSlider*, kParameters> m_sliders{};
    std::array<CPixmapMeter*, 2> m_meters{};
    CSimpleNotifier* m_roomSize = nullptr;
};

class reverbEffect : public CAmbraReverbEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 58;
    reverbEffect(QWidget* parent, const char* name, Qt::WindowFlags flags);

public slots:
    void HallRSizeChanged(int value) { roomSizeChanged(value); }
    void HallOpeningAutoZoom() { openingAutoZoom(); }
};

class reverbRoomEffect : public CAmbraReverbEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 59;
    reverbRoomEffect(QWidget* parent, const char* name, Qt::WindowFlags flags);

public slots:
    void RoomRSizeChanged(int value) { roomSizeChanged(value); }
    void RoomOpeningAutoZoom() { openingAutoZoom(); }
};

class reverbPlateEffect : public CAmbraReverbEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 60;
    reverbPlateEffect(QWidget* parent, const char* name, Qt::WindowFlags flags);

public slots:
    void PlateRSizeChanged(int value) { roomSizeChanged(value); }
    void PlateOpeningAutoZoom() { openingAutoZoom(); }
};
