#pragma once
// The editor of the Quenfil8 six-band equaliser add-on (effect type 56): band dials and
// switches bound to the unit, the frequency-response graph on a bar the user can collapse (the
// window then shrinks to its controls), a flat button that flattens the gains in one undo step
// and, held, returns every parameter to its default once a second, and the gain of the low and
// high band greyed while that band is a pass filter.
//
// The collapsed bar is view state only: the shell keeps it with the window state through
// VeqHelper (barState / setBarStatus). GUI thread, like the frame.

#include "editors/addon/CAddOnEditor.h"

#include <array>

class CDial;
class CHotspotLabel;
class CLabelDisplay;
class CPixmapMeter;
class CToggleControl;
class CVEQGraph;
class QFrame;
class QTimer;

class VeQ : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 56;
    static constexpr int kFullHeight = 400;
    // What a collapsed bar takes off the window.
    static constexpr int kBarTravel = 192;

    VeQ(QWidget* parent, const char* name, Qt::WindowFlags flags);
    ~VeQ() override;

    TMemAPIBasic* server() const { return memoryApi(); }
    bool barState() const { return m_collapsed; }
    CVEQGraph* graph() const { return m_graph; }
    // Null until the flat button was first pressed.
    QTimer* flatTimer() const { return m_flatTimer; }

public slots:
    void handleCloseBar();
    void setBarStatus(bool collapsed);
    void startFlatSeq();
    void setFlatTimer();
    void resetFlatTimer();
    void handleChageLowFilterType(int type);
    void handleChangeHighFilterType(int type);
    void languageChange();

protected:
    void hookUp(TMemAPIBasic& api) override;
    void effectChecked(bool inUse) override;

private:
    void buildForm();
    void connectForm();
    void showGraphBar();
    void fixHeight();
    void followBandType(int type, CDial* gain, CLabelDisplay* label);

    QFrame* m_background = nullptr;
    std::array<CDial*, 6> m_frequency{};
    std::array<CDial*, 6> m_gain{};
    std::array<CDial*, 4> m_q{};
    CDial* m_lowType = nullptr;
    CDial* m_highType = nullptr;
    std::array<CToggleControl*, 6> m_bandOn{};
    CDial* m_input = nullptr;
    CDial* m_output = nullptr;
    std::array<CPixmapMeter*, 2> m_meters{};
    CToggleControl* m_typeToggle = nullptr;
    CToggleControl* m_driveClean = nullptr;
    CToggleControl* m_flat = nullptr;
    CVEQGraph* m_graph = nullptr;
    CHotspotLabel* m_closeBar = nullptr;
    CToggleControl* m_zoomOut = nullptr;
    CToggleControl* m_zoomIn = nullptr;
    std::array<CLabelDisplay*, 4> m_qLabels{};
    std::array<CLabelDisplay*, 6> m_frequencyLabels{};
    std::array<CLabelDisplay*, 6> m_gainLabels{};
    CLabelDisplay* m_inputLabel = nullptr;
    CLabelDisplay* m_outputLabel = nullptr;

    bool m_collapsed = false;
    // True while the bar and the background already match the collapsed state: every change of
    // the state moves them exactly once.
    bool m_barMoved = true;
    int m_fullHeight = kFullHeight;
    int m_collapsedHeight = kFullHeight - kBarTravel;
    QTimer* m_flatTimer = nullptr;
};
