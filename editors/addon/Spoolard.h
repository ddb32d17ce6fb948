#pragma once
// The editor of the Spoolard tape-deck add-on (effect type 57): a record deck on the left and a
// reproduce deck on the right, each with its tape type, dials and labels in that type's looks;
// a record toggle that hands the meters and the deck pictures to the reproduce side and rebinds
// the level meters; a VU-adjust mode that shows the adjust dial in place of the lower meters;
// and the reels turning with the tape kind and speed. Every value lives in the unit's cells; the
// VU mode is view state of the window only.
// GUI thread, like the frame.

#include "editors/addon/CAddOnEditor.h"

#include <array>

class CDial;
class CLabelDisplay;
class CMovieWidget;
class CPixmapMeter;
class CPixmapSwitcher;
class CPullDownMenu;
class CToggleControl;
class QLabel;

class Spoolard : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 57;

    Spoolard(QWidget* parent, const char* name, Qt::WindowFlags flags);
    ~Spoolard() override;

    bool speedToggleState() const;
    int recordState() const { return m_recordState; }
    bool vuMode() const { return m_vuMode; }
    CMovieWidget* tapeMovie() const { return m_movie; }

public slots:
    int setCurrentImage(int type);
    void setLeftImage(int type);
    void setRightImage(int type);
    void handleRecord(bool on);
    void doVUChange();
    void updateVUControls();
    void setLeftFontColor(int type);
    void setRightFontColor(int type);
    void meterModeChange(int mode);
    void setPlaybackSpeed(bool normal);
    void languageChange();

signals:
    void updateLeftView(int type);
    void updateRightView(int type);

protected:
    void hookUp(TMemAPIBasic& api) override;
    void effectChecked(bool inUse) override;

private:
    void buildForm();
    void connectForm();
    void recolour(CLabelDisplay* label, int type);

    QLabel* m_background = nullptr;
    CPixmapSwitcher* m_leftDeck = nullptr;
    CPixmapSwitcher* m_rightDeck = nullptr;
    CPullDownMenu* m_leftMenu = nullptr;
    CPullDownMenu* m_rightMenu = nullptr;
    CDial* m_farLeft = nullptr;
    CDial* m_leftTop = nullptr;
    CDial* m_bottomLeft = nullptr;
    CDial* m_farRight = nullptr;
    CDial* m_rightTop = nullptr;
    CDial* m_low = nullptr;
    CDial* m_vuAdjust = nullptr;
    CToggleControl* m_speed = nullptr;
    CToggleControl* m_oldNew = nullptr;
    CToggleControl* m_makeUp = nullptr;
    CToggleControl* m_record = nullptr;
    CToggleControl* m_vuAdjustToggle = nullptr;
    CMovieWidget* m_movie = nullptr;
    CPixmapMeter* m_levelMeter1 = nullptr;
    CPixmapMeter* m_levelMeter2 = nullptr;
    CPixmapMeter* m_vuMeter1 = nullptr;
    CPixmapMeter* m_vuMeter2 = nullptr;
    // Left group, right group, then the VU-adjust label that follows the active side.
    std::array<CLabelDisplay*, 3> m_leftLabels{};
    std::array<CLabelDisplay*, 3> m_rightLabels{};
    CLabelDisplay* m_vuLabel = nullptr;

    int m_recordState = 0;
    bool m_vuMode = false;
    int m_leftType = 1;
    int m_rightType = 1;
};
