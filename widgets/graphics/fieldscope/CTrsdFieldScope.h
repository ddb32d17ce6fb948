#pragma once
// The large picture of the Turnsonde editor (effect type 64, the surround add-on that turns the
// sound field): over a circular field it draws the sound image as an ellipse with its radius,
// ratio, offset and degree, the console's surround speakers around it on a slightly larger
// ellipse, turned with the degree, and ten handles with which the user drags the image's
// radius (0-3), offset (4), ratio by width (5, 6) or height (7, 8) and degree (9). While a
// handle is held the arrow keys nudge the same value. Short guide animations (lines that
// stretch from the centre, an ellipse that grows) show what a handle acts on while the pointer
// is over it.
//
// The editor chooses the set shown and edited: the current values (0), key 1 (1) or key 2 (2),
// the two positions the effect moves the image between; the degree belongs to the current set
// alone. It wires the hover signals of its four mode buttons to the mOver...BtnSlot slots, the
// offset button's direction to setOffsetDirt, its view button to virtSpViewChg, and calls
// setSurrMode with the scene's surround mode and setDegreeStep with the degree step.
//
// Binding: the named address kNamedAddress attaches the scope at its effect unit; registration
// makes one notifier per parameter it shows (a list per set, and the rotation and run modes),
// replacing those of an earlier registration. A slot fed by a notifier reads the cell of the
// edited set again. Every edit is written at once with all cell flags and sent to the console,
// and the picture is redrawn at once. The editor's event filter records the edited set's four
// cells (five for the current set) when a press, key or wheel gesture starts, so that a whole
// drag is one undo step.
//
// While the effect plays (run mode 1) the console streams the current values: the scope stops
// repainting at each change and repaints on a 45 ms tick instead, not while a handle is dragged.
// The tick and the guide animations run on an IApiClock, the process's steady clock unless
// setClock gives another.
//
// Threads: GUI thread; process ignores calls from other threads.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/graphics/fieldscope/CCircleDegreeAnimation.h"
#include "widgets/graphics/fieldscope/TrsdGeometry.h"
#include "widgets/toolkit/TAnimationTimer.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class CSimpleNotifier;
class QRegion;
namespace VorbeilHelpers {
class CLineStretchAnimation;
}

class CTrsdFieldScope : public TPictureWidget<QWidget>, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_PROPERTIES

