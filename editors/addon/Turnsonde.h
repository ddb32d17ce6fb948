#pragma once
// The editor of the Turnsonde add-on (effect type 64), which turns the surround field of an
// effect unit: the angle (degree), the radius and radius ratio of the turning path and the
// offset of its centre, their values at key 1 and key 2, a speed and a playback mode for each,
// the rotation mode, the offset path, the degree step, the distance, the divergence of the
// surround panel and the transport. The field scope and the preview draw the path. An Edit /
// Key 1 / Key 2 selector moves the radius, ratio and offset controls between the current values
// and the two keys; round buttons step each value; the rear divergence and its link show in 6.1
// surround only. GUI thread only.

#include "editors/addon/CAddOnEditor.h"

#include <QString>

#include <optional>

class CButtonGroup;
class CCircleButton;
class CDialHighPrecision;
class CEditPan;
class CEditSlider;
class CFaderImages;
class CIndicator;
class COnOffButtonImages;
class CRadioButtonImages;
class CSurroundPanel2;
class CTrsdFieldScope;
class CTrsdPreview;
class QFrame;

// The value formatter pairs of the editor's fields. Value to text: false, text untouched, for a
// value outside the table. Text to value: false for text that is not a number (the count also
// takes any word starting with "O" for OFF); a number lands on the largest entry not above it.
bool turnsondeStepToText(QString& text, int value);
bool turnsondeTextToStep(const QString& text, int& value);
bool turnsondeCountToText(QString& text, int value);
bool turnsondeTextToCount(const QString& text, int& value);
bool turnsondeRatioToText(QString& text, int value);
bool turnsondeTextToRatio(const QString& text, int& value);
// A speed 0-127 shown around its centre 64: "-64", "0", "+63".
bool turnsondeOffsetToText(QString& text, int value);

// One press of a step button, from the value the field shows: part 1 up, part 2 down, any other
// part leaves it. The degree turns round by the step of the index (0-10; nothing for another
// index: the answer is empty).
int turnsondeSteppedRadius(int radius, int part);
int turnsondeSteppedRatio(int ratio, int part);
std::optional<int> turnsondeSteppedDegree(int degree, int stepIndex, int part);

class Turnsonde : public CAddOnEditor
{
    Q_OBJECT

public:
    static constexpr int kEffectType = 64;
    enum EKeyMode { kEdit = 0, kKey1 = 1, kKey2 = 2 };

    explicit Turnsonde(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // The set the selector shows: Edit, Key 1 or Key 2.
    int keyMode() const { return m_keyMode; }

    QFrame* frame3 = nullptr;
    CButtonGroup* btnGrpRot = nullptr;
    CRadioButtonImages* rBtnCav = nullptr;
    CRadioButtonImages* rBtnClv = nullptr;
    CButtonGroup* btnGrpEditKey = nullptr;
    CRadioButtonImages* btnEdit = nullptr;
    CRadioButtonImages* btnKey1 = nullptr;
    CRadioButtonImages* btnKey2 = nullptr;
    CButtonGroup* btnGrpDegree = nullptr;
    CRadioButtonImages* rBtnLoopDegree = nullptr;
    CRadioButtonImages* rBtnGoRevDegree = nullptr;
    CRadioButtonImages* rBtnOnceDegree = nullptr;
    CButtonGroup* btnGrpRadius = nullptr;
    CRadioButtonImages* rBtnOnceRadius = nullptr;
    CRadioButtonImages* rBtnGoRevRadius = nullptr;
    CRadioButtonImages* rBtnLoopRadius = nullptr;
    CButtonGroup* btnGrpPlay = nullptr;
    CRadioButtonImages* cRadioButtonImages18 = nullptr;
    CRadioButtonImages* cRadioButtonImages17 = nullptr;
    CRadioButtonImages* cRadioButtonImages16 = nullptr;
    CButtonGroup* btnGrpOffset = nullptr;
    CRadioButtonImages* rBtnOnceOffset = nullptr;
    CRadioButtonImages* rBtnGoRevOffset = nullptr;
    CRadioButtonImages* rBtnLoopOffset = nullptr;
    CButtonGroup* btnGrpOffsetIpMode = nullptr;
    CRadioButtonImages* rBtnLineOffset = nullptr;
    CRadioButtonImages* rBtnCircleOffset = nullptr;
    CButtonGroup* btnGrpRRation = nullptr;
    CRadioButtonImages* rBtnGoRevRratio = nullptr;
    CRadioButtonImages* rBtnLoopRratio = nullptr;
    CRadioButtonImages* rBtnOnceRratio = nullptr;
    CTrsdPreview* prevScope = nullptr;
    CFaderImages* radiusSpSlider = nullptr;
    CFaderImages* rratioSpSlider = nullptr;
    CFaderImages* offsetSpSlider = nullptr;
    CFaderImages* degreeSpSlider = nullptr;
    CDialHighPrecision* stepDial = nullptr;
    CSurroundPanel2* surroundPanel = nullptr;
    COnOffButtonImages* surrLinkButton = nullptr;
    CEditSlider* divFEdit = nullptr;
    CDialHighPrecision* divFDial = nullptr;
    CDialHighPrecision* divRDial = nullptr;
    CEditSlider* divREdit = nullptr;
    CEditSlider* stepEdit = nullptr;
    CEditPan* offsetXKey1Edit = nullptr;
    CEditPan* offsetYKey1Edit = nullptr;
    CEditPan* offsetXKey2Edit = nullptr;
    CEditPan* offsetYKey2Edit = nullptr;
    CEditSlider* rratioKey1Edit = nullptr;
    CIndicator* offsetSpIndicator = nullptr;
    CIndicator* degreeSpIndicator = nullptr;
    CEditPan* offsetVEdit = nullptr;
    CCircleButton* radiusButton = nullptr;
    CCircleButton* rratioButton = nullptr;
    CEditSlider* degreeEdit = nullptr;
    CCircleButton* degreeButton = nullptr;
    CEditPan* offsetHEdit = nullptr;
    CEditSlider* radiusEdit = nullptr;
    CEditSlider* rratioEdit = nullptr;
    CEditSlider* radiusKey1Edit = nullptr;
    CEditSlider* radiusKey2Edit = nullptr;
    CEditSlider* rratioKey2Edit = nullptr;
    CIndicator* radiusSpIndicator = nullptr;
    CIndicator* rratioSpIndicator = nullptr;
    CDialHighPrecision* distanceDial = nullptr;
    CEditSlider* distanceEdit = nullptr;
    CCircleButton* offsetButton = nullptr;
    CTrsdFieldScope* fieldScope = nullptr;
    COnOffButtonImages* viewButton = nullptr;

public slots:
    // Reads the console's surround mode again and shows the panel, the scope's speakers and the
    // 6.1-only controls for it. The argument is not used.
    virtual void surroundModeChanged(int);
    virtual void languageChange();
    virtual void radiusButtonSlot(int part);
    virtual void rratioButtonSlot(int part);
    virtual void degreeButtonSlot(int part);
    virtual void offsetButtonSlot(int part);
    // The degree step chosen in stepEdit becomes the degree field's steps and the scope's.
    virtual void stepEditValueChangeSlot(int);
    // Applies the Edit / Key 1 / Key 2 selector (read from its buttons).
    virtual void editKeyChangeSlot(int);

signals:
    void changeSurround(int);

protected:
    void hookUp(TMemAPIBasic& api) override;

private:
    void rebind(QObject* widget, const QString& address);

    int m_keyMode = kEdit;
};