public:
    static constexpr const char* kNamedAddress = "FEkEffect/";
    // The field: six frames, by the surround layout (3-1, five speakers, 6.1), each with the
    // pointer inside, then outside the field.
    static constexpr const char* kFieldImage = "trsd_bak_fid.png";
    static constexpr int kFieldFrames = 6;
    // The speaker icons, one frame per degree of facing, with the pointer inside or outside.
    static constexpr const char* kSpeakerInsideImage = "trsd_obj_spk_act.png";
    static constexpr const char* kSpeakerOutsideImage = "trsd_obj_spk_ina.png";
    static constexpr int kSpeakerFrames = 360;
    static constexpr int kSpeakerSize = 25;
    // The handles: frame 0 held, frame 1 not.
    static constexpr const char* kDegreeHandleImage = "trsd_hnd_deg.png";
    static constexpr const char* kOffsetHandleImage = "trsd_hnd_ofs.png";
    static constexpr const char* kRadiusHandleImage = "trsd_hnd_rad.png";
    static constexpr const char* kRatioHandleImage = "trsd_hnd_rrt.png";
    static constexpr int kHandleFrames = 2;
    static constexpr int kPlayRepaintMs = 45;
    static constexpr int kGuideMs = 200;
    static constexpr int kNudgePixels = 7;
    static constexpr int kMostNudges = 30;

    enum EEditSet : int { kCurrentSet = 0, kKey1Set = 1, kKey2Set = 2 };
    enum EDragKind : int { kNoDrag, kRadiusDrag, kRatioWidthDrag, kRatioHeightDrag, kOffsetDrag, kDegreeDrag };
    // The guide animations by group: the four radius lines, the two width lines, the two
    // height lines, the degree ellipse.
    enum EGuideGroup : int { kRadiusGuides, kWidthGuides, kHeightGuides, kDegreeGuide, kNoGuide };

    explicit CTrsdFieldScope(QWidget* parent = nullptr, const char* name = nullptr);
    ~CTrsdFieldScope() override;

    QSize sizeHint() const override { return {312, 312}; }
    // One notifier per parameter shown; those of an earlier registration go.
    void registerObserver() override;
    // The clock of the play tick and the guide animations (null: the steady clock).
    void setClock(IApiClock* clock);

    // Draws the whole widget into its erase picture, as a paint does, and returns it.
    const QPixmap& render();

    // What is shown.
    int radius() const { return m_radius; }
    int ratio() const { return m_ratio; }
    int offsetX() const { return m_offsetX; }
    int offsetY() const { return m_offsetY; }
    int degree() const { return m_degree; }
    int rotationMode() const { return m_rotationMode; }
    int runMode() const { return m_runMode; }
    int surroundMode() const { return m_surroundMode; }
    int degreeStep() const { return m_degreeStep; }
    int editSet() const { return m_editSet; }
    bool speakerView() const { return m_speakerView; }
    bool isPlaying() const { return m_playTimer.isActive(); }
    // The pointer and the handles.
    bool isMouseInside() const { return m_mouseInside; }
    bool isHovered(int handle) const { return m_hover[size_t(handle)]; }
    bool isPressed(int handle) const { return m_pressed[size_t(handle)]; }
    int dragKind() const { return m_dragKind; }
    bool isKeyAdjusted() const { return m_keyAdjusted; }
    int nudgeCount() const { return m_nudgeCount; }
    bool isGuideRunning(EGuideGroup group) const;
    // The geometry of the last paint: the image's centre, the ellipse's rectangle, each
    // handle's hit square (11 x 11), the end of the degree line, the axes in whole pixels.
    QPoint origin() const { return m_origin; }
    QRect ellipseRect() const { return m_ellipseRect; }
    QRect handleBox(int handle) const;
    QPoint degreeLineEnd() const { return m_degreeLineEnd; }
    QSize lastAxes() const { return m_lastAxes; }
    // The speakers of the last paint: the layout's angle, the icon's top-left corner and the
    // frame drawn (its facing).
    struct TSpeakerIcon
    {
        int angle;
        QPoint at;
        int frame;
    };
    const std::vector<TSpeakerIcon>& speakerIcons() const { return m_speakerIcons; }
    int paintCount() const { return m_paints; }

public slots:
    // Kind 3 (save) appends the edited set's cells; every other kind does nothing.
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
    // Fed by the notifiers: each ignores its argument and reads the edited set's cell.
    void setRadius(int ignored);
    void setRratio(int ignored);
    void setOffsetX(int ignored);
    void setOffsetY(int ignored);
    void setDegree(int ignored);
    void setSurrMode(int mode);
    void virtSpViewChg(bool on);
    void mOverRadiBtnSlot(bool over);
    void mOverOffsBtnSlot(bool over);
    void mOverDegBtnSlot(bool over);
    void mOverRRatBtnSlot(bool over);
    // Degrees, at least 1.
    void setDegreeStep(int step);
    // Which offset line is highlighted while the offset button is hovered: 1 the vertical one,
    // 2 the horizontal one.
    void setOffsetDirt(int direction);
    void setRotMode(int ignored);
    // 0 current values, 1 key 1, 2 key 2.
    void setEditMode(int set);
    void setRunMode(int ignored);
    // The play tick: a repaint, unless a handle is dragged.
    void getDataTimerSlot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct TSetParams
    {
        int radius;
        int ratio;
        int offsetX;
        int offsetY;
    };
    const TSetParams& setParams() const;
    // The edited set as an index of the notifier lists: anything but the keys is the current set.
    size_t setIndex() const { return m_editSet == kKey1Set || m_editSet == kKey2Set ? size_t(m_editSet) : 0; }
    int read(int param) const;
    void write(int param, int value);
    // The two repaint rules of the parameter slots.
    void takeValue(int& field, int value);
    bool repaintsOnChange() const { return m_runMode != TrsdGeometry::kRunModePlay || m_dragKind != kNoDrag; }
    void releaseNotifiers();
    bool isClv() const { return m_rotationMode != 0; }

    // Painting.
    void repaintNow();
    void paintAll(QPainter& painter);
    void paintField(QPainter& painter);
    void paintHandles(QPainter& painter, int rx, int ry);
    void paintSpeakers(QPainter& painter, double rx, double ry);
    void maskOutsideField(QPainter& painter);
    const QRegion& outsideField();

    // Editing.
    void updateHover();
    static EGuideGroup guideGroup(int handle);
    void startGuides(int handle, bool reverse);
    void endGesture();
    void dragRadius(QPoint at);
    bool dragRatioX(QPoint at);
    bool dragRatioY(QPoint at);
    // The dragged axis grew by growth pixels: the ratio and radius that fit, written.
    bool dragRatio(int growth, bool byWidth);
    void dragOffset(QPoint at);
    void dragDegree(QPoint at);
    bool nudgeRatio(int key);
    void nudge(int key);

    // The image.
    int m_radius = 1;
    int m_ratio = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_degree = 0;
    int m_rotationMode = 0;
    int m_runMode = 0;
    int m_surroundMode = 0;
    int m_degreeStep = 1;
    int m_editSet = kCurrentSet;
    bool m_speakerView = true;
    bool m_radiusButtonHover = false;
    bool m_offsetButtonHover = false;
    bool m_degreeButtonHover = false;
    bool m_ratioButtonHover = false;
    int m_offsetDirection = 1;

    // The pointer and the gesture.
    bool m_mouseInside = false;
    std::array<bool, TrsdGeometry::kHandleCount> m_hover{};
    std::array<bool, TrsdGeometry::kHandleCount> m_pressed{};
    int m_dragKind = kNoDrag;
    QPoint m_lastMouse{298, 298};
    QPoint m_pressAt;
    int m_startValue1 = 0;
    int m_startValue2 = 0;
    bool m_keyAdjusted = false;
    int m_nudgeCount = 0;
    int m_committedNudgeCount = 0;
    int m_lastNudgeKey = 0;

    // The geometry of the last paint.
    QPoint m_origin;
    std::array<QPoint, TrsdGeometry::kHandleCount> m_handlePoints{};
    std::array<QPoint, 8> m_guideEnds{};
    QSize m_lastAxes{1, 1};
    QRect m_ellipseRect;
    QPoint m_degreeLineEnd;
    std::vector<TSpeakerIcon> m_speakerIcons;

    QPixmap m_field;
    // A speaker strip (360 facings) as the library holds it, and the facings drawn so far keyed:
    // a keyed copy of the whole strip would hold some 0.9 MB per look for the few shown.
    struct TSpeakerStrip
    {
        QPixmap picture;
        QRgb key = 0;
        QHash<int, QPixmap> keyedFrames;
    };
    const QPixmap& speakerFrame(TSpeakerStrip& strip, int facing);
    std::array<TSpeakerStrip, 2> m_speakers; // outside, inside
    QPixmap m_degreeHandle;
    QPixmap m_offsetHandle;
    QPixmap m_radiusHandle;
    QPixmap m_ratioHandle;
    QSize m_fieldFrame;

    // The four radius guides, the two width guides, the two height guides.
    std::array<std::unique_ptr<VorbeilHelpers::CLineStretchAnimation>, 8> m_lineGuides;
    std::unique_ptr<CCircleDegreeAnimation> m_degreeGuide;
    TAnimationTimer m_playTimer{[this] { getDataTimerSlot(); }};
    std::unique_ptr<QRegion> m_outside;
    QSize m_outsideSize;

    // The notifiers of the current set, key 1, key 2, and of the rotation and run modes.
    std::array<QList<QPointer<CSimpleNotifier>>, 3> m_setNotifiers;
    QList<QPointer<CSimpleNotifier>> m_modeNotifiers;
    int m_paints = 0;
};
